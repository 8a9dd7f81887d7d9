// Reading decoded surfaces back and comparing them pixel by pixel.
#include "tests/support/SurfaceCompare.h"

#include "platform/imageio/PixelSurface.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {

// Compares pictures as lists of 32-bit premultiplied ARGB words. SurfaceMatches settles the size
// first, then turns the surface and the straight fixture pixels into such words and hands both
// lists to SameWords. Each pair of words is tested byte by byte, so a difference in one component
// cannot borrow from its neighbour.
bool WithinTolerance(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace

std::vector<uint32_t> SurfaceWords(cairo_surface_t* s) {
    // Pending drawing must reach the surface's memory before that memory is read directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<uint32_t> words;
    words.reserve(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are fetched singly because Cairo's stride may be wider than the visible pixels.
        const uint32_t* row = imageio::SurfaceRow(s, y);
        words.insert(words.end(), row, row + w);
    }
    return words;
}

std::vector<uint32_t> PremultipliedWords(const fixtures::Pixels& p) {
    std::vector<uint32_t> words;
    words.reserve(p.rgba.size() / 4);
    // A trailing group of fewer than four bytes is ignored.
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        words.push_back(imageio::PremultipliedArgb(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]));
    return words;
}

::testing::AssertionResult SameWords(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected,
                                     int width, int tolerance) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " pixels, expected " << expected.size();
    size_t differing = 0, first = 0;
    // The counter grows only on a mismatch, so `first` is set once.
    for (size_t i = 0; i < actual.size(); ++i)
        if (!WithinTolerance(actual[i], expected[i], tolerance) && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    // Index 6 in rows of 4 is reported as (2, 1); a width of zero or less counts as 1 to avoid
    // dividing by zero.
    size_t rowLength = width > 0 ? size_t(width) : 1;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%zu pixels differ, first (%zu, %zu) is %08X, expected %08X", differing,
                  first % rowLength, first / rowLength, actual[first], expected[first]);
    return ::testing::AssertionFailure() << buf;
}

::testing::AssertionResult SurfaceMatches(cairo_surface_t* s, const fixtures::Pixels& expected, int tolerance) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Checked first because 2x6 and 3x4 pictures give equally long word lists.
    if (w != expected.width || h != expected.height)
        return ::testing::AssertionFailure() << "size " << w << "x" << h << ", expected " << expected.width << "x"
                                             << expected.height;
    return SameWords(SurfaceWords(s), PremultipliedWords(expected), w, tolerance);
}

}  // namespace testsupport
