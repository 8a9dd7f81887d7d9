// The editor's own pictures in the Resources folder, drawn with Cairo: PNG for most, JPEG (through
// libjpeg, fixed quality) for the photograph-like ones the catalogue names ".jpg". Nothing
// depends on the time or the machine beyond the one font of the splash title and the language captions, so a build draws the
// same bytes every time.
#include "tools/bundle_pictures.h"
#include "tools/cairo_jpeg.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Draws a fixed set of small pictures into one folder and reports whether they were all written.
// DrawBundlePictures at the end pairs each file name and size with a drawing function; Picture
// gives that function a fresh surface and context, then writes the file. Inside a picture the
// functions share only the cairo context, whose colour, line width, cap and path carry over from
// call to call, so the order of calls matters. Many coordinates are literal pixels, with y growing
// downwards, so a picture's size and its drawing have to change together.
struct Rgb {
    double r, g, b;
};

// Channels run from 0 to 1, as cairo takes them.
constexpr Rgb kInk{0.16, 0.18, 0.22};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlue{0.20, 0.42, 0.78};
constexpr Rgb kRed{0.82, 0.20, 0.20};
constexpr Rgb kGreen{0.22, 0.62, 0.30};
constexpr Rgb kGold{0.95, 0.74, 0.18};
constexpr Rgb kGrey{0.55, 0.57, 0.60};

// The colour stays the context's source until the next Set, so helpers that set none, such as
// Line, Arrow and Face, draw in the caller's colour.
void Set(cairo_t* cr, const Rgb& c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

bool WritePng(cairo_surface_t* s, const std::string& path) {
    return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Draws a w x h picture with `draw` and writes it to folder/name, as JPEG when the name ends in
// ".jpg" (drawn on an opaque ground), else as PNG with transparency.
bool Picture(const std::string& folder, const std::string& name, int w, int h,
             const std::function<void(cairo_t*)>& draw) {
    // The name must be longer than the suffix itself. The test is case-sensitive, so ".JPG" would
    // be written as PNG.
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    // A new image surface is all zeros: transparent for ARGB32, black for RGB24. A JPEG drawing
    // therefore has to paint its own ground.
    cairo_surface_t* s = cairo_image_surface_create(jpeg ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    // The context goes before the surface is read. A surface that could not be created makes cairo
    // ignore the drawing, and the status check below then reports the failure.
    cairo_destroy(cr);
    const std::string path = folder + "/" + name;
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && (jpeg ? WriteJpeg(s, path) : WritePng(s, path));
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

// Only builds the path; the caller fills or strokes it. Cairo joins the end of each corner arc to
// the start of the next with a straight line, which forms the sides. The new sub-path keeps a line
// from being drawn from an earlier current point.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Leaves its width set on the context, and strokes whatever path is still pending along with the
// line. Callers therefore finish their own path first.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The centre is where head and shaft meet. With centre 10, 10, size 7 and up, the tip is at y 3,
// the head spans x 3 to 17 and the shaft ends at y 17.
void Arrow(cairo_t* cr, double cx, double cy, double size, bool up) {
    const double d = up ? -1 : 1;
    cairo_move_to(cr, cx, cy + d * size);
    cairo_line_to(cr, cx - size, cy);
    cairo_line_to(cr, cx - size * 0.4, cy);
    cairo_line_to(cr, cx - size * 0.4, cy - d * size);
    cairo_line_to(cr, cx + size * 0.4, cy - d * size);
    cairo_line_to(cr, cx + size * 0.4, cy);
    cairo_line_to(cr, cx + size, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Folder(cairo_t* cr, double x, double y, double w, double h, const Rgb& face) {
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x + w * 0.4, y + 2);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.2);
    cairo_line_to(cr, x + w, y + h * 0.2);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    Set(cr, face);
    // The path is kept so that the same outline can be stroked in ink.
    cairo_fill_preserve(cr);
    Set(cr, kInk, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Magnifier(cairo_t* cr, double cx, double cy, double r, bool plus) {
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The handle starts at 0.7 of the radius on both axes, about where the 45 degree line meets
    // the rim. For a centre of 8 and radius 5 it runs from 11.5 to 16.5.
    Line(cr, cx + r * 0.7, cy + r * 0.7, cx + r * 1.7, cy + r * 1.7, 3);
    // The horizontal bar serves both signs; plus only adds the upright one.
    Line(cr, cx - r * 0.5, cy, cx + r * 0.5, cy, 2);
    if (plus) Line(cr, cx, cy - r * 0.5, cx, cy + r * 0.5, 2);
}

void CurvedArrow(cairo_t* cr, double cx, double cy, double r, bool left) {
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    const double s = left ? -1 : 1;
    cairo_new_path(cr);
    // Both arcs pass over the top, from one lower side to the other. The left one runs the
    // opposite way, so each ends on the side where its head is drawn.
    if (left)
        cairo_arc_negative(cr, cx, cy + r * 0.4, r, -M_PI * 0.15, -M_PI * 0.85);
    else
        cairo_arc(cr, cx, cy + r * 0.4, r, -M_PI * 0.85, -M_PI * 0.15);
    cairo_stroke(cr);
    // This is the arc's end point. For undo at 10, 9 with radius 6 it is about 4.7, 8.7, and the
    // head's tip lies 2 pixels further left.
    const double tx = cx + s * r * std::cos(M_PI * 0.85) * -1, ty = cy + r * 0.4 - r * std::sin(M_PI * 0.85);
    cairo_move_to(cr, tx - s * 4, ty - 3);
    cairo_line_to(cr, tx + s * 2, ty + 1);
    cairo_line_to(cr, tx - s * 3, ty + 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Draws in the caller's colour, with features placed in proportion to r, so the same face serves a
// 20-pixel button and the splash.
void Face(cairo_t* cr, double cx, double cy, double r, double line) {
    cairo_set_line_width(cr, line);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.82, 1.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // The scale is undone before the stroke: the path stays an ellipse, but the pen is round again
    // and the outline has an even width.
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.33, cy - r * 0.2, r * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.33, cy - r * 0.2, r * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
    // Line leaves its width of 0.8 times line behind, and the mouth below is stroked with it.
    Line(cr, cx, cy - r * 0.1, cx, cy + r * 0.2, line * 0.8);
    cairo_new_path(cr);
    // With y pointing down, angles between 0 and pi lie below the centre, so this arc is a smile.
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.35, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
}

// ---- The glyphs of the small buttons, drawn in ink into a 20 x 20 square.
void ButtonGlyph(cairo_t* cr, const std::string& glyph) {
    // Starting state for each glyph: ink and round caps. Branches change the colour as they need.
    // A name that matches no branch draws nothing, which leaves the picture fully transparent, and
    // Picture still reports success.
    Set(cr, kInk);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (glyph == "add") {
        Set(cr, kGreen);
        Line(cr, 10, 4, 10, 16, 3);
        Line(cr, 4, 10, 16, 10, 3);
    } else if (glyph == "del") {
        Set(cr, kRed);
        Line(cr, 4, 10, 16, 10, 3);
    } else if (glyph == "delete") {
        Set(cr, kRed);
        Line(cr, 5, 5, 15, 15, 2.6);
        Line(cr, 15, 5, 5, 15, 2.6);
    } else if (glyph == "pos") {
        cairo_set_line_width(cr, 1.6);
        cairo_arc(cr, 10, 10, 5.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        Line(cr, 10, 1.5, 10, 7, 1.6);
        Line(cr, 10, 13, 10, 18.5, 1.6);
        Line(cr, 1.5, 10, 7, 10, 1.6);
        Line(cr, 13, 10, 18.5, 10, 1.6);
    } else if (glyph == "rename") {
        Line(cr, 4, 16, 14, 6, 3.5);
        // The narrower gold line over the ink one leaves a dark edge around the pencil.
        Set(cr, kGold);
        Line(cr, 4.5, 15.5, 13.5, 6.5, 1.8);
        Set(cr, kInk);
        Line(cr, 3, 17.5, 17, 17.5, 1);
    } else if (glyph == "moveup" || glyph == "movedown") {
        Set(cr, kBlue);
        Arrow(cr, 10, 10, 7, glyph == "moveup");
    } else if (glyph == "duplicate") {
        cairo_set_line_width(cr, 1.4);
        Set(cr, kWhite);
        cairo_rectangle(cr, 3.5, 3.5, 9, 9);
        cairo_fill_preserve(cr);
        Set(cr, kInk);
        cairo_stroke(cr);
        // The second sheet is filled as well as edged, so it hides the corner of the first that
        // lies beneath it.
        Set(cr, kWhite);
        cairo_rectangle(cr, 7.5, 7.5, 9, 9);
        cairo_fill_preserve(cr);
        Set(cr, kInk);
        cairo_stroke(cr);
    } else if (glyph == "load") {
        Folder(cr, 2.5, 4.5, 15, 11, kGold);
    } else if (glyph == "camera") {
        RoundRect(cr, 2.5, 6.5, 15, 10, 2);
        cairo_fill(cr);
        cairo_rectangle(cr, 6.5, 4, 6, 3);
        cairo_fill(cr);
        // The lens is built from the outside in: a white disc on the ink body, then a smaller ink
        // disc on that.
        Set(cr, kWhite);
        cairo_arc(cr, 10, 11.5, 3.2, 0, 2 * M_PI);
        cairo_fill(cr);
        Set(cr, kInk);
        cairo_arc(cr, 10, 11.5, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (glyph == "setall") {
        // Three bars at y 4, 9 and 14, with the blue triangle to their right pointing at them.
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 3 + i * 0.0, 4 + i * 5, 8, 3);
            cairo_fill(cr);
        }
        Set(cr, kBlue);
        cairo_move_to(cr, 17, 10);
        cairo_line_to(cr, 12, 5);
        cairo_line_to(cr, 12, 15);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (glyph == "play") {
        Set(cr, kGreen);
        cairo_move_to(cr, 6, 4);
        cairo_line_to(cr, 16, 10);
        cairo_line_to(cr, 6, 16);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (glyph == "zoomin" || glyph == "zoomout") {
        Magnifier(cr, 8, 8, 5, glyph == "zoomin");
    } else if (glyph == "undo" || glyph == "redo") {
        CurvedArrow(cr, 10, 9, 6, glyph == "undo");
    } else if (glyph == "face") {
        Face(cr, 10, 10, 7.5, 1.5);
    }
}

// ---- Header icons of the wizard and configuration pages: a rounded tile with a picture.
void HeaderIcon(cairo_t* cr, const Rgb& tile, const std::function<void(cairo_t*)>& motif) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 48);
    // The top colour is the tile's mixed with 40 percent white: a channel of 0.20 becomes 0.2 *
    // 0.6 + 0.4 = 0.52. The bottom has the plain colour.
    cairo_pattern_add_color_stop_rgb(g, 0, tile.r * 0.6 + 0.4, tile.g * 0.6 + 0.4, tile.b * 0.6 + 0.4);
    cairo_pattern_add_color_stop_rgb(g, 1, tile.r, tile.g, tile.b);
    RoundRect(cr, 2, 2, 44, 44, 8);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern while it is the source, so this one can
    // be dropped at once.
    cairo_pattern_destroy(g);
    Set(cr, kInk, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Motifs start in white with round caps and joins, and rely on that instead of setting it
    // themselves.
    Set(cr, kWhite);
    motif(cr);
}

void Globe(cairo_t* cr) {
    cairo_set_line_width(cr, 2.2);
    cairo_arc(cr, 24, 24, 14, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    // The narrowed circle is the meridian, 14 * 0.45 = 6.3 pixels to each side. As in Face, the
    // scale is gone before the stroke.
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    Line(cr, 10, 24, 38, 24, 2);
    // At 7 pixels from the centre the circle is about 12 pixels wide to each side, so the
    // parallels stop at 11 and their round caps stay within the rim.
    Line(cr, 13, 17, 35, 17, 1.6);
    Line(cr, 13, 31, 35, 31, 1.6);
}

void Palette(cairo_t* cr) {
    const Rgb dabs[4] = {kRed, kGold, kGreen, kBlue};
    cairo_arc(cr, 24, 25, 15, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        Set(cr, dabs[i]);
        // The dabs sit at -162, -81, 0 and 81 degrees, 9 pixels out; with a radius of 3.2 they
        // reach 12.2 and stay inside the disc of 15.
        const double a = -M_PI * 0.9 + i * M_PI * 0.45;
        cairo_arc(cr, 24 + 9 * std::cos(a), 25 + 9 * std::sin(a), 3.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Monitor(cairo_t* cr) {
    cairo_set_line_width(cr, 2.4);
    RoundRect(cr, 9, 11, 30, 21, 2);
    cairo_stroke(cr);
    Line(cr, 24, 32, 24, 37, 2.4);
    Line(cr, 17, 38, 31, 38, 2.4);
}

// The point x, y is the left end of the short stroke. For 17, 22 and size 14 the mark goes to
// 22.6, 27.6 and then up to 31, 15, which fits inside the Monitor screen. The pen grows with the
// size.
void CheckMark(cairo_t* cr, double x, double y, double s) {
    cairo_set_line_width(cr, s * 0.3);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.4, y + s * 0.4);
    cairo_line_to(cr, x + s, y - s * 0.5);
    cairo_stroke(cr);
}

void Gauge(cairo_t* cr) {
    cairo_set_line_width(cr, 2.4);
    // With y pointing down, pi to 2 pi is the upper half circle.
    cairo_arc(cr, 24, 30, 14, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    Line(cr, 24, 30, 33, 20, 2.6);
    cairo_arc(cr, 24, 30, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void FilmStrip(cairo_t* cr) {
    cairo_rectangle(cr, 12, 9, 24, 30);
    cairo_fill(cr);
    // CLEAR erases to full transparency, so the perforations and frames cut through the tile as
    // well as the white strip. They are holes, not tile-coloured squares.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 14, 11 + i * 6, 3, 3);
        cairo_rectangle(cr, 31, 11 + i * 6, 3, 3);
    }
    cairo_fill(cr);
    cairo_rectangle(cr, 19, 13, 10, 9);
    cairo_rectangle(cr, 19, 26, 10, 9);
    cairo_fill(cr);
    // The operator is context state; without this, later drawing on the same context would erase
    // too.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Flag(cairo_t* cr) {
    Line(cr, 14, 10, 14, 39, 2.6);
    cairo_move_to(cr, 15, 11);
    cairo_line_to(cr, 35, 15);
    cairo_line_to(cr, 15, 24);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Warning(cairo_t* cr) {
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, 24, 9);
    cairo_line_to(cr, 39, 36);
    cairo_line_to(cr, 9, 36);
    cairo_close_path(cr);
    cairo_stroke(cr);
    Line(cr, 24, 18, 24, 27, 3);
    cairo_arc(cr, 24, 32, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Two faces with a dot on each and a line between: the product's own motif.
void Morph(cairo_t* cr) {
    Face(cr, 15, 24, 8, 1.8);
    Face(cr, 33, 24, 8, 1.8);
    // A dash count of 0 means a solid line.
    cairo_set_dash(cr, nullptr, 0, 0);
    Line(cr, 21, 15, 27, 15, 1.4);
}

void Dots(cairo_t* cr) {
    const double p[5][2] = {{13, 14}, {34, 12}, {24, 24}, {14, 35}, {35, 34}};
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, p[0][0], p[0][1]);
    // The loop begins with the starting point again, which adds only a segment of no length. The
    // line is not closed after the fifth point.
    for (const auto& q : p) cairo_line_to(cr, q[0], q[1]);
    cairo_stroke(cr);
    for (const auto& q : p) {
        // The discs come after the line, so they cover its corners.
        cairo_arc(cr, q[0], q[1], 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Sparkle(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // The stars climb to the right and grow: centres 16, 30 then 24, 22 then 32, 14, with
        // radii 4, 6 and 8. The inner corners at 0.3 of the radius make the sides curve in to four
        // points.
        const double cx = 16 + i * 8, cy = 30 - i * 8, r = 4 + i * 2;
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx + r * 0.3, cy + r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.3, cy + r * 0.3);
        cairo_line_to(cr, cx - r, cy);
        cairo_line_to(cr, cx - r * 0.3, cy - r * 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Pictures(cairo_t* cr) {
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 9, 13, 22, 18);
    cairo_stroke(cr);
    // The front picture is a solid block over the outlined one behind, so the two stay apart in a
    // single colour.
    cairo_rectangle(cr, 17, 19, 22, 18);
    cairo_fill(cr);
}

// ---- Language captions (68 x 16): the language's own name in white on a transparent ground, so
// the set-up window can tint it with the colour of a tile's state. Names in scripts the plain text
// drawing cannot lay out (right-to-left, or without glyphs in the font) are written in English.
// Listed by file number: entries 12 to 18 of the language list read files 13 to 19, entry 19 file 12.
const char* const kCaptions[28] = {
    "English",   "Français",  "Deutsch",    "Italiano",   "Español",  "Português BR", "Português PT",
    "Svenska",   "Nederlands", "Dansk",     "Norsk",      "Русский",  "Polski",       "Magyar",
    "Türkçe",    "Chinese S", "Chinese T",  "Japanese",   "Korean",   "Lietuvių",     "Čeština",
    "Slovenčina", "Română",   "Hrvatski",   "Українська", "Srpski",   "Ελληνικά",     "Hebrew",
};

// The name in a normal face at 11 pixels, narrowed to fit the caption's width, on the left at the
// baseline 12.
void Caption(cairo_t* cr, const char* name) {
    // The text starts at x 1, so 66 leaves one pixel free at each side of the 68-pixel picture.
    const double w = 66;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_text_extents_t e;
    cairo_text_extents(cr, name, &e);
    // The whole size shrinks, height included: a name 80 pixels wide at size 11 is drawn at 11 *
    // 66 / 80, about 9.1. Shorter names keep 11.
    if (e.x_advance > w) cairo_set_font_size(cr, 11 * w / e.x_advance);
    Set(cr, kWhite);
    cairo_move_to(cr, 1, 12);
    cairo_show_text(cr, name);
}

// ---- A small picture of the main window in a skin's colours: the skin previews and hue samples.
struct SkinColours {
    // kSkins fills these by position, so the order of the fields is part of that table.
    Rgb ground, panel, title, well;
};

const SkinColours kSkins[3] = {
    {{0.80, 0.81, 0.83}, {0.92, 0.92, 0.93}, {0.45, 0.48, 0.53}, {0.30, 0.31, 0.33}},  // Standard
    {{0.88, 0.88, 0.88}, {0.96, 0.96, 0.96}, {0.70, 0.70, 0.72}, {0.55, 0.55, 0.57}},  // MAC
    {{0.55, 0.66, 0.82}, {0.80, 0.86, 0.95}, {0.20, 0.35, 0.62}, {0.14, 0.20, 0.33}},  // Blue
};

void MiniWindow(cairo_t* cr, const SkinColours& s, double w, double h) {
    Set(cr, s.ground);
    // Paint covers everything the clip allows, whatever w and h say, so a caller with a larger
    // picture has to clip first.
    cairo_paint(cr);
    // Three panels with four gaps of 3 take up the width: at 104 each panel is (104 - 12) / 3,
    // about 30.7, and the last one ends 3 short of the edge.
    const double pw = (w - 12) / 3, top = 6, ph = h - 12;
    for (int i = 0; i < 3; ++i) {
        const double x = 3 + i * (pw + 3);
        Set(cr, s.panel);
        cairo_rectangle(cr, x, top, pw, ph);
        cairo_fill(cr);
        Set(cr, s.title);
        cairo_rectangle(cr, x, top, pw, 7);
        cairo_fill(cr);
        Set(cr, s.well);
        // The well starts 3 pixels below the title bar and ends 6 above the panel's bottom.
        cairo_rectangle(cr, x + 3, top + 10, pw - 6, ph - 16);
        cairo_fill(cr);
        // The third panel stands out by its gold disc; the other two have white ones.
        Set(cr, i == 2 ? kGold : kWhite, 0.85);
        cairo_arc(cr, x + pw / 2, top + 10 + (ph - 16) / 2, std::min(pw, ph) * 0.18, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    Set(cr, kInk, 0.6);
    cairo_set_line_width(cr, 1);
    // Half-pixel coordinates put a line one pixel wide exactly on the outermost pixels instead of
    // smearing it over two.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

// The skin-hue sample: the window picture above a band of the hues the tint runs through.
void HueSample(cairo_t* cr, const SkinColours& s) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 160, 80);
    cairo_clip(cr);
    MiniWindow(cr, s, 160, 80);
    // Dropping the clip here is what lets the band below y 80 show at all. Rows 80 to 83 stay
    // transparent as a gap.
    cairo_restore(cr);
    for (int x = 0; x < 160; ++x) {
        // The hue runs through six sections, k being the section and f the place within it. At x
        // 40 the hue is 1.5, so k is 1, f is 0.5 and the colour is r 0.5, g 1, b 0. The last
        // column, 159, gives about 5.96, so the circle is not quite closed.
        const double hue = x / 160.0 * 6;
        const int k = int(hue);
        const double f = hue - k;
        double r = 0, g = 0, b = 0;
        switch (k % 6) {
            case 0: r = 1, g = f; break;
            case 1: r = 1 - f, g = 1; break;
            case 2: g = 1, b = f; break;
            case 3: g = 1 - f, b = 1; break;
            case 4: b = 1, r = f; break;
            default: b = 1 - f, r = 1; break;
        }
        // Half the title colour and half the hue. For the first skin, x 0 gives r 0.45 * 0.5 + 0.5
        // = 0.725.
        const Rgb mixed{s.title.r * 0.5 + r * 0.5, s.title.g * 0.5 + g * 0.5, s.title.b * 0.5 + b * 0.5};
        Set(cr, mixed);
        cairo_rectangle(cr, x, 84, 1, 16);
        cairo_fill(cr);
    }
}

// ---- The splash: 560 x 320, a dark blue ground, two faces joined by dots, the product's name; the
// regions the version line restores (29, 35, 485 x 267 and 427, 26, 80 x 10) lie inside it, and the
// version line at (393, 94) falls on a quiet part of the ground.
void Splash(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 320);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.95, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.84, 0.93);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // the two faces and the morph between them, left half
    const Rgb tints[5] = {{0.85, 0.55, 0.45}, {0.75, 0.55, 0.55}, {0.65, 0.55, 0.65}, {0.55, 0.55, 0.75}, {0.45, 0.55, 0.85}};
    for (int i = 0; i < 5; ++i) {
        Set(cr, tints[i], i == 0 || i == 4 ? 1.0 : 0.55);
        // The faces stand 55 apart but are about 75 wide, so neighbours overlap. The three between
        // the ends are fainter and thinner, which lets the outer two read as the end points.
        Face(cr, 70 + i * 55, 190, 46, i == 0 || i == 4 ? 3.0 : 1.8);
    }
    Set(cr, kGold);
    // A separate pass after all the faces, so that no later face is drawn over a dot. Each dot
    // falls on a face's left eye, which lies 46 * 0.33, about 15, left of the centre.
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 70 + i * 55 - 15, 180, 3.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    Set(cr, kGold, 0.8);
    // Runs from the first dot, 70 - 15 = 55, to the last, 275.
    Line(cr, 55, 180, 55 + 4 * 55, 180, 1.2);
    // the name
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 44);
    Set(cr, {0.12, 0.22, 0.45});
    // Text positions are the left end of the baseline, so the letters stand above y 80.
    cairo_move_to(cr, 40, 80);
    cairo_show_text(cr, "Blendivore");
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    Set(cr, {0.25, 0.30, 0.40});
    cairo_move_to(cr, 42, 104);
    cairo_show_text(cr, "Korvenix");
    // frame
    Set(cr, kInk, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, 558, 318);
    cairo_stroke(cr);
}

void SoundIcon(cairo_t* cr) {
    Set(cr, {0.15, 0.18, 0.25});
    // The picture is a JPEG on a surface that starts black, so the ground is painted over all of
    // it.
    cairo_paint(cr);
    Set(cr, {0.40, 0.85, 0.55});
    cairo_set_line_width(cr, 2);
    for (int x = 4; x < 60; x += 4) {
        // The product of sines stays within 0 to 1, so a bar reaches 4 to 20 pixels from the
        // middle line at 24 and keeps inside the 48-pixel height. A fixed formula instead of
        // random numbers gives the same wave on each run.
        const double a = 4 + 16 * std::fabs(std::sin(x * 0.23) * std::cos(x * 0.07));
        Line(cr, x, 24 - a, x, 24 + a, 2);
    }
}

void Eye(cairo_t* cr, bool open) {
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 1.5, 8);
    // The upper lid is left unstroked so that the open eye can go on along the same path with the
    // lower lid, back to the start. The closed eye strokes this lid alone and crosses it in red.
    cairo_curve_to(cr, 5, 2.5, 11, 2.5, 14.5, 8);
    if (open) {
        cairo_curve_to(cr, 11, 13.5, 5, 13.5, 1.5, 8);
        cairo_stroke(cr);
        cairo_arc(cr, 8, 8, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
        Set(cr, kRed);
        Line(cr, 3, 13, 13, 3, 1.6);
    }
}

// The lock's shackle and body, each edged in a light rim so that the dark shackle shows on the dark
// panels of the tool windows as well as on light ones.
void Lock(cairo_t* cr, bool closed) {
    const Rgb rim{0.93, 0.93, 0.90};
    // Builds its path afresh at each call, because the stroke consumes it and the shackle is drawn
    // twice in different widths.
    const auto shackle = [&](const Rgb& colour, double width) {
        Set(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        if (closed) {
            cairo_arc(cr, 8, 8, 4.5, M_PI, 2 * M_PI);
            cairo_move_to(cr, 3.5, 8);
            cairo_line_to(cr, 3.5, 10);
            cairo_move_to(cr, 12.5, 8);
            cairo_line_to(cr, 12.5, 10);
        } else {
            // The open shackle is shifted right and up, and only its right leg comes down to the
            // body. The left end stops at y 6.5, clear of the body's top at 9.5.
            cairo_arc(cr, 11.5, 6.5, 4.5, M_PI, 2 * M_PI);
            cairo_move_to(cr, 16, 6.5);
            cairo_line_to(cr, 16, 10);
        }
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    };
    // The wide rim goes first; the ink of width 2 over it leaves 0.75 of rim on each side.
    shackle(rim, 3.5);
    shackle(kInk, 2);
    // The body comes after the shackle and covers the ends of its legs.
    RoundRect(cr, 1.5, 9.5, 13, 9, 1.5);
    Set(cr, rim);
    cairo_set_line_width(cr, 2.5);
    // The fill that follows hides the inner half of this rim, and the ink edge then runs along its
    // middle.
    cairo_stroke_preserve(cr);
    Set(cr, closed ? kGold : Rgb{0.75, 0.75, 0.70});
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void KeepAspect(cairo_t* cr) {
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    // A radius of half the height turns both ends into half circles, which makes each shape a
    // chain link. The second overlaps the first by 2 pixels.
    RoundRect(cr, 3, 6, 10, 7, 3.5);
    cairo_stroke(cr);
    RoundRect(cr, 11, 11, 10, 7, 3.5);
    cairo_stroke(cr);
}

// A tag with its point at the bottom, 4.5, 13.5, sized to fill the 9 x 14 picture. Red marks the
// current one, blue the others.
void CameraKey(cairo_t* cr, bool current) {
    Set(cr, current ? kRed : kBlue);
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 8.5, 0.5);
    cairo_line_to(cr, 8.5, 9);
    cairo_line_to(cr, 4.5, 13.5);
    cairo_line_to(cr, 0.5, 9);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

bool DrawBundlePictures(const std::string& dir) {
    // Each later call stands before "&& ok", so a failed picture does not stop the rest from being
    // drawn, yet the result stays false.
    bool ok = Picture(dir, "Splash.png", 560, 320, Splash);
    // The count must equal the length of kCaptions, and index 0 becomes lang_01.png, so moving an
    // entry changes which file gets its name.
    for (int i = 0; i < 28; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "lang_%02d.png", i + 1);
        ok = Picture(dir, name, 68, 16, [&](cairo_t* cr) { Caption(cr, kCaptions[i]); }) && ok;
    }
    for (int i = 0; i < 3; ++i) {
        // The set-up window's skin tile draws this at 45 and its skin's name from 8: the window
        // stands clear of the first 12 pixels so that the longest name, "Standard", reads whole.
        ok = Picture(dir, "skin0" + std::to_string(i + 1) + "cut.png", 116, 71, [&](cairo_t* cr) {
                 cairo_translate(cr, 12, 0);
                 cairo_rectangle(cr, 0, 0, 104, 71);
                 // MiniWindow paints its ground without bounds, so the clip is what keeps the
                 // first 12 pixels transparent. It is given in shifted coordinates: 12 + 104 =
                 // 116.
                 cairo_clip(cr);
                 MiniWindow(cr, kSkins[i], 104, 71);
             }) && ok;
        ok = Picture(dir, "skinhue" + std::to_string(i + 1) + ".png", 160, 100,
                     [&](cairo_t* cr) { HueSample(cr, kSkins[i]); }) && ok;
    }
    struct Header {
        const char* name;
        Rgb tile;
        // A plain function pointer, so an entry can be a named motif or a lambda without captures,
        // as the two that add a check mark are.
        void (*motif)(cairo_t*);
    };
    const Header headers[] = {
        {"Icon_C1.png", kBlue, Globe},       {"Icon_C3.png", kGold, Palette},
        {"Icon_D1.png", kGreen, Monitor},
        {"Icon_D2.png", kGreen, [](cairo_t* cr) { Monitor(cr); CheckMark(cr, 17, 22, 14); }},
        {"Icon_D3.png", kRed, Gauge},        {"Icon_D4.png", kBlue, FilmStrip},
        {"Icon_D6.png", kGreen, Flag},       {"Icon_D7.png", kRed, Warning},
        {"Icon_P1.png", kBlue, Morph},       {"Icon_P2.png", kBlue, FilmStrip},
        {"Icon_P3.png", kBlue, Pictures},    {"Icon_P4.png", kBlue, Dots},
        {"Icon_P5.png", kBlue, Gauge},       {"Icon_P6.png", kBlue, Sparkle},
        {"Icon_P7.png", kBlue, [](cairo_t* cr) { Dots(cr); CheckMark(cr, 28, 38, 10); }},
    };
    for (const Header& h : headers)
        ok = Picture(dir, h.name, 48, 48, [&](cairo_t* cr) { HeaderIcon(cr, h.tile, h.motif); }) && ok;
    // The second string selects the branch in ButtonGlyph and must match it letter for letter.
    const std::pair<const char*, const char*> buttons[] = {
        {"But_Add.png", "add"},         {"But_Del.png", "del"},         {"But_Pos.png", "pos"},
        {"But_Rename.png", "rename"},   {"But_MoveUp.png", "moveup"},   {"But_MoveDown.png", "movedown"},
        {"But_Duplicate.png", "duplicate"}, {"But_Load.png", "load"},   {"But_Camera.png", "camera"},
        {"But_Delete.png", "delete"},   {"But_SetAll.png", "setall"},   {"But_Play.png", "play"},
        {"But_Zoomin.png", "zoomin"},   {"But_Zoomout.png", "zoomout"}, {"But_Undo.png", "undo"},
        {"But_Redo.png", "redo"},       {"But_Face.png", "face"},
    };
    for (const auto& [name, glyph] : buttons)
        ok = Picture(dir, name, 20, 20, [&](cairo_t* cr) { ButtonGlyph(cr, glyph); }) && ok;
    ok = Picture(dir, "BUT_Up.png", 12, 12, [](cairo_t* cr) {
             Set(cr, kInk);
             cairo_move_to(cr, 6, 2); cairo_line_to(cr, 11, 9); cairo_line_to(cr, 1, 9);
             cairo_close_path(cr); cairo_fill(cr);
         }) && ok;
    // The up arrow mirrored in the 12-pixel height: y 2 becomes 10 and y 9 becomes 3.
    ok = Picture(dir, "BUT_Down.png", 12, 12, [](cairo_t* cr) {
             Set(cr, kInk);
             cairo_move_to(cr, 6, 10); cairo_line_to(cr, 11, 3); cairo_line_to(cr, 1, 3);
             cairo_close_path(cr); cairo_fill(cr);
         }) && ok;
    ok = Picture(dir, "folder0.png", 16, 16, [](cairo_t* cr) { Folder(cr, 1.5, 2.5, 13, 11, {0.80, 0.80, 0.78}); }) && ok;
    ok = Picture(dir, "folder1.png", 16, 16, [](cairo_t* cr) { Folder(cr, 1.5, 2.5, 13, 11, kGold); }) && ok;
    ok = Picture(dir, "keepaspect.png", 24, 24, KeepAspect) && ok;
    ok = Picture(dir, "campos0.png", 9, 14, [](cairo_t* cr) { CameraKey(cr, false); }) && ok;
    ok = Picture(dir, "campos1.png", 9, 14, [](cairo_t* cr) { CameraKey(cr, true); }) && ok;
    ok = Picture(dir, "seqvisible0.png", 16, 16, [](cairo_t* cr) { Eye(cr, false); }) && ok;
    ok = Picture(dir, "seqvisible1.png", 16, 16, [](cairo_t* cr) { Eye(cr, true); }) && ok;
    ok = Picture(dir, "lockopen.png", 18, 20, [](cairo_t* cr) { Lock(cr, false); }) && ok;
    ok = Picture(dir, "lockclose.png", 18, 20, [](cairo_t* cr) { Lock(cr, true); }) && ok;
    // The one name here ending in ".jpg", so it alone goes through WriteJpeg.
    ok = Picture(dir, "soundicon.jpg", 64, 48, SoundIcon) && ok;
    return ok;
}
