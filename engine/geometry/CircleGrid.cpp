// The circle grid: square cells over the dots (as many as the caller asks), circles' boxes widened a
// little past what rounding in the circle test could reach.
#include "engine/geometry/CircleGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A circle covering more cells than this is tested at every point instead of filed cell by cell.
constexpr int64_t kMostCellsFiled = 48;
constexpr int32_t kMostCellsPerSide = 1024;
}  // namespace

void geometry::CircleGrid::Reset(double x0, double y0, double x1, double y1, int32_t cells, int32_t slots) {
    const double w = std::max(0.0, x1 - x0), h = std::max(0.0, y1 - y0);
    cells = std::max(cells, 1);
    double side = std::max(std::sqrt(w * h / cells), std::max(w, h) / cells);
    if (!(side > 0) || !std::isfinite(side)) side = 1;
    mX0 = x0;
    mY0 = y0;
    mPerCell = 1 / side;
    mColumns = int32_t(std::clamp(std::floor(w / side) + 1, 1.0, double(kMostCellsPerSide)));
    mRows = int32_t(std::clamp(std::floor(h / side) + 1, 1.0, double(kMostCellsPerSide)));
    if (!std::isfinite(mX0) || !std::isfinite(mY0) || !std::isfinite(mPerCell)) {
        mX0 = mY0 = 0;
        mPerCell = 1;
        mColumns = mRows = 1;
    }
    const size_t count = size_t(mColumns) * size_t(mRows);
    if (mCells.size() < count) mCells.resize(count);
    for (size_t c = 0; c < count; ++c) mCells[c].clear();
    mWide.clear();
    mWideRemoved = 0;
    // Generations go on from call to call: the entries of earlier calls are gone with the cells.
    if (mSlot.size() < size_t(slots)) mSlot.resize(size_t(slots));
}

int32_t geometry::CircleGrid::CellX(double x) const {
    const double t = (x - mX0) * mPerCell;
    if (!(t >= 0)) return 0;  // left of the grid, or not a number
    if (t >= mColumns) return mColumns - 1;
    return int32_t(t);
}

int32_t geometry::CircleGrid::CellY(double y) const {
    const double t = (y - mY0) * mPerCell;
    if (!(t >= 0)) return 0;
    if (t >= mRows) return mRows - 1;
    return int32_t(t);
}

void geometry::CircleGrid::Add(int32_t slot, const Circle& c) {
    Slot& filed = mSlot[size_t(slot)];
    filed.wide = false;
    if (!c.valid) return;
    filed.xc = c.xc;
    filed.yc = c.yc;
    filed.r2 = c.r2;
    const Entry e{slot, filed.generation};
    // The circle test holds a point when its rounded squared distance is at most r2: such a point
    // lies within r of the centre up to a few units of rounding, far less than this margin.
    const double r = std::sqrt(c.r2);
    const double margin = 1e-9 * (r + std::fabs(c.xc) + std::fabs(c.yc)) + 1e-12;
    const double reach = r + margin;
    if (!std::isfinite(reach) || !std::isfinite(c.xc) || !std::isfinite(c.yc)) {
        filed.wide = true;
        mWide.push_back(WideEntry{e, c.xc, c.yc, c.r2});
        return;
    }
    const int32_t left = CellX(c.xc - reach), right = CellX(c.xc + reach);
    const int32_t top = CellY(c.yc - reach), bottom = CellY(c.yc + reach);
    if (int64_t(right - left + 1) * int64_t(bottom - top + 1) > kMostCellsFiled) {
        filed.wide = true;
        mWide.push_back(WideEntry{e, c.xc, c.yc, c.r2});
        return;
    }
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x) Push(mCells[size_t(y * mColumns + x)], e);
}
