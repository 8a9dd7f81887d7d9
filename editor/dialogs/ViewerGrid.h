// The numbers of the image viewer without widgets: the thumbnail pane's grid of 96 x 98 cells every
// 104 x 106 pixels, its scroll range, the cells in view and under a press, the wheel, the walk that
// hands the thumbnails out, the splitter's limits and where the window opens.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace ViewerGrid {

constexpr int32_t kCellWidth = 96, kCellHeight = 98;
constexpr int32_t kPitchX = 104, kPitchY = 106, kMargin = 8;
constexpr int32_t kBarWidth = 17;
constexpr int32_t kDefaultWidth = 720, kDefaultHeight = 400, kMinWidth = 600, kMinHeight = 240;
constexpr int32_t kMinListWidth = 150, kMinRoomRight = 250;
constexpr int32_t kListWidth = 182;
// The path bar across the top, the list and the pane below it, 20 pixels left free at the bottom.
constexpr int32_t kPathTop = 8, kPathHeight = 22, kViewsTop = 36, kBottomMargin = 20;

// The columns that fit a drawable width beside the scroll bar; 0 or less when none does.
int32_t Columns(int32_t scaleWidth, int32_t barWidth = kBarWidth);
// Rows of cells times their pitch, with the top margin.
int32_t ContentHeight(int32_t total, int32_t cols);
// The drawing position of cell i's picture with the pane scrolled by s.
QPoint CellPos(int32_t i, int32_t cols, int32_t s);

struct Span {
    int32_t first = 0;
    int32_t last = -1;
};
// The cells drawn with the pane scrolled by s; empty without columns.
Span CellsInView(int32_t s, int32_t scaleHeight, int32_t cols, int32_t total);
// The cell under a press at (x, y) as the pane reports it, or none.
std::optional<int32_t> CellAt(int32_t x, int32_t y, int32_t s, int32_t cols, int32_t total);

struct ScrollSetup {
    bool enabled = false;
    int32_t maximum = 0;
    int32_t pageStep = 0;
};
ScrollSetup ScrollFor(int32_t total, int32_t cols, int32_t scaleHeight);
// The scroll value after a wheel turn of `delta` units (positive scrolls down), line step 106.
int32_t WheelValue(int32_t value, double delta, int32_t lineStep, int32_t maximum);

// The list's new width for a splitter drag of dx pixels, or none when it would leave the limits
// (the drag is then ignored, not clamped).
std::optional<int32_t> SplitterWidth(int32_t startWidth, int32_t dx, int32_t windowWidth);
// Where the window opens: the stored rectangle when it has a size, else the default size where it
// leaves the edit views in sight: beside the main window when the screen's room `room` has space
// there, else below or above the edit views `views` (the main window when empty), else at the foot
// of the room. Without a room, centred on the main window.
QRect OpenRect(const Local::RECTWH& stored, const QRect& mainWindow, const QRect& views = QRect(),
               const QRect& room = QRect());

// The walk of the thumbnail jobs over the cells: each step looks at one cell, hands it out when it
// has not been tried, and moves on, wrapping round; a redraw restarts it at the first cell in view.
class ThumbWalk {
public:
    void Reset(int32_t total);
    void StartAt(int32_t first);
    void Remove(int32_t i);
    // The cell to make at this step, already marked tried (a cell that fails is never tried again
    // in this loading), or none.
    std::optional<int32_t> Tick();
    int32_t Start() const { return mStart; }
    bool Tried(int32_t i) const { return mTried.at(size_t(i)); }

private:
    std::vector<bool> mTried;
    int32_t mStart = 0;
};

}  // namespace ViewerGrid
