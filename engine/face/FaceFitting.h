// FF_ZOR: the engine's face-fitting object. It owns the 256 x 256 search picture into which a face box
// of a key frame is drawn, the shape search that fits the 112 face points into it, the face model's
// lines with the edit selection of points and lines, and draws points, face lines and the face model.
// Point arrays are 224 floats, x of point i at i and y at 112 + i, in search-picture pixels; a drawing
// puts point (x, y) at (xOffset + x * scale, yOffset + y * scale) of the context's current coordinates.
#pragma once

#include "engine/Blendivore.h"
#include "engine/image/MemImage.h"
#include "engine/zor/zorApe.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>
#include <vector>

constexpr int32_t kFaceSearchSide = 256;
constexpr int32_t kFaceKinds = 4;  // point kinds 0 (not in the model) to 3

// The point kind of every model point, shared by the whole face engine.
extern uint8_t FaceModel[kApePoints];

class FF_ZOR;
// The face exports' one face-fitting object, null outside FFInit .. FFQuit.
FF_ZOR* FaceFitter();

// The box a detected face square (x, y, side) becomes: the square put at (0.18, 0.28) of a box 1.36 times
// its side, in double precision, truncated toward zero.
ZORrect FaceSearchBox(const ZORrect& square);

class FF_ZOR {
public:
    FF_ZOR();
    ~FF_ZOR();
    FF_ZOR(const FF_ZOR&) = delete;
    FF_ZOR& operator=(const FF_ZOR&) = delete;

    // The mean face in the search picture of a widened detector box.
    void GetMeanShape(float* out) const;
    // The same from a map of the mean face in units of the detector's square, and the start point of
    // the search a point of that map gives.
    static void MeanShapeOf(const float* mapx, const float* mapy, float* out);
    static FPOINT InitPointOf(float mapx, float mapy);
    // Refused whole (the model stays as it was) when a kind is above 3, the count is negative, lines are
    // missing for a positive count, or a line names a point outside 0..111.
    bool SetFaceModel(const uint8_t* kinds, int32_t n, const CONNECTLINE* lines);

    void SelectClear();
    // Point indexes outside 0..111 and line indexes outside the model's lines are ignored.
    void SelectSet(int32_t np, const int32_t* points, int32_t nl, const int32_t* lineIndexes);
    int32_t SelectLineCheck(const float* points, float x, float y, float tolerance) const;
    void SelectMove(float* points, int32_t* held, FPOINT* heldPositions, float dx, float dy, bool freeMove);

    void DrawDots(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset) const;
    void DrawFace(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset,
                  uint32_t lineColour, uint32_t selectedColour) const;
    void DrawFaceModel(gfx::Context* context, const float* points, float scale, float xOffset, float yOffset,
                       int32_t markedPoint, int32_t markedLine, uint32_t lineColour, uint32_t markedColour) const;

    static void ScaleRotateTranslate(int32_t n, float* points, float scale, float angle, float tx, float ty);
    void GetInitPos(float* points, float scale, float angle, float tx, float ty) const;

    // The search picture, cleared, for the caller to draw a face box into; then SearchPrepare.
    MemImage& ClearedSearchImage();
    const MemImage& SearchImage() const { return mSearchImage; }
    // The result of placing the mean shape at the start pose (0), 3 without a shape search.
    int32_t SearchPrepare();
    // The turn (degrees, clockwise on the screen) of the face box the search picture was drawn along:
    // the searches' points, held positions included, are in the upright box's face space, turned into
    // the search picture and back. SetTurn comes with the drawing, before SearchPrepare.
    void SetTurn(float degrees) { mTurn = degrees; }
    float Turn() const { return mTurn; }
    void SearchKernel(float* out);
    // The error of the last SearchKernel's fit: the cost its finest level left, lower for a shape that
    // agrees better with what the point searches found; kNoFitError before a search, after a prepare
    // and when the search could not run.
    float FitError() const { return mFitError; }
    static constexpr float kNoFitError = -1.0f;
    // The mean score of the last SearchKernel's point searches at the finest level, where the shape
    // ended (a box beside the face scores lower than the face's own); kNoFitError when FitError is.
    float FitScore() const { return mFitScore; }

    int32_t SelCount() const { return mSelCount; }
    int32_t SelIndex() const { return mSelIndex; }
    bool PointSelected(int32_t i) const { return i >= 0 && i < kApePoints && mSelected[i]; }
    const std::vector<CONNECTLINE>& Lines() const { return mLines; }
    const FPOINT* InitPoints() const { return mInitPoints; }

private:
    float FinestLevelCost();  // uses the search's right-hand side as scratch
    float FinestLevelScore() const;
    void CopyFitPoints(float* out) const;  // the last search's points, turned back
    void StrokeLine(gfx::Context* context, const float* points, const CONNECTLINE& line, float scale, float xOffset,
                    float yOffset) const;
    void DrawDot(gfx::Context* context, const float* points, int32_t i, int32_t picture, float scale, float xOffset,
                 float yOffset) const;

    MemImage mSearchImage{kFaceSearchSide, kFaceSearchSide, 32};
    ZORape* mApe = nullptr;
    int32_t mSelCount = 0;
    int32_t mSelIndex = -1;
    uint8_t mSelected[kApePoints] = {};
    std::vector<CONNECTLINE> mLines;
    FPOINT mInitPoints[kApePoints] = {};
    ZORpointf mFitPoints[kApePoints] = {};
    float mFitError = kNoFitError;
    float mFitScore = kNoFitError;
    float mTurn = 0;
};
