// The face canvas's zoom, pan, reach and offsets.
#include "editor/face/FaceView.h"

#include <algorithm>
#include <cmath>

namespace Face {

void FaceView::Reset(int32_t showSize) {
    SHOW_SIZE = showSize;
    SHOW_SCALE = float(double(showSize) / 256.0);
    ViewScale = 1.0f;
    PScale = ViewRect{};
    Bounds = ViewRect{};
    MaxScale = 1.0f;
}

void FaceView::Reach(const Shape& shape) {
    float minX = Bounds.left, minY = Bounds.top;
    float maxX = Bounds.left + Bounds.width, maxY = Bounds.top + Bounds.height;
    for (int32_t i = 0; i < kPoints; ++i) {
        const float x = shape[size_t(i)], y = shape[size_t(kPoints + i)];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        minX = std::min(minX, x - kMargin);
        maxX = std::max(maxX, x + kMargin);
        minY = std::min(minY, y - kMargin);
        maxY = std::max(maxY, y + kMargin);
    }
    // Far-off points (a broken fit) do not zoom the view out without end: ten face boxes at most.
    const float limit = 10.0f * 256.0f;
    const float need = std::min(std::max(maxX - minX, maxY - minY), limit);
    if (need <= Bounds.width + 1e-3f) return;
    // The zoom steps go on by 0.1 past 1.0 until one holds what is needed.
    float s = MaxScale;
    while (256.0f * s < need - 1e-3f) s += 0.1f;
    MaxScale = s;
    const float side = 256.0f * s;
    // The square centred on what it must hold, on whole units like the zoomed views.
    const float left = std::floor((minX + maxX) / 2.0f - side / 2.0f);
    const float top = std::floor((minY + maxY) / 2.0f - side / 2.0f);
    Bounds = ViewRect{std::min(left, 0.0f), std::min(top, 0.0f), side, side};
    // The square must still hold the face box.
    if (Bounds.left + side < 256.0f) Bounds.left = 256.0f - side;
    if (Bounds.top + side < 256.0f) Bounds.top = 256.0f - side;
}

void FaceView::Zoom(int32_t direction) {
    if (direction >= 0) {
        float s = direction == 0 ? ViewScale + 0.1f : ViewScale - 0.1f;
        if (s < 0.1f) s = 0.1f;
        if (s > MaxScale - 1e-4f) s = MaxScale;
        ViewScale = s;
    }
    const float w = 256.0f * ViewScale;
    const float bx = Bounds.left, by = Bounds.top;
    const float bRight = Bounds.left + Bounds.width, bBottom = Bounds.top + Bounds.height;
    float left = std::trunc(curX - w / 2.0f), top = std::trunc(curY - w / 2.0f);
    const float right = std::trunc(left + w), bottom = std::trunc(top + w);
    if (left < bx) left = bx;
    if (top < by) top = by;
    if (right > bRight) left = std::max(bx, std::trunc(bRight - w));
    if (bottom > bBottom) top = std::max(by, std::trunc(bBottom - w));
    PScale = ViewRect{left, top, w, w};
    Rescale();
}

void FaceView::WholeFace() {
    ViewScale = 1.0f;
    PScale = ViewRect{};
    Rescale();
}

void FaceView::Move(float& dx, float& dy) {
    const float bRight = Bounds.left + Bounds.width, bBottom = Bounds.top + Bounds.height;
    float left = PScale.left - dx, top = PScale.top - dy;
    if (left < Bounds.left) left = Bounds.left;
    if (top < Bounds.top) top = Bounds.top;
    if (left + PScale.width > bRight) left = std::max(Bounds.left, bRight - PScale.width);
    if (top + PScale.height > bBottom) top = std::max(Bounds.top, bBottom - PScale.height);
    dx = PScale.left - left;
    dy = PScale.top - top;
    PScale.left = left;
    PScale.top = top;
}

float FaceView::OffsetX() const { return std::trunc(-(PScale.left * SHOW_SCALE)); }
float FaceView::OffsetY() const { return std::trunc(-(PScale.top * SHOW_SCALE)); }

}  // namespace Face
