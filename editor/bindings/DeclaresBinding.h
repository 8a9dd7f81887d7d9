// Declares: the editor's only road into the engine library. Every wrapper finds its export by name
// in bin/Blendivore.so beside the editor's executable at the moment of the call; this file holds that
// lookup, the binding failure, and the marshalling helpers the wrappers share.
#pragma once

#include "engine/Blendivore.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Declares {

// Raised when the engine library cannot be loaded or lacks the export; it names both.
class BindingFailure : public std::runtime_error {
public:
    BindingFailure(std::string exportName, std::string library);
    const std::string& ExportName() const { return mExport; }
    const std::string& Library() const { return mLibrary; }

private:
    std::string mExport;
    std::string mLibrary;
};

// The engine library file: <application folder>/bin/Blendivore.so, or the file set below.
QString EngineLibraryFile();
// Points every later lookup at another file (tests); the empty text goes back to the default.
void EngineLibraryFile(const QString& file);

// The address of the export, looked up now, on any thread; raises BindingFailure. The library may
// stay loaded, but a library that could not be loaded is tried again on the next call.
void* FindExport(const char* name);

// The export as a function of the type the engine header declares for it.
template <typename Function>
Function* Bind(const char* name) {
    return reinterpret_cast<Function*>(FindExport(name));
}

// Makes the drawing surface's context current when the calling thread is the one that set it and
// another context (or none) is current there (see PreviewSurface.h).
void KeepDrawingSurfaceCurrent();

// The export, looked up for a call of a wrapper: the engine draws on the context current at the
// call, so the drawing surface's context is made current first.
template <typename Function>
Function* BindForCall(const char* name) {
    Function* function = Bind<Function>(name);
    KeepDrawingSurfaceCurrent();
    return function;
}

}  // namespace Declares

// Looks the export up by its own name, typed from the engine header, for a call.
#define BV_BIND(name) ::Declares::BindForCall<decltype(::name)>(#name)

namespace Declares {

// The file reference's URL text: "file://" and the absolute path with the characters a URL may
// not hold percent-escaped, "/" after a folder; the empty text for an absent reference.
QString LinkName(const core::FolderItem& file);

// An exception caught inside a callback the engine called: kept until the export returns, then
// rethrown by the wrapper, so that no exception unwinds through engine code.
void StoreCallbackError(std::exception_ptr error);
void RethrowCallbackError();

// A NUL-terminated UTF-8 copy of the text, cut to at most maxBytes bytes at a character boundary.
QByteArray Utf8Text(const QString& text, int maxBytes = -1);

// A boolean as the engine takes it, and an engine result read as a boolean (its low byte).
inline int32_t Flag(bool value) { return value ? 1 : 0; }
inline bool Truth(int32_t result) { return (result & 0xFF) != 0; }

// A memory block the wrappers lay records into: little-endian fields back to back, no header.
class Block {
public:
    Block() = default;
    explicit Block(size_t bytes) : mBytes(bytes, 0) {}
    void PutFloat(float value);
    void PutInt32(int32_t value);
    void PutInt16(int16_t value);
    void PutByte(uint8_t value);
    float FloatAt(size_t offset) const;
    // Never null, also for a block of no bytes (the export is told a count of 0 and reads nothing).
    uint8_t* Data() { return mBytes.empty() ? &mEmpty : mBytes.data(); }
    // The block as the records the engine header declares for the export it goes to.
    template <typename Record>
    Record* As() {
        return reinterpret_cast<Record*>(Data());
    }
    size_t Size() const { return mBytes.size(); }

private:
    std::vector<uint8_t> mBytes;
    uint8_t mEmpty = 0;
};

}  // namespace Declares
