// FF_ZOR: the face-fitting object (see FaceFitting.h).
#include "engine/face/FaceFitting.h"
#include "engine/face/FaceMeanShape.h"
#include "engine/face/TurnedFaceBox.h"

#include "engine/draw/Graph.h"

#include <cmath>
#include <cstring>

// Fits the 112 face points to a picture and lets them be selected, moved and drawn. A fit runs in
// order: the caller clears and draws the search picture and sets its turn, SearchPrepare hands it
// to the shape search and places the start shape, then SearchKernel fits and rates it. SelectMove
// can search again with held points. Both leave the fit in mFitPoints, which CopyFitPoints turns
// back to the upright box. These kinds are global and start at 0, so a change by SetFaceModel
// reaches every reader.
uint8_t FaceModel[kApePoints] = {};

namespace {

constexpr int32_t kNoPicture = -1;

// The dot picture of a point drawn by DrawDots: the selected dot for a selected point of kind 0 to 2,
// otherwise 0 for kind 1, 3 for kind 2, none for 0 and 3.
int32_t DotsPicture(uint8_t kind, bool selected) {
    if (selected) return kind == 3 ? kNoPicture : 2;
    return kind == 1 ? 0 : kind == 2 ? 3 : kNoPicture;
}

// The dot picture of an unmarked point drawn by DrawFaceModel.
int32_t ModelPicture(uint8_t kind) {
    // Kinds 0 and 3, which DotsPicture leaves without a dot while unselected, do get one here.
    switch (kind) {
    case 0: return 4;
    case 1:
    case 3: return 0;
    case 2: return 3;
    default: return kNoPicture;
    }
}

}  // namespace

ZORrect FaceSearchBox(const ZORrect& square) {
    const double s = square.width;
    const int32_t side = int32_t(1.36 * s);
    // A square at (5, 100) with side 60 gives a box at (-5, 83) with side 81: -5.8 is cut to -5,
    // not -6. The box may thus start left of or above the picture.
    return ZORrect{int32_t(square.x - 0.18 * s), int32_t(square.y - 0.28 * s), side, side};
}

// The numbers agree with FaceSearchBox scaled to 256 pixels: 256 / 1.36 is about 188, and 0.18 and
// 0.28 of that are about 34 and 53. A mapx of 0.5 lands on 128, the middle.
FPOINT FF_ZOR::InitPointOf(float mapx, float mapy) { return FPOINT{34.0f + 188.0f * mapx, 53.0f + 188.0f * mapy}; }

void FF_ZOR::MeanShapeOf(const float* mapx, const float* mapy, float* out) {
    FaceMeanShapeOf(mapx, mapy, kApePoints, out);
}

FF_ZOR::FF_ZOR() {
    SelectClear();
    mApe = zorApeCreate(1);
    // The start points come from the built-in model, so they are filled in even if mApe is null;
    // SearchPrepare tests for that.
    const ZORapemodel* model = zorApeBuiltinModel();
    for (int32_t i = 0; i < kApePoints; ++i)
        mInitPoints[i] = InitPointOf(model->mapx[i], model->mapy[i]);
}

// The object owns its shape search, which is why copying is deleted: two copies would release the
// same one.
FF_ZOR::~FF_ZOR() { zorApeRelease(&mApe); }

void FF_ZOR::GetMeanShape(float* out) const {
    if (!out) return;
    const ZORapemodel* model = zorApeBuiltinModel();
    MeanShapeOf(model->mapx, model->mapy, out);
}

bool FF_ZOR::SetFaceModel(const uint8_t* kinds, int32_t n, const CONNECTLINE* lines) {
    if (n < 0 || (n > 0 && !lines)) return false;
    if (kinds)
        for (int32_t i = 0; i < kApePoints; ++i)
            if (kinds[i] >= kFaceKinds) return false;
    // StrokeLine and SelectLineCheck index the point arrays with dot0 and dot1 unchecked and rely
    // on this test.
    for (int32_t i = 0; i < n; ++i)
        if (lines[i].dot0 < 0 || lines[i].dot0 >= kApePoints || lines[i].dot1 < 0 || lines[i].dot1 >= kApePoints)
            return false;
    if (kinds) std::memcpy(FaceModel, kinds, sizeof(FaceModel));
    // The lines bring their own selected flags with them, and the point selection is left alone. A
    // count of 0 empties the list, while null kinds keep the current ones.
    mLines.assign(lines, lines + n);
    return true;
}

void FF_ZOR::SelectClear() {
    mSelCount = 0;
    mSelIndex = -1;
    std::memset(mSelected, 0, sizeof(mSelected));
    for (CONNECTLINE& line : mLines) line.selected = 0;
}

void FF_ZOR::SelectSet(int32_t np, const int32_t* points, int32_t nl, const int32_t* lineIndexes) {
    SelectClear();
    // Only the indexes that name a point count; selIndex is the single selected point.
    if (points)
        for (int32_t k = 0; k < np; ++k) {
            const int32_t i = points[k];
            if (i < 0 || i >= kApePoints) continue;
            mSelected[i] = 1;
            ++mSelCount;
            mSelIndex = i;
        }
    // Until here mSelIndex is just the last valid index. Points {5, 200} give count 1 and index 5,
    // as 200 is skipped; {5, 6} give count 2 and index -1, which sends SelectMove down its group
    // path.
    if (mSelCount != 1) mSelIndex = -1;
    if (lineIndexes)
        for (int32_t k = 0; k < nl; ++k) {
            const int32_t i = lineIndexes[k];
            if (i >= 0 && i < int32_t(mLines.size())) mLines[size_t(i)].selected = 1;
        }
}

int32_t FF_ZOR::SelectLineCheck(const float* points, float x, float y, float tolerance) const {
    if (!points) return -1;
    // The first line in list order within the tolerance wins, even if a later one is nearer.
    for (size_t k = 0; k < mLines.size(); ++k) {
        const CONNECTLINE& l = mLines[k];
        if (CheckDotCloseToLine(points[l.dot0], points[kApePoints + l.dot0], points[l.dot1], points[kApePoints + l.dot1],
                                x, y, tolerance))
            return int32_t(k);
    }
    return -1;
}

void FF_ZOR::SelectMove(float* points, int32_t* held, FPOINT* heldPositions, float dx, float dy, bool freeMove) {
    if (!points) return;
    // A group is shifted as it is, without a search and without touching the held arrays, so those
    // may be null on this path.
    if (mSelCount != 1 || mSelIndex < 0) {
        for (int32_t i = 0; i < kApePoints; ++i)
            if (mSelected[i]) points[i] += dx, points[kApePoints + i] += dy;
        return;
    }
    const int32_t k = mSelIndex;
    if (!held || !heldPositions) return;
    if (freeMove) {
        points[k] += dx;
        points[kApePoints + k] += dy;
        // A free move also holds the point, so a later fitted move keeps its new place as a
        // constraint.
        held[k] = 1;
        heldPositions[k] = FPOINT{points[k], points[kApePoints + k]};
        return;
    }
    // In a fitted move the point itself is not shifted; its wanted place is recorded and the
    // search moves the whole shape. If the search fails, points stay as they were, but the hold
    // remains.
    held[k] = 1;
    heldPositions[k] = FPOINT{points[k] + dx, points[kApePoints + k] + dy};
    // The held places as the turned search picture shows them.
    float turned[2 * kApePoints];
    for (int32_t i = 0; i < kApePoints; ++i) turned[i] = heldPositions[i].x, turned[kApePoints + i] = heldPositions[i].y;
    if (mTurn != 0) turnedface::TurnPoints(turned, kApePoints, mTurn, kFaceSearchSide, false);
    // The search takes x and y in pairs, while the point arrays keep all x first and then all y.
    ZORpointf heldInSearch[kApePoints];
    for (int32_t i = 0; i < kApePoints; ++i) heldInSearch[i] = ZORpointf{turned[i], turned[kApePoints + i]};
    if (zorApeSearch(mApe, 0, held, heldInSearch, mFitPoints) != ZOR_OK) return;
    // Overwrites all 112 points, not just the moved one. The fit error and score remain those of
    // the last SearchKernel.
    CopyFitPoints(points);
}

void FF_ZOR::CopyFitPoints(float* out) const {
    for (int32_t i = 0; i < kApePoints; ++i) out[i] = mFitPoints[i].x, out[kApePoints + i] = mFitPoints[i].y;
    if (mTurn != 0) turnedface::TurnPoints(out, kApePoints, mTurn, kFaceSearchSide, true);
}

void FF_ZOR::DrawDot(gfx::Context* context, const float* points, int32_t i, int32_t picture, float scale,
                     float xOffset, float yOffset) const {
    if (picture == kNoPicture || !DotStyle[picture]) return;
    const float w = float(DotSize.width), h = float(DotSize.height);
    // Centres the dot on the point. Only the position is scaled, so dots keep their size: x 100 at
    // scale 2 with offset 10 and a dot 8 wide starts at 206.
    const float x = xOffset + points[i] * scale - w / 2, y = yOffset + points[kApePoints + i] * scale - h / 2;
    context->DrawImage({double(x), double(y), double(w), double(h)}, DotStyle[picture]);
}

void FF_ZOR::DrawDots(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset) const {
    if (!context || !points) return;
    for (int32_t i = 0; i < kApePoints; ++i)
        DrawDot(context, points, i, DotsPicture(FaceModel[i], mSelected[i] != 0), scale, xOffset, yOffset);
}

void FF_ZOR::StrokeLine(gfx::Context* context, const float* points, const CONNECTLINE& l, float scale, float xOffset,
                        float yOffset) const {
    const float xa = xOffset + points[l.dot0] * scale, ya = yOffset + points[kApePoints + l.dot0] * scale;
    const float xb = xOffset + points[l.dot1] * scale, yb = yOffset + points[kApePoints + l.dot1] * scale;
    context->StrokeLineSegment(xa, ya, xb, yb);
}

void FF_ZOR::DrawFace(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset,
                      uint32_t lineColour, uint32_t selectedColour) const {
    if (!context || !points) return;
    for (const CONNECTLINE& l : mLines) {
        CGContextSetLineColor(context, l.selected ? selectedColour : lineColour);
        StrokeLine(context, points, l, scale, xOffset, yOffset);
    }
}

void FF_ZOR::DrawFaceModel(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset,
                           int32_t markedPoint, int32_t markedLine, uint32_t lineColour, uint32_t markedColour) const {
    if (!context || !points) return;
    // Lines go first so that the dots lie over their ends. A marked index that matches nothing,
    // such as -1, marks nothing.
    for (size_t k = 0; k < mLines.size(); ++k) {
        CGContextSetLineColor(context, int32_t(k) == markedLine ? markedColour : lineColour);
        StrokeLine(context, points, mLines[k], scale, xOffset, yOffset);
    }
    for (int32_t i = 0; i < kApePoints; ++i)
        DrawDot(context, points, i, i == markedPoint ? 2 : ModelPicture(FaceModel[i]), scale, xOffset, yOffset);
}

void FF_ZOR::ScaleRotateTranslate(int32_t n, float* p, float s, float angle, float tx, float ty) {
    if (!p || n <= 0) return;
    const float c = float(std::cos(double(angle))), sn = float(std::sin(double(angle)));
    for (int32_t i = 0; i < n; ++i) {
        // Both coordinates are copied first, since p[i] is overwritten before the new y is worked
        // out from the old x. The angle is in radians: (1, 0) with scale 2, a quarter turn and
        // shift (10, 20) becomes (10, 22).
        const float x = p[i], y = p[n + i];
        p[i] = tx + (s * c * x - s * sn * y);
        p[n + i] = ty + (s * sn * x + s * c * y);
    }
}

void FF_ZOR::GetInitPos(float* points, float scale, float angle, float tx, float ty) const {
    // Moves the points the caller passes in, in place; mInitPoints is not read.
    ScaleRotateTranslate(kApePoints, points, scale, angle, tx, ty);
}

MemImage& FF_ZOR::ClearedSearchImage() {
    mSearchImage.Zero();
    return mSearchImage;
}

int32_t FF_ZOR::SearchPrepare() {
    // Reset before any return, so the rating of an earlier picture cannot be taken for this one's.
    mFitError = mFitScore = kNoFitError;
    if (!mApe) return ZOR_NULL_ARG;
    if (mSearchImage.mBits) {
        // The engine's pictures hold B, G, R, A bytes.
        ZORimginfo info = zorImginfo(mSearchImage.mBits, ZOR_BGRA32, mSearchImage.mWidth, mSearchImage.mHeight,
                                     mSearchImage.mPitch);
        zorApeSetImage(mApe, &info);
    }
    // Two points are enough to fix the size, turn and place of the start shape. They are upright
    // even for a turned face, because the picture was drawn along its box.
    const float pts[2][2] = {{mInitPoints[kApeRefPoint0].x, mInitPoints[kApeRefPoint0].y},
                             {mInitPoints[kApeRefPoint1].x, mInitPoints[kApeRefPoint1].y}};
    return zorApeResetModel(mApe, 0, pts);
}

void FF_ZOR::SearchKernel(float* out) {
    if (!out) return;
    mFitError = mFitScore = kNoFitError;
    if (zorApeSearch(mApe, 0, nullptr, nullptr, mFitPoints) == ZOR_OK) {
        mFitError = FinestLevelCost();
        mFitScore = FinestLevelScore();
    }
    // Runs after a failed search too: out then gets whatever mFitPoints holds, and a FitError of
    // kNoFitError tells the caller so.
    CopyFitPoints(out);
}

float FF_ZOR::FinestLevelScore() const {
    // The points the finest level searched (not the held ones, nor those outside the search mask).
    double sum = 0;
    int32_t searched = 0;
    for (int32_t i = 0; i < kApePoints; ++i)
        if (mApe->status[i] == 1) sum += mApe->scores[i], ++searched;
    // With no point searched there is no mean, and the test also avoids dividing by zero.
    return searched ? float(sum / searched) : kNoFitError;
}

float FF_ZOR::FinestLevelCost() {
    // The cost the search's last fit lowered, at the shape it ended on: each point's distance from the
    // place its search found, weighted by the share of its score and measured in units of the face's
    // size, with the shape parameters' prior.
    float weights[2 * kApePoints];
    zorGetPntDistWeSASM(mApe->dataWeight, kApePoints, mApe->status, mApe->scores, weights);
    const float a = mApe->state[0] + 1, b = mApe->state[1];
    // The pose is stored as a difference from scale 1, hence the + 1 above: a state of (0, 0)
    // gives scale 1, and (2, 4) gives a = 3, b = 4 and scale 5. Dividing the weights by it makes
    // large and small faces comparable; a scale of 0 leaves them undivided.
    const float scale = std::sqrt(a * a + b * b);
    if (scale > 0)
        for (float& w : weights) w /= scale;
    return zorUpdateA2matSASM(mApe->modeWeights, kApeModes, kApePoints, mApe->state, mApe->targets, mApe->imagePoints,
                              mApe->status, weights, mApe->rhs);
}
