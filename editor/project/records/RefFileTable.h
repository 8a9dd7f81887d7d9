// The files an XML project refers to, registered by the records while the project is written: each
// reference text names one file, and the project embeds one copy of each. A file registered under
// a reference that already names another file gets a reference of its own ("face-2.jpg"), so no
// picture is ever written in place of another. References compare exactly, as the file system does.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

// How records read from an XML project find the file a reference names: the copy the project
// unpacked for it.
class RefFileResolver {
public:
    virtual ~RefFileResolver() = default;
    virtual core::FolderItem ResolveRefFile(const QString& reference) const = 0;
};

class RefFileTable {
public:
    virtual ~RefFileTable() = default;

    // Registers the picture of a key frame and answers the reference it is embedded under: the one
    // asked for, unless that already names a different file.
    QString SaveFrameFileToXml(const QString& reference, const core::FolderItem& file) { return Register(reference, file); }
    // Registers the file of an effect layer, by the same rule.
    QString SaveStuffFileToXml(const QString& reference, const core::FolderItem& file) { return Register(reference, file); }

    // The registered files in the order they were first registered.
    const std::vector<std::pair<QString, core::FolderItem>>& RefFiles() const { return mRefFiles; }

private:
    QString Register(const QString& reference, const core::FolderItem& file);
    const core::FolderItem* Find(const QString& reference) const;

    std::vector<std::pair<QString, core::FolderItem>> mRefFiles;
};

// The reference under which the XML writers name a file: for a copy unpacked from an XML project
// the reference it was embedded under, else the settings' reference of Local.PROF.
QString XmlFileReference(const core::FolderItem& file);

// The path a user knows a file by: for a copy unpacked from an XML project the path its reference
// names (the reference itself when that names no path here), else the file's own path.
QString ShownFilePath(const core::FolderItem& file);
// The name taken when the reference is taken already: "Project/face.jpg" with n 2 gives
// "Project/face-2.jpg", the number before the extension.
QString NumberedReference(const QString& reference, int n);

// The copies unpacked from XML projects, the references they were embedded under, and the folders
// that hold them while the projects that use them are open.
namespace ExtractedFiles {
void Add(const core::FolderItem& file, const QString& reference);
// A folder an open unpacked files into, in use until the project is closed.
void AddFolder(const core::FolderItem& folder);
// The folders in use, in the order they were added.
const std::vector<core::FolderItem>& Folders();
// Forgets every copy inside the folder, and the folder.
void ForgetFolder(const core::FolderItem& folder);
// The reference of an unpacked copy; empty for any other file.
QString ReferenceOf(const core::FolderItem& file);

// The folders in use with the references of the copies in them, taken out of use as they are
// (nothing is removed) while their project is held aside, and taken into use again when it returns.
struct Held {
    std::vector<core::FolderItem> Folders;
    std::map<QString, QString> References;  // copy's path -> reference
};
Held TakeAside();
void PutBack(Held held);

// While a project is saved to a file that names its pictures by path, the files inside the folders
// in use are copied into `folder` (made when the first is copied), so that the saved project keeps
// its pictures after the folders are gone. One file gets one copy per save; a copy an earlier save
// left with the same bytes serves again, and a name taken by other bytes gets "-2", "-3" ... A scope
// whose save failed takes away the files it wrote.
class CopiesScope {
public:
    explicit CopiesScope(const core::FolderItem& folder);
    ~CopiesScope();
    CopiesScope(const CopiesScope&) = delete;
    CopiesScope& operator=(const CopiesScope&) = delete;
    // The save was written: the copies stay.
    void Keep() { mKept = true; }

private:
    bool mKept = false;
};
// While the autosave is written, a file inside the folders in use is named by the user's own file
// its reference names, where that still holds the same bytes; only a picture that exists nowhere
// else is named by its unpacked copy (the folders stay while the autosave may be recovered).
class OriginalsScope {
public:
    OriginalsScope();
    ~OriginalsScope();
    OriginalsScope(const OriginalsScope&) = delete;
    OriginalsScope& operator=(const OriginalsScope&) = delete;
};
// The file the saved project names for `file` when it lies in a folder in use: its copy while a
// CopiesScope is open (std::runtime_error when it cannot be copied), the user's own file while an
// OriginalsScope is open and there is one; else the file itself.
core::FolderItem SavedFile(const core::FolderItem& file);
}  // namespace ExtractedFiles
