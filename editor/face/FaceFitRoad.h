// The fitter's road for a face-cache entry: prepared with the entry's face box and turn (a turned face is
// fitted on the picture turned by its box's angle, the points turned back), and the fit judged. Choose a
// Face turns the box in steps, within a range either way.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>

namespace Face {

constexpr int32_t kTurnStep = 5;
constexpr int32_t kMaxTurn = 45;

// An angle in degrees brought to a whole step within the range.
int32_t ClampTurn(int32_t degrees);
// Prepares the fitter with the entry's face box and turn on key frame `keyFrame`.
void PrepareFaceFit(const FACEBASE& e, int64_t keyFrame);
// The entry's doubt from the fit the fitter last ran (its error and score) and the points the entry holds.
void NoteFitDoubt(FACEBASE& e);
void NoteFitDoubt(FACEBASE& e, float error, float score);
// The box the entry's fitted outline shows, when only its size disagrees with the entry's box: false
// otherwise, and for a box too small to search.
bool FittedBox(const FACEBASE& e, Local::RECTWH& box);

}  // namespace Face
