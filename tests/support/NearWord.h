// Word comparison for rendered pixels: two 0xAARRGGBB words whose four bytes each lie within a
// tolerance, as GPU rounding leaves them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ios>

namespace testsupport {

// Each of the four bytes within `tolerance`.
inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 1) {
    for (int c = 0; c < 4; ++c) {
        const int a = int((actual >> (8 * c)) & 0xFF), e = int((expected >> (8 * c)) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
