// The face canvas's view of face space (the 256 x 256 square of the shape search): the visible
// square, ten zoom steps about a point, panning inside the square, and the mapping between canvas
// pixels and face units. No widgets.
#pragma once

#include <cstdint>

namespace Face {

// left, top, width and height of the visible square of face space.
struct ViewRect {
    float left = 0, top = 0, width = 256, height = 256;
    bool operator==(const ViewRect&) const = default;
};

struct FaceView {
    float ViewScale = 1.0f;       // visible side as a fraction of 256: 1.0 down to 0.1
    ViewRect PScale;
    int32_t SHOW_SIZE = 0;        // drawable side of the canvas in pixels
    float SHOW_SCALE = 0;         // canvas pixels per face unit
    float curX = 0, curY = 0;     // the zoom centre: the last pointer position in face units

    // The whole square at the canvas size.
    void Reset(int32_t showSize);
    // 0 one step out, a positive value one step in, a negative value keeps the scale; the view is
    // centred on (curX, curY) as far as it stays inside face space.
    void Zoom(int32_t direction);
    // Moves the view by (-dx, -dy) inside face space; dx, dy become the shift actually made.
    void Move(float& dx, float& dy);
    // A canvas position (drawing coordinates of a canvas scaleWidth x scaleHeight) in face units.
    float FaceX(float x, int32_t scaleWidth) const { return x / float(scaleWidth) * PScale.width + PScale.left; }
    float FaceY(float y, int32_t scaleHeight) const { return y / float(scaleHeight) * PScale.height + PScale.top; }
    // The canvas offset of face point (0, 0): -(left x SHOW_SCALE), truncated toward zero.
    float OffsetX() const;
    float OffsetY() const;
    void Rescale() { SHOW_SCALE = float(double(SHOW_SIZE) / (256.0 * double(ViewScale))); }
};

}  // namespace Face
