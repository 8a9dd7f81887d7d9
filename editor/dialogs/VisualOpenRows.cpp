// The visual open list's numbers.
#include "editor/dialogs/VisualOpenRows.h"

#include <algorithm>
#include <cmath>

namespace VisualOpenRows {

int32_t ScrollMaximum(int32_t total, int32_t scaleHeight) {
    // Row i is drawn from i * 52 + 1, so scrolling to the end leaves a small margin under the last
    // row. Ten rows in a height of 400 give 520 - 400 + 2 = 122; the last row then covers y 347 to
    // 396.
    const int32_t m = total * kRowPitch - scaleHeight + 2;
    return m > 0 ? m : 0;
}

std::optional<int32_t> RowAt(int32_t value, int32_t y, int32_t total) {
    const int32_t c = value + y;
    if (c < 0) return std::nullopt;  // above the list: truncation would call it row 0
    // The gap between two rows counts as part of the upper one: offsets 0 to 51 give row 0, and 52
    // gives row 1.
    const int32_t row = c / kRowPitch;
    if (row >= total) return std::nullopt;
    return row;
}

Span VisibleRows(int32_t value, int32_t scaleHeight, int32_t total) {
    Span s;
    s.first = value / kRowPitch;
    // A row cut by the lower edge still counts. With no rows the cap below makes last -1 while
    // first stays at 0 or more, so the span is empty.
    s.last = int32_t(std::trunc(double(value + scaleHeight) / kRowPitch));
    if (s.last >= total) s.last = total - 1;
    return s;
}

std::optional<int32_t> ScrollToShow(int32_t select, int32_t value, int32_t scaleHeight, int32_t maximum) {
    // Here select counts from 1, so its pitch runs from (select - 1) * 52 to select * 52. Row 10
    // at value 0 in a height of 400 ends at 520, so the new value is 468 - 200 = 268 before the
    // limits.
    if (!((select - 1) * kRowPitch - value < 0 || scaleHeight < select * kRowPitch - value)) return std::nullopt;
    int32_t n = int32_t(std::trunc((select - 1) * kRowPitch - scaleHeight / 2.0));
    if (n > maximum) n = maximum;
    if (n < 0) n = 0;
    return n;
}

int32_t WheelValue(int32_t value, double deltaY, int32_t pageStep, int32_t maximum) {
    const double v = std::trunc(value + deltaY * pageStep / 6.0);
    // The limits are tested on the double, before the cast, so a huge turn cannot overflow
    // int32_t.
    if (v < 0) return 0;
    if (v > maximum) return maximum;
    return int32_t(v);
}

QRect OpenRect(const Local::RECTWH& r, QRect main) {
    // One side that is not positive discards both stored sides; the stored position is never used.
    const QSize size = r.w > 0 && r.h > 0
                           ? QSize(std::clamp(r.w, kMinWidth, kMaxWidth), std::clamp(r.h, kMinHeight, kMaxHeight))
                           : QSize(kDefaultWidth, kDefaultHeight);
    QRect centred(QPoint(), size);
    centred.moveCenter(main.center());
    return centred;
}

Layout LayoutFor(int32_t width, int32_t height) {
    constexpr int32_t left = 20, top = 14, buttonHeight = 20, barWidth = 17, origin = 1;
    Layout l;
    const int32_t panWidth = width - 2 * left;
    const int32_t panTop = top + kPathHeight;
    const int32_t panHeight = height - 3 * top - buttonHeight - kPathHeight;
    l.lblFolder = QRect(left, top - 4, panWidth, kPathHeight);
    l.panProject = QRect(left, panTop, panWidth, panHeight);
    l.scrProject = QRect(left + panWidth - barWidth - origin, panTop + origin, barWidth, panHeight - 2 * origin);
    const int32_t buttonTop = height - 20 - buttonHeight;
    // OK starts 106 after Cancel, a gap of 6, and ends at the list's right edge: at width 419,
    // Cancel is at 193 and OK runs from 299 up to 399.
    const int32_t cancelLeft = width - left - 106 - 100;
    l.cmdCancel = QRect(cancelLeft, buttonTop, 100, buttonHeight);
    l.cmdOK = QRect(cancelLeft + 106, buttonTop, 100, buttonHeight);
    l.cmdFolder = QRect(20, buttonTop, 160, buttonHeight);
    return l;
}

}  // namespace VisualOpenRows
