// The mean face in the 256 x 256 face space, from the shape model's map of it in units of the
// detector's square: the square sits at (0.18, 0.28) of a search box 1.36 times its side. The build
// tools draw the face model dialog's picture with it, so the picture and the engine agree.
#pragma once

#include <cstdint>

inline void FaceMeanShapeOf(const float* mapx, const float* mapy, int32_t points, float* out) {
    for (int32_t i = 0; i < points; ++i) {
        out[i] = (0.18f + mapx[i]) / 1.36f * 256.0f;
        out[points + i] = (0.28f + mapy[i]) / 1.36f * 256.0f;
    }
}
