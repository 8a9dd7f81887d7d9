// Player packages: the template unpacked beside the target and swapped into place when whole, the
// names of packed files kept distinct and fit for the index, every copy checked.
#include "editor/bindings/writers/DeclaresPlayerPackage.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/PackagePlacement.h"
#include "editor/bindings/writers/PackedPicture.h"
#include "editor/bindings/writers/PlayerDesktopEntry.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/framework/ZipArchive.h"
#include "editor/foundation/WholeFileSave.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace Declares {

core::FolderItem exeFolderRes;
std::unique_ptr<clsINI> exeINI;

namespace {

const QString kTemplateFile = QStringLiteral("Player.zip");
const QString kBundle = QStringLiteral("BlendivorePlayer.app");
const QString kIndex = QStringLiteral("list.ini");

// The names of the package's Resources folder: those taken, letter case ignored, and the name each
// packed file (by its native path) has been given, which of them go in as PNG pictures, and which
// are copied already.
struct PackedNames {
    std::set<QString> taken;
    std::set<QString> packed;
    std::map<QString, QString> byPath;
    std::set<QString> asPng;
    std::set<QString> copied;
};
PackedNames names;

QString Folded(const QString& name) { return name.toCaseFolded(); }

bool Lstat(const core::FolderItem& item, struct stat& st) { return lstat(item.EncodedPath().constData(), &st) == 0; }

bool IsRenderedFrameName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^frame[0-9]+\\.jpg$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

// The file name as the index can hold it: control characters (line breaks among them) and "/" as
// "_", every ".." shortened to ".", no blanks at either end (the index trims them away).
QString FitName(const QString& raw) {
    QString name;
    for (QChar c : raw)
        name += (c.category() == QChar::Other_Control || c == QLatin1Char('/')) ? QLatin1Char('_') : c;
    while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("."));
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".")) name = QStringLiteral("file");
    return name;
}

// A name for the file in the package that no other file there has: its fit name, or that name with
// "-2", "-3" ... before the extension.
QString DistinctName(const QString& raw, bool avoidFrameNames) {
    const QString fit = FitName(raw);
    const qsizetype dot = fit.lastIndexOf(QLatin1Char('.'));
    const QString head = dot > 0 ? fit.left(dot) : fit;
    const QString extension = dot > 0 ? fit.mid(dot) : QString();
    QString name = fit;
    for (int k = 2; names.taken.count(Folded(name)) || (avoidFrameNames && IsRenderedFrameName(name)); ++k)
        name = head + QLatin1Char('-') + QString::number(k) + extension;
    names.taken.insert(Folded(name));
    names.packed.insert(Folded(name));
    return name;
}

// The name the file has in the package, given on first asking.
QString PackedName(const core::FolderItem& file, bool avoidFrameNames = false) {
    const auto it = names.byPath.find(file.NativePath());
    if (it != names.byPath.end()) return it->second;
    const bool png = PackedAsPng(file);
    if (png) names.asPng.insert(file.NativePath());
    const QString name = DistinctName(png ? PngName(file.Name()) : file.Name(), avoidFrameNames);
    names.byPath.emplace(file.NativePath(), name);
    return name;
}

// Copies the file's bytes to a new file; a copy that fails leaves nothing behind.
bool CopyNew(const core::FolderItem& from, const core::FolderItem& to) {
    std::error_code error;
    const std::filesystem::path destination(to.EncodedPath().toStdString());
    if (std::filesystem::copy_file(std::filesystem::path(from.EncodedPath().toStdString()), destination,
                                   std::filesystem::copy_options::none, error))
        return true;
    NoteExportReason(Common::FileReason(from.NativePath(), Common::SystemReason(error.value())));
    if (error != std::errc::file_exists) std::filesystem::remove(destination, error);
    return false;
}

// Whether the target may be replaced: nothing there yet, a plain file, or an earlier package.
bool MayReplace(const core::FolderItem& target, bool& exists) {
    struct stat st {};
    exists = Lstat(target, st);
    if (!exists) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    if (!S_ISDIR(st.st_mode)) return false;
    struct stat index {};
    const core::FolderItem file = target.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).Child(kIndex);
    return Lstat(file, index) && S_ISREG(index.st_mode);
}

// The names of the folder's items.
void TakeNamesOf(const core::FolderItem& folder) {
    const QStringList items =
        QDir(folder.NativePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& item : items) names.taken.insert(Folded(item));
}

// The index entry, refused entries reported.
bool SetText(const QString& section, const QString& key, const QString& text) {
    return exeINI->ContentDirect(section, key, text);
}
bool SetNumber(const QString& section, const QString& key, int32_t number) {
    return exeINI->ValueDirect(section, key, number);
}

// Texts for the index's Name: line breaks and other control characters as blanks.
QString OneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return line;
}

}  // namespace

// The package's desktop entry beside its program, runnable as file managers want a launcher to be.
bool WriteDesktopEntry(const core::FolderItem& target) {
    const QString path = target.Child(QLatin1String(kPlayerDesktopEntryName)).NativePath();
    const QByteArray text = PlayerDesktopEntry(OneLine(Common::FileHead(target.Name())));
    if (!Common::SaveWholeFile(path, text)) return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther);
}

bool libImagePackEXEStart(const core::FolderItem& target, int32_t width, int32_t height, int32_t total,
                          const core::FolderItem& sound) {
    if (target.IsNull()) throw std::invalid_argument("nil target passed to libImagePackEXEStart");
    if (!Local::PROF) throw std::logic_error("libImagePackEXEStart needs the user settings");
    exeINI.reset();
    exeFolderRes = core::FolderItem();
    names = PackedNames{};

    const core::FolderItem archive = Local::ResourcesFolder().Child(kTemplateFile);
    struct stat st {};
    if (archive.IsNull() || !Lstat(archive, st) || S_ISDIR(st.st_mode)) {
        NoteExportReason(Common::FileReason(archive.NativePath(), Common::SystemReason(S_ISDIR(st.st_mode) ? EISDIR : errno)));
        return false;
    }
    bool targetExists = false;
    if (!target.Parent().IsFolder()) {
        NoteExportSystemError(ENOENT);
        return false;
    }
    if (!MayReplace(target, targetExists)) {
        // Something else than a file or an earlier package stands there.
        NoteExportSystemError(targetExists ? EEXIST : errno);
        return false;
    }

    // A fresh folder beside the target, removed with whatever it holds at the end: the unpacked
    // template until it is moved, the earlier target after the swap.
    const core::FolderItem freshFolder = FreshFolderBeside(target);
    if (freshFolder.IsNull()) return false;
    struct Cleanup {
        core::FolderItem folder;
        ~Cleanup() { Common::DeleteFolder(folder); }
    } cleanup{freshFolder};

    QString error;
    if (!core::ExtractZip(archive.NativePath(), freshFolder.NativePath(), error)) {
        NoteExportReason(error);
        return false;
    }
    const core::FolderItem bundle = freshFolder.Child(kBundle);
    if (!Lstat(bundle, st) || !S_ISDIR(st.st_mode)) {
        NoteExportReason(Common::FileReason(archive.NativePath(), QStringLiteral("the player is missing from it")));
        return false;
    }
    const core::FolderItem resources = bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    if (!QDir().mkpath(resources.NativePath())) {
        NoteExportSystemError(errno);
        return false;
    }
    TakeNamesOf(resources);
    names.taken.insert(Folded(kIndex));
    names.packed = names.taken;

    QString soundName;
    if (!sound.IsNull()) {
        soundName = PackedName(sound, true);
        if (!CopyNew(sound, resources.Child(soundName))) return false;
        names.copied.insert(sound.NativePath());
    }

    // The earlier target ends in the fresh folder, deleted with it.
    if (!MoveIntoPlace(bundle, target, targetExists, freshFolder.Child(QStringLiteral(".earlier-target")), ::renameat2)) {
        NoteExportSystemError(errno);
        return false;
    }

    exeFolderRes = target.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    exeINI = std::make_unique<clsINI>(exeFolderRes.Child(kIndex));
    const QString morph = QStringLiteral("MORPH"), settings = QStringLiteral("SETTINGS");
    bool ok = !exeINI->ReadFailed();
    ok = ok && SetText(morph, QStringLiteral("Name"), OneLine(Common::FileHead(target.Name())));
    ok = ok && SetNumber(morph, QStringLiteral("Total"), total);
    ok = ok && SetNumber(morph, QStringLiteral("Width"), width);
    ok = ok && SetNumber(morph, QStringLiteral("Height"), height);
    if (!soundName.isEmpty()) ok = ok && SetText(morph, QStringLiteral("Sound"), soundName);
    ok = ok && SetNumber(settings, QStringLiteral("AutoLoop"), 1);
    ok = ok && SetNumber(settings, QStringLiteral("AutoReverse"), Local::PROF->ExportReverse() ? 1 : 0);
    ok = ok && SetNumber(settings, QStringLiteral("Speed"), 15);
    if (!ok) {
        NoteExportReason(Common::FileReason(exeFolderRes.Child(kIndex).NativePath(), QStringLiteral("the index cannot be filled")));
        exeINI.reset();
    }
    return ok;
}

bool libImagePackEXEFrame(int32_t index, const core::FolderItem& file, int32_t mode) {
    if (index < 0) throw std::out_of_range("negative frame index passed to libImagePackEXEFrame");
    const bool render = file.IsNull();
    if (render && mode == 1) throw std::invalid_argument("nil file passed to libImagePackEXEFrame");
    const bool writesKey = mode != 1;
    if ((render || !writesKey) && exeFolderRes.IsNull())
        throw std::logic_error("libImagePackEXEFrame called without a started package");
    if (writesKey && !exeINI) throw std::logic_error("libImagePackEXEFrame called without a started package");
    const int64_t n = int64_t(index) + 1;

    QString name;
    if (render) {
        if (!Local::PROF) throw std::logic_error("libImagePackEXEFrame needs the user settings");
        name = QStringLiteral("frame%1.jpg").arg(n, 5, 10, QLatin1Char('0'));
        if (names.packed.count(Folded(name))) return false;  // it would replace a packed file
        if (!libMorphSaveBMPFrame(exeFolderRes.Child(name), Local::PROF->ResDPI())) return false;
        names.taken.insert(Folded(name));
    } else {
        name = PackedName(file);
        if (!writesKey) {
            if (names.copied.count(file.NativePath())) return true;
            if (names.asPng.count(file.NativePath())) {
                QString reason;
                if (!WritePictureAsPng(file, exeFolderRes.Child(name), reason)) {
                    NoteExportReason(reason);
                    return false;
                }
            } else if (!CopyNew(file, exeFolderRes.Child(name))) {
                return false;
            }
            names.copied.insert(file.NativePath());
            return true;
        }
    }
    return SetText(QStringLiteral("MORPH"), QStringLiteral("Frame") + QString::number(n), name);
}

bool libImagePackEXEEnd(const core::FolderItem& target) {
    if (target.IsNull()) throw std::invalid_argument("nil target passed to libImagePackEXEEnd");
    if (!exeINI) throw std::logic_error("libImagePackEXEEnd called without a started package");
    errno = 0;
    const bool saved = exeINI->Save();
    if (!saved) NoteExportSystemError(errno);
    exeINI.reset();
    errno = 0;
    const bool entry = WriteDesktopEntry(target);
    if (!entry) NoteExportSystemError(errno);
    const bool timed = utimensat(AT_FDCWD, target.EncodedPath().constData(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
    if (!timed) NoteExportSystemError(errno);
    return saved && entry && timed;
}

}  // namespace Declares
