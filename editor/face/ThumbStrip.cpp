// The thumbnail strip: its cell geometry, its drawing and its scroll bar.
#include "editor/face/ThumbStrip.h"

#include "editor/foundation/QuietChange.h"
#include "editor/ui/CanvasAR.h"

#include <QScrollBar>

#include <cmath>

namespace Face {

// Turns a scroll value and a strip width into cell positions, and draws from them. StripCells
// holds plain arithmetic; ThumbStrip feeds it the bar's value and the canvas width. CheckScroll
// belongs before ShowSelected when the cell count changes, since ShowSelected limits its jump to
// the bar's maximum. Cells count from 1 for selection and from 0 for drawing.
int32_t StripCells::At(int32_t x, int32_t v) const {
    const int32_t k = Cell == 0 ? v + x : (v + x) / Cell;
    return k + 1 <= Count && k >= 0 ? k + 1 : 0;
}

int32_t StripCells::ScrollToShow(int32_t n, int32_t v, int32_t W, int32_t maximum) const {
    const int32_t left = Cell * (n - 1), right = Cell * n;
    if (left - v >= 0 && right - v <= W) return v;
    // Puts the cell's left edge at the middle of the strip: with cells 72 wide, n = 5, W = 200 and
    // v = 0, the cell spans 288 to 360 and the value becomes 188.
    int32_t value = int32_t(std::trunc(double(left) - double(W) / 2.0));
    if (value > maximum) value = maximum;
    if (value < 0) value = 0;
    return value;
}

void StripCells::Visible(int32_t v, int32_t W, int32_t& first, int32_t& last) const {
    first = Cell == 0 ? 0 : v / Cell;
    last = Cell == 0 ? Count - 1 : int32_t(std::trunc(double(v + W) / double(Cell)));
    // An empty strip ends with last = -1, so the drawing loop does not run.
    if (last >= Count) last = Count - 1;
}

void ThumbStrip::Draw(const StripCells& cells, const std::vector<QImage>& pictures) const {
    const int32_t v = mBar->value(), W = mCanvas->ScaleWidth(), cell = cells.Cell;
    mCanvas->Cls();
    // Painted before the thumbnails, which it would otherwise cover.
    if (cells.Selected > 0) mCanvas->FillRect(cell * (cells.Selected - 1) - v, 0, cell, cells.Box + 5, mHighlight);
    int32_t first = 0, last = -1;
    cells.Visible(v, W, first, last);
    for (int32_t k = std::max(first, 0); k <= last; ++k) {
        if (size_t(k) >= pictures.size() || pictures[size_t(k)].isNull()) continue;
        const QImage& thumb = pictures[size_t(k)];
        const int32_t pw = thumb.width(), ph = thumb.height();
        // For k = 2, cell 72, v = 100 and a picture 64 wide, x is 44 + 4 = 48.
        const int32_t x = int32_t(std::trunc(double(cell * k - v) + double(cell - pw) / 2.0));
        const int32_t y = int32_t(std::trunc(2.0 + double(cells.Box - ph) / 2.0));
        mCanvas->DrawPicture(thumb, x, y, 0, 0);
        if (cells.Selected == k + 1) mCanvas->DrawRect(x - 1, y - 1, pw + 2, ph + 2, QColor(0, 0, 0), 1);
    }
    mCanvas->Refresh();
}

void ThumbStrip::CheckScroll(const StripCells& cells) const {
    // setMaximum can itself lower the value and emit valueChanged, so the quiet state covers the
    // whole method.
    const Local::QuietChange quiet;
    const int32_t maximum = cells.ScrollMaximum(mCanvas->ScaleWidth());
    if (maximum < 1) {
        mBar->setValue(0);
        mBar->setEnabled(false);
        return;
    }
    mBar->setMaximum(maximum);
    mBar->setPageStep(cells.Cell);
    mBar->setEnabled(true);
}

void ThumbStrip::ShowSelected(const StripCells& cells, const std::vector<QImage>& pictures) const {
    const int32_t v = mBar->value();
    const int32_t wanted = cells.ScrollToShow(cells.Selected, v, mCanvas->ScaleWidth(), mBar->maximum());
    if (wanted != v) {
        const Local::QuietChange quiet;
        mBar->setValue(wanted);
    }
    Draw(cells, pictures);
}

int32_t ThumbStrip::CellAt(const StripCells& cells, int32_t x) const {
    return cells.At(x, mBar ? mBar->value() : 0);
}

}  // namespace Face
