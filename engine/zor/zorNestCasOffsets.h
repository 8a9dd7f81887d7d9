// zorNestCasOffsets: a nested cascade's rectangles turned into element offsets on integral images of
// one row stride, so that the detector's search, which runs one window size over a whole picture,
// reads each rectangle's four corners without working out their rows every time; rows of one step
// are turned into comparisons. It decides and scores every window exactly as zorRunNestCas does.
#pragma once

#include "engine/zor/zorHaar.h"

#include <cstddef>

namespace zor {

// Windows whose normalisation box varies by at most 10 grey levels (1/sigma at least 0.1 of a pixel)
// are rejected before any classifier: no face is that flat, and their values would be noise.
constexpr double kNestCasFlatLimit = 0.1 * kZorCascadeValueScale;

struct NestCasOffsets {
    struct Classifier {
        int32_t count;
        int32_t weights[4];
        ptrdiff_t corners[4][4];  // top-left, top-right, bottom-left, bottom-right
        // A row of one step (NestCasStep): values[0] under the threshold, values[1] at or over it;
        // any other row is binned.
        bool step;
        float threshold;
        float values[2];
    };
    const ZORnestcas* cascade;
    ptrdiff_t box[4];
    Classifier* classifiers;  // cascade->total of them, the caller's storage
    // The cascade's sums fit 32 bits and its first layer is all steps, so that layer can be run on
    // several windows at once.
    bool narrowFirst;
};

// A window's first layer: its 1/sigma in the cascade's value scale and the layer's score, unless
// the window is too flat to be run.
struct NestCasFirst {
    enum State : int32_t { kFlat = -1, kRejected = 0, kPassed = 1 };
    float inverse;
    double sum;
    State state;
};

// Fills o (whose classifiers hold cascade->total entries) for the cascade's current rectangles.
void PrepareNestCasOffsets(NestCasOffsets* o, const ZORnestcas* cascade, size_t stride);
// The prepared rectangles moved to integral images of another row stride, the rest kept.
void SetNestCasOffsetsStride(NestCasOffsets* o, size_t stride);
// zorRunNestCas on integral images of the prepared stride, both 64-bit or both 32-bit (see
// NestCasFitsInt32); flat, when given, tells whether the window was too flat to run (depth 0 without
// any layer tried).
int32_t RunNestCasOffsets(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                          float* score, int32_t* depth, bool* flat = nullptr);

// The first layer of the n windows at x, x + step, ... of row y, into out. Where the processor has
// AVX2 and the images are 32-bit, eight windows of a row at a time; the same values either way.
void RunNestCasFirstLayer(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                          int32_t step, int32_t n, NestCasFirst* out);
// The same, one window after another.
void RunNestCasFirstLayerScalar(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x,
                                int32_t y, int32_t step, int32_t n, NestCasFirst* out);
// RunNestCasOffsets for the window at (x, y) whose first layer gave `first`.
int32_t RunNestCasOffsetsAfter(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x,
                               int32_t y, const NestCasFirst& first, float* score, int32_t* depth, bool* flat);

// True when every sum a window of the cascade takes (its box, the box's squares, each feature's
// weighted rectangles) stays below 2^31 for any 8-bit picture: 32-bit integral images, whose corner
// differences are exact modulo 2^32 however large the picture, then give the 64-bit sums exactly.
bool NestCasFitsInt32(const ZORnestcas* cascade);

// Whether classifier i's table row is one step over the value: `below` for every value under
// `threshold`, `above` for every value at or over it, exactly as binning the value gives (false for
// rows of more values, or bins that a range or scale which is not a positive number could reorder).
bool NestCasStep(const ZORnestcas* cascade, int32_t i, float* threshold, float* below, float* above);

}  // namespace zor
