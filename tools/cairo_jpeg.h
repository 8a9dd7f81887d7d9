// The build tools' JPEG writer for Cairo surfaces.
#pragma once

#include <cairo.h>

#include <string>

// The surface's pixels (opaque RGB24) as a baseline JPEG of quality 90; False when it cannot be
// written.
bool WriteJpeg(cairo_surface_t* s, const std::string& path);
// The same for a reference picture whose colours must come back within 1 per channel: red, green
// and blue stored as they are (no conversion to luma and chroma, no subsampling) at quality 100.
bool WriteExactJpeg(cairo_surface_t* s, const std::string& path);
