// Checks on decoded pictures: a Cairo ARGB32 surface read back as 0xAARRGGBB words and compared
// with expected words or with straight RGBA fixture pixels, reporting the first differing pixel.
#pragma once

#include "tests/support/fixtures/FixturePixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace testsupport {

// The surface's pixels as premultiplied 0xAARRGGBB words, rows from the top (flushed first).
std::vector<uint32_t> SurfaceWords(cairo_surface_t* s);

// Straight RGBA pixels packed as the decoders pack them, with imageio::PremultipliedArgb.
std::vector<uint32_t> PremultipliedWords(const fixtures::Pixels& p);

// Whole-picture word comparison, rows `width` words long; each 8-bit component may differ by
// `tolerance`. On failure says how many pixels differ and which is the first, rather than thousands.
::testing::AssertionResult SameWords(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected,
                                     int width, int tolerance = 0);

// A decoded surface against straight RGBA pixels premultiplied the way the decoders pack them:
// the same size, and each premultiplied component within `tolerance`.
::testing::AssertionResult SurfaceMatches(cairo_surface_t* s, const fixtures::Pixels& expected, int tolerance = 0);

}  // namespace testsupport
