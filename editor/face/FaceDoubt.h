// Whether a fit of the face points is in doubt, from the fit itself: the error its shape search left
// together with how well its point searches matched the face where the shape ended, and the place of the
// fitted outline in its box (a box off the face lets the shape slide away from the box's middle, shrink or
// grow, and a turned face turns it). A box beside the face leaves the shape far from what the point
// searches found and those searches on cheek, hair or background, where they score low; either measure
// alone misreads drawn faces: the error rises where a drawing's features sit a little off the places the
// point searches learned, and the score falls on a face of little texture.
//
// The thresholds were chosen on the training photos of the face data (tools/face_doubt_threshold prints
// their spread): the lowest score the found boxes of the 863 frontal faces there give is 1.008; the
// error just above theirs (2 of the 863 are above it, neither with a low score); the place just above
// theirs (the largest offset 0.052, scale 1 / 1.27, turn 14.8 degrees). None of the 863 is in doubt;
// 78% of the boxes moved a third of their side off the face are (1.4% more are fitted again in the box
// their outline shows, whose fit is not), and 72% of the fits on a face found in a photo turned 20
// degrees.
//
// A fit whose outline sits upright in the middle of its box at another size than the box's found the
// face in a box of the wrong size; the face tools fit it again in the box the outline shows (BoxOfFit).
#pragma once

#include <cstdint>

namespace Face {

// The similarity that takes the mean shape onto the fitted one, both 224 floats in face space (x of
// point i at i, y at 112 + i): its scale, its turn in degrees (clockwise on the screen), and how far the
// fitted shape's middle lies from the mean's, in box sides, with both middles in face space.
struct FitPlace {
    double scale = 1;
    double degrees = 0;
    double offset = 0;
    double meanX = 128, meanY = 128, fittedX = 128, fittedY = 128;
};
FitPlace PlaceOfFit(const float* fitted, const float* mean);

// The fit error a face drawn into the search picture at its own size or larger leaves stays lower than
// that of a small face drawn enlarged (and so blurred): the threshold runs from the first, for a box of
// kSharpSide pixels or more, to the second, for a box of kBlurredSide pixels or less.
constexpr int32_t kSharpSide = 288;
constexpr int32_t kBlurredSide = 224;
constexpr float kDoubtfulFitError = 3.0f;
constexpr float kDoubtfulFitErrorSmall = 5.0f;
constexpr float kDoubtfulFitScore = 1.0f;  // below it
constexpr double kDoubtfulOffset = 0.06;
constexpr double kDoubtfulScale = 1.3;      // either way: above it or below its inverse
constexpr double kDoubtfulDegrees = 15.0;

// The fit error threshold for a face box `side` pixels wide.
float DoubtfulFitError(int32_t side);
// True for a fit error above the threshold of its box together with a score below its own (a missing
// error or score, negative, says nothing), or a place off the box's middle, out of its size or turned
// beyond its thresholds.
bool FitInDoubt(float error, float score, int32_t side, const FitPlace& place);
// True when of the place only the size is beyond its threshold.
bool OnlyTheSizeIsOff(const FitPlace& place);

// A face box in picture pixels (which may be turned about its centre).
struct FitBox {
    int32_t x = 0, y = 0, w = 0, h = 0;
};
// The box, turned `turn` degrees as `box` is, in whose face space the mean shape's middle and size are
// those the fit in `box` found (`place`); false for a box narrower or lower than the face tools' least
// face box (the detector's least face, Choose a Face's least box).
bool BoxOfFit(const FitBox& box, double turn, const FitPlace& place, FitBox& out);
constexpr int32_t kLeastFitBox = 64;

}  // namespace Face
