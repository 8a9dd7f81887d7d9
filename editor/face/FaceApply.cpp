// The face writers: the point map from model points to written dots, the dots of K and P through the
// key frame's fraction operations, and the model's lines renumbered by the map.
#include "editor/face/FaceApply.h"

#include "editor/face/Face.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"

#include <array>

namespace Face {

namespace {

using PointMap = std::array<int32_t, kPoints>;

bool InModel(int32_t i) { return i >= 0 && i < kPoints && size_t(i) < FaceModelDot.size() && FaceModelDot[size_t(i)] != 0; }

// The model's points of the face into Local::PTBuf, in key-frame pixels or as fractions of K's crop.
// Returns the number written; map(i) is the written index of model point i.
int32_t FillPoints(const FACEBASE& face, const clsFrame& K, bool fractions, uint8_t status, PointMap& map) {
    map.fill(-1);
    Local::PTBuf.assign(size_t(kPoints), Local::KEYPOINT{});
    const double w = K.FrameWidth(), h = K.FrameHeight();
    int32_t j = 0;
    for (int32_t i = 0; i < kPoints; ++i) {
        if (!InModel(i)) continue;
        double x = double(face.FaceZone.x) + double(face.FaceZone.w) * (double(face.DotXY[size_t(i)]) / 256.0);
        double y = double(face.FaceZone.y) + double(face.FaceZone.w) * (double(face.DotXY[size_t(kPoints + i)]) / 256.0);
        if (fractions) {
            x = float(x) / w;
            y = float(y) / h;
        }
        Local::KEYPOINT& p = Local::PTBuf[size_t(j)];
        p.x = float(x);
        p.y = float(y);
        p.Status = status;
        map[size_t(i)] = j++;
    }
    Local::PTBuf.resize(size_t(j));
    return j;
}

// The model's lines whose two ends are model points, renumbered by the map plus `offset`, into
// Local::CLBuf; returns their number. With no model lines the buffer is left alone.
int32_t FillLines(const PointMap& map, int32_t offset) {
    if (FM_TotalCL <= 0) return 0;
    Local::CLBuf.clear();
    for (int32_t l = 0; l < FM_TotalCL && size_t(l) < FM_CLBuf.size(); ++l) {
        const Local::CONNECTLINE& m = FM_CLBuf[size_t(l)];
        if (!InModel(m.Dot0) || !InModel(m.Dot1)) continue;
        const int32_t a = map[size_t(m.Dot0)] + offset, b = map[size_t(m.Dot1)] + offset;
        if (a > 32767 || b > 32767) continue;
        Local::CONNECTLINE line;
        line.Dot0 = int16_t(a);
        line.Dot1 = int16_t(b);
        line.Selected = 0;
        Local::CLBuf.push_back(line);
    }
    return int32_t(Local::CLBuf.size());
}

bool Fits(const clsFrame& f, int64_t more) { return int64_t(f.DotCount()) + more <= Local::kMaxDots; }

bool HasCrop(const clsFrame& f) { return f.FrameWidth() > 0 && f.FrameHeight() > 0; }

}  // namespace

ApplyResult ApplyFace(const FACEBASE& face, clsFrame& K, clsFrame* P) {
    if (!face.Located) return ApplyResult::NotLocated;
    const bool lone = P == nullptr;
    const uint8_t s = lone ? Local::Unpaired : Local::Paired;
    const int32_t n = lone ? 0 : K.DotCount();
    PointMap map;
    const int32_t j = FillPoints(face, K, false, s, map);
    if (j <= n) {
        for (int32_t i = 0; i < j; ++i) {
            const Local::KEYPOINT p = Local::PTBuf[size_t(i)];
            K.DotSet(i, p.x, p.y, Local::Paired);
            P->DotSetStatus(i, Local::Paired);
        }
    } else {
        if (P && !Fits(*P, j - n)) return ApplyResult::TooManyDots;
        if (P && (!HasCrop(K) || !HasCrop(*P))) return ApplyResult::NotLocated;
        if (!K.DotLoad(j)) return ApplyResult::TooManyDots;
        if (P) {
            K.DotsFormat();
            P->DotsAppendPercent(j - n, n);
            for (int32_t i = n; i < j; ++i) K.DotSetStatus(i, Local::Unpaired);
        }
    }
    K.DotTrans();
    if (P) P->DotTrans();
    // Without model lines the frames keep theirs; a line that names a dot the write dropped goes.
    const int32_t m = FillLines(map, 0);
    K.LineLoad(m, true);
    if (P) P->LineLoad(m, true);
    return ApplyResult::Written;
}

ApplyResult AppendFace(const FACEBASE& face, clsFrame& K, clsFrame* P) {
    if (!face.Located) return ApplyResult::NotLocated;
    if (!HasCrop(K) || (P && !HasCrop(*P))) return ApplyResult::NotLocated;
    const int32_t n = K.DotCount();
    PointMap map;
    const int32_t j = FillPoints(face, K, true, 0, map);
    if (j == 0) return ApplyResult::Written;
    if (!P) {
        if (!Fits(K, j)) return ApplyResult::TooManyDots;
        K.DotsAddPercent(j, Local::Unpaired);
    } else {
        // Completing an earlier append on the partner: K ends with as many dummies as the model has
        // points, which take the face's places and become pairs.
        bool completing = n >= j;
        for (int32_t i = n - j; completing && i < n; ++i) completing = K.IsDumyDot(i);
        if (completing) {
            K.DotsSetPercent(j, n - j, Local::Paired);
            for (int32_t i = 0; i < j; ++i) P->DotSetStatus(n - j + i, Local::Paired);
            K.DotTrans();
            P->DotTrans();
            return ApplyResult::Written;
        }
        if (!Fits(K, j) || !Fits(*P, j)) return ApplyResult::TooManyDots;
        K.DotsAddPercent(j, Local::Unpaired);
        P->DotsAddPercent(j, Local::Dummy);
    }
    K.DotTrans();
    if (P) P->DotTrans();
    const int32_t m = FillLines(map, n);
    if (m > 0) {
        K.LinesAdd(m);
        if (P) P->LinesAdd(m);
    }
    return ApplyResult::Written;
}

}  // namespace Face
