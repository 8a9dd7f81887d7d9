// The camera window's geometry and numbers, in double precision from the Singles of the keys.
#include "editor/effects/CameraEditRules.h"

#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/ui/CustomMouseCursor.h"
#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CameraEdit {

namespace {

// A double as a pixel: truncated toward zero, held to the Int32 range (NaN gives 0).
int32_t Pixel(double v) {
    // NaN is the one value unequal to itself. It has to be caught first, because the clamp would
    // let it through to a cast with no defined result.
    if (!(v == v)) return 0;
    return int32_t(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// v as a Single when that is finite, else the value kept (the keys are packed: no references).
float Finite(double v, float kept) {
    const float f = float(v);
    return std::isfinite(f) ? f : kept;
}

bool Within(float a, float low, float high) { return a >= low && a <= high; }

}  // namespace

void ViewSize(int32_t mw, int32_t mh, int32_t canvasWidth, int32_t canvasHeight, int32_t& vw, int32_t& vh) {
    // Doubling before the fit and halving after it leaves room around the frame. A movie of 1920 x
    // 1080 on a canvas of 960 x 540 is fitted as 3840 x 2160, comes out at 960 x 540 and gives a
    // frame of 480 x 270.
    int32_t w = 2 * mw, h = 2 * mh;
    Common::CalcBestWH(w, h, canvasWidth, canvasHeight);
    vw = w / 2;
    vh = h / 2;
}

FrameRect CentredFrame(int32_t vw, int32_t vh, float scale, int32_t innerWidth, int32_t innerHeight) {
    FrameRect r;
    r.w = Pixel(double(vw) * double(scale));
    r.h = Pixel(double(vh) * double(scale));
    // Negative when the frame is wider than the canvas: 800 in 600 gives -100, so both sides are
    // cut alike.
    r.x = Pixel((innerWidth - r.w) / 2.0);
    r.y = Pixel((innerHeight - r.h) / 2.0);
    return r;
}

void ZoomStep(int32_t direction, int32_t vw, int32_t vh, int32_t innerWidth, int32_t innerHeight, float& scale,
              FrameRect& frame) {
    // The old size is worked out before `scale` changes, since fx and fy are the centre's place as
    // a share of that size.
    const int32_t w0 = Pixel(double(vw) * double(scale)), h0 = Pixel(double(vh) * double(scale));
    // A frame shown no pixels wide has no place under the centre: it is zoomed about its middle.
    const float fx = w0 > 0 ? float((innerWidth / 2.0 - frame.x) / w0) : 0.5f;
    const float fy = h0 > 0 ? float((innerHeight / 2.0 - frame.y) / h0) : 0.5f;
    float s = scale + (direction == 0 ? 0.2f : -0.2f);
    if (s < 0.2f) s = 0.2f;
    if (s > 2.0f) s = 2.0f;
    scale = s;
    const int32_t w1 = Pixel(double(vw) * double(s)), h1 = Pixel(double(vh) * double(s));
    // Example: inner width 600, vw 400, scale 1 and frame.x 200 give fx = (300 - 200) / 400 =
    // 0.25. At 1.2 the width is 480 and x = 300 - 0.25 * 480 = 180, so a quarter of the frame
    // still lies left of the centre.
    frame.x = Pixel(innerWidth / 2.0 - double(fx) * w1);
    frame.y = Pixel(innerHeight / 2.0 - double(fy) * h1);
    frame.w = w1;
    frame.h = h1;
}

float PureRotateAngle(float angle) {
    const double a = angle;
    // Full turns are counted on the whole part, then taken off the angle with its fraction: 725.5
    // has two turns and leaves 5.5. A negative rest gets one turn more, so -90 becomes 270. NaN
    // passes through, which is why RotateKey tests the result.
    const double n = std::trunc(a);
    const double q = std::trunc(n / 360.0);
    const double r = a - 360.0 * q;
    return float(r < 0 ? r + 360.0 : r);
}

int32_t ScaleHandleCursor(int32_t handle, float rotate) {
    float t = rotate;
    if (t < 0) t += 360;
    t = PureRotateAngle(t);
    const bool second = handle == 2;
    using namespace Resource;
    // Each range is paired with the one half a turn on, as the cursor looks the same there. Both
    // ends count, so an angle on a shared edge such as 70 goes to the earlier line. What is left,
    // around 0 and 180, falls to the last return. Handles 1 and 3 share a cursor; at 90 degrees
    // they get CURSOR_NESW and handle 2 gets CURSOR_NWSE.
    if (Within(t, 25, 70) || Within(t, 205, 250)) return second ? CURSOR_WE : CURSOR_NS;
    if (Within(t, 70, 115) || Within(t, 250, 295)) return second ? CURSOR_NWSE : CURSOR_NESW;
    if (Within(t, 115, 160) || Within(t, 295, 340)) return second ? CURSOR_NS : CURSOR_WE;
    return second ? CURSOR_NESW : CURSOR_NWSE;
}

void MoveKey(Local::CAMERAPOINT& key, int32_t dx, int32_t dy, const FrameRect& frame) {
    // Offsets are shares of the frame's size, so they hold at any zoom: 40 pixels on a frame 400
    // wide add 0.1.
    if (frame.w != 0) key.OffsetX = Finite(double(key.OffsetX) + double(dx) / frame.w, key.OffsetX);
    if (frame.h != 0) key.OffsetY = Finite(double(key.OffsetY) + double(dy) / frame.h, key.OffsetY);
}

void ScaleKey(Local::CAMERAPOINT& key, int32_t x, int32_t y, const PressValues& press, bool lock,
              const FrameRect& frame) {
    const bool hasX = double(press.DownX) != double(press.OrigiX);
    const bool hasY = double(press.DownY) != double(press.OrigiY);
    // The ratio compares the pointer's distance from the anchor with that of the press. With the
    // anchor at 100 and the press at 300, a pointer at 400 gives 1.5 and one at 0 gives -0.5,
    // which mirrors the box.
    float rx = hasX ? float((x - double(press.OrigiX)) / (press.DownX - double(press.OrigiX))) : 1.0f;
    float ry = hasY ? float((y - double(press.OrigiY)) / (press.DownY - double(press.OrigiY))) : 1.0f;
    if (lock && hasX && hasY) {
        if (std::fabs(rx) > std::fabs(ry))
            rx = rx < 0 ? -std::fabs(ry) : std::fabs(ry);
        else
            ry = ry < 0 ? -std::fabs(rx) : std::fabs(rx);
    }
    const double cx = frame.x + frame.w / 2.0, cy = frame.y + frame.h / 2.0;
    const double ax = press.OrigiX - cx, ay = press.OrigiY - cy;
    if (hasX && frame.w != 0) {
        const float sx = rx * press.DownSx;
        // Moves the box centre so that the anchor stays. Frame 0 to 400, anchor 100, DownTx 0 and
        // rx 1.5: ax = -100, so ox = (-100 + 150) / 400 = 0.125, a centre at 250 for a box from
        // 100 to 400. Working from the press values keeps rounding from piling up during the drag.
        const double ox = (ax - (ax - press.DownTx) * rx) / frame.w;
        // Scale and offset are written together or not at all; one without the other would shift
        // the anchor.
        if (std::isfinite(sx) && std::isfinite(float(ox))) {
            key.ScaleX = sx;
            key.OffsetX = float(ox);
        }
    }
    if (hasY && frame.h != 0) {
        const float sy = ry * press.DownSy;
        const double oy = (ay - (ay - press.DownTy) * ry) / frame.h;
        if (std::isfinite(sy) && std::isfinite(float(oy))) {
            key.ScaleY = sy;
            key.OffsetY = float(oy);
        }
    }
}

void RotateKey(Local::CAMERAPOINT& key, int32_t x, int32_t y, float cx0, float cy0) {
    const double dx = double(x) - cx0, dy = double(y) - cy0;
    // Canvas y grows downward, so a pointer right of the corner gives 0 and one straight below
    // gives 90. Straight above is -90, folded to 270. On the corner itself atan2 gives 0.
    const float angle = float(std::atan2(dy, dx) / 3.1415927 * 180.0);
    const float folded = PureRotateAngle(angle);
    if (std::isfinite(folded)) key.Rotate = folded;
}

void NudgeKey(Local::CAMERAPOINT& key, int32_t dx, int32_t dy, const FrameRect& frame) {
    // Adds the step in pixels and goes back to a share: 0.1 on a width of 400 is 40, one step
    // right makes 41, stored as 0.1025. An axis without a step is skipped, so it picks up no
    // rounding.
    if (dx != 0 && frame.w != 0) key.OffsetX = Finite((double(key.OffsetX) * frame.w + dx) / frame.w, key.OffsetX);
    if (dy != 0 && frame.h != 0) key.OffsetY = Finite((double(key.OffsetY) * frame.h + dy) / frame.h, key.OffsetY);
}

float AspectRatio(int32_t row, int32_t movieWidth, int32_t movieHeight, bool hasFrame1, int32_t w1, int32_t h1,
                  bool hasFrame2, int32_t w2, int32_t h2) {
    // A row whose frame is missing or has no pixels falls through to the movie's ratio, and a
    // movie without height gives 1.
    if (row == 1 && hasFrame1 && w1 > 0 && h1 > 0) return float(double(w1) / h1);
    if (row == 2 && hasFrame2 && w2 > 0 && h2 > 0) return float(double(w2) / h2);
    if (movieHeight <= 0) return 1.0f;
    return float(double(movieWidth) / movieHeight);
}

void ApplyAspect(Local::CAMERAPOINT& key, float k, int32_t movieWidth, int32_t movieHeight) {
    if (movieWidth == 0) return;
    // Scales are relative to the movie's own sides, hence the division by its ratio. For a square
    // box (k = 1) on 1920 x 1080 with ScaleY 1, ScaleX becomes 1 / 1920 * 1080 = 0.5625. Only the
    // size of ScaleY counts, so a vertical mirror does not flip ScaleX.
    const double v = std::fabs(double(key.ScaleY)) * Common::Sgn(key.ScaleX) * double(k) / movieWidth * movieHeight;
    key.ScaleX = Finite(v, key.ScaleX);
}

float CoupledScale(int32_t field, float typed, int32_t sign, float k, int32_t movieWidth, int32_t movieHeight) {
    const double v = std::fabs(double(typed));
    double r;
    if (field == 2) {
        // Field 2 is the inverse of ApplyAspect: 0.5625 typed with k = 1 on 1920 x 1080 gives 1
        // for the other scale. A movie width of 0 makes d infinite or NaN, and the result ends as
        // 0 either way.
        const double d = (double(k) / movieWidth) * movieHeight;
        r = d != 0 ? sign * v / d : 0;
    } else {
        r = movieWidth != 0 ? sign * v * double(k) / movieWidth * movieHeight : 0;
    }
    const float f = float(r);
    return std::isfinite(f) ? f : 0.0f;
}

QString FieldText(float value) {
    // In the user's locale; a negative zero shows as zero.
    return Common::ShownNumber(std::fabs(double(value)) < 0.0005 ? 0.0 : double(value), 3);
}

float FieldNumber(const QString& text) {
    // A number beyond a Single's range is held to its largest value; no key value becomes infinite.
    const double v = core::Val(Common::TypedNumber(text));
    if (!(v == v)) return 0.0f;
    return float(std::clamp(v, -double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max())));
}

int32_t TensionSliderValue(const QString& text) {
    const double v = core::Val(text);
    // The slider stands one above the tension: "5" gives 6, and tensions 0 to 20 fill 1 to 21. The
    // test below is written as a negation so that NaN also lands on 1.
    const double n = std::trunc(v + 1);
    if (!(n >= 1)) return 1;
    if (n > 21) return 21;
    return int32_t(n);
}

int32_t SliderForPosition(int32_t maximum, float position) {
    // Positions spread over maximum - 1 steps: with a maximum of 101, position 0.25 gives 26,
    // which PositionOfSlider turns back into 25 / 100.
    return Pixel((double(maximum) - 1) * double(position) + 1);
}

float PositionOfSlider(int32_t value, int32_t maximum) {
    if (maximum <= 1) return 0;
    return float((double(value) - 1) / (double(maximum) - 1));
}

int32_t NearestKey(float t, const std::vector<float>& positions) {
    // The search starts at distance 1, the full length of the bar, so a key that far off or
    // farther is not picked. An empty list also returns 0, which is then no valid index.
    float best = 1.0f;
    int32_t k = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float d = std::fabs(t - positions[i]);
        if (d < best) {
            best = d;
            k = int32_t(i);
        }
    }
    return k;
}

int32_t MarkerLeft(int32_t barWidth, int32_t markerWidth, float position) {
    // The marker travels the bar less its own width, so at position 1 it ends flush: bar 210,
    // marker 10 and position 0.5 give 100.
    return Pixel(double(barWidth - markerWidth) * double(position));
}

int32_t MarkerAt(int32_t x, int32_t barWidth, int32_t markerWidth, const std::vector<float>& positions) {
    for (size_t i = 0; i < positions.size(); ++i) {
        const float e = float(double(barWidth - markerWidth) * double(positions[i]));
        // Both edges count, and where markers overlap the first in the list wins.
        if (e <= float(x) && float(x) <= e + float(markerWidth)) return int32_t(i) + 1;
    }
    return 0;
}

float BarPosition(int32_t x, int32_t barWidth, int32_t markerWidth) {
    const int32_t span = barWidth - markerWidth;
    if (span <= 0) return 0;
    // Half a marker is taken off so that a press on a marker's middle gives its position: x = 105
    // on bar 210 with marker 10 gives 100 / 200 = 0.5. The result is not held to 0 to 1; x = 0
    // gives -0.025.
    return float((x - markerWidth / 2.0) / span);
}

void InsertKeyAfter(CameraPack& camera, int32_t after, float offsetX, float offsetY) {
    const int32_t n = camera.Point;
    camera.TSR.resize(size_t(n) + 1);
    // Runs from the end down, since going up would overwrite keys not yet moved. With three keys
    // and `after` 0, index 2 goes to 3 and 1 to 2, which frees index 1. `after` counts from 0,
    // unlike DeleteKey's nowPos.
    for (int32_t i = n - 1; i >= after + 1; --i) camera.TSR[size_t(i) + 1] = camera.TSR[size_t(i)];
    Local::CAMERAPOINT& k = camera.TSR[size_t(after) + 1];
    k.OffsetX = offsetX;
    k.OffsetY = offsetY;
    k.ScaleX = 1.0f;
    k.ScaleY = 1.0f;
    k.Rotate = 0;
    camera.Point = n + 1;
}

bool DeleteKey(CameraPack& camera, int32_t nowPos) {
    // With two keys or fewer no position passes, so a camera keeps its end keys.
    if (!(nowPos > 1 && nowPos < camera.Point)) return false;
    camera.TSR.erase(camera.TSR.begin() + (nowPos - 1));
    camera.Point -= 1;
    return true;
}

}  // namespace CameraEdit
