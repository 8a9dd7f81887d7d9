// The by-name lookup of engine exports, the binding failure, file URLs and the block writer.
#include "editor/bindings/DeclaresBinding.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <dlfcn.h>

#include <bit>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>

namespace Declares {

namespace {

// Never destroyed, like all a lookup keeps: threads may look exports up at the program's end.
QString& OverrideFile() {
    static QString& file = *new QString;
    return file;
}

// Libraries loaded so far, by file; kept open for the life of the process.
std::map<std::string, void*>& Loaded() {
    static std::map<std::string, void*>& loaded = *new std::map<std::string, void*>;
    return loaded;
}

}  // namespace

BindingFailure::BindingFailure(std::string exportName, std::string library)
    : std::runtime_error("function not found: " + exportName + " in " + library),
      mExport(std::move(exportName)),
      mLibrary(std::move(library)) {}

QString EngineLibraryFile() {
    if (!OverrideFile().isEmpty()) return OverrideFile();
    const core::FolderItem application = Local::ApplicationFolder();
    if (application.IsNull()) return QStringLiteral("bin/Blendivore.so");
    return application.Child(QStringLiteral("bin")).Child(QStringLiteral("Blendivore.so")).NativePath();
}

void EngineLibraryFile(const QString& file) { OverrideFile() = file; }

void* FindExport(const char* name) {
    // Exports are looked up from the window's thread and from threads that draw beside it, up to
    // the program's very end: what the lookup keeps is never destroyed.
    static std::mutex& loading = *new std::mutex;
    const std::lock_guard<std::mutex> hold(loading);
    // The addresses found in the library the settings name now; they name another once a folder
    // or the file is set anew.
    struct Found {
        QString file;
        core::FolderItem application;
        std::string library;
        std::map<std::string, void*, std::less<>> addresses;
    };
    static Found& found = *new Found;
    const core::FolderItem application = OverrideFile().isEmpty() ? Local::ApplicationFolder() : core::FolderItem();
    if (found.library.empty() || found.file != OverrideFile() || found.application != application) {
        found.file = OverrideFile();
        found.application = application;
        found.library = EngineLibraryFile().toStdString();
        found.addresses.clear();
    }
    if (const auto at = found.addresses.find(std::string_view(name)); at != found.addresses.end()) return at->second;
    const std::string& library = found.library;
    void*& handle = Loaded()[library];
    if (handle == nullptr) handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw BindingFailure(name, library);
    void* address = dlsym(handle, name);
    if (address == nullptr) throw BindingFailure(name, library);
    found.addresses.emplace(name, address);
    return address;
}

namespace {
std::exception_ptr& PendingCallbackError() {
    static std::exception_ptr pending;
    return pending;
}
}  // namespace

void StoreCallbackError(std::exception_ptr error) {
    if (!PendingCallbackError()) PendingCallbackError() = std::move(error);
}

void RethrowCallbackError() {
    std::exception_ptr error = std::exchange(PendingCallbackError(), nullptr);
    if (error) std::rethrow_exception(error);
}

QString LinkName(const core::FolderItem& file) {
    if (file.IsNull()) return {};
    QString path = QFileInfo(file.NativePath()).absoluteFilePath();
    if (core::FolderItem(path).IsFolder() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded));
}

QByteArray Utf8Text(const QString& text, int maxBytes) {
    // QByteArray keeps a NUL after its data.
    return maxBytes >= 0 ? Common::Utf8Prefix(text, maxBytes) : text.toUtf8();
}

void Block::PutFloat(float value) { PutInt32(std::bit_cast<int32_t>(value)); }

void Block::PutInt32(int32_t value) {
    uint8_t bytes[4];
    qToLittleEndian(value, bytes);
    mBytes.insert(mBytes.end(), bytes, bytes + 4);
}

void Block::PutInt16(int16_t value) {
    uint8_t bytes[2];
    qToLittleEndian(value, bytes);
    mBytes.insert(mBytes.end(), bytes, bytes + 2);
}

void Block::PutByte(uint8_t value) { mBytes.push_back(value); }

float Block::FloatAt(size_t offset) const {
    return std::bit_cast<float>(qFromLittleEndian<uint32_t>(mBytes.data() + offset));
}

}  // namespace Declares
