// The crop dialog's view of the turned picture on its canvas: fitting, zoom steps and panning, the
// eight handles of the zone and the hit test over them.
#include "editor/dialogs/clsCropView.h"

#include <algorithm>
#include <cmath>

void clsCropView::Fit(float fitWidth, float fitHeight, int32_t canvasWidth, int32_t canvasHeight) {
    // An area without room still fits the picture into one pixel, so the scale stays finite.
    const double w = std::max(double(fitWidth), 1.0), h = std::max(double(fitHeight), 1.0);
    // A picture of 800 x 600 in an area of 400 x 400 takes the smaller of 0.5 and 0.67, so it
    // shows as 400 x 300.
    if (ShowSize.x <= w && ShowSize.y <= h)
        ViewScale = 1;
    else
        ViewScale = float(std::min(w / ShowSize.x, h / ShowSize.y));
    ViewPos.x1 = float((canvasWidth - double(ShownWidth())) / 2);
    ViewPos.y1 = float((canvasHeight - double(ShownHeight())) / 2);
    ViewPos.x2 = ViewPos.x1 + ShownWidth();
    ViewPos.y2 = ViewPos.y1 + ShownHeight();
}

void clsCropView::Zoom(int32_t direction, int32_t canvasWidth, int32_t canvasHeight) {
    // The picture point under the canvas centre must be read with the old scale, before it
    // changes, and that scale must not be 0, its value until Fit has run. On a canvas 400 wide
    // with x1 at 100 and scale 1, cx is 100; zooming to 1.25 puts x1 at 200 - 125 = 75.
    const float cx = float((canvasWidth / 2.0 - ViewPos.x1) / ViewScale);
    const float cy = float((canvasHeight / 2.0 - ViewPos.y1) / ViewScale);
    float scale = direction == 0 ? ViewScale + kZoomStep : ViewScale - kZoomStep;
    ViewScale = std::clamp(scale, kMinScale, kMaxScale);
    ViewPos.x1 = float(canvasWidth / 2.0 - double(cx) * ViewScale);
    ViewPos.y1 = float(canvasHeight / 2.0 - double(cy) * ViewScale);
    ViewPos.x2 = ViewPos.x1 + ShownWidth();
    ViewPos.y2 = ViewPos.y1 + ShownHeight();
}

// The handles are stored in canvas pixels and do not follow the view here: InitBlockPickPoint has
// to run before the next hit test.
void clsCropView::MoveView(float dx, float dy) {
    ViewPos.x1 += dx;
    ViewPos.x2 += dx;
    ViewPos.y1 += dy;
    ViewPos.y2 += dy;
}

void clsCropView::KeepViewCentre(float centreX, float centreY) {
    // The size comes from the current ShowSize and ViewScale, so both must already hold their new
    // values.
    const float sw = ShownWidth(), sh = ShownHeight();
    ViewPos.x1 = centreX - sw / 2;
    ViewPos.y1 = centreY - sh / 2;
    ViewPos.x2 = ViewPos.x1 + sw;
    ViewPos.y2 = ViewPos.y1 + sh;
}

void clsCropView::InitBlockPickPoint() {
    const Local::EDITRECT& z = Crop.Zone;
    const float xl = ViewPos.x1 + z.x1 * ViewScale, yt = ViewPos.y1 + z.y1 * ViewScale;
    const float xr = ViewPos.x1 + z.x2 * ViewScale, yb = ViewPos.y1 + z.y2 * ViewScale;
    const float xm = float((double(xl) + xr) / 2), ym = float((double(yt) + yb) / 2);
    // The order runs from the top left down the left side and around. PickBox and the hit test
    // rely on 0 and 4 being opposite corners, and PickMode is the index plus 1.
    BlockPickPoint = {{{xl, yt}, {xl, ym}, {xl, yb}, {xm, yb}, {xr, yb}, {xr, ym}, {xr, yt}, {xm, yt}}};
}

clsCropView::Box clsCropView::PickBox() const {
    const Local::FLOATPOINT& a = BlockPickPoint[0];
    const Local::FLOATPOINT& b = BlockPickPoint[4];
    // The difference is truncated, not the far corner: from 10.6 to 20.4 gives x 10 and width 9.
    return {int32_t(std::trunc(a.x)), int32_t(std::trunc(a.y)), int32_t(std::trunc(b.x - a.x)),
            int32_t(std::trunc(b.y - a.y))};
}

int32_t clsCropView::CheckInPickBox(float x, float y, bool allowOutside) {
    PickMode = 0;
    for (int32_t i = 0; i < 8; ++i) {
        const Local::FLOATPOINT& p = BlockPickPoint[size_t(i)];
        // Handles are tested before the inside, so near a corner the handle wins. The bounds are
        // exclusive: a handle at 100 takes x above 92 and below 108.
        if (x > p.x - kPickReach && x < p.x + kPickReach && y > p.y - kPickReach && y < p.y + kPickReach) {
            PickMode = i + 1;
            return PickMode;
        }
    }
    const Local::FLOATPOINT& a = BlockPickPoint[0];
    const Local::FLOATPOINT& b = BlockPickPoint[4];
    if (a.x <= x && x <= b.x && a.y <= y && y <= b.y)
        PickMode = 9;
    else if (allowOutside)
        PickMode = 10;
    return PickMode;
}
