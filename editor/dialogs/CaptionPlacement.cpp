// The caption preview's geometry.
#include "editor/dialogs/CaptionPlacement.h"

#include "editor/foundation/CommonSizes.h"

namespace CaptionPlacement {

// Converts between frame pixels, preview pixels and fractional positions with plain arithmetic and
// no kept state. Fit yields the canvas and its scale, RoomOf turns a fractional position into
// frame pixels, and ArrowStep supplies the pixel step that Moved divides by the preview's extent.
Preview Fit(int32_t frameWidth, int32_t frameHeight, int32_t boxLeft, int32_t boxTop, int32_t origin,
            int32_t usableWidth, int32_t usableHeight) {
    int32_t w = frameWidth, h = frameHeight;
    Common::CalcBestWH(w, h, usableWidth, usableHeight);
    Preview p;
    // The cast drops the half pixel: box 10, origin 2, usable width 300 and w 201 give 61.5, so
    // 61.
    const auto left = int32_t(boxLeft + origin + (double(usableWidth) - w) / 2.0);
    const auto top = int32_t(boxTop + origin + (double(usableHeight) - h) / 2.0);
    p.rect = QRect(left, top, w, h);
    p.viewScale = frameWidth > 0 ? float(double(w) / double(frameWidth)) : 1.0f;
    return p;
}

Room RoomOf(float xPos, float yPos, int32_t frameWidth, int32_t frameHeight) {
    Room r;
    r.x = float(double(xPos) * frameWidth);
    r.y = float(double(yPos) * frameHeight);
    r.w = float(frameWidth) - r.x;
    // Only a negative position gets here: -0.25 of 640 puts x at -160 and the room at 800, cut to
    // 640.
    if (r.w > float(frameWidth)) r.w = float(frameWidth);
    r.h = float(frameHeight) - r.y;
    if (r.h > float(frameHeight)) r.h = float(frameHeight);
    return r;
}

float Moved(float position, int32_t step, int32_t extent) {
    // An empty preview would mean dividing by zero, so the position stays as it is.
    if (extent <= 0) return position;
    return float(double(position) + double(step) / double(extent));
}

bool ArrowStep(int32_t code, bool ctrl, int32_t& dx, int32_t& dy) {
    dx = dy = 0;
    switch (code) {
    case 28: dx = -1; break;
    case 29: dx = 1; break;
    case 30: dy = -1; break;
    case 31: dy = 1; break;
    default: return false;
    }
    if (ctrl) {
        dx *= 10;
        dy *= 10;
    }
    return true;
}

}  // namespace CaptionPlacement
