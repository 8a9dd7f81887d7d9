// A face box turned about its centre: the search picture shows the face upright when the box is turned as
// the face is. Angles are degrees, clockwise on the screen (pictures have their rows from the top). Face
// space is the 256 x 256 square of the search picture over the box; the turned square's point (u, v)
// lies at c + R(angle) ((u, v) - c) of the upright box's face space, c its centre.
#pragma once

#include "engine/image/MemImage.h"

#include <cstdint>

namespace turnedface {

// The side, in face-space units, of the upright square that holds the square turned by `degrees`.
int32_t WideSide(float degrees);
// Fills `search` (side x side) from `wide`, the upright region of WideSide(degrees) face-space units
// about the box's centre drawn one unit a pixel, sampled bilinearly along the turned axes; what falls
// outside `wide` stays clear.
void SampleTurned(const MemImage& wide, MemImage& search, float degrees);
// Points of the turned square into the upright box's face space (`back`), or the other way: n points,
// x at 0..n-1, y at n..2n-1, in place, about the centre (side / 2, side / 2).
void TurnPoints(float* points, int32_t n, float degrees, int32_t side, bool back);

}  // namespace turnedface
