// The glyphs of our skins' buttons, drawn on a 16 x 16 grid scaled into the button's cell in the
// colour already set.
#include "tools/skin_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace skinart {

namespace {

using Painter = std::function<void(cairo_t*)>;

// Box, Frame and Line do not clear the path first. They rely on DrawGlyph starting with an empty
// one and on each fill or stroke emptying it again.
void Box(cairo_t* c, double x, double y, double w, double h) {
    cairo_rectangle(c, x, y, w, h);
    cairo_fill(c);
}
void Frame(cairo_t* c, double x, double y, double w, double h) {
    // The path runs half a unit inside the given box: (1, 4, 6, 8) is stroked from 1.5 to 6.5
    // across and from 4.5 to 11.5 down.
    cairo_rectangle(c, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(c);
}
void Line(cairo_t* c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1, y1);
    cairo_stroke(c);
}
void Disc(cairo_t* c, double x, double y, double r) {
    // With a current point left over, cairo_arc would first draw a line from it to the start of
    // the circle.
    cairo_new_path(c);
    cairo_arc(c, x, y, r, 0, 2 * M_PI);
    cairo_fill(c);
}
void Ring(cairo_t* c, double x, double y, double r) {
    cairo_new_path(c);
    // r reaches the middle of the stroke, so at the usual line width of 1.5 the ring extends 0.75
    // further out.
    cairo_arc(c, x, y, r, 0, 2 * M_PI);
    cairo_stroke(c);
}
// A filled triangle pointing right (dir 1), left (-1), up (2) or down (-2) centred at (x, y).
void Triangle(cairo_t* c, double x, double y, double s, int dir) {
    // s is half the triangle's width and height: at (8, 8) with s = 5 and dir 1 the corners are
    // (3, 3), (13, 8) and (3, 13). For -1 the same formula mirrors them.
    cairo_new_path(c);
    if (dir == 1 || dir == -1) {
        cairo_move_to(c, x - dir * s, y - s);
        cairo_line_to(c, x + dir * s, y);
        cairo_line_to(c, x - dir * s, y + s);
    } else {
        // y grows downwards, so d = -1 puts the tip above the centre. Any dir other than 1, -1 and
        // 2 points down.
        const double d = dir == 2 ? -1 : 1;
        cairo_move_to(c, x - s, y - d * s);
        cairo_line_to(c, x, y + d * s);
        cairo_line_to(c, x + s, y - d * s);
    }
    cairo_close_path(c);
    cairo_fill(c);
}
// Rises from the lower left to the upper right. lift moves the second control point down, from y =
// 3 to y = 7 for a lift of 4; at 0 the curve ends level.
void Curve(cairo_t* c, double lift) {
    cairo_move_to(c, 2, 13);
    cairo_curve_to(c, 7, 13, 8, 3 + lift, 14, 3);
    cairo_stroke(c);
}
void Sliders(cairo_t* c) {
    for (int i = 0; i < 3; ++i) {
        Line(c, 3, 4 + i * 4, 13, 4 + i * 4);
        // The remainder staggers the knobs, at x = 4, 9 and 6. Each is 3 high and starts 1.5 above
        // its line, so the line runs through its middle.
        Box(c, 4 + ((i * 5) % 8), 2.5 + i * 4, 3, 3);
    }
}
// A capital T, with the bar and the stem both centred on x = 8.
void Letter(cairo_t* c) {
    Box(c, 3, 3, 10, 2);
    Box(c, 7, 3, 2, 10);
}
void Star(cairo_t* c, double cx, double cy, double r) {
    cairo_new_path(c);
    // Ten corners 36 degrees apart, starting straight up: the even ones are tips at r, the odd
    // ones notches at 0.45 r. After cairo_new_path the first cairo_line_to only sets the starting
    // point.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + M_PI * i / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(c);
    cairo_fill(c);
}
void Magnifier(cairo_t* c, bool plus) {
    Ring(c, 7, 7, 4.5);
    // The handle starts about 4.95 from the ring's centre, within the ring's stroke (3.75 to
    // 5.25), so the two join without a gap.
    Line(c, 10.5, 10.5, 14, 14);
    Line(c, 5, 7, 9, 7);
    if (plus) Line(c, 7, 5, 7, 9);
}

// The table is built on the first call and shared from then on. A painter draws on the 16 x 16
// grid and may change the colour, line width or scale, as "capture" and "mastercurve" do, because
// DrawGlyph restores them afterwards. The sequence variants shrink a drawing to 0.75 and move it
// by 2, so that it covers 2 to 14 inside its frame. Keys must be unique, since a map silently
// drops a repeated one.
const std::map<std::string, Painter>& Glyphs() {
    static const std::map<std::string, Painter> glyphs = {
        // edit windows
        {"load", [](cairo_t* c) { Box(c, 2, 5, 12, 8); Box(c, 2, 3, 5, 2); }},
        {"crop", [](cairo_t* c) { Line(c, 4, 1, 4, 12); Line(c, 1, 4, 12, 4); Line(c, 12, 4, 12, 15); Line(c, 4, 12, 15, 12); }},
        {"filter", Sliders},
        {"caption", Letter},
        // tools
        {"edit", [](cairo_t* c) { cairo_move_to(c, 4, 2); cairo_line_to(c, 12, 10); cairo_line_to(c, 8, 10); cairo_line_to(c, 6, 14); cairo_close_path(c); cairo_fill(c); }},
        {"add", [](cairo_t* c) { Disc(c, 6, 10, 2.5); Line(c, 11, 2, 11, 8); Line(c, 8, 5, 14, 5); }},
        {"delete", [](cairo_t* c) { Line(c, 3, 3, 13, 13); Line(c, 13, 3, 3, 13); }},
        {"hand", [](cairo_t* c) { Box(c, 4, 7, 9, 7); for (int i = 0; i < 4; ++i) Box(c, 4 + i * 2.3, 2 + (i % 2), 1.6, 6); }},
        {"zoomin", [](cairo_t* c) { Magnifier(c, true); }},
        {"zoomout", [](cairo_t* c) { Magnifier(c, false); }},
        {"dot", [](cairo_t* c) { Disc(c, 8, 8, 3.5); }},
        {"line", [](cairo_t* c) { Line(c, 3, 13, 13, 3); Disc(c, 3, 13, 2); Disc(c, 13, 3, 2); }},
        {"syncadd", [](cairo_t* c) { Disc(c, 4, 8, 2.5); Disc(c, 12, 8, 2.5); Line(c, 6, 8, 10, 8); }},
        {"jumpadd", [](cairo_t* c) { Disc(c, 4, 12, 2.5); cairo_move_to(c, 5, 9); cairo_curve_to(c, 6, 3, 11, 3, 12, 7); cairo_stroke(c); Triangle(c, 12, 9, 2.5, -2); }},
        {"syncsource", [](cairo_t* c) { Frame(c, 1, 4, 6, 8); Frame(c, 9, 4, 6, 8); Line(c, 6, 8, 10, 8); }},
        {"syncpreview", [](cairo_t* c) { Frame(c, 1, 4, 6, 8); Triangle(c, 12, 8, 3, 1); }},
        // preview transport
        {"play", [](cairo_t* c) { Triangle(c, 8, 8, 5, 1); }},
        {"pause", [](cairo_t* c) { Box(c, 4, 3, 3, 10); Box(c, 9, 3, 3, 10); }},
        {"start", [](cairo_t* c) { Box(c, 3, 3, 2, 10); Triangle(c, 9, 8, 5, -1); }},
        {"end", [](cairo_t* c) { Box(c, 11, 3, 2, 10); Triangle(c, 7, 8, 5, 1); }},
        {"previous", [](cairo_t* c) { Triangle(c, 8, 8, 4, -1); }},
        {"next", [](cairo_t* c) { Triangle(c, 8, 8, 4, 1); }},
        {"capture", [](cairo_t* c) { Box(c, 2, 5, 12, 8); Box(c, 5, 3, 5, 2); cairo_set_source_rgba(c, 1, 1, 1, 0.8); Disc(c, 8, 9, 2.5); }},
        {"export", [](cairo_t* c) { Frame(c, 2, 6, 9, 8); Line(c, 7, 9, 14, 2); Triangle(c, 13, 3, 2.5, 2); }},
        {"properties", [](cairo_t* c) { Ring(c, 8, 8, 6); Box(c, 7, 7, 2, 5); Box(c, 7, 4, 2, 2); }},
        {"loop", [](cairo_t* c) { cairo_new_path(c); cairo_arc(c, 8, 8, 5, 0.3, 2 * M_PI - 0.3); cairo_stroke(c); Triangle(c, 13, 7, 2.5, -2); }},
        {"reverse", [](cairo_t* c) { Triangle(c, 5, 8, 3, -1); Triangle(c, 11, 8, 3, 1); }},
        {"all", [](cairo_t* c) { for (int i = 0; i < 3; ++i) Box(c, 2 + i * 5, 4, 3, 8); }},
        {"switch", [](cairo_t* c) { Line(c, 3, 5, 12, 5); Triangle(c, 12, 5, 2.5, 1); Line(c, 4, 11, 13, 11); Triangle(c, 4, 11, 2.5, -1); }},
        // sequence and movie dialogs
        {"length", [](cairo_t* c) { Line(c, 2, 8, 14, 8); Box(c, 2, 4, 1.5, 8); Box(c, 12.5, 4, 1.5, 8); }},
        {"morphtype", [](cairo_t* c) { Ring(c, 6, 8, 4); Ring(c, 10, 8, 4); }},
        {"featurecurve", [](cairo_t* c) { Curve(c, 0); }},
        {"shapecurve", [](cairo_t* c) { Curve(c, 4); Box(c, 11, 10, 4, 4); }},
        {"mastercurve", [](cairo_t* c) { cairo_set_line_width(c, 2.5); Curve(c, 0); }},
        {"effect", [](cairo_t* c) { Star(c, 8, 8, 6.5); }},
        {"trackcurve", [](cairo_t* c) { Curve(c, 2); Disc(c, 2, 13, 1.8); Disc(c, 14, 3, 1.8); }},
        {"camera", [](cairo_t* c) { Box(c, 2, 5, 9, 7); Triangle(c, 13, 8.5, 3, -1); }},
        {"seqeffect", [](cairo_t* c) { Frame(c, 1, 1, 14, 14); Star(c, 8, 8, 4.5); }},
        {"seqfilter", [](cairo_t* c) { Frame(c, 1, 1, 14, 14); cairo_save(c); cairo_translate(c, 2, 2); cairo_scale(c, 0.75, 0.75); Sliders(c); cairo_restore(c); }},
        {"seqcaption", [](cairo_t* c) { Frame(c, 1, 1, 14, 14); cairo_save(c); cairo_translate(c, 2, 2); cairo_scale(c, 0.75, 0.75); Letter(c); cairo_restore(c); }},
        {"sequence", [](cairo_t* c) { for (int i = 0; i < 3; ++i) Box(c, 1 + i * 5, 6, 4, 4); }},
        {"layer", [](cairo_t* c) { Frame(c, 1, 1, 9, 9); Frame(c, 4, 4, 9, 9); Box(c, 7, 7, 8, 8); }},
        // storyboard
        {"plus", [](cairo_t* c) { Box(c, 7, 3, 2, 10); Box(c, 3, 7, 10, 2); }},
        {"minus", [](cairo_t* c) { Box(c, 3, 7, 10, 2); }},
        {"up", [](cairo_t* c) { Triangle(c, 8, 8, 4.5, 2); }},
        {"down", [](cairo_t* c) { Triangle(c, 8, 8, 4.5, -2); }},
        {"link", [](cairo_t* c) { Frame(c, 1, 5, 8, 6); Frame(c, 7, 5, 8, 6); }},
        {"duplicate", [](cairo_t* c) { Frame(c, 2, 2, 8, 8); Box(c, 6, 6, 8, 8); }},
        {"close", [](cairo_t* c) { Line(c, 4, 4, 12, 12); Line(c, 12, 4, 4, 12); }},
        {"side", [](cairo_t* c) { Triangle(c, 4, 8, 3, -1); Triangle(c, 12, 8, 3, 1); }},
        // small buttons
        {"dropdown", [](cairo_t* c) { Triangle(c, 8, 8, 4, -2); }},
        {"spinup", [](cairo_t* c) { Triangle(c, 8, 9, 5, 2); }},
        {"spindown", [](cairo_t* c) { Triangle(c, 8, 7, 5, -2); }},
    };
    return glyphs;
}

}  // namespace

void DrawGlyph(cairo_t* cr, const std::string& glyph, double x, double y, double w, double h) {
    const auto it = Glyphs().find(glyph);
    // The name must match a key exactly, including case. An unknown one draws nothing and reports
    // nothing, which leaves a button's face blank.
    if (it == Glyphs().end()) return;
    // The grid becomes a centred square of three quarters of the shorter side: a 24 x 20 cell
    // gives a side of 15, offsets of 4.5 and 2.5 and a scale of 0.9375.
    const double side = std::min(w, h) * 0.75;
    cairo_save(cr);
    // Moving comes before scaling, as the offset is in the caller's units and would otherwise be
    // scaled too.
    cairo_translate(cr, x + (w - side) / 2, y + (h - side) / 2);
    cairo_scale(cr, side / 16, side / 16);
    // Set after scaling, the width is in grid units, so lines grow with the button: 1.5 is about
    // 1.4 pixels at a side of 15.
    cairo_set_line_width(cr, 1.5);
    // cairo_save does not cover the path, so one left by the caller would otherwise be drawn with
    // the glyph's first shape.
    cairo_new_path(cr);
    it->second(cr);
    cairo_restore(cr);
}

}  // namespace skinart
