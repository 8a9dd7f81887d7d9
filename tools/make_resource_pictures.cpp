// Draws the pictures of the application's Resources/ folder that are easier drawn than painted:
// the dot-style sheet, the transparency checker tile, the crop handles, the custom cursors, and the
// splash, flags, icons and small pictures the windows show (the colour chooser's palette and the
// movie-writer notice's picture drawn by dialog_pictures).
//   make_resource_pictures <Resources folder>
#include "tools/bundle_pictures.h"
#include "tools/cursor_pictures.h"
#include "tools/dialog_pictures.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kCell = 13;   // the options window lays its dot-style choices out in 13-pixel cells
constexpr int kStyles = 10; // ten styles, 0 to 9

// Shapes are drawn in white and light grey on a transparent ground: tinting multiplies each pixel
// by the dot colour, so a white pixel takes the colour itself and a grey one a darker shade.
void Ring(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Polygon(cairo_t* cr, double cx, double cy, double r, int corners, double turn, bool fill) {
    cairo_new_path(cr);
    for (int i = 0; i < corners; ++i) {
        double a = turn + 2 * M_PI * i / corners;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    if (fill) cairo_fill(cr); else cairo_stroke(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + M_PI * i / 5;
        double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One dot style in the cell centred at (cx, cy). `selected` draws the larger form used for a selected dot.
void DrawStyle(cairo_t* cr, int style, double cx, double cy, bool selected) {
    const double grow = selected ? 1.0 : 0.0;
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    switch (style) {
        case 0: // disc with a grey rim
            Disc(cr, cx, cy, 4 + grow);
            cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1);
            Ring(cr, cx, cy, 4.5 + grow, 1);
            break;
        case 1: Ring(cr, cx, cy, 4 + grow, 1.5); break;
        case 2: cairo_rectangle(cr, cx - 4 - grow, cy - 4 - grow, 8 + 2 * grow, 8 + 2 * grow); cairo_fill(cr); break;
        case 3: cairo_rectangle(cr, cx - 4 - grow, cy - 4 - grow, 8 + 2 * grow, 8 + 2 * grow); cairo_stroke(cr); break;
        case 4: Polygon(cr, cx, cy, 5 + grow, 4, 0, true); break;
        case 5: // cross
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, cx - 4 - grow, cy - 4 - grow); cairo_line_to(cr, cx + 4 + grow, cy + 4 + grow);
            cairo_move_to(cr, cx + 4 + grow, cy - 4 - grow); cairo_line_to(cr, cx - 4 - grow, cy + 4 + grow);
            cairo_stroke(cr);
            break;
        case 6: // plus
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, cx - 5 - grow, cy); cairo_line_to(cr, cx + 5 + grow, cy);
            cairo_move_to(cr, cx, cy - 5 - grow); cairo_line_to(cr, cx, cy + 5 + grow);
            cairo_stroke(cr);
            break;
        case 7: Polygon(cr, cx, cy + 0.5, 5 + grow, 3, -M_PI / 2, true); break;
        case 8: Star(cr, cx, cy, 5.5 + grow, 2.5 + grow / 2); break;
        case 9: // small dot in a ring
            Disc(cr, cx, cy, 1.5 + grow / 2);
            cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 1);
            Ring(cr, cx, cy, 4.5 + grow, 1);
            break;
    }
    if (selected) {  // a light halo marks the selection
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        Ring(cr, cx, cy, 6, 1);
    }
}

bool DrawDotStyleSheet(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell * kStyles, kCell * 2);
    cairo_t* cr = cairo_create(s);
    for (int row = 0; row < 2; ++row)
        for (int style = 0; style < kStyles; ++style) {
            cairo_save(cr);
            cairo_rectangle(cr, style * kCell, row * kCell, kCell, kCell);
            cairo_clip(cr);
            DrawStyle(cr, style, style * kCell + kCell / 2.0, row * kCell + kCell / 2.0, row == 1);
            cairo_restore(cr);
        }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A tile of 4-pixel squares, white and light grey, grey at the top left, that repeats seamlessly.
bool DrawCheckerTile(const std::string& path) {
    constexpr int kSide = 16, kSquare = 4;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    for (int y = 0; y < kSide / kSquare; ++y)
        for (int x = 0; x < kSide / kSquare; ++x)
            if ((x + y) % 2 == 0) cairo_rectangle(cr, x * kSquare, y * kSquare, kSquare, kSquare);
    cairo_fill(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// The eight crop handles in 3 x 3 cells of 18 pixels, the centre cell empty. The editor draws the
// cell of column c at x - 5, x + w / 2 - 9 and x + w - 12 for c = 0, 1, 2 (and so for rows), so a
// rectangle's edge lies at 5, 9 and 12 inside the cells: corner cells hold an L bracket just
// outside the corner, edge cells a bar just outside the edge's middle. White with a dark rim.
bool DrawCropHandles(const std::string& path) {
    constexpr int kHandleCell = 18, kArm = 9, kThick = 3, kHalfBar = 5;
    constexpr int kEdge[3] = {5, 9, 12};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3 * kHandleCell, 3 * kHandleCell);
    cairo_t* cr = cairo_create(s);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            const int ox = column * kHandleCell, oy = row * kHandleCell;
            const int ex = kEdge[column], ey = kEdge[row];
            // Rectangles (x0, y0, x1, y1) in cell pixels: the outside of the edge is the side away
            // from the rectangle's centre.
            int rects[2][4];
            int n = 0;
            auto along = [](int edge, int side) { return side == 0 ? edge - kThick : edge; };  // thickness band
            if (column != 1 && row != 1) {  // corner: two arms meeting at the corner
                const int hx0 = column == 0 ? ex - kThick : ex - kArm, hx1 = column == 0 ? ex + kArm : ex + kThick;
                const int hy0 = along(ey, row == 0 ? 0 : 1);
                rects[n][0] = hx0; rects[n][1] = hy0; rects[n][2] = hx1; rects[n][3] = hy0 + kThick; ++n;
                const int vy0 = row == 0 ? ey - kThick : ey - kArm, vy1 = row == 0 ? ey + kArm : ey + kThick;
                const int vx0 = along(ex, column == 0 ? 0 : 1);
                rects[n][0] = vx0; rects[n][1] = vy0; rects[n][2] = vx0 + kThick; rects[n][3] = vy1; ++n;
            } else if (row != 1) {  // top or bottom middle
                const int y0 = along(ey, row == 0 ? 0 : 1);
                rects[n][0] = ex - kHalfBar; rects[n][1] = y0; rects[n][2] = ex + kHalfBar; rects[n][3] = y0 + kThick; ++n;
            } else {  // left or right middle
                const int x0 = along(ex, column == 0 ? 0 : 1);
                rects[n][0] = x0; rects[n][1] = ey - kHalfBar; rects[n][2] = x0 + kThick; rects[n][3] = ey + kHalfBar; ++n;
            }
            cairo_set_source_rgba(cr, 0.15, 0.15, 0.15, 1);  // the rim: each bar grown by a pixel
            for (int i = 0; i < n; ++i)
                cairo_rectangle(cr, ox + rects[i][0] - 1, oy + rects[i][1] - 1, rects[i][2] - rects[i][0] + 2,
                                rects[i][3] - rects[i][1] + 2);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            for (int i = 0; i < n; ++i)
                cairo_rectangle(cr, ox + rects[i][0], oy + rects[i][1], rects[i][2] - rects[i][0], rects[i][3] - rects[i][1]);
            cairo_fill(cr);
        }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// "magcross.png": the magnifier's cross-hair, 21 x 21 pixels, a thin white cross with a dark rim and
// a gap at its centre, so the pixel under it stays visible.
bool DrawMagnifierCross(const std::string& path) {
    const int size = 21, centre = 10, gap = 2;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    auto arms = [&](double grow) {
        cairo_rectangle(cr, 0 - grow, centre - grow, centre - gap + 2 * grow, 1 + 2 * grow);
        cairo_rectangle(cr, centre + gap + 1 - grow, centre - grow, centre - gap + 2 * grow, 1 + 2 * grow);
        cairo_rectangle(cr, centre - grow, 0 - grow, 1 + 2 * grow, centre - gap + 2 * grow);
        cairo_rectangle(cr, centre - grow, centre + gap + 1 - grow, 1 + 2 * grow, centre - gap + 2 * grow);
        cairo_fill(cr);
    };
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.8);
    arms(1);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    arms(0);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Resources folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    bool ok = DrawDotStyleSheet(dir + "/DotStyle.png") && DrawCheckerTile(dir + "/alphaback.png") &&
              DrawCropHandles(dir + "/Cropborder.png") && DrawMagnifierCross(dir + "/magcross.png") &&
              DrawCursorPictures(dir) && DrawBundlePictures(dir) && DrawDialogPictures(dir);
    if (!ok) std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], dir.c_str());
    return ok ? 0 : 1;
}
