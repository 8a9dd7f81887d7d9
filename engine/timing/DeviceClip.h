// The clip of a Cairo context as whole pixel rectangles of its target, for drawing that writes the
// target's pixels itself and must keep to what Cairo would have drawn on.
#pragma once

#include <cairo.h>

#include <vector>

// The pixel rectangles the context's clip leaves on a target of width x height, in device space,
// appended to `out`; false when the clip is not such rectangles.
bool DeviceClip(cairo_t* cr, int width, int height, std::vector<cairo_rectangle_int_t>& out);
