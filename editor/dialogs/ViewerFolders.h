// The folders the image viewer's tree shows, read without widgets: the volumes (the root, the home
// folder and mounted media), the subfolders of one folder (hidden folders and links left out), and
// a saved folder's path as the names of the rows that lead to it.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace ViewerFolders {

// The table of mounts the tree reads ("/proc/self/mounts"); tests point it at a table of their own.
QString& MountsFile();

struct FolderRow {
    QString name;
    QString path;
};

// The root "/", the home folder, then every mount point under /media, /run/media and /mnt listed
// in `mountsFile` (the system's table of mounts by default), each once.
std::vector<FolderRow> Volumes(const QString& mountsFile = MountsFile());

// The folder's subfolders in name order: no hidden folder, no link, nothing that is not a folder.
// An unreadable folder has none.
std::vector<FolderRow> ChildFolders(const QString& folder);
// Why the folder's entries cannot be listed, in the system's words ("Permission denied", "No such
// file or directory"); empty when they can.
QString FolderFailure(const QString& folder);
// The row names that lead from a volume to the folder: the deepest volume that holds it, then
// each folder name below it (an empty last name after a trailing "/"). None for an empty path or
// one outside every volume.
QStringList PathComponents(const QString& path, const std::vector<FolderRow>& volumes);

}  // namespace ViewerFolders
