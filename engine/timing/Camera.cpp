// The camera tracks of the morph view: their tables and key positions, the camera at a frame, the
// frame box a camera shows, and the camera editor's track drawing and hit tests.
#include "engine/timing/Camera.h"

#include "engine/timing/Timing.h"
#include "engine/timing/CurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Each camera kind has its keys, a table of 256 entries sampled between them, the segment each
// entry belongs to and each key's place from 0 to 1. SetCameraTrack writes all of these together,
// and the frame lookup, the drawing and the hit tests only read them. Lookups by position share
// InterpolateEntry; CalcCameraPos can first bend the position through a timing curve. The values
// travel as flat float arrays, so one loop or one spline call handles them all.
constexpr int32_t kValues = 5;  // offset x, offset y, scale x, scale y, rotation

bool ValidKind(int32_t kind) { return kind >= 0 && kind < kCameraKinds; }

void ToValues(const CAMERAPOINT& p, float v[kValues]) {
    v[0] = p.offsetX;
    v[1] = p.offsetY;
    v[2] = p.scaleX;
    v[3] = p.scaleY;
    v[4] = p.rotation;
}

// The order must mirror ToValues. Fields outside the five values, such as the aspect, keep what
// they held.
void FromValues(const float v[kValues], CAMERAPOINT& p) {
    p.offsetX = v[0];
    p.offsetY = v[1];
    p.scaleX = v[2];
    p.scaleY = v[3];
    p.rotation = v[4];
}

bool AllFinite(const CAMERAPOINT* keys, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        float v[kValues];
        ToValues(keys[i], v);
        for (float value : v)
            if (!std::isfinite(value)) return false;
    }
    return true;
}

float Distance(float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

// The table at p from 0 to 255: entry trunc(p), interpolated toward the next entry.
void InterpolateEntry(const CAMERAPOINT* table, float p, float out[kValues]) {
    // p must already lie in 0 to 255, as i indexes the table unchecked. For p = 10.25 the result
    // is three quarters of entry 10 and one quarter of entry 11; at 255 there is no next entry and
    // the last one is taken as it is.
    const int32_t i = int32_t(p);
    float a[kValues], b[kValues];
    ToValues(table[i], a);
    ToValues(table[std::min(i + 1, 255)], b);
    for (int32_t v = 0; v < kValues; ++v) out[v] = i < 255 ? a[v] + (b[v] - a[v]) * (p - float(i)) : a[v];
}

// NaN fails the comparison and becomes 0, so the table index made from the result stays defined.
float ClampUnit(float position) { return position >= 0 ? std::min(position, 1.0f) : 0.0f; }

}  // namespace

void ScaleRotateTranslatePoints(FPOINT* points, int32_t count, float scaleX, float scaleY, float angle, float moveX,
                                float moveY) {
    const float c = float(std::cos(double(angle))), s = float(std::sin(double(angle)));
    for (int32_t i = 0; i < count; ++i) {
        // Both old coordinates are held first, since the y line still needs the x that the line
        // before it overwrites.
        const float px = points[i].x, py = points[i].y;
        points[i].x = moveX + (px * scaleX * c - py * scaleY * s);
        points[i].y = moveY + (px * scaleX * s + py * scaleY * c);
    }
}

void CameraFrameBox(float width, float height, float offsetX, float offsetY, float scaleX, float scaleY,
                    float rotation, FPOINT corners[4]) {
    const float hw = width / 2, hh = height / 2;
    corners[0] = {-hw, -hh};
    corners[1] = {width - hw, -hh};
    corners[2] = {width - hw, height - hh};
    corners[3] = {-hw, height - hh};
    const float angle = float(double(rotation) * std::numbers::pi / 180.0);
    // The corners are relative to the centre here, so scale and turn act about it, and the half
    // size is added back afterwards. For a 200 x 100 frame at scale 0.5, offset (0.1, 0) and no
    // rotation, the first corner goes from (-100, -50) to (-30, -25) and ends at (70, 25).
    ScaleRotateTranslatePoints(corners, 4, scaleX, scaleY, angle, offsetX * width, offsetY * height);
    for (int32_t i = 0; i < 4; ++i) {
        corners[i].x += hw;
        corners[i].y += hh;
    }
}

// All checks come before the first write, so a false return leaves the track untouched. A count of
// 0 or 1 is no error: it sets a still camera and does not read the keys, which may then be null.
bool Timing::SetCameraTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension) {
    if (!ValidKind(kind) || count < 0 || count > kCurveMaxPoints) return false;
    if (count >= 2 && (!keys || !AllFinite(keys, count))) return false;
    CAMERADATA& c = mCamera[kind];
    uint8_t* segment = mCameraSegment[kind];
    float* keyPos = mCameraKeyPos[kind];
    c.mTension = tension;
    if (count < 2) {
        for (int32_t i = 0; i < 2; ++i) {
            const float still[kValues] = {0, 0, 1, 1, 0};
            FromValues(still, c.mPoint[i]);  // the aspect stays as it was
        }
        c.mCount = 2;
    } else {
        std::copy(keys, keys + count, c.mPoint);
        c.mCount = count;
    }
    const int32_t n = c.mCount;
    // Two keys need no spline, and the tension has no effect on them: the table runs straight in
    // even steps. Entry 51 lies a fifth of the way, so an offset from 0 to 1 gives 0.2 there.
    if (n == 2) {
        float a[kValues], b[kValues], e[kValues];
        ToValues(c.mPoint[0], a);
        ToValues(c.mPoint[1], b);
        for (int32_t i = 0; i < 256; ++i) {
            for (int32_t v = 0; v < kValues; ++v) e[v] = a[v] + (b[v] - a[v]) * float(i) / 255.0f;
            FromValues(e, c.mTable[i]);
            segment[i] = 0;
        }
        keyPos[0] = 0;
        keyPos[1] = 1;
        return true;
    }
    std::vector<float> values(size_t(n) * kValues);
    for (int32_t i = 0; i < n; ++i) ToValues(c.mPoint[i], &values[size_t(i) * kValues]);
    float table[256 * kValues];
    std::vector<float> keyLength(static_cast<size_t>(n));
    const float L = CalcSplinePath(values.data(), n, kValues, tension, table, segment, keyLength.data());
    for (int32_t i = 0; i < 256; ++i) FromValues(&table[i * kValues], c.mTable[i]);
    // A path without length is divided by 1 instead of 0. Otherwise key lengths of 0, 30 and 120
    // on a path of 120 give the positions 0, 0.25 and 1.
    const float whole = L > 0 ? L : 1.0f;
    for (int32_t i = 0; i < n; ++i) keyPos[i] = keyLength[size_t(i)] / whole;
    // Set outright, so that neither rounding nor a path without length leaves the last key short
    // of the end.
    keyPos[n - 1] = 1;
    return true;
}

bool Timing::CalcCameraPos(int32_t kind, float position, float& offsetX, float& offsetY, float& scaleX, float& scaleY,
                           float& rotation, bool raw) const {
    if (!ValidKind(kind)) return false;
    // Kind 0 is timed by curve 3, kind 14 by curve 17. The curve takes 0 to 255 but returns 0 to
    // 1, hence the second scaling below; a raw position skips the curve and is clamped there.
    if (!raw) position = CalcCurveFramePos(3 + kind, ClampUnit(position) * 255.0f);
    float e[kValues];
    InterpolateEntry(mCamera[kind].mTable, ClampUnit(position) * 255.0f, e);
    offsetX = e[0];
    offsetY = e[1];
    scaleX = e[2];
    scaleY = e[3];
    rotation = e[4];
    return true;
}

void Timing::DrawCameraTrack(int32_t kind, gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height,
                             float originX, float originY, float xRange, float yRange, int32_t selected,
                             int32_t stripFrames) const {
    if (!ValidKind(kind) || !context) return;
    // A range of 0 makes the factor infinite or NaN, and the next line then gives up before
    // anything is drawn.
    const float sx = float(width) / xRange, sy = float(height) / yRange;
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    const CAMERADATA& c = mCamera[kind];
    const double left = x, top = y;
    // Offsets in edit-view units (the frame from 0 to 1, its centre at 0.5) to the context.
    auto map = [&](float ox, float oy) {
        // With origin 0, range 1 and a width of 200, an offset of 0 lands 100 to the right of x,
        // in the middle of the view.
        return PathPoint{left + sx * (ox + 0.5f - originX), top + sy * (oy + 0.5f - originY)};
    };
    context->SaveGState();

    PathPoint path[256];
    for (int32_t i = 0; i < 256; ++i) path[i] = map(c.mTable[i].offsetX, c.mTable[i].offsetY);
    StrokeTablePath(context, path);

    // A cross at every frame of the strip: red for the current frame (-selected), grey for the others.
    const int32_t frames = stripFrames;
    std::vector<Cross> crosses;
    // A negative frame count would turn into a huge size_t, so it is held at 0.
    crosses.reserve(size_t(std::max(frames, 0)));
    for (int32_t f = 0; f < frames; ++f) {
        float e[kValues];
        InterpolateEntry(c.mTable, FrameMarkPosition(f, frames), e);
        const PathPoint at = map(e[0], e[1]);
        // selected has two meanings: -3 marks frame 3 and 0 marks frame 0, while a positive value
        // names a key and leaves all crosses grey. The middles are truncated because DrawCrosses
        // can stamp only whole positions.
        crosses.push_back({std::trunc(at.x), std::trunc(at.y), selected == -f ? 0xFFFF0000u : 0xFF808080u});
    }
    DrawCrosses(context, crosses, 3);

    if (selected > 0)
        for (int32_t i = 0; i < c.mCount; ++i) {
            const PathPoint at = map(c.mPoint[i].offsetX, c.mPoint[i].offsetY);
            DrawPointBox(context, 0xFF808080, at.x - 3, at.y - 3, selected == i + 1);
        }

    context->RestoreGState();
    FinishDrawing(context);
}

int32_t Timing::CameraTrackLineCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY,
                                     float xRange, float yRange, float x, float y, float tolerance) const {
    if (!ValidKind(kind)) return 0;
    const float sx = float(width) / xRange, sy = float(height) / yRange;
    if (!std::isfinite(sx) || !std::isfinite(sy)) return 0;
    const CAMERADATA& c = mCamera[kind];
    auto mapX = [&](float ox) { return sx * (ox + 0.5f - originX); };
    auto mapY = [&](float oy) { return sy * (oy + 0.5f - originY); };
    // Keys are tested before the line, as one near the path would otherwise be reported as a line
    // hit. The answer is the key number counted from 1, -1 for the line or 0 for a miss; the
    // tolerance is in view pixels.
    for (int32_t k = 0; k < c.mCount; ++k) {
        const CAMERAPOINT& key = c.mPoint[k];
        if (std::fabs(x - mapX(key.offsetX)) < tolerance && std::fabs(y - mapY(key.offsetY)) < tolerance) return k + 1;
    }
    for (int32_t i = 0; i < 255; ++i) {
        const CAMERAPOINT &a = c.mTable[i], &b = c.mTable[i + 1];
        if (CheckDotCloseToLine(mapX(a.offsetX), mapY(a.offsetY), mapX(b.offsetX), mapY(b.offsetY), x, y, tolerance))
            return -1;
    }
    return 0;
}

int32_t Timing::CameraTrackPointCatch(int32_t kind, float x, float y) const {
    if (!ValidKind(kind) || mCamera[kind].mCount <= 2) return 0;
    // The point comes in edit-view units; the table holds offsets from the frame's centre.
    const float px = x - 0.5f, py = y - 0.5f;
    const CAMERAPOINT* t = mCamera[kind].mTable;
    float best = 100000;
    int32_t winner = 0;
    for (int32_t i = 0; i < 255; ++i) {
        // The sum of the distances to both ends is smallest for the table step the point lies on
        // or beside; on a tie the earlier step stays.
        const float sum =
            Distance(px, py, t[i].offsetX, t[i].offsetY) + Distance(px, py, t[i + 1].offsetX, t[i + 1].offsetY);
        if (sum < best) {
            best = sum;
            winner = i;
        }
    }
    // The answer is the key segment the nearest step belongs to, not the table entry.
    return mCameraSegment[kind][winner];
}

// The index counts from 0, unlike the key number CameraTrackLineCheck returns.
float Timing::CameraTrackPercentCatch(int32_t kind, int32_t index) const {
    if (!ValidKind(kind) || index < 0 || index >= mCamera[kind].mCount) return 0;
    return mCameraKeyPos[kind][index];
}

bool Timing::CameraTrackPercentLocate(int32_t kind, float position, float& x, float& y) const {
    if (!ValidKind(kind)) return false;
    float e[kValues];
    // The position goes to the table without the timing curve, as in a raw CalcCameraPos. Adding
    // 0.5 below undoes the shift CameraTrackPointCatch makes.
    InterpolateEntry(mCamera[kind].mTable, ClampUnit(position) * 255.0f, e);
    x = e[0] + 0.5f;
    y = e[1] + 0.5f;
    return true;
}

void Timing::ResetCameras() {
    for (int32_t kind = 0; kind < kCameraKinds; ++kind) SetCameraTrack(kind, 0, nullptr, 0);
}
