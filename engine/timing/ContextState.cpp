// What drawing beside a Cairo context takes from it: its clip as pixel rectangles, its stroke state.
#include "engine/timing/ContextState.h"

#include <algorithm>
#include <cmath>

// Takes from a Cairo context what other drawing code needs to match it. DeviceClip switches to
// device space between a save and a restore, so the caller's matrix survives, and may already have
// appended rectangles when it returns false. CopyStrokeState carries over the pen settings, but
// neither the source colour nor the clip.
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
            // An edge off the pixel grid, such as x = 10.5, ends the loop with false.
            ok = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                 r.height == std::floor(r.height);
            out.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
        }
    } else {
        // No clip at all is not a list of rectangles either: then the whole target is open.
        ok = left <= 0 && top <= 0 && right >= width && bottom >= height;
        out.push_back({0, 0, width, height});
    }
    // Cairo hands back a list on failure too, so it is destroyed on both paths.
    cairo_rectangle_list_destroy(list);
    return ok;
}

void CopyStrokeState(cairo_t* from, cairo_t* to) {
    cairo_matrix_t m;
    cairo_get_matrix(from, &m);
    cairo_set_matrix(to, &m);
    cairo_set_antialias(to, cairo_get_antialias(from));
    cairo_set_line_width(to, cairo_get_line_width(from));
    cairo_set_line_cap(to, cairo_get_line_cap(from));
    cairo_set_line_join(to, cairo_get_line_join(from));
    cairo_set_miter_limit(to, cairo_get_miter_limit(from));
    cairo_set_tolerance(to, cairo_get_tolerance(from));
    cairo_set_operator(to, cairo_get_operator(from));
    const int dashes = cairo_get_dash_count(from);
    std::vector<double> lengths(size_t(std::max(dashes, 0)));
    double offset = 0;
    if (dashes > 0) cairo_get_dash(from, lengths.data(), &offset);
    // Runs for 0 dashes as well, which clears any pattern the target context had.
    cairo_set_dash(to, lengths.data(), dashes, offset);
}
