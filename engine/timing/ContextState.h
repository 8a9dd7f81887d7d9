// What drawing beside a Cairo context takes from it: the clip as pixel rectangles of its target, for
// drawing that writes the target's pixels itself and must keep to what Cairo would have drawn on, and
// the state a stroke is drawn with, for another context that draws as it does.
#pragma once

#include <cairo.h>

#include <vector>

// The pixel rectangles the context's clip leaves on a target of width x height, in device space,
// appended to `out`; false when the clip is not such rectangles.
bool DeviceClip(cairo_t* cr, int width, int height, std::vector<cairo_rectangle_int_t>& out);

// The matrix, smoothing, pen, dashes and operator StrokePolyline strokes with, copied from one context
// to another.
void CopyStrokeState(cairo_t* from, cairo_t* to);
