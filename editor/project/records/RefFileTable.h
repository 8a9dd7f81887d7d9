// The files an XML project refers to, registered by the records while the project is written:
// each reference text names one file, the first registered under it, and the project embeds one
// copy of each. References compare exactly, as the file system does.
#pragma once

#include "platform/core/FolderItem.h"

#include <QString>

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

    // Registers the picture of a key frame; a reference registered before keeps its first file.
    void SaveFrameFileToXml(const QString& reference, const core::FolderItem& file) { Register(reference, file); }
    // Registers the file of an effect layer, by the same rule.
    void SaveStuffFileToXml(const QString& reference, const core::FolderItem& file) { Register(reference, file); }

    // The registered files in the order they were first registered.
    const std::vector<std::pair<QString, core::FolderItem>>& RefFiles() const { return mRefFiles; }
    void ClearRefFiles() { mRefFiles.clear(); }

private:
    void Register(const QString& reference, const core::FolderItem& file);

    std::vector<std::pair<QString, core::FolderItem>> mRefFiles;
};
