// SourceList: an ordered list of source files and the edits a user makes to it through a list box
// (add at the end, delete, duplicate, move a selection up or down, sort by name), without widgets. Rows are
// 0-based; a selection is the selected rows in ascending order. The new-project wizard and the image
// packer keep their file lists in one.
#pragma once

#include "platform/framework/FolderItem.h"

#include <cstdint>
#include <optional>
#include <vector>

class SourceList {
public:
    using Rows = std::vector<int32_t>;

    const std::vector<core::FolderItem>& Files() const { return mFiles; }
    int32_t Total() const { return int32_t(mFiles.size()); }
    const core::FolderItem& File(int32_t row) const { return mFiles.at(size_t(row)); }
    void Clear() {
        mFiles.clear();
        mEntries.clear();
    }
    // Whether two rows hold one entry: a row and the copies Duplicate made of it (two adds of the
    // same file are two entries).
    bool SameEntry(int32_t a, int32_t b) const { return mEntries.at(size_t(a)) == mEntries.at(size_t(b)); }

    // Appends the files in order, duplicates included; the row of the last one added, or nullopt
    // when none was given (nothing changes).
    std::optional<int32_t> Add(const std::vector<core::FolderItem>& files);
    // Keeps the unselected files in order; false (nothing changes) when nothing is selected.
    bool Delete(const Rows& selected);
    // Every selected file gets a copy right after it; the new selection is the first of each pair.
    // nullopt when nothing is selected.
    std::optional<Rows> Duplicate(const Rows& selected);
    // The selected files gathered into one block starting a row above the first selected one
    // (MoveUp) or ending a row below the last (MoveDown); the block's rows are the new selection.
    // nullopt, nothing moved, when nothing is selected or the block touches that end of the list.
    std::optional<Rows> MoveUp(const Rows& selected);
    std::optional<Rows> MoveDown(const Rows& selected);
    // The files in the order a file dialog shows their names (NameOrder), equal names keeping their
    // order; the new rows of the selected entries. nullopt, nothing moved, when the order stays.
    std::optional<Rows> SortByName(const Rows& selected);

    // The selection cleaned: rows inside the list, ascending, each once.
    Rows Normalised(Rows selected) const;

private:
    std::vector<core::FolderItem> mFiles;
    std::vector<uint64_t> mEntries;  // beside mFiles: the entry each row holds
    uint64_t mNextEntry = 1;
};
