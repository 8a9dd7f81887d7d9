// KeyFrame: its dots with their texture coordinates, its connect lines, and the line hit test.
#include "engine/keyframe/KeyFrame.h"

#include <algorithm>

namespace {

// A texture coordinate; 0 along a side the frame does not have (yet).
float Relative(float v, int32_t side) { return side > 0 ? v / float(side) : 0.0f; }

}  // namespace

bool KeyFrame::SetPoints(int32_t count, const KEYPOINT* points) {
    count = std::max(count, 0);
    if (count > kMaxKeyFrameDots) return false;
    const int32_t total = count + 4;
    auto pt = std::make_unique<KEYPOINT[]>(size_t(total));
    auto tex = std::make_unique<FPOINT[]>(size_t(total));
    // The frame corners first, the caller's dots behind them.
    const float w = float(mFrameWidth), h = float(mFrameHeight);
    pt[0] = {0, 0, 0, 0, 0, 0};
    pt[1] = {0, h, 0, 0, 0, 0};
    pt[2] = {w, h, 0, 0, 0, 0};
    pt[3] = {w, 0, 0, 0, 0, 0};
    if (points) std::copy(points, points + count, pt.get() + 4);
    for (int32_t i = 0; i < total; ++i) tex[i] = {Relative(pt[i].x, mFrameWidth), Relative(pt[i].y, mFrameHeight)};
    mTotalPT = total;
    mPT = std::move(pt);
    mTexCoord = std::move(tex);
    // Crop dots prepared for the old dots no longer belong to these.
    mCropDots.reset();
    mCropDotCount = 0;
    return true;
}

bool KeyFrame::SetLines(int32_t count, const CONNECTLINE* lines) {
    count = std::max(count, 0);
    if (count > kMaxConnectLines) return false;
    auto cl = std::make_unique<CONNECTLINE[]>(size_t(count));
    if (lines) std::copy(lines, lines + count, cl.get());
    // Lines are kept as given, even those whose ends are not dots (yet): drawing and the line test
    // pass over such a line alone, so one bad line never hides the others.
    mTotalCL = count;
    mCL = std::move(cl);
    return true;
}

int32_t KeyFrame::SelectLineCheck(float x, float y, float tolerance) const {
    for (int32_t i = 0; i < mTotalCL; ++i) {
        // Dots may have gone since the lines were set: such lines are not there to hit.
        const int32_t a = mCL[i].dot0 + 4, b = mCL[i].dot1 + 4;
        if (a < 4 || b < 4 || a >= mTotalPT || b >= mTotalPT) continue;
        const KEYPOINT &p = mPT[a], &q = mPT[b];
        if (p.status == 2 || q.status == 2) continue;
        if (CheckDotCloseToLine(p.x, p.y, q.x, q.y, x, y, tolerance)) return i;
    }
    return -1;
}
