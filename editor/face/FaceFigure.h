// Picking on the face model without the engine: the model point under a position (a square of the
// tolerance, the lowest index first) and the whole connected figure of model lines around a picked
// line, walked through the lines' shared points.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>
#include <vector>

namespace Face {

// The first model point (kind not 0) within tol of (x, y) on both axes, borders included; -1 for none.
int32_t ModelPointAt(const Shape& dots, float x, float y, float tol);

// Marks (Selected 1) every counted model line other than fromLine that shares an end with `dot`, and
// follows each new far end, which joins `visited`.
void CheckLineConnectedTo(int32_t dot, std::vector<int32_t>& visited, int32_t fromLine);

// The figure of model line k: every line's mark cleared, then k and the lines connected to it marked;
// points holds k's two ends then the far ends met, lines k then the other marked lines in index order.
void SelectFigure(int32_t k, std::vector<int32_t>& points, std::vector<int32_t>& lines);

}  // namespace Face
