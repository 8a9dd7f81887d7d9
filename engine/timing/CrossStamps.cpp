// Many crosses on one target. Where every cross lands on whole device pixels with the same pen, the
// pixels one cross covers are the same about its middle wherever it stands, so Cairo draws one cross
// on a small picture aside, and each cross sets those pixels in its colour; a cross that does not
// land so is drawn by DrawCross in its turn.
#include "engine/timing/CurveDrawing.h"

#include "engine/draw/Graph.h"
#include "engine/timing/ContextState.h"

#include <cmath>

namespace {

// Farther out than this a middle is not stamped.
constexpr double kFarthest = 1e6;

struct Stamp {
    std::vector<std::pair<int, int>> offsets;  // the pixels a cross covers, from its middle
};

bool Whole(double v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < kFarthest; }

// Whether the context draws crosses that a stamp can stand for: solid, unsmoothed, laid over the
// target at full opacity, through a matrix that takes whole numbers to whole pixels.
bool Stampable(gfx::Context* context, const cairo_matrix_t& m) {
    cairo_t* cr = context->Cairo();
    cairo_surface_t* target = cairo_get_target(cr);
    return cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32 && !context->IsOpaque() &&
           cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE && cairo_get_dash_count(cr) == 0 &&
           cairo_get_operator(cr) == CAIRO_OPERATOR_OVER && context->Alpha() == 1 && m.xy == 0 && m.yx == 0 &&
           std::abs(m.xx) == 1 && std::abs(m.yy) == 1 && Whole(m.x0) && Whole(m.y0);
}

// The pixels Cairo covers for a cross about user (0, 0) under the context's pen and matrix.
bool MakeStamp(gfx::Context* context, const cairo_matrix_t& m, double arm, Stamp& stamp) {
    const double reach = std::ceil(std::abs(arm)) + std::ceil(cairo_get_line_width(context->Cairo())) + 2;
    if (!(reach < 64)) return false;
    const int size = 2 * int(reach) + 1, middle = int(reach);
    std::vector<uint32_t> pixels(size_t(size) * size_t(size), 0);
    auto aside = gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(pixels.data()), size, size, size * 4, false);
    if (!aside) return false;
    cairo_t* to = aside->Cairo();
    CopyStrokeState(context->Cairo(), to);
    const cairo_matrix_t at{m.xx, 0, 0, m.yy, double(middle), double(middle)};
    cairo_set_matrix(to, &at);
    DrawCross(aside.get(), 0xFFFFFFFF, 0, 0, arm);
    FinishDrawing(aside.get());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(size) + size_t(x)];
            if (p == 0) continue;
            if (p != 0xFFFFFFFF) return false;  // only whole pixels are stamped
            stamp.offsets.push_back({x - middle, y - middle});
        }
    return true;
}

}  // namespace

void DrawCrosses(gfx::Context* context, const std::vector<Cross>& crosses, double arm) {
    if (!context || crosses.empty()) return;
    cairo_t* cr = context->Cairo();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    std::vector<cairo_rectangle_int_t> clip;
    const int width = context->Width(), height = context->Height();
    Stamp stamp;
    const bool stamping = Stampable(context, m) && DeviceClip(cr, width, height, clip) && clip.size() == 1 &&
                          MakeStamp(context, m, arm, stamp);
    if (!stamping) {
        for (const Cross& c : crosses) DrawCross(context, c.colour, c.x, c.y, arm);
        return;
    }
    const int left = std::max(0, clip[0].x), right = std::min(width, clip[0].x + clip[0].width);
    const int top = std::max(0, clip[0].y), bottom = std::min(height, clip[0].y + clip[0].height);
    cairo_surface_t* target = cairo_get_target(cr);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    cairo_surface_flush(target);
    bool stamped = false;
    for (const Cross& c : crosses) {
        if (!Whole(c.x) || !Whole(c.y) || (c.colour >> 24) != 0xFF) {
            if (stamped) cairo_surface_mark_dirty(target);
            stamped = false;
            DrawCross(context, c.colour, c.x, c.y, arm);
            cairo_surface_flush(target);
            continue;
        }
        const int cx = int(m.xx * c.x + m.x0), cy = int(m.yy * c.y + m.y0);
        for (const auto& [dx, dy] : stamp.offsets) {
            const int x = cx + dx, y = cy + dy;
            if (x >= left && x < right && y >= top && y < bottom)
                reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride))[x] = c.colour;
        }
        stamped = true;
    }
    if (stamped) cairo_surface_mark_dirty(target);
    // The context is left with the colour the last cross was drawn in, as DrawCross leaves it.
    CGContextSetLineColor(context, crosses.back().colour);
}
