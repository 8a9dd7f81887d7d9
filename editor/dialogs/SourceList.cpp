// SourceList: the list edits of a file list box, on the files alone.
#include "editor/dialogs/SourceList.h"

#include "editor/dialogs/NameOrder.h"

#include <algorithm>
#include <numeric>

// Edits two parallel vectors, the files and their entry numbers, and applies each change to both
// so that a row number means the same in either. Edits that take a selection clean it here first,
// which lets them walk it with a single cursor or take its ends as the lowest and highest row.
// Delete, Duplicate and SortByName build new vectors and move them in at the end; the two moves
// rearrange a stretch in place through Gather.
SourceList::Rows SourceList::Normalised(Rows selected) const {
    std::sort(selected.begin(), selected.end());
    // Unique drops only neighbouring repeats, so the sort must come first. In a list of 5 rows,
    // {3, 1, 3, 9} becomes {1, 3}.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    std::erase_if(selected, [this](int32_t r) { return r < 0 || r >= Total(); });
    return selected;
}

std::optional<int32_t> SourceList::Add(const std::vector<core::FolderItem>& files) {
    if (files.empty()) return std::nullopt;
    mFiles.insert(mFiles.end(), files.begin(), files.end());
    // Each added row gets a fresh number, even for a file already listed. Clear leaves the counter
    // alone, so numbers are not used again.
    for (size_t i = 0; i < files.size(); ++i) mEntries.push_back(mNextEntry++);
    return Total() - 1;
}

bool SourceList::Delete(const Rows& given) {
    const Rows selected = Normalised(given);
    if (selected.empty()) return false;
    std::vector<core::FolderItem> kept;
    std::vector<uint64_t> keptEntries;
    size_t s = 0;
    for (int32_t r = 0; r < Total(); ++r) {
        // One cursor is enough because both the rows and the selection ascend.
        if (s < selected.size() && selected[s] == r) {
            ++s;
            continue;
        }
        kept.push_back(mFiles[size_t(r)]);
        keptEntries.push_back(mEntries[size_t(r)]);
    }
    mFiles = std::move(kept);
    mEntries = std::move(keptEntries);
    return true;
}

std::optional<SourceList::Rows> SourceList::Duplicate(const Rows& given) {
    const Rows selected = Normalised(given);
    if (selected.empty()) return std::nullopt;
    std::vector<core::FolderItem> out;
    std::vector<uint64_t> outEntries;
    Rows rows;
    size_t s = 0;
    for (int32_t r = 0; r < Total(); ++r) {
        const int copies = s < selected.size() && selected[s] == r ? 2 : 1;
        if (copies == 2) {
            // The size before the push is the row of the first copy: A B C D with {1, 3} selected
            // becomes A B B C D D, and the new selection is {1, 4}.
            rows.push_back(int32_t(out.size()));
            ++s;
        }
        for (int c = 0; c < copies; ++c) {
            out.push_back(mFiles[size_t(r)]);
            // Both copies carry the same entry number, which is what SameEntry compares.
            outEntries.push_back(mEntries[size_t(r)]);
        }
    }
    mFiles = std::move(out);
    mEntries = std::move(outEntries);
    return rows;
}

namespace {

// Within rows first..last of `files`, the files with `front` true go first (in order), the rest after.
template <typename T>
void Gather(std::vector<T>& files, int32_t first, int32_t last, const std::vector<bool>& front) {
    std::vector<T> a, b;
    for (int32_t r = first; r <= last; ++r) (front[size_t(r)] ? a : b).push_back(files[size_t(r)]);
    a.insert(a.end(), b.begin(), b.end());
    // The two piles together hold exactly last - first + 1 items, so the copy back fills the
    // stretch and touches nothing outside it.
    std::copy(a.begin(), a.end(), files.begin() + first);
}

}  // namespace

// Takes the stretch from the row above the selection to its last row and puts the chosen rows
// first. A B C D E with {2, 4} selected becomes A C E B D, with {1, 2} as the new selection.
std::optional<SourceList::Rows> SourceList::MoveUp(const Rows& given) {
    const Rows selected = Normalised(given);
    if (selected.empty() || selected.front() == 0) return std::nullopt;
    const int32_t f = selected.front(), l = selected.back(), n = int32_t(selected.size());
    std::vector<bool> chosen(mFiles.size(), false);
    for (int32_t r : selected) chosen[size_t(r)] = true;
    Gather(mFiles, f - 1, l, chosen);
    // The same mask as for the files; it is indexed by the old rows, so both vectors are reordered
    // alike.
    Gather(mEntries, f - 1, l, chosen);
    Rows rows;
    for (int32_t r = f - 1; r < f - 1 + n; ++r) rows.push_back(r);
    return rows;
}

std::optional<SourceList::Rows> SourceList::MoveDown(const Rows& given) {
    const Rows selected = Normalised(given);
    if (selected.empty() || selected.back() == Total() - 1) return std::nullopt;
    const int32_t f = selected.front(), l = selected.back(), n = int32_t(selected.size());
    // The mask is inverted compared with MoveUp: the unselected rows go to the front, which pushes
    // the block to the end. A B C D E with {0, 2} selected becomes B D A C E, with {2, 3} as the
    // new selection.
    std::vector<bool> unchosen(mFiles.size(), true);
    for (int32_t r : selected) unchosen[size_t(r)] = false;
    Gather(mFiles, f, l + 1, unchosen);
    Gather(mEntries, f, l + 1, unchosen);
    Rows rows;
    for (int32_t r = l + 2 - n; r <= l + 1; ++r) rows.push_back(r);
    return rows;
}

std::optional<SourceList::Rows> SourceList::SortByName(const Rows& given) {
    // An empty selection is no obstacle here: the whole list is sorted and the answer is an empty
    // set of rows, not nullopt.
    const Rows selected = Normalised(given);
    // Row numbers are sorted instead of the files, so that one order can rearrange both vectors
    // and carry the selection along.
    std::vector<int32_t> order(mFiles.size());
    std::iota(order.begin(), order.end(), 0);
    const NameOrder names;
    std::stable_sort(order.begin(), order.end(), [this, &names](int32_t a, int32_t b) {
        return names.Before(mFiles[size_t(a)].Name(), mFiles[size_t(b)].Name());
    });
    // The order began as 0, 1, 2 and so on, so if it still ascends no row has moved.
    if (std::is_sorted(order.begin(), order.end())) return std::nullopt;
    std::vector<core::FolderItem> files;
    std::vector<uint64_t> entries;
    Rows rows;
    for (int32_t r = 0; r < Total(); ++r) {
        const int32_t from = order[size_t(r)];
        files.push_back(mFiles[size_t(from)]);
        entries.push_back(mEntries[size_t(from)]);
        // Row r now holds what was in row `from`, so it is selected if `from` was. Names C A B
        // give the order 1, 2, 0, and a selection of {0} becomes {2}.
        if (std::binary_search(selected.begin(), selected.end(), from)) rows.push_back(r);
    }
    mFiles = std::move(files);
    mEntries = std::move(entries);
    return rows;
}
