// The mesh as the whole-list walk builds it: every triangle tested at every insertion. Kept only
// to check that the program's triangulation gives the same list, triangle for triangle.
#pragma once

#include "engine/Blendivore.h"

#include <cstdint>

int32_t TriangulateByWholeListWalk(int32_t n, FPOINT* points, TRIANGLE* triangles, int32_t removeCornersFlag);
