// The build tools' JPEG writer for Cairo surfaces.
#pragma once

#include <cairo.h>

#include <string>

// The surface's pixels (opaque RGB24) as a baseline JPEG of quality 90; False when it cannot be
// written.
bool WriteJpeg(cairo_surface_t* s, const std::string& path);
