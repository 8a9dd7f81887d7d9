// The whole files an XML project carries: read for embedding when a project is saved, written when
// an opened project's files are unpacked. A project file comes from outside, so an embedded file's
// name becomes one plain file name inside the project's own folder, made afresh and never through
// a link; and only pictures and sounds the editor reads are embedded.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <set>

class RefFileManager {
public:
    // The names of the folders MakeFolder makes, as a wildcard.
    inline static const QString kFolderPattern = QStringLiteral("xml-??????");

    // The file's bytes: a regular file of at most ProjectFileLimits::kMaxEmbeddedFileBytes that
    // holds a picture of a format the editor decodes, or a sound it can play. std::runtime_error
    // for anything else.
    QByteArray ReadFile(const core::FolderItem& file) const;
    // The same test without holding the file, from its first bytes: answers its size.
    qint64 CheckFile(const core::FolderItem& file) const;

    // A new folder of its own, mode 0700, under the private temporary folder.
    core::FolderItem MakeFolder() const;
    // Writes the bytes as a new file inside the folder, named after the reference (EmbeddedName);
    // a name already in `used` gets "-2", "-3" ... before its extension. Answers the file.
    core::FolderItem SaveFile(const core::FolderItem& folder, const QString& reference, const QByteArray& bytes,
                              std::set<QString>& used) const;
    // Deletes a folder made by MakeFolder with everything in it.
    void RemoveFolder(const core::FolderItem& folder) const;

    // The plain file name for a reference: "/" and "\" become "_" (so "project/face.jpg" is
    // "project_face.jpg"), control characters "_", at most 200 bytes keeping the extension; "", "."
    // and ".." become "file".
    static QString EmbeddedName(const QString& reference);
};
