// The face model dialog's editing rules without a window: picking a point of the mean shape, the kind
// changes of a point, finishing a line and removing a point's lines or one line. They work on the
// arrays of a live model (kinds, lines and the count of lines that hold).
#pragma once

#include "editor/foundation/records/LocalPoints.h"

#include <cstdint>
#include <vector>

namespace Face {

struct ModelArrays {
    std::vector<uint8_t>& Kinds;
    std::vector<Local::CONNECTLINE>& Lines;
    int32_t& Count;
};

// The first of the 112 points (x at i, y at 112 + i of `shape`) whose position lies in the square
// of half side r around (x, y), bounds included; -1 for none.
int32_t PickModelDot(const std::vector<float>& shape, float x, float y, float r);
// Ctrl+click: kind 2 becomes 1, any other kind 2.
void SwitchDotKind(ModelArrays m, int32_t dot);
// Right click on a point: a kind above 1 becomes 0, else 0 and 1 swap; a point leaving the model
// loses its lines (DotDel). False for an index outside 0..111.
bool ToggleDot(ModelArrays m, int32_t dot);
// A line from `start` to `end`: points outside the model become kind 1, and the line is appended
// unless one joins the two points in either order, or the two are the same point. True when a line
// was added.
bool FinishLine(ModelArrays m, int32_t start, int32_t end);
// Removes every line of point d; when exactly two met there, their other ends are joined unless a
// line already joins them. Indexes above 111 do nothing.
void DotDel(ModelArrays m, int32_t d);
// Removes line n; later lines move down one place. Indexes outside the count do nothing.
void LineDel(ModelArrays m, int32_t n);

}  // namespace Face
