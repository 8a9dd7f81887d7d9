// The whole files an XML project carries: read for embedding when a project is saved, written when
// an opened project's files are unpacked. A project file comes from outside, so an embedded file's
// name becomes one plain file name inside the project's own folder, made afresh and never through
// a link; and only pictures and sounds the editor reads are embedded.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <map>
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
    // The name of the list, inside a folder SaveFile wrote into, of the references its files were
    // unpacked for; no embedded file takes it.
    inline static const QString kReferencesName = QStringLiteral(".references");
    // Writes that list (file name -> reference) as a new file of the folder, so that a later run
    // that takes the folder over (a recovered autosave names its files) knows the files by the
    // references the user knows them by.
    void SaveReferences(const core::FolderItem& folder, const std::map<QString, QString>& references) const;
    // The list as SaveReferences wrote it, only names of files that are in the folder; empty when
    // there is none or it is not such a list.
    std::map<QString, QString> ReadReferences(const core::FolderItem& folder) const;
    // Deletes a folder made by MakeFolder with everything in it.
    void RemoveFolder(const core::FolderItem& folder) const;

    // The plain file name for a reference: "/" and "\" become "_" (so "project/face.jpg" is
    // "project_face.jpg"), control characters "_", at most 200 bytes keeping the extension; "", "."
    // and ".." become "file".
    static QString EmbeddedName(const QString& reference);
};
