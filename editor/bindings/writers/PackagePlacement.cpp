// The finished package moved to its target without ever leaving the target missing or deleted.
#include "editor/bindings/writers/PackagePlacement.h"

#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace Declares {

namespace {

// The file system takes no flags (EINVAL on NFS, ENOSYS on old kernels).
bool NoFlags() { return errno == EINVAL || errno == ENOSYS; }

}  // namespace

// QTemporaryDir replaces the X's to get an unused name and creates the folder. It lies in the
// target's own parent so that the package can later be renamed into place, which rename cannot do
// across file systems.
core::FolderItem FreshFolderBeside(const core::FolderItem& target) {
    QTemporaryDir fresh(target.Parent().NativePath() + QStringLiteral("/.BlendivorePackage-XXXXXX"));
    if (!fresh.isValid()) {
        NoteExportReason(fresh.errorString());
        return {};
    }
    // Without this the destructor would delete the folder as the function returns its path.
    fresh.setAutoRemove(false);
    return core::FolderItem(fresh.path());
}

bool RenameNoReplace(const core::FolderItem& from, const core::FolderItem& to, RenameWithFlags renameWithFlags) {
    const QByteArray source = from.EncodedPath(), destination = to.EncodedPath();
    if (renameWithFlags(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!NoFlags()) return false;
    struct stat st {};
    // lstat looks at the entry itself, so even a link that points nowhere counts as something
    // standing here. Only ENOENT is taken as proof that the place is free.
    if (::lstat(destination.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return std::rename(source.constData(), destination.constData()) == 0;
}

bool MoveIntoPlace(const core::FolderItem& bundle, const core::FolderItem& target, bool targetExists,
                   const core::FolderItem& aside, RenameWithFlags renameWithFlags) {
    if (!targetExists) return RenameNoReplace(bundle, target, renameWithFlags);
    const QByteArray from = bundle.EncodedPath(), to = target.EncodedPath();
    if (renameWithFlags(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) return true;
    // Any other failure is final, and nothing has moved yet.
    if (!NoFlags()) return false;
    if (!RenameNoReplace(target, aside, renameWithFlags)) return false;
    if (RenameNoReplace(bundle, target, renameWithFlags)) return true;
    // The move back makes system calls of its own that can overwrite errno, while the caller has
    // to report why the bundle could not take its place.
    const int cause = errno;
    RenameNoReplace(aside, target, renameWithFlags);
    errno = cause;
    return false;
}

QString PackageNameRefusal(const core::FolderItem& target) {
    const QString name = target.Name();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot, or only a leading one as in ".mp4", counts as no extension. "a.b.mp4" gives ".mp4",
    // with its dot.
    if (dot <= 0) return {};
    const QString extension = name.mid(dot);
    // The other outputs of the export: AVI, GIF, SWF, HTML, screen saver and the movie's containers.
    bool movie = false;
    // This relies on the order of the fileTypes table: entries 13 to 22 count, except 18, so a
    // change of order changes which names are refused.
    for (size_t k = 13; k <= 22; ++k)
        if (k != 18 && Local::fileTypes[k].Extensions.contains(extension, Qt::CaseInsensitive)) movie = true;
    if (!movie) return {};
    QString text;
    if (Local::LAN) text = Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("PackageNameError"), target.NativePath());
    // An empty result means that the name is allowed, so without a language text the refusal falls
    // back to the key and the path.
    return text.isEmpty() ? QStringLiteral("MAIN/PackageNameError: ") + target.NativePath() : text;
}

bool IsPlayerPackage(const core::FolderItem& folder) {
    const QFileInfo info(folder.NativePath());
    // isDir and isFile follow links, so links are ruled out separately, here and for list.ini
    // below.
    if (info.isSymLink() || !info.isDir()) return false;
    const QFileInfo index(
        folder.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).Child(QStringLiteral("list.ini")).NativePath());
    return index.isFile() && !index.isSymLink();
}

bool PackageStage::Begin(const core::FolderItem& target) {
    Drop();
    struct stat st {};
    mTargetExists = ::lstat(target.EncodedPath().constData(), &st) == 0;
    if (!mTargetExists && errno != ENOENT) {
        NoteExportSystemError(errno);
        return false;
    }
    if (mTargetExists && !S_ISREG(st.st_mode) && !IsPlayerPackage(target)) {
        // A folder of the user's own, or a link, is never replaced by a package.
        NoteExportSystemError(EEXIST);
        return false;
    }
    const core::FolderItem fresh = FreshFolderBeside(target);
    if (fresh.IsNull()) return false;
    // The members are set only after every check has passed, so a failed Begin leaves Staged()
    // empty and Place then returns false at once.
    mTarget = target;
    mFresh = fresh;
    mStaged = mFresh.Child(target.Name());
    return true;
}

bool PackageStage::Place() {
    if (mStaged.IsNull()) return false;
    errno = 0;
    // After a successful move an earlier target stands inside mFresh, at mStaged after a swap or
    // at ".earlier" after the two-step way, so the Drop below removes it.
    const bool placed = MoveIntoPlace(mStaged, mTarget, mTargetExists, mFresh.Child(QStringLiteral(".earlier")), ::renameat2);
    // Noted before Drop, whose file work can change errno.
    if (!placed) NoteExportSystemError(errno);
    // The writer's resources folder names the package where it now stands.
    if (placed) exeFolderRes = mTarget.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    Drop();
    return placed;
}

// Begin, Place and the destructor all come through here, so repeated calls must do no harm: an
// empty mFresh skips the deletion. mTargetExists keeps its value until the next Begin sets it.
void PackageStage::Drop() {
    if (!mFresh.IsNull()) Common::DeleteFolder(mFresh);
    mFresh = {};
    mStaged = {};
    mTarget = {};
}

}  // namespace Declares
