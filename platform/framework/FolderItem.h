// A reference to a file or folder by its path, the form in which the editor names files it reads
// and writes. The empty reference stands for "no item".
#pragma once

#include <QByteArray>
#include <QString>

namespace core {

class FolderItem {
public:
    FolderItem() = default;
    // The item at `path`, cleaned of "." and ".." parts and doubled separators; an empty path
    // gives the empty reference.
    explicit FolderItem(const QString& path);

    bool IsNull() const { return mPath.isEmpty(); }
    // The path, "/"-separated; empty for the empty reference.
    const QString& NativePath() const { return mPath; }
    // The path in the file system's encoding, for system calls; empty for the empty reference.
    QByteArray EncodedPath() const;
    // The last part of the path.
    QString Name() const;
    bool Exists() const;
    bool IsFolder() const;
    // The folder holding the item; the empty reference for "/" and for the empty reference.
    FolderItem Parent() const;
    // The item called `name` inside this folder.
    FolderItem Child(const QString& name) const;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;

private:
    QString mPath;
};

}  // namespace core
