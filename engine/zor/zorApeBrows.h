// zorApeBrows: the brows' second look. After the shape search the brows sit where the shape model lets
// them, which pulls every brow towards the average one; a trained linear map from the picture around
// each brow point to its offset moves the points onto the brow the picture shows, in two rounds.
//
// Both brows are looked at in the frame of the mean shape (the 180-pixel level-0 frame, placed by a
// similarity fitted through all the points), the image-right brow mirrored about the mean's middle line
// so that one map serves both. Per point the features are the grey gradients on a fine grid and a wide
// grid around it, each grid scaled by its own root mean square, and a histogram of the gradients'
// directions in cells around it; then the brow's points relative to its eye's pupil and a constant 1.
#pragma once

#include "engine/zor/zorApe.h"

constexpr int32_t kApeBrowRounds = 2;
constexpr int32_t kApeBrowPoints = 8;      // per brow: 41..48 and their partners 49..56
constexpr int32_t kApeBrowFirst = 41;
constexpr int32_t kApeBrowFine = 9;        // grid side, and its spacing in frame pixels
constexpr float kApeBrowFineStep = 2.0f;
constexpr int32_t kApeBrowWide = 5;
constexpr float kApeBrowWideStep = 6.0f;
constexpr int32_t kApeBrowCells = 4;      // histogram cells a side, of kApeBrowCell frame pixels
constexpr float kApeBrowCell = 4.0f;
constexpr int32_t kApeBrowDirections = 8;  // signed gradient directions a cell
constexpr int32_t kApeBrowPointFeatures =
    2 * (kApeBrowFine * kApeBrowFine + kApeBrowWide * kApeBrowWide) + kApeBrowCells * kApeBrowCells * kApeBrowDirections;
constexpr int32_t kApeBrowFeatures = kApeBrowPoints * kApeBrowPointFeatures + 2 * kApeBrowPoints + 1;
constexpr int32_t kApeBrowOutputs = 2 * kApeBrowPoints;  // x then y of each point, in the brow's view
// The map's weights: per round, per feature, per output.
constexpr int32_t kApeBrowWeights = kApeBrowRounds * kApeBrowFeatures * kApeBrowOutputs;

constexpr int32_t kApeBrowFrame = kApeFrame[0];

// After each round the brows' edge points are drawn this share of the way from where the map put them
// towards the places the mean shape's points hold along the same edge (measured as shares of the
// edge's length): the map's error lies mostly along the brow, where the picture shows least.
constexpr float kApeBrowSpacing = 0.3f;

// The frame of one fit: the picture drawn in the mean shape's frame and smoothed over 3 x 3 pixels,
// the similarity that drew it, the points in it and the mean's middle line.
struct ZORbrowframe {
    float pixels[kApeBrowFrame * kApeBrowFrame];
    float similarity[4];
    ZORpointf points[kApePoints];
    float middle;
    // Per brow of the mean shape: each inner edge point's share of its edge's length, the upper edge
    // (points 1 to 4) from the outer end (point 0) to the inner end (5), the lower one (6, 7) from the
    // inner end back to the outer. The ends' entries are not used.
    float places[2][kApeBrowPoints];
};

// Draws the frame of `points` (picture pixels of `input`) against `mean` (the level-0 mean shape);
// false, and nothing drawn, when the points give no frame (not numbers, or all in one place).
bool zorApeBrowFrame(const ZORarr* input, const ZORpointf* points, const ZORpointf* mean, ZORbrowframe* frame);
// One brow's points in its view (side 0 the image-left brow as it is, 1 the image-right one mirrored),
// and back.
void zorApeBrowView(const ZORbrowframe* frame, const ZORpointf* points, int32_t side, ZORpointf* view);
void zorApeBrowUnview(const ZORbrowframe* frame, const ZORpointf* view, int32_t side, ZORpointf* points);
// The features of one brow at `view` (its points in its view) into out[kApeBrowFeatures].
void zorApeBrowFeatures(const ZORbrowframe* frame, int32_t side, const ZORpointf* view, float* out);
// The brows of `points` (frame pixels, in place) moved by one round's weights (kApeBrowFeatures rows of
// kApeBrowOutputs) and spaced (zorApeBrowSpace, kApeBrowSpacing), or so by every round of `weights`;
// points whose keep[i] is set stay, and so does a brow whose move is not a number.
void zorApeBrowRound(const ZORbrowframe* frame, const float* roundWeights, const int32_t* keep, ZORpointf* points);
void zorApeBrowRefine(const ZORbrowframe* frame, const float* weights, const int32_t* keep, ZORpointf* points);
// The brows' edge points of `points` (frame pixels, in place) moved `share` of the way to the places
// along their edge that the mean shape's spacing gives; the ends, kept points and a brow with a point
// that is not a number stay.
void zorApeBrowSpace(const ZORbrowframe* frame, float share, const int32_t* keep, ZORpointf* points);
