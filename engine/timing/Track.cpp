// The track curve of the morph view: the spline sampling it shares with the camera tracks, its table,
// the track editor's drawing and hit tests, and the track thumbnails.
#include "engine/draw/Graph.h"
#include "engine/timing/Timing.h"
#include "engine/timing/CurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

float CalcSplinePath(const float* keys, int32_t n, int32_t m, int32_t tension, float* table, uint8_t* segment,
                     float* keyLength) {
    if (n < 2 || m < 2 || m > 8) return 0;
    const float s = 0.1f * float(tension);
    const int32_t steps = (n - 1) * 100;
    std::vector<float> sample(size_t(steps + 1) * size_t(m));
    std::vector<float> length(size_t(steps) + 1);
    std::copy(keys, keys + m, sample.begin());
    length[0] = 0;
    keyLength[0] = 0;
    float L = 0;
    int32_t k = 1;
    for (int32_t j = 0; j + 1 < n; ++j) {
        const float* A = keys + m * std::max(j - 1, 0);
        const float* B = keys + m * j;
        const float* C = keys + m * std::min(j + 1, n - 1);
        const float* D = keys + m * std::min(j + 2, n - 1);
        for (int32_t u = 1; u <= 100; ++u, ++k) {
            const float t = float(u) * 0.01f, t2 = t * t, t3 = t2 * t;
            // The cardinal weights; B's, (2 - s)t^3 + (s - 3)t^2 + 1, is 1 minus the other three, so the
            // sample wA A + wB B + wC C + wD D is taken about B: keys on one spot then give samples
            // exactly there, and a path of no length has length 0.
            const float wA = -s * (t3 - 2 * t2 + t);
            const float wC = (s - 2) * t3 + (3 - 2 * s) * t2 + s * t;
            const float wD = s * (t3 - t2);
            float* out = &sample[size_t(k) * m];
            for (int32_t v = 0; v < m; ++v)
                out[v] = B[v] + wA * (A[v] - B[v]) + wC * (C[v] - B[v]) + wD * (D[v] - B[v]);
            const float dx = out[0] - out[-m], dy = out[1] - out[1 - m];
            L += std::sqrt(dx * dx + dy * dy);
            length[k] = L;
        }
        keyLength[j + 1] = L;
    }

    // 256 entries at equal path length: entry i at L / 255 x i.
    std::copy(keys, keys + m, table);
    segment[0] = 0;
    int32_t i = 1;
    for (k = 0; k < steps && i < 255;) {
        const float target = (L / 255.0f) * float(i);
        if (length[k] <= target && target < length[k + 1]) {
            const float f = (target - length[k]) / (length[k + 1] - length[k]);
            const float* a = &sample[size_t(k) * m];
            for (int32_t v = 0; v < m; ++v) table[i * m + v] = a[v] + (a[v + m] - a[v]) * f;
            segment[i] = uint8_t(k / 100);
            ++i;
        } else {
            ++k;
        }
    }
    // Entry 255, and any the path had no length for, are the last key.
    for (; i < 256; ++i) {
        std::copy(keys + m * (n - 1), keys + m * n, table + i * m);
        segment[i] = uint8_t(n - 2);
    }
    return L;
}

namespace {

bool AllFinite(const FPOINT* p, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    return true;
}

// The path of n >= 2 track points: the straight line when the first two are (0, 0) and (255, 0)
// (a track ends at the target, so points after it play no part; the segments keep what they held),
// else their spline.
void BuildTrackTable(const FPOINT* p, int32_t n, int32_t tension, FPOINT table[256], uint8_t segment[256]) {
    if (p[0].x == 0 && p[0].y == 0 && p[1].x == 255 && p[1].y == 0) {
        for (int32_t i = 0; i < 256; ++i) table[i] = {float(i) / 255.0f, 0};
        return;
    }
    std::vector<float> keys(size_t(n) * 2);
    for (int32_t i = 0; i < n; ++i) {
        keys[2 * i] = p[i].x / 255.0f;
        keys[2 * i + 1] = p[i].y / 255.0f;
    }
    float flat[256 * 2];
    std::vector<float> keyLength(static_cast<size_t>(n));
    CalcSplinePath(keys.data(), n, 2, tension, flat, segment, keyLength.data());
    for (int32_t i = 0; i < 256; ++i) table[i] = {flat[2 * i], flat[2 * i + 1]};
}

float Distance(float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

bool Timing::SetTrackPoint(int32_t count, const FPOINT* points, int32_t tension) {
    if (count < 0 || count > kCurveMaxPoints) return false;
    if (count >= 2 && (!points || !AllFinite(points, count))) return false;
    mTrack.mTension = tension;
    if (count < 2) {
        mTrack.mPoint[0] = {0, 0};
        mTrack.mPoint[1] = {255, 0};
        mTrack.mCount = 2;
    } else {
        std::copy(points, points + count, mTrack.mPoint);
        mTrack.mCount = count;
    }
    BuildTrackTable(mTrack.mPoint, mTrack.mCount, tension, mTrack.mTable, mTrack.mSegment);
    return true;
}

void Timing::DrawTrack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
                       float originY, float xRange, float yRange, int32_t selected, int32_t stripFrames) const {
    if (!context) return;
    const float sx = float(width) / xRange, sy = float(height) / yRange;
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    const double left = x, top = y;
    auto map = [&](float u, float v) { return PathPoint{left + sx * (u - originX), top + sy * (v - originY)}; };
    context->SaveGState();

    PathPoint path[256];
    for (int32_t i = 0; i < 256; ++i) path[i] = map(mTrack.mTable[i].x * 255.0f, mTrack.mTable[i].y * 255.0f);
    StrokeTablePath(context, path);

    const int32_t frames = stripFrames;
    for (int32_t f = 0; f < frames; ++f) {
        const float p = FrameMarkPosition(f, frames);
        const int32_t a = int32_t(p);
        FPOINT e = mTrack.mTable[a];
        if (a < 255) {
            e.x += (mTrack.mTable[a + 1].x - e.x) * (p - float(a));
            e.y += (mTrack.mTable[a + 1].y - e.y) * (p - float(a));
        }
        const PathPoint at = map(e.x * 255.0f, e.y * 255.0f);
        DrawCross(context, 0xFFFF0000, at.x, at.y, 2);
    }

    for (int32_t i = 0; i < mTrack.mCount; ++i)
        DrawPointBox(context, 0xFF000000, left + std::trunc(sx * (mTrack.mPoint[i].x - originX)) - 3,
                     top + std::trunc(sy * (mTrack.mPoint[i].y - originY)) - 3, selected == i + 1);

    context->RestoreGState();
    FinishDrawing(context);
}

void Timing::DrawTrackThumb(gfx::Context* context, int32_t width, int32_t height, int32_t count, const FPOINT* points,
                            int32_t tension) {
    if (!context || !points || count < 2 || count > kCurveMaxPoints || !AllFinite(points, count)) return;
    // The points' box in whole numbers, widened by 40 and centred.
    double minX = 10000, minY = 10000, maxX = 0, maxY = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double px = std::trunc(points[i].x), py = std::trunc(points[i].y);
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    }
    const float size = float(std::max(maxX - minX, maxY - minY) + 40);
    const float cornerX = (float(maxX + minX) - size) / 2, cornerY = (float(maxY + minY) - size) / 2;
    const float scale = float(width - 2) / size;

    FPOINT table[256];
    uint8_t segment[256];
    BuildTrackTable(points, count, tension, table, segment);
    PathPoint path[255];
    for (int32_t i = 0; i < 255; ++i)
        path[i] = {(table[i].x * 255.0f - cornerX) * scale, (table[i].y * 255.0f - cornerY) * scale};

    context->SaveGState();
    SetAntialias(context, true);
    // A flat track lies across the middle of the box, (width - 2) / 2, and on its axis when at 0. For an
    // even width that is a pixel edge, where a one-pixel line is spread over two rows at half strength
    // and the dark track over the half-strength axis comes out as grey as the cell behind it; so the
    // lines are drawn with the middle on a pixel centre.
    const double middle = double(width - 2) / 2, snap = std::floor(middle) + 0.5 - middle;
    context->TranslateCTM(snap, snap);
    const double axisY = (0 - cornerY) * scale, axisX = (0 - cornerX) * scale;
    StrokeLine(context, 0xFFA397A5, 0, axisY, width, axisY);
    StrokeLine(context, 0xFFA397A5, axisX, 0, axisX, height);
    StrokePolyline(context, 0xFF404040, path, 255, false);
    context->TranslateCTM(-snap, -snap);
    SetAntialias(context, false);
    CGContextSetLineColor(context, 0xFFA397A5);
    context->StrokeRect({0, 0, double(width) - 1, double(height) - 1});
    context->RestoreGState();
    FinishDrawing(context);
}

bool Timing::TrackLineCheck(float x, float y, float tolerance) const {
    const FPOINT* t = mTrack.mTable;
    for (int32_t i = 0; i < 255; ++i)
        if (CheckDotCloseToLine(t[i].x * 255.0f, t[i].y * 255.0f, t[i + 1].x * 255.0f, t[i + 1].y * 255.0f, x, y,
                                tolerance))
            return true;
    return false;
}

int32_t Timing::TrackPointCatch(float x, float y) const {
    if (mTrack.mCount <= 2) return 0;
    const float px = x / 255.0f, py = y / 255.0f;
    const FPOINT* t = mTrack.mTable;
    float best = 100000;
    int32_t winner = 0;
    for (int32_t i = 0; i < 255; ++i) {
        const float sum = Distance(px, py, t[i].x, t[i].y) + Distance(px, py, t[i + 1].x, t[i + 1].y);
        if (sum < best) {
            best = sum;
            winner = i;
        }
    }
    return mTrack.mSegment[winner];
}
