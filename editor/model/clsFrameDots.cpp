// The key frame's dot list: adding dots (where clicked, at a fraction of the frame, like a partner
// relative to a line or to two dots), setting, moving and the dummy-dot questions.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresCamera.h"

#include <cmath>
#include <stdexcept>

namespace {

// A position computed in double precision, as a Single; what is not a finite Single becomes 0.
float Position(double value) {
    const float v = float(value);
    return std::isfinite(v) ? v : 0.0f;
}

// How many times larger a side of the picture the triangle was measured in is than the same side
// here; 1 while either size is unknown.
double SideRatio(int32_t measured, int32_t own) { return measured > 0 && own > 0 ? double(measured) / own : 1.0; }

}  // namespace

void clsFrame::AppendDot(float x, float y, uint8_t status) {
    Local::KEYPOINT dot;
    dot.x = x;
    dot.y = y;
    dot.Status = status;
    if (PT.size() < size_t(TotalPT) + 1) PT.resize(size_t(TotalPT) + 1);
    PT[size_t(TotalPT)] = dot;
    ++TotalPT;
}

bool clsFrame::DotAdd(float x, float y, Local::KEYPOINT_STATUS status) {
    if (!RoomForDots(1)) return false;
    AppendDot(x, y, status);
    return true;
}

bool clsFrame::DotAddPercent(float fx, float fy, Local::KEYPOINT_STATUS status) {
    if (!RoomForDots(1)) return false;
    AppendDot(Position(double(FrameWidth()) * double(fx)), Position(double(FrameHeight()) * double(fy)), status);
    return true;
}

bool clsFrame::DotAddLineSimilar(int32_t line, float rx, float ry, Local::KEYPOINT_STATUS status) {
    if (line < 0 || line >= TotalCL) throw std::out_of_range("no such connect line");
    const Local::CONNECTLINE l = CL[size_t(line)];
    if (l.Dot0 < 0 || l.Dot0 >= TotalPT || l.Dot1 < 0 || l.Dot1 >= TotalPT) throw std::out_of_range("a line end is no dot");
    if (!RoomForDots(1)) return false;
    const Local::KEYPOINT d0 = PT[size_t(l.Dot0)];
    const Local::KEYPOINT d1 = PT[size_t(l.Dot1)];
    const float x = d0.x + (d0.x - d1.x) * rx;
    const float y = d0.y + (d0.y - d1.y) * ry;
    AppendDot(std::isfinite(x) ? x : d0.x, std::isfinite(y) ? y : d0.y, status);
    return true;
}

bool clsFrame::DotAddDotsSimilar(int32_t a, int32_t b, float scale, float angle, int32_t measuredWidth,
                                 int32_t measuredHeight, Local::KEYPOINT_STATUS status) {
    if (a < 0 || a >= TotalPT || b < 0 || b >= TotalPT) throw std::out_of_range("no such dot");
    if (!RoomForDots(1)) return false;
    // A similar triangle keeps angles, which pictures of different shapes do not share: laid on A
    // and B as they are, a partner measured on a wide picture lands far off a tall one. So it is
    // laid on A and B as they would lie on a picture of the measured size, and the place found is
    // brought back to this one's; two pictures of one size give the plain similar triangle.
    const double kx = SideRatio(measuredWidth, FrameWidth());
    const double ky = SideRatio(measuredHeight, FrameHeight());
    const float ax = float(double(PT[size_t(a)].x) * kx), ay = float(double(PT[size_t(a)].y) * ky);
    const float bx = float(double(PT[size_t(b)].x) * kx), by = float(double(PT[size_t(b)].y) * ky);
    const float dx = bx - ax;
    const float dy = by - ay;
    const double d = std::sqrt(double(dx * dx + dy * dy));
    // Without a usable scale there is no distance to keep: the partner goes onto A's partner.
    const float r = std::isfinite(scale) && scale != 0 ? Position(d / double(scale)) : 0.0f;
    const float phi = Declares::libCameraCalcRotate(dx, dy);
    const float w = float(double(phi + angle) / 180.0 * 3.1415927);
    const double direction = std::isfinite(w) ? double(w) : 0.0;
    const double x = (double(ax) + double(r) * std::cos(direction)) / kx;
    const double y = (double(ay) + double(r) * std::sin(direction)) / ky;
    // A place that misses the picture's edge by rounding alone still lies on it.
    constexpr double kRounding = 1e-3;
    if (!std::isfinite(x) || !std::isfinite(y) || x < -kRounding || y < -kRounding || x > FrameWidth() + kRounding ||
        y > FrameHeight() + kRounding)
        return false;
    AppendDot(Position(x), Position(y), status);
    return true;
}

void clsFrame::DotSet(int32_t i, float x, float y, Local::KEYPOINT_STATUS status) {
    if (i < 0 || i >= TotalPT) return;
    Local::KEYPOINT& dot = PT[size_t(i)];
    dot.x = x;
    dot.y = y;
    dot.Status = status;
    dot.Selected = 0;
}

void clsFrame::DotSetStatus(int32_t i, Local::KEYPOINT_STATUS status) {
    if (i >= 0 && i < TotalPT) PT[size_t(i)].Status = status;
}

void clsFrame::DotMove(int32_t i, float dx, float dy) {
    if (mSelPTTotal != 1 || mSelPT.empty()) return;
    if (i < 0 || i >= TotalPT) throw std::out_of_range("no such dot");
    PT[size_t(i)].x = mSelPT[0].x + dx;
    PT[size_t(i)].y = mSelPT[0].y + dy;
}

int32_t clsFrame::HaveDumyDot() const {
    for (int32_t i = 0; i < TotalPT; ++i) {
        if (PT[size_t(i)].Status == Local::Dummy) return i + 1;
    }
    return 0;
}

bool clsFrame::IsDumyDot(int32_t i) const { return i < 0 || i >= TotalPT || PT[size_t(i)].Status == Local::Dummy; }
