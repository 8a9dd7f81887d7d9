// Union and subtraction of edge rectangles.
#include "editor/model/FrameRects.h"

#include <algorithm>

namespace FrameRects {

Local::RECTPOS UnionRect(const Local::RECTPOS& a, const Local::RECTPOS& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Local::RECTPOS libSubtractRect(const Local::RECTPOS& a, const Local::RECTPOS& b) {
    // Shared edges count as spanned, so a rectangle subtracted from itself gives the zero
    // rectangle below.
    const bool spansHeight = b.top <= a.top && a.bottom <= b.bottom;
    const bool spansWidth = b.left <= a.left && a.right <= b.right;
    if (spansWidth && spansHeight) return {0, 0, 0, 0};
    // With a = {0, 0, 10, 10} and b = {-2, -5, 4, 12}, b spans the height and covers the left
    // edge, leaving {4, 0, 10, 10}. The strict test against b.right keeps a whole when b only
    // touches that edge.
    if (spansHeight && b.left <= a.left && a.left < b.right) return {b.right, a.top, a.right, a.bottom};
    if (spansHeight && b.left < a.right && a.right <= b.right) return {a.left, a.top, b.left, a.bottom};
    if (spansWidth && b.top <= a.top && a.top < b.bottom) return {a.left, b.bottom, a.right, a.bottom};
    if (spansWidth && b.top < a.bottom && a.bottom <= b.bottom) return {a.left, a.top, a.right, b.top};
    return a;
}

}  // namespace FrameRects
