// Draws the pictures of the application's Resources/ folder that are easier drawn than painted:
// the dot-style sheet and the transparency checker tile.
//   make_resource_pictures <Resources folder>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Resources folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    bool ok = DrawDotStyleSheet(dir + "/DotStyle.png") && DrawCheckerTile(dir + "/alphaback.png");
    if (!ok) std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], dir.c_str());
    return ok ? 0 : 1;
}
