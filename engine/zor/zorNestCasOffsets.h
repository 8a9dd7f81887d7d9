// zorNestCasOffsets: a nested cascade's rectangles turned into element offsets on 64-bit integral
// images of one row stride, so that the detector's search, which runs one window size over a whole
// picture, reads each rectangle's four corners without working out their rows every time. It
// decides and scores every window exactly as zorRunNestCas does.
#pragma once

#include "engine/zor/zorHaar.h"

#include <cstddef>

namespace zor {

struct NestCasOffsets {
    struct Classifier {
        int32_t count;
        int32_t weights[4];
        ptrdiff_t corners[4][4];  // top-left, top-right, bottom-left, bottom-right
    };
    const ZORnestcas* cascade;
    ptrdiff_t box[4];
    Classifier* classifiers;  // cascade->total of them, the caller's storage
};

// Fills o (whose classifiers hold cascade->total entries) for the cascade's current rectangles.
void PrepareNestCasOffsets(NestCasOffsets* o, const ZORnestcas* cascade, size_t stride);
// zorRunNestCas on 64-bit integral images of the prepared stride; flat, when given, tells whether the
// window was too flat to run (depth 0 without any layer tried).
int32_t RunNestCasOffsets(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                          float* score, int32_t* depth, bool* flat = nullptr);

}  // namespace zor
