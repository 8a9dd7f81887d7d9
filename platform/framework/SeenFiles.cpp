// The paths seen while an open holds them, one register a thread.
#include "platform/framework/SeenFiles.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace core {

namespace {

struct Seen {
    int held = 0;
    QHash<QString, PathKind> kinds;
};

Seen& ThisThread() {
    thread_local Seen seen;
    return seen;
}

// One call, whether the path is there or not (links followed, as QFileInfo follows them).
PathKind AskFileSystem(const QString& path) {
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0) return PathKind::Missing;
    return S_ISDIR(facts.st_mode) ? PathKind::Folder : PathKind::File;
}

}  // namespace

PathKind KindOfPath(const QString& path) {
    if (path.isEmpty()) return PathKind::Missing;
    Seen& seen = ThisThread();
    if (seen.held == 0) return AskFileSystem(path);
    if (const auto at = seen.kinds.constFind(path); at != seen.kinds.cend()) return *at;
    const PathKind kind = AskFileSystem(path);
    if (kind != PathKind::Missing) seen.kinds.insert(path, kind);
    return kind;
}

SeenFilesHeld::SeenFilesHeld() { ++ThisThread().held; }

SeenFilesHeld::~SeenFilesHeld() {
    Seen& seen = ThisThread();
    if (--seen.held == 0) seen.kinds.clear();
}

}  // namespace core
