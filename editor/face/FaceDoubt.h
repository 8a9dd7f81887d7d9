// Whether a fit of the face points is in doubt, from the fit itself: the error its shape search left
// (a box beside the face leaves the shape far from what the point searches found) and the place of the
// fitted outline in its box (a box off the face lets the shape slide away from the box's middle, shrink
// or grow, and a turned face turns it). The thresholds were chosen on the training photos of the face
// data (tools/face_doubt_threshold prints their spread): just above what the found boxes of the 863
// frontal faces there give (the largest offset 0.052, scale 1 / 1.27, turn 14.8 degrees; 2 of the 863
// fits stay in doubt on their error). There they call 80% of the boxes moved a third of their side
// off the face in doubt, and 72% of the fits on a face found in a photo turned 20 degrees.
#pragma once

#include <cstdint>

namespace Face {

// The similarity that takes the mean shape onto the fitted one, both 224 floats in face space (x of
// point i at i, y at 112 + i): its scale, its turn in degrees (clockwise on the screen), and how far the
// fitted shape's middle lies from the mean's, in box sides.
struct FitPlace {
    double scale = 1;
    double degrees = 0;
    double offset = 0;
};
FitPlace PlaceOfFit(const float* fitted, const float* mean);

// The fit error a face drawn into the search picture at its own size or larger leaves stays lower than
// that of a small face drawn enlarged (and so blurred): the threshold runs from the first, for a box of
// kSharpSide pixels or more, to the second, for a box of kBlurredSide pixels or less.
constexpr int32_t kSharpSide = 288;
constexpr int32_t kBlurredSide = 224;
constexpr float kDoubtfulFitError = 3.0f;
constexpr float kDoubtfulFitErrorSmall = 5.0f;
constexpr double kDoubtfulOffset = 0.06;
constexpr double kDoubtfulScale = 1.3;      // either way: above it or below its inverse
constexpr double kDoubtfulDegrees = 15.0;

// The fit error threshold for a face box `side` pixels wide.
float DoubtfulFitError(int32_t side);
// True for a fit error above the threshold of its box (a missing error, negative, says nothing), or a
// place off the box's middle, out of its size or turned beyond its thresholds.
bool FitInDoubt(float error, int32_t side, const FitPlace& place);

}  // namespace Face
