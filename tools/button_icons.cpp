// The list tools' icons: a green plus, a red cross and two blue arrows, each on a transparent
// 16 x 16 ground with a dark rim so they read on light and dark buttons alike.
#include "tools/button_icons.h"

#include <cairo.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 16;

bool Icon(const std::string& path, double r, double g, double b, const std::function<void(cairo_t*)>& shape) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    shape(cr);
    cairo_set_source_rgba(cr, r * 0.55, g * 0.55, b * 0.55, 1);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, r, g, b, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

void Plus(cairo_t* cr) {
    cairo_rectangle(cr, 6.5, 2.5, 3, 11);
    cairo_rectangle(cr, 2.5, 6.5, 11, 3);
}

void Cross(cairo_t* cr) {
    cairo_move_to(cr, 3, 5);
    cairo_line_to(cr, 5, 3);
    cairo_line_to(cr, 8, 6);
    cairo_line_to(cr, 11, 3);
    cairo_line_to(cr, 13, 5);
    cairo_line_to(cr, 10, 8);
    cairo_line_to(cr, 13, 11);
    cairo_line_to(cr, 11, 13);
    cairo_line_to(cr, 8, 10);
    cairo_line_to(cr, 5, 13);
    cairo_line_to(cr, 3, 11);
    cairo_line_to(cr, 6, 8);
    cairo_close_path(cr);
}

// An arrow pointing up, or down when `down`.
void Arrow(cairo_t* cr, bool down) {
    const double y[] = {2.5, 8, 8, 13.5, 13.5, 8, 8};
    const double x[] = {8, 13.5, 10, 10, 6, 6, 2.5};
    for (int i = 0; i < 7; ++i) {
        const double yy = down ? kSize - y[i] : y[i];
        if (i == 0) cairo_move_to(cr, x[i], yy); else cairo_line_to(cr, x[i], yy);
    }
    cairo_close_path(cr);
}

}  // namespace

bool DrawButtonIcons(const std::string& folder) {
    return Icon(folder + "/But_Add.png", 0.25, 0.75, 0.3, Plus) && Icon(folder + "/But_Del.png", 0.85, 0.25, 0.2, Cross) &&
           Icon(folder + "/But_MoveUp.png", 0.25, 0.5, 0.9, [](cairo_t* cr) { Arrow(cr, false); }) &&
           Icon(folder + "/But_MoveDown.png", 0.25, 0.5, 0.9, [](cairo_t* cr) { Arrow(cr, true); });
}
