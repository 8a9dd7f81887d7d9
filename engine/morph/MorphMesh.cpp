// The segment's mesh and its points: which dots take part, the mesh built from the key frames' dots,
// and the dots' in-between positions at a shape position, straight or along the track curve.
#include "engine/geometry/Triangle.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <algorithm>
#include <cmath>

namespace {

// The points that take part, in index order, into the view's working list; their number.
template <typename Position>
int32_t GatherMeshPoints(MorphView& view, int32_t count, Position position) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (!view.TakesPart(i)) continue;
        view.mMeshPoint[n] = position(i);
        view.mMeshIndex[n] = uint16_t(i);
        ++n;
    }
    return n;
}

}  // namespace

int32_t MorphView::MeshPointCount() const {
    const KeyFrame* source = mKeyFrame[0];
    const KeyFrame* target = mKeyFrame[1];
    int32_t c = 0;
    if (source && target)
        c = std::min(source->mTotalPT, target->mTotalPT);
    else if (source || target)
        c = (source ? source : target)->mTotalPT;
    return std::clamp(c, 0, kMaxMeshPoints);
}

bool MorphView::TakesPart(int32_t i) const {
    for (const KeyFrame* k : mKeyFrame)
        if (k && k->mPT[i].status == 2) return false;
    return true;
}

bool MorphView::HasTrackCurve() const {
    if (mTiming.mTrack.mCount < 2) return false;
    const FPOINT& first = mTiming.mTrack.mPoint[0];
    const FPOINT& second = mTiming.mTrack.mPoint[1];
    return !(first.x == 0 && first.y == 0 && second.x == 255 && second.y == 0);
}

void MorphView::BuildMesh(int32_t n) {
    const int32_t count = Triangulate(n, mMeshPoint, Tri, (mMorphFlags & 512) ? 1 : 0);
    int32_t kept = 0;
    for (int32_t t = 0; t < count; ++t) {
        const TRIANGLE& from = Tri[t];
        // After an overflow a triangle may still stand on the enclosing triangle, behind the points.
        if (from.p[0] >= n || from.p[1] >= n || from.p[2] >= n) continue;
        Tri[kept++] = TRIANGLE{{mMeshIndex[from.p[0]], mMeshIndex[from.p[1]], mMeshIndex[from.p[2]]}};
    }
    TotalTri = kept;
}

int32_t MorphView::InitMidPoint() {
    const KeyFrame* own = mKeyFrame[0] ? mKeyFrame[0] : mKeyFrame[1];
    if (!own) return 0;
    const int32_t c = MeshPointCount();
    // The dots in the key frame's own frame pixels; the corners (status 0) come first.
    const int32_t n = GatherMeshPoints(*this, c, [own](int32_t i) { return FPOINT{own->mPT[i].x, own->mPT[i].y}; });
    if (n > 0) BuildMesh(n);
    std::fill(mMidPoint, mMidPoint + c, FPOINT{0, 0});
    mMidCount = c;
    return c;
}

void MorphView::ScaleRotateTranslateBasic(float& x, float& y, float scale, float angle, float dx, float dy) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    const float x0 = x, y0 = y;
    x = dx + scale * cs * x0 - y0 * (scale * sn);
    y = dy + x0 * (scale * sn) + scale * cs * y0;
}

void MorphView::CalcShapePoint(float s) {
    const KeyFrame* source = mKeyFrame[0];
    const KeyFrame* target = mKeyFrame[1];
    if (!source && !target) return;
    const int32_t c = MeshPointCount();
    const float w = float(mFrameWidth), h = float(mFrameHeight);

    if (source && target && HasTrackCurve()) {
        // Along the track, worked in frame pixels: the track's sideways bend is measured against the
        // dot's move as it is seen, whatever the frame's aspect (the preview draws it the same way).
        const float position = s >= 0 ? std::min(s, 1.0f) * 255.0f : 0.0f;
        const int32_t k = int32_t(position);
        const FPOINT a = mTiming.mTrack.mTable[k], b = mTiming.mTrack.mTable[k < 255 ? k + 1 : k];
        const float f = position - float(k);
        for (int32_t i = 0; i < c; ++i) {
            const float px = source->mTexCoord[i].x * w, py = source->mTexCoord[i].y * h;
            const float qx = target->mTexCoord[i].x * w, qy = target->mTexCoord[i].y * h;
            const float dx = qx - px, dy = qy - py;
            const float angle = std::atan2(dy, dx), length = std::sqrt(dx * dx + dy * dy);
            float ax = a.x, ay = a.y, bx = b.x, by = b.y;
            ScaleRotateTranslateBasic(ax, ay, length, angle, px, py);
            ScaleRotateTranslateBasic(bx, by, length, angle, px, py);
            mMidPoint[i] = {ax + (bx - ax) * f, ay + (by - ay) * f};
        }
    } else {
        if (!source || !target || s <= 0.00001f) {
            const KeyFrame* k = source ? source : target;
            if (c > 0) std::copy(k->mTexCoord.get(), k->mTexCoord.get() + c, mMidPoint);
        } else if (s >= 0.99999f) {
            if (c > 0) std::copy(target->mTexCoord.get(), target->mTexCoord.get() + c, mMidPoint);
        } else {
            for (int32_t i = 0; i < c; ++i) {
                const FPOINT p = source->mTexCoord[i], q = target->mTexCoord[i];
                mMidPoint[i] = {p.x - s * (p.x - q.x), p.y - s * (p.y - q.y)};
            }
        }
        for (int32_t i = 0; i < c; ++i) {
            mMidPoint[i].x *= w;
            mMidPoint[i].y *= h;
        }
    }
    mMidCount = c;

    if (mMorphFlags & 1024) {
        // The mesh of the in-between positions, of the same points as the segment's mesh.
        const int32_t n = GatherMeshPoints(*this, c, [this](int32_t i) { return mMidPoint[i]; });
        if (n > 0) BuildMesh(n);
    }
}
