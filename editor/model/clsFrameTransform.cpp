// Moving, scaling, rotating, skewing and mirroring the picked dots as a group. The kept transform
// of the finished gestures is always applied to the dots' pick-time positions, with the gesture
// under way composed after it, so a gesture never compounds rounding.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresCurve.h"

#include <cmath>
#include <stdexcept>

void clsFrame::DotsTransform(std::span<const int32_t> dots, Local::TRANSFORM_MODE mode, float a, float b, float c, float d) {
    if (dots.size() < size_t(mSelPTTotal)) throw std::out_of_range("fewer dots listed than picked");
    for (int32_t k = 0; k < mSelPTTotal; ++k) {
        if (dots[size_t(k)] < 0 || dots[size_t(k)] >= TotalPT) throw std::out_of_range("no such dot");
    }
    Declares::libTransformSetMatrix(std::vector<float>(mTransMatrix.begin(), mTransMatrix.end()));
    if (mode == Local::TransformSkew) {
        // A skew along y moves y in proportion to the distance along x (the engine's kind 3); a skew
        // along x moves x in proportion to the distance along y (kind 4). Each applies only the change
        // since the last finished gesture, in axes tilted by the other direction's finished skew.
        if (a == 0) {
            Declares::libTransformSet(3, b - mLastSkew.y, mLastSkew.x, c, d, mLastAngle);
            mSkew.y = b;
        } else if (b == 0) {
            Declares::libTransformSet(4, a - mLastSkew.x, mLastSkew.y, c, d, mLastAngle);
            mSkew.x = a;
        }
    } else {
        Declares::libTransformSet(mode, a, b, c, d, mLastAngle);
    }
    if (mode == Local::TransformRotate) {
        double angle = double(mLastAngle) + double(a);
        if (std::isfinite(angle)) angle -= 360.0 * std::floor(std::max(angle, 0.0) / 360.0);
        mAngle = float(angle);
    }
    if (mSelPTTotal <= 0) return;
    std::vector<Local::FLOATPOINT> moved(static_cast<size_t>(mSelPTTotal));
    Declares::libTransformGet(mSelPTTotal, mSelPT, moved);
    for (int32_t k = 0; k < mSelPTTotal; ++k) {
        Local::KEYPOINT& dot = PT[size_t(dots[size_t(k)])];
        dot.x = moved[size_t(k)].x;
        dot.y = moved[size_t(k)].y;
    }
}

void clsFrame::DotsTransformFinish() {
    std::vector<float> matrix(6);
    Declares::libTransformGetMatrix(matrix);
    std::copy(matrix.begin(), matrix.end(), mTransMatrix.begin());
    mLastAngle = mAngle;
    mLastSkew = mSkew;
}

void clsFrame::DotsTransformSet() {
    Declares::libTransformSetMatrix(std::vector<float>(mTransMatrix.begin(), mTransMatrix.end()));
}

void clsFrame::DotsMove(std::span<const int32_t> dots, float dx, float dy) {
    if (dots.size() != size_t(mSelPTTotal)) return;
    for (int32_t d : dots) {
        if (d < 0 || d >= TotalPT) throw std::out_of_range("no such dot");
    }
    for (int32_t k = 0; k < mSelPTTotal; ++k) {
        Local::KEYPOINT& dot = PT[size_t(dots[size_t(k)])];
        dot.x = mSelPT[size_t(k)].x + dx;
        dot.y = mSelPT[size_t(k)].y + dy;
        mSelPT[size_t(k)] = {dot.x, dot.y};
    }
}

void clsFrame::TransformAntiRotate(float& x1, float& y1, float& x2, float& y2) const {
    if (mAngle == 0) return;
    const float t = float(-double(mAngle) * 3.1415927 / 180.0);
    const float cs = float(std::cos(double(t)));
    const float sn = float(std::sin(double(t)));
    const float ax = x1, ay = y1, bx = x2, by = y2;
    x1 = ax * cs - ay * sn;
    y1 = ax * sn + ay * cs;
    x2 = bx * cs - by * sn;
    y2 = bx * sn + by * cs;
}
