// Drawing of the shipped overlay pictures. Masks, wipes and lights are grey pictures, read by the
// engine through their red level: a mask's white shows the layer, a wipe's dark parts go first, and a
// light's grey above 128 brightens while grey below darkens. Backgrounds and frames are in colour.
#include "tools/stuff_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace stuff {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Eases from 0 at e0 to 1 at e1 with no slope at either end, and stays flat outside. Smooth(0.75,
// 1.0, 0.875) has t = 0.5 and gives 0.25 x 2 = 0.5. The two edges must differ, as their distance
// is a divisor.
double Smooth(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Rounds to the nearest level: 0.5 x 255 = 127.5 becomes 128, so Grey(0.5) lands exactly on the
// neutral level of a light picture.
uint8_t Byte(double v) { return uint8_t(std::lround(Clamp01(v) * 255.0)); }

// A deterministic hash of a lattice point to 0..1.
double Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates give the
    // same value on every run. Changing a constant here changes every picture that uses noise.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Dividing by the largest 32-bit value makes both 0 and 1 reachable.
    return double(h ^ (h >> 16)) / 4294967295.0;
}
// Smooth value noise over a lattice of `cell` pixels.
double ValueNoise(double x, double y, double cell, uint32_t seed) {
    x /= cell;
    y /= cell;
    // Floor keeps the fraction within 0..1 left of zero too: -0.25 gives cell -1 and fraction
    // 0.75, where a plain cast would give cell 0 and fraction -0.25.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // The eased weights have no slope at the lattice lines, which hides the creases that straight
    // interpolation would show there.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed),
                 d = Hash(ix + 1, iy + 1, seed);
    // Blends along x on the upper and lower lattice rows, then between the rows along y. The
    // result lies between the four corner values, so it stays within 0..1.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Components run from 0 to 1 and are not multiplied by alpha. Painters may go a little beyond the
// range, since Painted clamps when it stores them.
struct Rgba {
    double r, g, b, a;
};

// A surface filled pixel by pixel from a function of (x, y) giving straight colour.
template <typename F>
cairo_surface_t* Painted(int w, int h, F colourAt) {
    // The surface is handed to the caller, who has to destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards,
    // so that later drawing, as in Bokeh, builds on these pixels.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are found by the stride, which cairo chooses and which may exceed four bytes times the
    // width.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            // Colours are sampled at pixel centres: across 640 pixels x runs from 0.5 to 639.5, so
            // a shape centred on 320 comes out symmetrical.
            const Rgba c = colourAt(x + 0.5, y + 0.5);
            const double a = Clamp01(c.a);
            // Cairo's ARGB32 wants colour already multiplied by alpha, with alpha in the top byte
            // of a native 32-bit word. White at alpha 0.5 is stored as 80808080.
            row[x] = uint32_t(Byte(a)) << 24 | uint32_t(Byte(c.r * a)) << 16 | uint32_t(Byte(c.g * a)) << 8 |
                     uint32_t(Byte(c.b * a));
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

Rgba Grey(double v) { return {v, v, v, 1}; }
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    // The clamp lets callers pass a weight beyond 0..1 without overshooting either colour.
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Blurs a grey picture held in a surface's red level (three box passes each way), to soften a
// shape's edge by about `radius` pixels.
void BlurGrey(cairo_surface_t* s, int radius) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Working in doubles keeps the six passes from adding up rounding errors, as they would on
    // whole grey levels.
    std::vector<double> v(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v[size_t(y) * w + x] = double((reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x] >> 16) & 0xFF);
    // One pass runs along all rows or all columns; at(i) hides the direction, so the same
    // averaging serves both.
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> double& {
                // Positions past either end repeat the edge pixel, so the picture does not darken
                // towards its border.
                i = std::clamp(i, 0, n - 1);
                return horizontal ? v[size_t(l) * w + i] : v[size_t(i) * w + l];
            };
            // Averages go to a separate line first, because the sliding window still needs the old
            // values behind the current pixel.
            std::vector<double> line(static_cast<size_t>(n));
            double sum = 0;
            // The window starts centred on pixel 0 and then slides, adding one value and dropping
            // one, so the cost per pixel does not grow with the radius. For radius 1 it holds -1,
            // 0 and 1, then takes in 2 and drops -1.
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < n; ++i) {
                line[size_t(i)] = sum / (2 * radius + 1);
                sum += at(i + radius + 1) - at(i - radius);
            }
            for (int i = 0; i < n; ++i) at(i) = line[size_t(i)];
        }
    };
    // Repeated box averages come close to a Gaussian, so the edge falls off smoothly. The
    // softening reaches three radii at most: 18 pixels each way for radius 6.
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            // The running sum can drift a hair below 0 or above 255, and a negative value would
            // spill into the other channels once shifted.
            const uint32_t g = uint32_t(std::lround(std::clamp(v[size_t(y) * w + x], 0.0, 255.0)));
            // The result is opaque grey, whatever colour or alpha the surface held before.
            row[x] = 0xFF000000u | g << 16 | g << 8 | g;
        }
    }
    cairo_surface_mark_dirty(s);
}

// A white shape on black, its edge softened.
template <typename F>
cairo_surface_t* SoftShape(int w, int h, int softness, F path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // A new surface is transparent, so black is painted first to give the shape an opaque ground.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    path(cr);
    cairo_fill(cr);
    // Drawing is finished before BlurGrey touches the pixels. The surface outlives the context,
    // since s holds its own reference.
    cairo_destroy(cr);
    BlurGrey(s, softness);
    return s;
}

// ---- Backgrounds ----

cairo_surface_t* SunsetSky() {
    const Rgba top{0.10, 0.12, 0.35, 1}, middle{0.78, 0.33, 0.45, 1}, low{0.99, 0.66, 0.30, 1};
    return Painted(640, 480, [&](double x, double y) {
        const double t = y / 480.0;
        // The two halves meet at t = 0.6, which is y = 288, and both give the middle colour there,
        // so no seam shows.
        Rgba c = t < 0.6 ? Mix(top, middle, t / 0.6) : Mix(middle, low, (t - 0.6) / 0.4);
        // A low sun glowing on the horizon.
        const double d = std::hypot((x - 400) / 640.0, (y - 470) / 480.0);
        const double glow = std::exp(-d * d * 18);
        // The factor 0.8 leaves a fifth of the sky's own colour even at the sun's centre.
        return Mix(c, Rgba{1, 0.92, 0.7, 1}, glow * 0.8);
    });
}

cairo_surface_t* OceanDepths() {
    return Painted(640, 480, [](double x, double y) {
        // The light centre sits above the middle, at 320,150, and the darkest blue is reached at d
        // = 1.1, which is 462 pixels away.
        const double d = std::hypot((x - 320) / 420.0, (y - 150) / 420.0);
        Rgba c = Mix(Rgba{0.20, 0.75, 0.78, 1}, Rgba{0.02, 0.08, 0.25, 1}, Smooth(0, 1.1, d));
        // Caustic ripples, faint.
        const double ripple = 0.5 + 0.5 * std::sin(x * 0.05 + 3 * ValueNoise(x, y, 60, 3)) *
                                        std::sin(y * 0.06 + 3 * ValueNoise(x, y, 70, 4));
        // Ripples tint by 8 percent at most and fade out with depth, gone from d = 1.0 outwards.
        return Mix(c, Rgba{0.7, 0.95, 1, 1}, ripple * 0.08 * (1 - Smooth(0.2, 1.0, d)));
    });
}

cairo_surface_t* LinenTexture() {
    return Painted(512, 384, [](double x, double y) {
        // The sine repeats every 4 pixels, one thread; the noise shifts its phase by up to 1.7
        // radians so that the threads waver. The weft below does the same along y.
        const double warp = 0.5 + 0.5 * std::sin(x * kPi / 2.0 + 1.7 * ValueNoise(x, y, 12, 7));
        const double weft = 0.5 + 0.5 * std::sin(y * kPi / 2.0 + 1.7 * ValueNoise(x, y, 12, 8));
        const double fibre = ValueNoise(x, y, 3, 9);
        // Scaling x by 0.2 and y by 4 stretches the noise: with a cell of 6, one lump is 30 pixels
        // wide and 1.5 high, like a thick place in a thread.
        const double slub = ValueNoise(x * 0.2, y * 4, 6, 10);
        // The terms keep v between 0.76 and 0.91, so the cloth stays light with little contrast.
        // The factors below tint it slightly warm.
        const double v = 0.80 + 0.06 * (warp * weft) + 0.05 * fibre - 0.04 * slub;
        return Rgba{v * 0.98, v * 0.94, v * 0.86, 1};
    });
}

cairo_surface_t* MarbleTexture() {
    return Painted(512, 384, [](double x, double y) {
        // Five octaves are summed, each with half the strength and half the cell of the one
        // before: cells of 96, 48, 24, 12 and 6 pixels. The sum stays below 2.
        double turbulence = 0, amplitude = 1, cell = 96;
        for (int octave = 0; octave < 5; ++octave, amplitude /= 2, cell /= 2)
            turbulence += amplitude * ValueNoise(x, y, cell, 20 + uint32_t(octave));
        // The sine's zero lines become the veins. The power 0.35 lifts values quickly away from
        // zero, 0.1 already giving about 0.45, so the dark stays in narrow lines. Turbulence bends
        // them by shifting the phase.
        const double vein = std::pow(std::abs(std::sin((x * 0.012 + y * 0.02) * kPi + turbulence * 5.0)), 0.35);
        return Mix(Rgba{0.42, 0.45, 0.52, 1}, Rgba{0.95, 0.95, 0.97, 1}, vein);
    });
}

cairo_surface_t* Bokeh() {
    cairo_surface_t* s = Painted(640, 480, [](double, double y) {
        return Mix(Rgba{0.05, 0.04, 0.12, 1}, Rgba{0.16, 0.06, 0.18, 1}, y / 480.0);
    });
    cairo_t* cr = cairo_create(s);
    // Adding light makes overlapping discs brighten each other instead of covering.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 38; ++i) {
        // The second argument of Hash is a slot for each property, which keeps place, size, hue
        // and strength independent while every run gives the same picture. The radius lies between
        // 14 and 60.
        const double x = Hash(i, 1, 31) * 640, y = Hash(i, 2, 31) * 480, r = 14 + Hash(i, 3, 31) * 46;
        const double hue = Hash(i, 4, 31);
        // The cosines are about a third of a turn apart, so one hue value walks round the colour
        // circle.
        const double red = 0.6 + 0.4 * std::cos(2 * kPi * hue), green = 0.5 + 0.3 * std::cos(2 * kPi * (hue - 0.33)),
                     blue = 0.6 + 0.4 * std::cos(2 * kPi * (hue - 0.66));
        // The gradient runs from 0.2 r to r, so its stop at 0.85 lies at 0.88 r. Opacity peaks
        // there and drops to zero at the edge, giving a brighter rim.
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r * 0.2, x, y, r);
        const double a = 0.10 + 0.14 * Hash(i, 5, 31);
        cairo_pattern_add_color_stop_rgba(p, 0, red, green, blue, a * 0.7);
        cairo_pattern_add_color_stop_rgba(p, 0.85, red, green, blue, a);
        cairo_pattern_add_color_stop_rgba(p, 1, red, green, blue, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        // The context holds its own reference to its current source, so the pattern can be
        // released here.
        cairo_pattern_destroy(p);
    }
    cairo_destroy(cr);
    return s;
}

// ---- Masks ----

cairo_surface_t* SoftOval() {
    return Painted(512, 512, [](double x, double y) {
        // The oval's radii are 200 and 240. It is fully white up to three quarters of them, 150
        // pixels from the centre across, and black from the full radius on.
        const double d = std::hypot((x - 256) / 200.0, (y - 256) / 240.0);
        return Grey(1 - Smooth(0.75, 1.0, d));
    });
}

cairo_surface_t* SoftEdges() {
    return Painted(512, 384, [](double x, double y) {
        // A rounded rectangle's distance, fading over its border.
        const double qx = std::abs(x - 256) - 200, qy = std::abs(y - 192) - 136;
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - 30;
        // The fade runs from 30 pixels inside the outline to 24 outside. The middle of a side lies
        // 26 pixels outside, so the mask is black by the picture's edge.
        return Grey(1 - Smooth(-30, 24, outside));
    });
}

cairo_surface_t* Heart() {
    return SoftShape(512, 512, 6, [](cairo_t* cr) {
        // The path starts and ends at the lower tip and is mirrored about x = 256: the x values of
        // matching points add up to 512, such as 120 and 392. Moving a point on one side means
        // moving its partner too.
        cairo_move_to(cr, 256, 440);
        cairo_curve_to(cr, 120, 340, 40, 250, 60, 160);
        cairo_curve_to(cr, 80, 70, 210, 50, 256, 140);
        cairo_curve_to(cr, 302, 50, 432, 70, 452, 160);
        cairo_curve_to(cr, 472, 250, 392, 340, 256, 440);
        cairo_close_path(cr);
    });
}

cairo_surface_t* Star() {
    return SoftShape(512, 512, 5, [](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            // Ten corners stand 36 degrees apart, radius 230 for the points and 95 for the
            // notches. The start at -pi / 2 points upwards because y grows downwards, which puts
            // the top point at y = 40.
            const double angle = -kPi / 2 + i * kPi / 5, r = i % 2 ? 95 : 230;
            const double x = 256 + r * std::cos(angle), y = 270 + r * std::sin(angle);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    });
}

// ---- Foreground frames (transparent where the picture shows) ----

cairo_surface_t* GoldFrame() {
    const int w = 640, h = 480, border = 44;
    return Painted(w, h, [=](double x, double y) {
        const double d = std::min(std::min(x, w - x), std::min(y, h - y));  // distance from the outer edge
        // Beyond 44 pixels the frame is fully transparent, so t below runs from 0 at the outer
        // edge to 1 at the opening.
        if (d > border) return Rgba{0, 0, 0, 0};
        const double t = d / border;
        // Bevels: a bright ridge, a dark groove, a thin inner lip.
        const double ridge = std::exp(-std::pow((t - 0.30) / 0.12, 2)), groove = std::exp(-std::pow((t - 0.62) / 0.08, 2)),
                     lip = std::exp(-std::pow((t - 0.92) / 0.05, 2));
        const double grain = ValueNoise(x, y, 5, 41) * 0.08;
        // Ridge, groove and lip are bell curves over t, centred about 13, 27 and 40 pixels in.
        // Light can pass 1 on the ridge with the grain added; Painted clamps the colour.
        const double light = 0.55 + 0.45 * ridge - 0.35 * groove + 0.35 * lip + grain;
        return Rgba{0.85 * light + 0.1, 0.66 * light + 0.05, 0.25 * light, 1};
    });
}

cairo_surface_t* WhiteRoundedFrame() {
    // The new surface is transparent, and the opening stays so because nothing is painted in its
    // middle.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
    cairo_t* cr = cairo_create(s);
    // Adds one closed outline to the current path without filling it. Radius 0 gives a plain
    // rectangle, and the new sub-path keeps cairo from drawing a line from the outline before.
    auto rounded = [cr](double x, double y, double w, double h, double r) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
        cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
        cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    };
    // A soft shadow inside the opening, then the white card with its rounded window.
    for (int i = 0; i < 10; ++i) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
        rounded(0, 0, 640, 480, 0);
        // Each round shrinks the opening by a pixel on every side, from 36 to 45 pixels in. Ten
        // layers lie on top of each other near the card, about 30 percent black together, and
        // fewer further in, which makes the soft falloff.
        rounded(36 + i, 36 + i, 568 - 2 * i, 408 - 2 * i, 34 - i);
        // Both outlines run the same way round, so the default winding rule would fill the opening
        // as well. Even-odd fills just the ring between them.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    rounded(0, 0, 640, 480, 0);
    // The card is painted over the shadow and reaches 32 pixels in, so the shadow shows in the
    // strip from 32 to 45.
    rounded(32, 32, 576, 416, 36);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* FilmStrip() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.06, 0.05, 0.05);
    cairo_rectangle(cr, 0, 0, 640, 56);
    cairo_rectangle(cr, 0, 424, 640, 56);
    cairo_fill(cr);
    // Clear removes what is there instead of painting over it, so the holes become transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = 0; i < 16; ++i)
        for (double y : {18.0, 442.0}) {
            // Holes stand 40 pixels apart, the last ending at 12 + 600 + 22 = 634. Each is 20 high
            // in a bar of 56, with 18 pixels above and below.
            cairo_rectangle(cr, 12 + i * 40, y, 22, 20);
            cairo_fill(cr);
        }
    cairo_destroy(cr);
    return s;
}

// ---- Transition wipes (dark parts change first) ----

cairo_surface_t* WipeLeftToRight() {
    return Painted(512, 384, [](double x, double) { return Grey(x / 512.0); });
}

cairo_surface_t* WipeTopToBottom() {
    return Painted(512, 384, [](double, double y) { return Grey(y / 384.0); });
}

cairo_surface_t* Iris() {
    return Painted(512, 384, [](double x, double y) {
        // The divisor is the distance from the centre to a corner, so the corners change last and
        // the centre first.
        return Grey(Clamp01(std::hypot(x - 256, y - 192) / std::hypot(256.0, 192.0)));
    });
}

cairo_surface_t* Clock() {
    return Painted(512, 384, [](double x, double y) {
        // The arguments are swapped and y is negated, which puts zero at the top and counts
        // clockwise: three o'clock gives pi / 2, or 0.25.
        double a = std::atan2(x - 256, -(y - 192)) / (2 * kPi);  // from twelve o'clock, clockwise
        // The left half comes out negative; adding a turn makes nine o'clock 0.75 instead of
        // -0.25.
        if (a < 0) a += 1;
        return Grey(a);
    });
}

cairo_surface_t* Blinds() {
    return Painted(512, 384, [](double x, double y) {
        // Adding half of y slants the bands, each 64 pixels wide along x.
        const double band = std::fmod(x + y * 0.5, 64.0) / 64.0;
        // The small share taken from x lets the slats on the left start earlier. The weights sum
        // to 1, so the full grey range can be used without clipping.
        return Grey(0.85 * band + 0.15 * (x / 512.0));
    });
}

cairo_surface_t* Dissolve() {
    return Painted(512, 384, [](double x, double y) {
        // Coarse noise decides which patches go first and the finer layers roughen their edges.
        // The weights sum to 1, which keeps the grey in range.
        return Grey(0.6 * ValueNoise(x, y, 24, 51) + 0.3 * ValueNoise(x, y, 9, 52) + 0.1 * ValueNoise(x, y, 3, 53));
    });
}

// ---- Light flares (grey 128 leaves the frame alone) ----

cairo_surface_t* LensFlare() {
    return Painted(640, 480, [](double x, double y) {
        const double cx = 180, cy = 140;
        const double d = std::hypot(x - cx, y - cy);
        // Starts at the neutral 0.5 and is only added to from here on, so the flare brightens and
        // never darkens.
        double v = 0.5 + 0.5 * std::exp(-d * d / (2 * 38.0 * 38.0));
        const double angle = std::atan2(y - cy, x - cx);
        // The absolute cosine of three times the angle peaks six times round the circle, giving
        // six rays. The power 40 makes them narrow, and the exponential fades them with distance.
        v += 0.18 * std::pow(std::abs(std::cos(angle * 3)), 40) * std::exp(-d / 220);  // rays
        // Ghost rings along the line through the centre of the frame.
        for (int k = 1; k <= 3; ++k) {
            // The ghosts step from the flare through the frame's centre: the first lies at 306,230
            // and the third at 558,410. Their rings grow from 28 to 48 pixels.
            const double gx = cx + (320 - cx) * k * 0.9, gy = cy + (240 - cy) * k * 0.9;
            const double r = std::hypot(x - gx, y - gy), ring = 18.0 + 10 * k;
            v += 0.08 * std::exp(-std::pow((r - ring) / 4.0, 2)) + 0.05 * std::exp(-r * r / (2 * 9.0 * 9.0));
        }
        // Glow, rays and rings can add up to more than white, so the sum is cut at 1.
        return Grey(std::min(v, 1.0));
    });
}

cairo_surface_t* Spotlight() {
    return Painted(640, 480, [](double x, double y) {
        const double d = std::hypot((x - 320) / 230.0, (y - 250) / 190.0);
        // The grey runs from 0.80 inside the ellipse to 0.22 outside, on both sides of the neutral
        // 0.5, so the light brightens its spot and darkens the surroundings.
        return Grey(0.22 + 0.58 * (1 - Smooth(0.55, 1.15, d)));
    });
}

cairo_surface_t* Sunbeams() {
    return Painted(640, 480, [](double x, double y) {
        // The source lies at 560,-60, above the picture. y + 60 is therefore positive and the
        // angle stays between 0 and pi, so the jump of atan2 causes no seam.
        const double angle = std::atan2(y + 60, x - 560);
        // The noise depends on the angle alone, so a beam keeps its irregular width along its
        // whole length.
        const double beams = 0.5 + 0.5 * std::sin(angle * 23 + 2 * ValueNoise(angle * 100, 0, 8, 61));
        const double fade = std::exp(-std::hypot(x - 560, y + 60) / 520);
        // Values stay between 0.5 and 0.88, so the gaps between beams leave the frame unchanged.
        return Grey(0.5 + 0.38 * beams * fade);
    });
}

}  // namespace

const std::vector<StuffPicture>& StuffPictures() {
    // The table is built once, at the first call, and the returned reference stays valid for the
    // rest of the program. It holds the painter functions themselves, so nothing is drawn until a
    // caller invokes one, and each such call makes a new surface.
    static const std::vector<StuffPicture> pictures = {
        {"Background", "Sunset Sky.png", SunsetSky},
        {"Background", "Ocean Depths.png", OceanDepths},
        {"Background", "Linen.png", LinenTexture},
        {"Background", "Marble.png", MarbleTexture},
        {"Background", "Bokeh.png", Bokeh},
        {"Mask", "Soft Oval.png", SoftOval},
        {"Mask", "Soft Edges.png", SoftEdges},
        {"Mask", "Heart.png", Heart},
        {"Mask", "Star.png", Star},
        {"Foreground", "Gold Frame.png", GoldFrame},
        {"Foreground", "White Card.png", WhiteRoundedFrame},
        {"Foreground", "Film Strip.png", FilmStrip},
        {"Transition", "Wipe Left to Right.png", WipeLeftToRight},
        {"Transition", "Wipe Top to Bottom.png", WipeTopToBottom},
        {"Transition", "Iris.png", Iris},
        {"Transition", "Clock.png", Clock},
        {"Transition", "Blinds.png", Blinds},
        {"Transition", "Dissolve.png", Dissolve},
        {"Light", "Lens Flare.png", LensFlare},
        {"Light", "Spotlight.png", Spotlight},
        {"Light", "Sunbeams.png", Sunbeams},
    };
    return pictures;
}

}  // namespace stuff
