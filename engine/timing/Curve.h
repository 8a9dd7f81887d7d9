// Timing curves: 18 curves of up to 100 byte points (master, feature, shape and the 15 camera speed
// curves), each turned into a 256-entry table when it is set, so that a frame reads it with one lookup.
#pragma once

#include "engine/Blendivore.h"

#include <cstdint>

constexpr int32_t kCurveCount = 18;       // 0 master, 1 feature, 2 shape, 3 + k speed of camera kind k
constexpr int32_t kCurveMaxPoints = 100;  // per curve, and per track and camera track

struct CURVEDATA {
    int32_t mCount = 0;                       // points in use
    BYTEPOINT mPoint[kCurveMaxPoints] = {};   // x rising from point to point
    uint8_t mTable[256] = {};                 // mTable[x] = the curve's value at x
};
