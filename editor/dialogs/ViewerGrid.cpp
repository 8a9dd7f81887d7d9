// The image viewer's numbers.
#include "editor/dialogs/ViewerGrid.h"

#include <algorithm>
#include <cmath>

namespace ViewerGrid {

// Turns the pane's size and scroll value into cells and positions, and back, in plain integer
// arithmetic. Columns gives the column count that the grid functions take: a width of 500 leaves
// 480 beside a 17 pixel bar, so 4 columns. The functions that divide by the count as a row length
// check it first, except CellPos, which needs at least 1. ThumbWalk is the part that keeps state:
// one tried flag per cell and the place of the next step.
int32_t Columns(int32_t scaleWidth, int32_t barWidth) { return (scaleWidth - barWidth - 3) / kPitchX; }

int32_t ContentHeight(int32_t total, int32_t cols) {
    if (cols < 1 || total < 1) return kMargin;
    // Rounds up to whole rows: 9 cells in 4 columns take 8 / 4 + 1 = 3 rows, so 3 * 106 + 8 = 326.
    return ((total - 1) / cols + 1) * kPitchY + kMargin;
}

QPoint CellPos(int32_t i, int32_t cols, int32_t s) {
    return QPoint(kMargin + (i % cols) * kPitchX, kMargin - s + (i / cols) * kPitchY);
}

Span CellsInView(int32_t s, int32_t scaleHeight, int32_t cols, int32_t total) {
    Span span;
    if (cols < 1 || total < 1) return span;
    span.first = ((s - kMargin) / kPitchY) * cols;
    // Both ends are inclusive and cover whole rows. With s 200, height 300 and 4 columns, first is
    // 192 / 106 = 1 row, so cell 4, and last is (4 + 1) * 4 - 1 = 19 before the cut to total.
    span.last = (int32_t(std::trunc((scaleHeight + s - kMargin) / double(kPitchY))) + 1) * cols - 1;
    if (span.last > total - 1) span.last = total - 1;
    return span;
}

std::optional<int32_t> CellAt(int32_t x, int32_t y, int32_t s, int32_t cols, int32_t total) {
    if (cols < 1) return std::nullopt;
    // Dividing by the pitch counts the gap after a cell as part of it, and truncation toward zero
    // puts the margin in column 0.
    const int32_t column = (x - kMargin) / kPitchX;
    const int32_t row = (s + y - kMargin) / kPitchY;
    if (column < 0 || column >= cols || row < 0) return std::nullopt;
    const int32_t i = row * cols + column;
    if (i < 0 || i >= total) return std::nullopt;
    return i;
}

ScrollSetup ScrollFor(int32_t total, int32_t cols, int32_t scaleHeight) {
    ScrollSetup setup;
    if (total < 1 || cols < 1) return setup;
    // The overflow is also the largest scroll value, at which the content's end meets the pane's
    // foot: 326 in a pane of 300 gives 26.
    const int32_t over = ContentHeight(total, cols) - scaleHeight;
    if (over < 1) return setup;
    setup.enabled = true;
    setup.maximum = over;
    setup.pageStep = scaleHeight;
    return setup;
}

int32_t WheelValue(int32_t value, double delta, int32_t lineStep, int32_t maximum) {
    // A delta of 3 with line step 106 moves 53 pixels. The sum stays a double until it is clamped,
    // so a huge delta cannot overflow the integer.
    const double v = std::trunc(lineStep * delta / 6.0 + value);
    if (v < 0) return 0;
    if (v > maximum) return maximum;
    return int32_t(v);
}

std::optional<int32_t> SplitterWidth(int32_t startWidth, int32_t dx, int32_t windowWidth) {
    const int32_t w = startWidth + dx;
    if (w < kMinListWidth || windowWidth - w < kMinRoomRight) return std::nullopt;
    return w;
}

QRect OpenRect(const Local::RECTWH& r, const QRect& main, const QRect& views, const QRect& room) {
    if (r.w != 0 && r.h != 0) return QRect(r.x, r.y, std::max(r.w, kMinWidth), std::max(r.h, kMinHeight));
    const int32_t w = kDefaultWidth, h = kDefaultHeight;
    const int32_t left = int32_t(std::trunc(main.x() + main.width() / 2.0 - w / 2.0));
    const int32_t top = int32_t(std::trunc(main.y() + main.height() / 2.0 - h / 2.0));
    if (room.isEmpty()) return QRect(left, top, w, h);
    // The low bound wins when the room is smaller than the window, which keeps its top or left
    // edge inside.
    auto within = [](int32_t v, int32_t low, int32_t high) { return std::max(low, std::min(v, high)); };
    // Computed by addition because QRect::right() and bottom() are one less than this.
    const int32_t roomRight = room.x() + room.width(), roomBottom = room.y() + room.height();
    const int32_t besideTop = within(main.y(), room.y(), roomBottom - h);
    if (main.x() + main.width() + w <= roomRight) return QRect(main.x() + main.width(), besideTop, w, h);
    if (main.x() - w >= room.x()) return QRect(main.x() - w, besideTop, w, h);
    const QRect avoid = views.isEmpty() ? main : views;
    const int32_t across = within(int32_t(std::trunc(avoid.x() + avoid.width() / 2.0 - w / 2.0)), room.x(), roomRight - w);
    if (avoid.y() + avoid.height() + h <= roomBottom) return QRect(across, avoid.y() + avoid.height(), w, h);
    if (avoid.y() - h >= room.y()) return QRect(across, avoid.y() - h, w, h);
    return QRect(across, roomBottom - h, w, h);
}

void ThumbWalk::Reset(int32_t total) {
    mTried.assign(size_t(std::max(total, 0)), false);
    mStart = 0;
}

void ThumbWalk::StartAt(int32_t first) { mStart = first; }

void ThumbWalk::Remove(int32_t i) {
    if (i < 0 || i >= int32_t(mTried.size())) return;
    mTried.erase(mTried.begin() + i);
}

std::optional<int32_t> ThumbWalk::Tick() {
    const int32_t total = int32_t(mTried.size());
    if (total == 0) return std::nullopt;
    // Remove and StartAt leave mStart unchecked, so a place outside the cells goes back to 0 here.
    if (mStart < 0 || mStart >= total) mStart = 0;
    const int32_t i = mStart;
    const bool make = !mTried[size_t(i)];
    mTried[size_t(i)] = true;
    mStart = i + 1 == total ? 0 : i + 1;
    // No value can also mean that this cell was already tried, so a caller needs up to one step
    // per cell to know that none is left.
    if (make) return i;
    return std::nullopt;
}

}  // namespace ViewerGrid
