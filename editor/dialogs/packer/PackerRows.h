// Which rows of the packer's list make frames of their own: runs of one file merged into one
// longer GIF frame, and rows whose file a player package already holds. Files are the same only
// when their paths are equal, letter case included.
#pragma once

#include "platform/framework/FolderItem.h"

#include <cstdint>
#include <vector>

namespace Packer {

// A run of consecutive rows of one file: its first row and the number of rows.
struct RowRun {
    int32_t First = 0;
    int32_t Count = 0;
    bool operator==(const RowRun&) const = default;
};

// The runs of consecutive rows with the same path, in order (rows A A B A give three runs).
std::vector<RowRun> SamePathRuns(const std::vector<core::FolderItem>& files);

// Whether a row before `row` has the same path.
bool EarlierRowHasPath(const std::vector<core::FolderItem>& files, int32_t row);

}  // namespace Packer
