// Where a frame point lies on an edit view's canvas, for tests that press on dots.
#pragma once

#include "editor/ui/UICanvas.h"

#include <QPoint>

#include <cmath>
#include <cstdint>

namespace edittest {

// The window pixel (the canvas's place added) whose frame point lies nearest to (x, y): cutting
// toward zero alone can land a pixel short when the view's offset is not exact in floating point.
inline QPoint NearestCanvasPixel(const UICanvas& c, float x, float y) {
    auto nearest = [](int32_t guess, float want, auto logical) {
        int32_t best = guess;
        for (int32_t p = guess - 1; p <= guess + 1; ++p)
            if (std::fabs(double(logical(p)) - want) < std::fabs(double(logical(best)) - want)) best = p;
        return best;
    };
    return {c.Left + nearest(c.ClipX(x), x, [&](int32_t p) { return c.LogicalX(p); }),
            c.Top + nearest(c.ClipY(y), y, [&](int32_t p) { return c.LogicalY(p); })};
}

}  // namespace edittest
