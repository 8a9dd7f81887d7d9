// The panel, bar, tile and button faces of our skins.
#include "tools/skin_art.h"

#include <algorithm>
#include <cmath>

namespace skinart {

// The caller owns the surface and releases it with cairo_surface_destroy. Cairo clears a new image
// surface to zero, which in ARGB32 is fully transparent.
cairo_surface_t* NewPicture(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h); }

bool WritePicture(cairo_surface_t* picture, const std::string& path) {
    return cairo_surface_write_to_png(picture, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, const Colour& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Each channel moves in a straight line: t = 0 gives a, 1 gives b, and between 0.2 and 0.6 a t of
// 0.25 gives 0.3. t is not clamped.
Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {

void Rect(cairo_t* cr, double x, double y, double w, double h) {
    // cairo_rectangle adds to the current path, so anything left in it would be filled as well.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A vertical gradient from `top` to `bottom` over (x, y, w, h).
void Gradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    Rect(cr, x, y, w, h);
    // The context holds its own reference, so this drops only ours. The gradient stays the source
    // until the next SetColour.
    cairo_pattern_destroy(g);
}

}  // namespace

void DrawGround(cairo_t* cr, const Palette& p) {
    SetColour(cr, p.ground);
    Rect(cr, 0, 0, 32, 32);
    SetColour(cr, p.groundLine);
    // Eight dots in rows 0, 12, 24, 4, 16, 28, 8 and 20. The next would be column 32, row 0 again,
    // so the pattern runs on across the tile's edge.
    for (int i = 0; i < 32; i += 4) Rect(cr, i, (i * 3) % 32, 1, 1);
}

void DrawPanel(cairo_t* cr, const Palette& p, int w, int h, int title, int bottom) {
    // The face, then the bars, then a one-pixel border with a lighter inner line.
    SetColour(cr, p.panel);
    Rect(cr, 0, 0, w, h);
    if (title > 0) Gradient(cr, 0, 0, w, title, p.titleLight, p.title);
    if (bottom > 0) Gradient(cr, 0, h - bottom, w, bottom, p.title, Mix(p.title, p.panelEdge, 0.4));
    SetColour(cr, p.panelEdge);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    // The half-pixel offset centres the line on the outermost pixels; on whole numbers it would
    // blur over two. The bars span the full width, so the border has to come after them.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    SetColour(cr, p.titleLight, 0.6);
    cairo_new_path(cr);
    // The inner line follows the left and top edges only, one pixel inside the border.
    cairo_move_to(cr, 1.5, h - 1.5);
    cairo_line_to(cr, 1.5, 1.5);
    cairo_line_to(cr, w - 1.5, 1.5);
    cairo_stroke(cr);
}

void DrawWell(cairo_t* cr, const Palette& p) {
    SetColour(cr, p.well);
    Rect(cr, 0, 0, 16, 16);
    SetColour(cr, p.wellLine);
    Rect(cr, 0, 0, 8, 8);
    Rect(cr, 8, 8, 8, 8);
}

void DrawGrip(cairo_t* cr, const Palette& p, int w, int h) {
    SetColour(cr, Mix(p.ground, p.panelEdge, 0.3));
    Rect(cr, 0, 0, w, h);
    SetColour(cr, p.grip);
    const bool tall = h >= w;
    // A 6 x 40 grip gets its dots at x = 3 and y = 16, 20 and 24. A square one counts as tall.
    for (int i = -1; i <= 1; ++i) {
        const double cx = tall ? w / 2.0 : w / 2.0 + i * 4;
        const double cy = tall ? h / 2.0 + i * 4 : h / 2.0;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 1.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void DrawBar(cairo_t* cr, const Palette& p, int w, int h) {
    Gradient(cr, 0, 0, w, h, p.titleLight, p.title);
    SetColour(cr, p.panelEdge);
    Rect(cr, 0, h - 1, w, 1);
}

void DrawButtonCell(cairo_t* cr, const Palette& p, int top, int w, int h, int state, const std::string& glyph) {
    Colour face = p.button;
    if (state == 1) face = Mix(p.button, p.accent, 0.35);
    if (state == 2) face = Mix(p.button, p.accent, 0.7);
    if (state == 3) face = Mix(p.button, p.panel, 0.6);
    cairo_save(cr);
    cairo_new_path(cr);
    // The corner radius shrinks with small cells: 3 for 20 x 12, and 4 from 16 x 16 up.
    const double r = std::min(4.0, std::min(w, h) / 4.0);
    // cairo_arc draws a straight line from the current point to the start of its arc, so the four
    // corners in clockwise order also make the sides.
    cairo_arc(cr, r + 0.5, top + r + 0.5, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - r - 0.5, top + r + 0.5, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, w - r - 0.5, top + h - r - 0.5, r, 0, 0.5 * M_PI);
    cairo_arc(cr, r + 0.5, top + h - r - 0.5, r, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
    SetColour(cr, face);
    cairo_fill_preserve(cr);
    SetColour(cr, p.panelEdge, state == 3 ? 0.4 : 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double shift = state == 2 ? 1 : 0;
    // DrawGlyph paints in the current source, so the glyph's colour, faded when disabled, has to
    // be set before the call.
    SetColour(cr, p.glyph, state == 3 ? 0.35 : 1);
    DrawGlyph(cr, glyph, shift, top + shift, w, h);
    cairo_restore(cr);
}

}  // namespace skinart
