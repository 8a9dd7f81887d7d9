// The source strip of the face windows: the sources collected from the movie, their thumbnails from
// the engine's key-frame thumbnails, drawn side by side on a canvas with a horizontal scroll bar,
// the selected cell highlighted and its thumbnail framed. Both face windows use it as it is.
#pragma once

#include "editor/face/FaceSources.h"

#include <QImage>

#include <vector>

class CanvasAR;
class QScrollBar;
class clsFrame;

namespace Face {

// What source collection reads of a key frame with a picture.
Placement PlacementOf(const clsFrame& k);

class FaceSourceStrip : public FaceSources {
public:
    FaceSourceStrip(CanvasAR* strip, QScrollBar* bar) : pClip(strip), scrP(bar) {}

    // Walks every sequence's key frames in movie order (leaving the last sequence current) and
    // collects their sources.
    void GetSource();
    // Thumbnail `index` from key frame `frame` of sequence `seq`, fitted into PSW x PSW.
    void ShowFrame(int32_t index, int32_t seq, int32_t frame);
    // Every thumbnail, in source order.
    void MakeThumbs();
    // Draws the visible cells at the scroll bar's value.
    void LocateThumbs();
    // The scroll bar for the number of cells: disabled at 0 when all fit.
    void CheckScroll();
    // Scrolls the selected cell into view (without a redraw through the bar) and redraws the strip.
    void ShowSelected();
    // Selects the source under strip column `x` at the scroll bar's value; False on no cell.
    bool SelectAt(int32_t x);
    // Selects the previous (`direction` 0) or next source; False at either end.
    bool SelectStep(int32_t direction);

    std::vector<QImage> P;  // P[k - 1] is the thumbnail of source k

private:
    ThumbStrip View() const;

    CanvasAR* pClip;
    QScrollBar* scrP;
};

}  // namespace Face
