// Polylines, crosses, point boxes and grids for the curve, track and camera editors.
#include "engine/timing/CurveDrawing.h"

#include "engine/draw/Graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Draws the editors' shapes on a graphics context, partly through its own methods and partly on
// the Cairo context beneath it. Dash, antialiasing and line width are state that stays on that
// context between calls, so each shape takes what the last call left unless it sets its own.
// Crosses, grid lines and axes go through StrokeLine, which cuts them to the clip first, while
// polylines are stroked whole. StrokeTablePath and DrawEditGrid end on fixed settings and do not
// put back the caller's. FinishDrawing comes last, before the pixels are read.
void SetAntialias(gfx::Context* context, bool on) {
    cairo_set_antialias(context->Cairo(), on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void SetDash(gfx::Context* context, double on, double off) {
    // A count of 0 turns dashing off, so no lengths are needed here.
    if (on <= 0) {
        context->SetLineDash(0, nullptr, 0);
        return;
    }
    const double lengths[2] = {on, off};
    context->SetLineDash(0, lengths, 2);
}

void StrokePolyline(gfx::Context* context, uint32_t colour, const PathPoint* points, int count, bool closed) {
    if (count < 2) return;
    CGContextSetLineColor(context, colour);
    cairo_t* cr = context->Cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(cr);
    // The path is stroked by Cairo directly, which paints with its current source, so the colour
    // is set there too.
    gfx::RGBA c = gfx::ColourFromWord(colour);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_stroke(cr);
}

void StrokeLine(gfx::Context* context, uint32_t colour, double x1, double y1, double x2, double y2) {
    // Only the part that can show is stroked, its dashes shifted to stay where they were: a dotted
    // line across a huge area costs what its visible part costs.
    cairo_t* cr = context->Cairo();
    // The extents come back in user space, the same space as the end points.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    // A full line width plus 2 puts the cut ends beyond the clip, so they do not show.
    const double margin = cairo_get_line_width(cr) + 2;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // The line is (x1 + t dx, y1 + t dy), t from 0 to 1, and each border raises t0 or lowers t1.
    // With x1 = 0, dx = 1000 and right + margin = 103, cut(1000, 103) lowers t1 to 0.103. When p
    // is 0 the line runs parallel to the border and is wholly inside or outside it. Once t0 passes
    // t1 nothing is left to draw.
    auto cut = [&](double p, double q) {  // keeps the part of the segment where p t <= q
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    if (!cut(-dx, x1 - (left - margin)) || !cut(dx, right + margin - x1) || !cut(-dy, y1 - (top - margin)) ||
        !cut(dy, bottom + margin - y1))
        return;
    CGContextSetLineColor(context, colour);
    const int dashes = cairo_get_dash_count(cr);
    if (t0 > 0 && dashes > 0) {
        std::vector<double> lengths(size_t(dashes), 0.0);
        double offset = 0;
        cairo_get_dash(cr, lengths.data(), &offset);
        cairo_save(cr);
        cairo_set_dash(cr, lengths.data(), dashes, offset + t0 * std::hypot(dx, dy));
        context->StrokeLineSegment(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
        cairo_restore(cr);
        return;
    }
    context->StrokeLineSegment(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

void DrawCross(gfx::Context* context, uint32_t colour, double x, double y, double arm) {
    StrokeLine(context, colour, x - arm, y, x + arm, y);
    StrokeLine(context, colour, x, y - arm, x, y + arm);
}

void DrawPointBox(gfx::Context* context, uint32_t lineColour, double x, double y, bool filled) {
    // Both colours are set whichever way the box is drawn, and both stay on the context.
    CGContextSetLineColor(context, lineColour);
    context->SetFillColor({0, 0, 0, 1});
    if (filled)
        context->FillRect({x, y, 6, 6});
    else
        context->StrokeRect({x, y, 6, 6});
}

namespace {

// Lines k = first .. while k <= limit at base + k x step, only those within [low, high].
template <typename Draw>
void GridLines(float origin, float step, int32_t extent, double base, double low, double high, Draw draw) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(step > 0) || !std::isfinite(step)) return;
    // With origin 25, step 10 and extent 100, k runs from -2 (at 5) to 7 (at 95).
    double first = std::trunc(-origin / step);
    double last = std::floor((float(extent) - origin) / step);
    // Skip the lines nobody can see; the pattern hangs on k, not on where the loop starts.
    first = std::max(first, std::ceil((low - base) / step));
    // The bounds stay doubles until after this cut, so a huge quotient from a tiny step never has
    // to fit an integer.
    last = std::min(last, std::floor((high - base) / step));
    for (double k = first; k <= last; ++k) draw(int64_t(k), base + float(k) * step);
}

// Multiples of 10 are also multiples of 5, so they are tested first. Negative k works too, as the
// remainder is still 0 for -10 or -5.
void SetGridDash(gfx::Context* context, int64_t k) {
    if (k % 10 == 0)
        SetDash(context, 0, 0);
    else if (k % 5 == 0)
        SetDash(context, 1, 1);
    else
        SetDash(context, 1, 2);
}

}  // namespace

void StrokeTablePath(gfx::Context* context, const PathPoint* path) {
    SetDash(context, 1, 1);
    SetAntialias(context, true);
    StrokePolyline(context, 0xFF000000, path, 256, false);
    SetDash(context, 0, 0);
    SetAntialias(context, false);
}

void DrawEditGrid(gfx::Context* context, double x, double y, double originX, double originY, float stepX,
                  float stepY, int32_t width, int32_t height) {
    // The clip is widened by 2 below, so a line centred just outside it still shows the part of
    // its width that reaches in.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(context->Cairo(), &x1, &y1, &x2, &y2);
    const uint32_t colour = 0xFFA397A5;
    const double left = x, top = y;
    GridLines(float(originX), stepX, width, left + originX, x1 - 2, x2 + 2, [&](int64_t k, double at) {
        SetGridDash(context, k);
        StrokeLine(context, colour, at, top, at, top + height);
    });
    GridLines(float(originY), stepY, height, top + originY, y1 - 2, y2 + 2, [&](int64_t k, double at) {
        SetGridDash(context, k);
        StrokeLine(context, colour, left, at, left + width, at);
    });
    // The last grid line may have left a dotted pattern, which the axes would otherwise take on.
    // They are drawn after the grid so that they lie on top.
    SetDash(context, 0, 0);
    context->SetLineWidth(2);
    StrokeLine(context, colour, left + originX, top, left + originX, top + height);
    StrokeLine(context, colour, left - 1, top + originY, left - 1 + width, top + originY);
    context->SetLineWidth(1);
}

// Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
void FinishDrawing(gfx::Context* context) { cairo_surface_flush(cairo_get_target(context->Cairo())); }
