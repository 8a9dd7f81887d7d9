// Draws the player's 32 x 32 icon Icon32x32.png, which the player template carries in its
// Contents/Resources folder: two overlapping discs blending into each other and a play triangle.
//   make_player_icon <output.png>
#include <cairo.h>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_player_icon OUTPUT.png\n", stderr);
        return 2;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(surface);
    // A rounded tile.
    const double r = 6;
    cairo_new_path(cr);
    cairo_arc(cr, 32 - r - 1, r + 1, r, -M_PI / 2, 0);
    cairo_arc(cr, 32 - r - 1, 32 - r - 1, r, 0, M_PI / 2);
    cairo_arc(cr, r + 1, 32 - r - 1, r, M_PI / 2, M_PI);
    cairo_arc(cr, r + 1, r + 1, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 0, 32, 32);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0.20, 0.22, 0.30);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.08, 0.09, 0.14);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);
    // The two pictures of a morph.
    cairo_set_source_rgba(cr, 0.93, 0.35, 0.22, 0.9);
    cairo_arc(cr, 12, 13, 7.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.25, 0.55, 0.95, 0.75);
    cairo_arc(cr, 20, 13, 7.5, 0, 2 * M_PI);
    cairo_fill(cr);
    // Play.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 12, 21);
    cairo_line_to(cr, 12, 29);
    cairo_line_to(cr, 20, 25);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_player_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
