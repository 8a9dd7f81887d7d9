// The clip of a Cairo context as whole pixel rectangles of its target.
#include "engine/timing/DeviceClip.h"

#include <cmath>

bool DeviceClip(cairo_t* cr, int width, int height, std::vector<cairo_rectangle_int_t>& out) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    cairo_restore(cr);
    bool ok = true;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles && ok; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            ok = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                 r.height == std::floor(r.height);
            out.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
        }
    } else {
        // No clip at all is not a list of rectangles either: then the whole target is open.
        ok = left <= 0 && top <= 0 && right >= width && bottom >= height;
        out.push_back({0, 0, width, height});
    }
    cairo_rectangle_list_destroy(list);
    return ok;
}
