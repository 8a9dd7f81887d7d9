// A strip of thumbnails side by side on a canvas with a horizontal scroll bar: the cell a press
// falls in, the scroll range, the jump that brings a cell into view, and the drawing with the
// selected cell highlighted and its thumbnail framed. The face windows' source strip and the face
// mixer's candidate strip both draw and scroll through it.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

class CanvasAR;
class QScrollBar;

namespace Face {

// The cells of a strip, without widgets.
struct StripCells {
    int32_t Count = 0;     // the number of cells
    int32_t Selected = 0;  // the highlighted cell, counted from 1; 0 for none
    int32_t Cell = 0;      // a cell's width
    int32_t Box = 0;       // the square a thumbnail is fitted into; the highlight is Box + 5 high

    // The cell (from 1) under strip position x at scroll value v, or 0 where there is none.
    int32_t At(int32_t x, int32_t v) const;
    // The scroll value that shows cell n in a strip W wide, kept within 0 .. maximum; v itself when
    // the cell is fully in view.
    int32_t ScrollToShow(int32_t n, int32_t v, int32_t W, int32_t maximum) const;
    // The cells (from 0) drawn at scroll value v in a strip W wide; last < first when there is none.
    void Visible(int32_t v, int32_t W, int32_t& first, int32_t& last) const;
    // The scroll range: 0 when every cell fits (the bar is then disabled).
    int32_t ScrollMaximum(int32_t W) const { return Count * Cell - W < 1 ? 0 : Count * Cell - W; }
};

// The strip's canvas and bar, drawn and scrolled for the cells and pictures its owner keeps.
class ThumbStrip {
public:
    ThumbStrip(CanvasAR* canvas, QScrollBar* bar, QColor highlight)
        : mCanvas(canvas), mBar(bar), mHighlight(highlight) {}

    // Draws the visible cells at the bar's value (pictures[k] is the thumbnail of cell k + 1).
    void Draw(const StripCells& cells, const std::vector<QImage>& pictures) const;
    // The bar for the number of cells: disabled at 0 when all fit; set quietly.
    void CheckScroll(const StripCells& cells) const;
    // Scrolls the selected cell into view (quietly, without a redraw through the bar) and draws.
    void ShowSelected(const StripCells& cells, const std::vector<QImage>& pictures) const;
    // The cell (from 1) under canvas column x at the bar's value, or 0.
    int32_t CellAt(const StripCells& cells, int32_t x) const;

private:
    CanvasAR* mCanvas;
    QScrollBar* mBar;
    QColor mHighlight;
};

}  // namespace Face
