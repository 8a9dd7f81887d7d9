// The finished package moved to its target without ever leaving the target missing or deleted.
#include "editor/bindings/writers/PackagePlacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace Declares {

namespace {

// The file system takes no flags (EINVAL on NFS, ENOSYS on old kernels).
bool NoFlags() { return errno == EINVAL || errno == ENOSYS; }

}  // namespace

bool RenameNoReplace(const core::FolderItem& from, const core::FolderItem& to, RenameWithFlags renameWithFlags) {
    const QByteArray source = from.EncodedPath(), destination = to.EncodedPath();
    if (renameWithFlags(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!NoFlags()) return false;
    struct stat st {};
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
    if (!NoFlags()) return false;
    if (!RenameNoReplace(target, aside, renameWithFlags)) return false;
    if (RenameNoReplace(bundle, target, renameWithFlags)) return true;
    const int cause = errno;
    RenameNoReplace(aside, target, renameWithFlags);
    errno = cause;
    return false;
}

}  // namespace Declares
