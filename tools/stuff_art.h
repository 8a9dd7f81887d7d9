// The pictures of the shipped overlay content ("Stuff"): backgrounds, masks, foreground frames,
// transition wipes and light flares, drawn with Cairo from our own formulas.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace stuff {

struct StuffPicture {
    const char* folder;  // the kind's folder under Stuff/
    const char* name;    // the file name, ".png"
    cairo_surface_t* (*draw)();  // a new ARGB32 surface the caller destroys
};

// Every picture of the shipped content, in folder order.
const std::vector<StuffPicture>& StuffPictures();

}  // namespace stuff
