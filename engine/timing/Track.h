// The track curve, the path every dot travels from its source (0, 0) to its target (255, 0) position,
// and the spline sampling it shares with the camera tracks.
#pragma once

#include "engine/timing/Curve.h"

#include <cstdint>

struct TRACKDATA {
    int32_t mCount = 0;                     // points in use
    int32_t mTension = 0;                   // the spline uses 0.1 x mTension
    FPOINT mPoint[kCurveMaxPoints] = {};    // in track units, in path order
    FPOINT mTable[256] = {};                // the path at 256 equal path lengths, track units / 255
    uint8_t mSegment[256] = {};             // the key segment of each table entry (0: point 0 to 1)
};

// CalcSplinePath: a cardinal spline (tightness 0.1 x tension) through n >= 2 keys of m values each
// (1 < m <= 8; the first two values are the position the path length is measured on), resampled
// into 256 entries at equal path lengths. Writes table[256 * m], segment[256] (the key segment of
// each entry) and keyLength[n] (the path length at each key); returns the whole path length.
// Entries the resampling cannot place (a path of no length) take the last key.
float CalcSplinePath(const float* keys, int32_t n, int32_t m, int32_t tension, float* table, uint8_t* segment,
                     float* keyLength);
