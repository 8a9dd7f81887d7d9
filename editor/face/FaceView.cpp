// The face canvas's zoom, pan and offsets.
#include "editor/face/FaceView.h"

#include <cmath>

namespace Face {

void FaceView::Reset(int32_t showSize) {
    SHOW_SIZE = showSize;
    SHOW_SCALE = float(double(showSize) / 256.0);
    ViewScale = 1.0f;
    PScale = ViewRect{};
}

void FaceView::Zoom(int32_t direction) {
    if (direction >= 0) {
        float s = direction == 0 ? ViewScale + 0.1f : ViewScale - 0.1f;
        if (s < 0.1f) s = 0.1f;
        if (s > 1.0f) s = 1.0f;
        ViewScale = s;
    }
    const float w = 256.0f * ViewScale;
    float left = std::trunc(curX - w / 2.0f), top = std::trunc(curY - w / 2.0f);
    const float right = std::trunc(left + w), bottom = std::trunc(top + w);
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > 256) left = std::trunc(256.0f - w);
    if (bottom > 256) top = std::trunc(256.0f - w);
    PScale = ViewRect{left, top, w, w};
    Rescale();
}

void FaceView::Move(float& dx, float& dy) {
    float left = PScale.left - dx, top = PScale.top - dy;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left + PScale.width > 256) left = 256.0f - PScale.width;
    if (top + PScale.height > 256) top = 256.0f - PScale.height;
    dx = PScale.left - left;
    dy = PScale.top - top;
    PScale.left = left;
    PScale.top = top;
}

float FaceView::OffsetX() const { return std::trunc(-(PScale.left * SHOW_SCALE)); }
float FaceView::OffsetY() const { return std::trunc(-(PScale.top * SHOW_SCALE)); }

}  // namespace Face
