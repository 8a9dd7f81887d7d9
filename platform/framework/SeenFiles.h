// What the file system said of paths while an open reads a project. The key frames of a project
// show the same few pictures again and again, and each load asks whether its file is there and
// whether it is a folder: while a SeenFilesHeld lives on a thread, a path found there is taken to
// stay what it was found to be (a file or a folder) until the outermost one ends, so the open asks
// the file system once per distinct file. A path found missing is asked again every time, so a
// file that comes meanwhile (unpacked, located, copied) is seen.
#pragma once

#include <QString>

namespace core {

enum class PathKind { Missing, File, Folder };

// What is at `path` (Missing for the empty path), from what this thread saw while a SeenFilesHeld
// lives on it, else from the file system.
PathKind KindOfPath(const QString& path);

class SeenFilesHeld {
public:
    SeenFilesHeld();
    ~SeenFilesHeld();
    SeenFilesHeld(const SeenFilesHeld&) = delete;
    SeenFilesHeld& operator=(const SeenFilesHeld&) = delete;
};

}  // namespace core
