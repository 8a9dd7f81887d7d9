// Runs of equal paths and earlier equal paths among the packer's rows.
#include "editor/dialogs/packer/PackerRows.h"

namespace Packer {

// Both functions compare NativePath strings in one pass: SamePathRuns cuts the list wherever a
// path differs from that of the run's first row, so its counts add up to the list's size, and
// EarlierRowHasPath looks back from one row.
std::vector<RowRun> SamePathRuns(const std::vector<core::FolderItem>& files) {
    std::vector<RowRun> runs;
    const int32_t total = int32_t(files.size());
    for (int32_t j = 0; j < total;) {
        int32_t k = j + 1;
        while (k < total && files[size_t(k)].NativePath() == files[size_t(j)].NativePath()) ++k;
        runs.push_back({j, k - j});
        j = k;
    }
    return runs;
}

bool EarlierRowHasPath(const std::vector<core::FolderItem>& files, int32_t row) {
    // Row 0 has nothing before it and gives false.
    for (int32_t i = 0; i < row && i < int32_t(files.size()); ++i)
        if (files[size_t(i)].NativePath() == files[size_t(row)].NativePath()) return true;
    return false;
}

}  // namespace Packer
