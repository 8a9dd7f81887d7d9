// The face extractor's turned crops: how far the face taken leans in its key frame (its fitted eyes'
// line against the face guide's, else the turn of its box in Choose a Face), and the crop that brings
// a leaning face upright onto the template: the key frame's picture turned back by the lean through
// the crop's own turn, the rectangle carried through that turn as the crop dialog carries its zone.
#pragma once

#include "editor/face/FaceExtract.h"

#include <cstdint>

namespace Face {

// A fitted face in a box that was not turned counts as upright while its eyes lean less than one step of
// the box's turn: the fit's own leeway, not worth a resampled picture.
constexpr double kLeastLean = 5.0;

// Degrees, clockwise on the screen and whole, that the face of entry `e` leans in its key frame, within
// the box's range of turns; 0 for an upright face or none.
int32_t FaceLean(const FACEBASE& e, const Shape& mean);

// A source's crop: its rectangle in pixels of the source picture turned by `Rotate` degrees (and mirrored
// as its key frame mirrors it), and that turn.
struct TurnedCrop {
    ExtractCrop Crop;
    int32_t Rotate = 0;
};

// The crop that brings the face of entry `e` onto the template. An upright face keeps its key frame's
// turn and takes ExtractCropByEyes's rectangle; a leaning one takes the key frame's turn less the lean,
// so that it stands upright, with the crop's centre turned along and its size as upright.
TurnedCrop ExtractCropTurned(const FACEBASE& e, const Shape& mean, const Local::RECTWH& tmpl, int32_t W, int32_t H);

// The entry after its key frames took the turned crop `z` at `rotate` degrees: it names their crop, and
// since they show another picture now its faces are to be found anew.
void ExtractUpdateTurnedEntry(FACEBASE& e, const Local::RECTWH& z, int32_t rotate);

}  // namespace Face
