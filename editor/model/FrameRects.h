// The rectangle arithmetic of a rubber band with a modifier key: the union of two rectangles, and
// one rectangle with another cut away where that leaves a rectangle.
#pragma once

#include "editor/foundation/records/LocalRects.h"

namespace FrameRects {

Local::RECTPOS UnionRect(const Local::RECTPOS& a, const Local::RECTPOS& b);
// a minus b: empty when b covers a, a with the covered side cut when b spans a's height or width
// and overlaps one edge, else a unchanged.
Local::RECTPOS libSubtractRect(const Local::RECTPOS& a, const Local::RECTPOS& b);

}  // namespace FrameRects
