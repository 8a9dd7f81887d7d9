// The face canvas's view of face space (the 256 x 256 square of the shape search): the visible
// square, zoom steps about a point, panning, and the mapping between canvas pixels and face units.
// The view reaches the face box and every fitted point beyond it with a margin, so that a jaw fitted
// below the box can be zoomed out to and panned to. No widgets.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>

namespace Face {

// left, top, width and height of the visible square of face space.
struct ViewRect {
    float left = 0, top = 0, width = 256, height = 256;
    bool operator==(const ViewRect&) const = default;
};

struct FaceView {
    // Face units kept free around the outermost point when the view reaches past the face box.
    static constexpr float kMargin = 12.0f;

    float ViewScale = 1.0f;       // visible side as a fraction of 256: 0.1 up to MaxScale, in steps of 0.1
    ViewRect PScale;
    int32_t SHOW_SIZE = 0;        // drawable side of the canvas in pixels
    float SHOW_SCALE = 0;         // canvas pixels per face unit
    float curX = 0, curY = 0;     // the zoom centre: the last pointer position in face units
    // The square the view may show: the face box (0, 0, 256, 256), grown to hold every point that
    // Reach was given, with kMargin around it; its side is 256 x MaxScale.
    ViewRect Bounds;
    float MaxScale = 1.0f;        // 1.0, or the first step past it whose square holds Bounds

    // The whole face box at the canvas size; the view reaches the face box alone.
    void Reset(int32_t showSize);
    // Grows the reach to hold every point of `shape` with the margin (it never shrinks before the
    // next Reset); the view itself stays where it is.
    void Reach(const Shape& shape);
    // 0 one step out, a positive value one step in, a negative value keeps the scale; the view is
    // centred on (curX, curY) as far as it stays inside the reach.
    void Zoom(int32_t direction);
    // The face box again: scale 1, (0, 0, 256, 256).
    void WholeFace();
    // Moves the view by (-dx, -dy) inside the reach; dx, dy become the shift actually made.
    void Move(float& dx, float& dy);
    // The reach is larger than the view: a drag on nothing pans.
    bool CanPan() const { return PScale.width < Bounds.width - 1e-3f || PScale.height < Bounds.height - 1e-3f; }
    // A canvas position (drawing coordinates of a canvas scaleWidth x scaleHeight) in face units.
    float FaceX(float x, int32_t scaleWidth) const { return x / float(scaleWidth) * PScale.width + PScale.left; }
    float FaceY(float y, int32_t scaleHeight) const { return y / float(scaleHeight) * PScale.height + PScale.top; }
    // The canvas offset of face point (0, 0): -(left x SHOW_SCALE), truncated toward zero.
    float OffsetX() const;
    float OffsetY() const;
    void Rescale() { SHOW_SCALE = float(double(SHOW_SIZE) / (256.0 * double(ViewScale))); }
};

}  // namespace Face
