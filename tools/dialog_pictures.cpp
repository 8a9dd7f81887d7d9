// The project dialogs' pictures.
#include "tools/dialog_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

bool Write(cairo_surface_t* s, const std::string& path) {
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Hue h (0..1) at full saturation, as r, g, b in 0..1.
void Hue(double h, double& r, double& g, double& b) {
    const double x = h * 6.0;
    r = std::clamp(std::fabs(x - 3.0) - 1.0, 0.0, 1.0);
    g = std::clamp(2.0 - std::fabs(x - 2.0), 0.0, 1.0);
    b = std::clamp(2.0 - std::fabs(x - 4.0), 0.0, 1.0);
}

// The picture palette: the hue circle across, from white at the top through the full colour in the
// middle row to black at the bottom; the last four columns a grey ramp from white to black.
bool DrawColourPalette(const std::string& path) {
    constexpr int kWidth = 156, kHeight = 40, kGreys = 4;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kHeight; ++y) {
        const double t = double(y) / double(kHeight - 1);  // 0 top, 1 bottom
        for (int x = 0; x < kWidth; ++x) {
            double r, g, b;
            if (x >= kWidth - kGreys) {
                r = g = b = 1.0 - t;
            } else {
                Hue(double(x) / double(kWidth - kGreys), r, g, b);
                if (t < 0.5) {  // towards white
                    const double k = 1.0 - 2.0 * t;
                    r += (1 - r) * k, g += (1 - g) * k, b += (1 - b) * k;
                } else {  // towards black
                    const double k = 2.0 - 2.0 * t;
                    r *= k, g *= k, b *= k;
                }
            }
            auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
            auto* pixel = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            *pixel = 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
        }
    }
    cairo_surface_mark_dirty(s);
    return Write(s, path);
}

// The download picture: a blue disc with a white arrow pointing down onto a bar, 24 x 24.
bool DrawDownload(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 24, 24);
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, 12, 12, 11, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.16, 0.45, 0.85, 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, 10, 5, 4, 7);
    cairo_fill(cr);
    cairo_move_to(cr, 6, 11);
    cairo_line_to(cr, 18, 11);
    cairo_line_to(cr, 12, 17);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 6, 18, 12, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    return Write(s, path);
}

}  // namespace

bool DrawDialogPictures(const std::string& dir) {
    return DrawColourPalette(dir + "/colorpal.png") &&
           DrawDownload(dir + "/download.png");
}
