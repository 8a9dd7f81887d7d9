// Turned face boxes and the doubt of their fits.
#include "editor/face/FaceFitRoad.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceDoubt.h"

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

void NoteFitDoubt(FACEBASE& e) { NoteFitDoubt(e, Declares::libFFFitError()); }

void NoteFitDoubt(FACEBASE& e, float error) {
    // The points come back in the upright box; a turned box's own turn is no doubt.
    FitPlace place = PlaceOfFit(e.DotXY.data(), MeanShape.data());
    place.degrees -= e.FaceTurn;
    e.Doubtful = FitInDoubt(error, e.FaceZone.w, place);
}

}  // namespace Face
