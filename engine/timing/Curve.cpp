// The timing curves of the morph view: their tables from the control points (straight segments or
// blended parabolas), the lookup every frame makes, the curve editor's box and the curve thumbnails.
#include "engine/draw/Graph.h"
#include "engine/timing/Timing.h"
#include "engine/timing/CurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool ValidCurve(int32_t curve) { return curve >= 0 && curve < kCurveCount; }

// Truncation toward zero that stays defined for values no int32 holds.
int32_t TruncToInt(float v) {
    if (!(v == v)) return 0;
    return int32_t(std::clamp(v, -2147483520.0f, 2147483520.0f));
}

int32_t Parabola(const BYTEPOINT& a, const BYTEPOINT& b, const BYTEPOINT& c, int32_t x) {
    return Timing::Paraboic_V2(a.x, a.y, b.x, b.y, c.x, c.y, x);
}

// The table of n >= 1 points: the first point's value before it, the segments between the points,
// the last point's value after it. Every entry is written.
void BuildCurveTable(const BYTEPOINT* p, int32_t n, bool linear, uint8_t table[256]) {
    std::memset(table, 0, 256);
    for (int32_t x = 0; x < p[0].x; ++x) table[x] = p[0].y;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const int32_t xi = p[i].x, yi = p[i].y, xj = p[i + 1].x, yj = p[i + 1].y;
        for (int32_t x = xi; x <= xj; ++x) {
            int32_t v;
            if (xj == xi) {
                v = yj;  // a segment of no width: the later point's value
            } else if (linear) {
                v = yi + ((yj - yi) * (x - xi)) / (xj - xi);
            } else if (i == 0) {
                v = n == 2 ? TruncToInt((float(x - xi) / float(xj - xi)) * float(yj - yi) + float(yi))
                           : Parabola(p[0], p[1], p[2], x);
            } else if (i == n - 2) {
                v = Parabola(p[i - 1], p[i], p[i + 1], x);
            } else {
                const int32_t e = Parabola(p[i - 1], p[i], p[i + 1], x);
                const int32_t d = Parabola(p[i], p[i + 1], p[i + 2], x);
                v = TruncToInt((float(d - e) * float(x - xi)) / float(xj - xi) + float(e));
            }
            table[x] = uint8_t(std::clamp(v, 0, 255));
        }
    }
    const BYTEPOINT& last = p[n - 1];
    for (int32_t x = last.x; x < 256; ++x) table[x] = last.y;
}

}  // namespace

int32_t Timing::Paraboic_V2(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x) {
    // Two points on one x leave no parabola: the line through the two that differ, else the middle value.
    if (x1 == x2 || x1 == x3 || x2 == x3) {
        int32_t ax = x1, ay = y1, bx = x2, by = y2;
        if (x1 == x2) {
            ax = x3;
            ay = y3;
        }
        if (ax == bx) return y2;
        return TruncToInt(float(ay) + float(by - ay) * float(x - ax) / float(bx - ax));
    }
    const float s12 = float(y2 - y1) / float(x2 - x1);
    const float s13 = float(y3 - y1) / float(x3 - x1);
    const float c = (s13 - s12) / float(x3 - x2);
    return TruncToInt((s12 + c * float(x - x2)) * float(x - x1) + float(y1));
}

bool Timing::SetCurvePoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip) {
    if (!ValidCurve(curve) || count < 0 || count > kCurveMaxPoints) return false;
    if (count >= 2 && (!points || skip < 0 || skip > count)) return false;
    CURVEDATA& c = mCurve[curve];
    if (count < 2) {
        // The defaults take no skip: there is no given point to leave out.
        c.mPoint[0] = {0, uint8_t(curve == 0 ? 255 : 0)};
        c.mPoint[1] = {255, 255};
        c.mCount = 2;
    } else {
        int32_t n = 0;
        for (int32_t i = 0; i < count; ++i)
            if (i != skip - 1) c.mPoint[n++] = points[i];
        c.mCount = n;
    }
    BuildCurveTable(c.mPoint, c.mCount, linear != 0, c.mTable);
    return true;
}

float Timing::CalcCurveFramePos(int32_t curve, float position) const {
    if (!ValidCurve(curve)) return 0;
    position = position >= 0 ? std::min(position, 255.0f) : 0.0f;  // NaN goes to 0 too
    const uint8_t* table = mCurve[curve].mTable;
    const int32_t i = int32_t(position);
    float v = table[i];
    if (i < 255) v += float(table[i + 1] - table[i]) * (position - float(i));
    return v / 255.0f;
}

void Timing::DrawCurve(int32_t curve, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t xRange, int32_t yRange, int32_t selected, int32_t stripFrames) const {
    if (!ValidCurve(curve) || !context) return;
    const float sx = float(width) / float(xRange), sy = float(height) / float(yRange);
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    const CURVEDATA& c = mCurve[curve];
    const double left = x, top = y;
    context->SaveGState();

    // Quarter grid.
    SetDash(context, 1, 2);
    SetAntialias(context, false);
    for (int64_t k = 1; k <= 3; ++k) {
        const double gx = left + double((int64_t(width) + 1) / 4 * k);
        const double gy = top + double((int64_t(height) + 1) / 4 * k);
        StrokeLine(context, 0xFFA397A5, gx, top + 1, gx, top + 1 + height);
        StrokeLine(context, 0xFFA397A5, left + 1, gy, left + 1 + width, gy);
    }

    // The curve, value 255 at the top.
    PathPoint path[256];
    for (int32_t i = 0; i < 256; ++i)
        path[i] = {left + std::trunc(sx * float(i)), top + std::trunc(sy * float(255 - c.mTable[i]))};
    StrokeTablePath(context, path);

    // A red cross on the curve at every frame of the strip.
    const int32_t frames = stripFrames;
    for (int32_t f = 0; f < frames; ++f) {
        const float p = FrameMarkPosition(f, frames);
        const float v = CalcCurveFramePos(curve, p) * 255.0f;
        DrawCross(context, 0xFFFF0000, left + sx * p, top + sy * (255.0f - v), 2);
    }

    for (int32_t i = 0; i < c.mCount; ++i)
        DrawPointBox(context, 0xFF000000, left + std::trunc(sx * float(c.mPoint[i].x)) - 3,
                     top + std::trunc(sy * float(255 - c.mPoint[i].y)) - 3, selected == i + 1);

    context->RestoreGState();
    FinishDrawing(context);
}

void Timing::DrawCurveThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count,
                            const BYTEPOINT* points, int32_t linear) {
    if (!context || !points || count < 2 || count > kCurveMaxPoints) return;
    uint8_t table[256];
    BuildCurveTable(points, count, linear != 0, table);
    const float s = float(width - 2) / 255.0f;
    PathPoint path[255];
    for (int32_t i = 0; i < 255; ++i) path[i] = {s * float(i) + 1, s * float(255 - table[i]) + 1};
    context->SaveGState();
    SetAntialias(context, true);
    StrokePolyline(context, 0xFF404040, path, 255, false);
    SetAntialias(context, false);
    CGContextSetLineColor(context, 0xFFA397A5);
    context->StrokeRect({0, 0, double(width) - 1, double(height) - 1});
    context->RestoreGState();
    FinishDrawing(context);
}

void Timing::ResetCurves() {
    for (int32_t curve = 0; curve < kCurveCount; ++curve) SetCurvePoint(curve, 0, nullptr, 0, 0);
    SetTrackPoint(0, nullptr, 0);
}
