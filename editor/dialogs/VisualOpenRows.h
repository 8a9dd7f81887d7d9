// The numbers of the visual open list without widgets: rows 50 pixels high every 52 pixels under a
// scroll value, the scroll range, the row under a press, the rows in view, the scroll that brings a
// selected row into view, the wheel, and where the window opens.
#pragma once

#include "editor/foundation/records/LocalRects.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace VisualOpenRows {

constexpr int32_t kRowHeight = 50;
constexpr int32_t kRowPitch = 52;
// The folder's path stands in a line of this height above the rows; the default window is that much
// higher than the rows and buttons alone need, so that the rows keep their room.
constexpr int32_t kPathHeight = 20;
constexpr int32_t kDefaultWidth = 419, kDefaultHeight = 420 + kPathHeight;
constexpr int32_t kMinWidth = 419, kMaxWidth = 600, kMinHeight = 200, kMaxHeight = 32000;

// The scroll bar's maximum for `total` rows in a drawable area `scaleHeight` high; 0 when they fit
// (the bar is then disabled).
int32_t ScrollMaximum(int32_t total, int32_t scaleHeight);
// The row (from 0) under a press at drawable y with the list scrolled by `value`; none outside
// the rows.
std::optional<int32_t> RowAt(int32_t value, int32_t y, int32_t total);

struct Span {
    int32_t first = 0;
    int32_t last = -1;  // below first when no row is in view
};
// The rows drawn with the list scrolled by `value` in an area `scaleHeight` high.
Span VisibleRows(int32_t value, int32_t scaleHeight, int32_t total);
// The drawable y of row i's top.
inline int32_t RowTop(int32_t i, int32_t value) { return i * kRowPitch - value + 1; }
// The new scroll value that shows the selected row `select` (from 1) with its top at mid-height,
// or none when it is in view already.
std::optional<int32_t> ScrollToShow(int32_t select, int32_t value, int32_t scaleHeight, int32_t maximum);
// The scroll value after a wheel turn of `deltaY` units (positive scrolls down).
int32_t WheelValue(int32_t value, double deltaY, int32_t pageStep, int32_t maximum);

// Where the window opens: centred on `main` (its parent's window, or the screen without one) each
// time, at the stored size when one is stored, kept within the window's limits, else at the default
// size.
QRect OpenRect(const Local::RECTWH& stored, QRect main);

// The controls' places for a client area of W x H.
struct Layout {
    QRect lblFolder, panProject, scrProject, cmdFolder, cmdOK, cmdCancel;
};
Layout LayoutFor(int32_t width, int32_t height);

}  // namespace VisualOpenRows
