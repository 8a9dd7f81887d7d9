// Turned face boxes and the doubt of their fits.
#include "editor/face/FaceFitRoad.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceDoubt.h"
#include "editor/face/FacePickBox.h"

#include <algorithm>
#include <cmath>

namespace Face {

int32_t ClampTurn(int32_t degrees) {
    const int32_t stepped = int32_t(std::lround(double(degrees) / kTurnStep)) * kTurnStep;
    return std::clamp(stepped, -kMaxTurn, kMaxTurn);
}

void PrepareFaceFit(const FACEBASE& e, int64_t keyFrame) {
    Declares::libFFSetAndPrepare(keyFrame, e.FaceZone.x, e.FaceZone.y, e.FaceZone.w, e.FaceZone.h, float(e.FaceTurn));
}

namespace {

FitPlace PlaceOfEntryFit(const FACEBASE& e) {
    // The points come back in the upright box; a turned box's own turn is no doubt.
    FitPlace place = PlaceOfFit(e.DotXY.data(), MeanShape.data());
    place.degrees -= e.FaceTurn;
    return place;
}

}  // namespace

void NoteFitDoubt(FACEBASE& e) { NoteFitDoubt(e, Declares::libFFFitError(), Declares::libFFFitScore()); }

void NoteFitDoubt(FACEBASE& e, float error, float score) {
    e.Doubtful = FitInDoubt(error, score, e.FaceZone.w, PlaceOfEntryFit(e));
}

bool FittedBox(const FACEBASE& e, Local::RECTWH& box) {
    const FitPlace place = PlaceOfEntryFit(e);
    if (!OnlyTheSizeIsOff(place)) return false;
    FitBox b;
    if (!BoxOfFit({e.FaceZone.x, e.FaceZone.y, e.FaceZone.w, e.FaceZone.h}, e.FaceTurn, place, b)) return false;
    box = Rect(b.x, b.y, b.w, b.h);
    return true;
}

}  // namespace Face
