// Deleting dots: the lines at a deleted dot go (one dot inside a chain is bridged by a line between
// its two neighbours), the dots behind move down and the line ends follow them.
#include "editor/model/clsFrame.h"

#include <algorithm>

namespace {

// Keeps the lines whose Selected byte is 0, in their order; answers how many are left.
int32_t CompactLines(std::vector<Local::CONNECTLINE>& lines, int32_t count) {
    // Entries from the returned count on stay in the vector as leftovers, so the caller has to
    // store the result in TotalCL.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        // kept is at most i, so a write lands on an entry that has already been read.
        if (lines[size_t(i)].Selected == 0) lines[size_t(kept++)] = lines[size_t(i)];
    }
    return kept;
}

}  // namespace

// The two neighbours are joined while the old numbering still holds, and renumbering comes last.
// In the chain 0-1-2-3, deleting dot 1 leaves {2,3}, appends the bridge {0,2}, and then lowers the
// ends above 1, giving {1,2} and {0,1} over three dots.
void clsFrame::DotDel(int32_t index) {
    if (index < 0 || index > TotalPT - 1) return;
    std::vector<int32_t> neighbours;
    int32_t touching = 0;
    for (int32_t i = 0; i < TotalCL; ++i) {
        Local::CONNECTLINE& line = CL[size_t(i)];
        if (line.Dot0 != index && line.Dot1 != index) continue;
        line.Selected = 1;
        if (neighbours.size() < 2) neighbours.push_back(line.Dot0 == index ? line.Dot1 : line.Dot0);
        ++touching;
    }
    if (touching > 0) TotalCL = CompactLines(CL, TotalCL);
    // touching counts the lines even after neighbours is full, so the end of a chain (1) and a
    // junction (3 or more) get no bridge.
    if (touching == 2) {
        const int32_t first = neighbours[0];
        const int32_t second = neighbours[1];
        bool joined = false;
        // In a triangle the neighbours are already joined, in either direction, and a second line
        // between them would be a duplicate.
        for (int32_t i = 0; i < TotalCL && !joined; ++i) {
            const Local::CONNECTLINE& line = CL[size_t(i)];
            joined = (line.Dot0 == first && line.Dot1 == second) || (line.Dot0 == second && line.Dot1 == first);
        }
        if (!joined) {
            if (CL.size() < size_t(TotalCL) + 1) CL.resize(size_t(TotalCL) + 1);
            CL[size_t(TotalCL++)] = {int16_t(first), int16_t(second), 0};
        }
    }
    std::move(PT.begin() + index + 1, PT.begin() + TotalPT, PT.begin() + index);
    --TotalPT;
    if (TotalCL > 0) {
        for (int32_t i = 0; i < TotalCL; ++i) {
            Local::CONNECTLINE& line = CL[size_t(i)];
            if (line.Dot0 > index) line.Dot0 = int16_t(line.Dot0 - 1);
            if (line.Dot1 > index) line.Dot1 = int16_t(line.Dot1 - 1);
        }
        LineTrans();
    }
    mHasSelect = false;
}

// The indexes are checked before anything changes, so false leaves the frame as it was. No bridges
// are built here, and a dot listed twice does no harm because it only sets its flag again.
bool clsFrame::DotsDel(std::span<const int32_t> dots) {
    for (int32_t d : dots) {
        if (d < 0 || d >= TotalPT) return false;
    }
    // The line ends index newIndex unchecked further down, so lines with an end outside the dots
    // have to go first.
    DropLinesOutsideDots();
    int32_t touching = 0;
    for (int32_t i = 0; i < TotalCL; ++i) {
        Local::CONNECTLINE& line = CL[size_t(i)];
        if (std::any_of(dots.begin(), dots.end(), [&](int32_t d) { return d == line.Dot0 || d == line.Dot1; })) {
            line.Selected = 1;
            ++touching;
        }
    }
    if (touching > 0) TotalCL = CompactLines(CL, TotalCL);
    std::vector<bool> deleted(size_t(TotalPT), false);
    std::vector<int32_t> newIndex(size_t(TotalPT), 0);
    ClearSelect();
    for (int32_t d : dots) deleted[size_t(d)] = true;
    int32_t m = 0;
    for (int32_t i = 0; i < TotalPT; ++i) {
        if (deleted[size_t(i)]) continue;
        PT[size_t(m)] = PT[size_t(i)];
        // With five dots and 1 and 3 deleted, dots 0, 2 and 4 become 0, 1 and 2, and a line {2,4}
        // becomes {1,2}. Deleted dots keep the entry 0, which no line reads because their lines
        // are already gone.
        newIndex[size_t(i)] = m++;
    }
    TotalPT = m;
    for (int32_t i = 0; i < TotalCL; ++i) {
        Local::CONNECTLINE& line = CL[size_t(i)];
        line.Dot0 = int16_t(newIndex[size_t(line.Dot0)]);
        line.Dot1 = int16_t(newIndex[size_t(line.Dot1)]);
    }
    LineTrans();
    return true;
}
