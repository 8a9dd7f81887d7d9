// What a fuzz target holds of an input: a check that does not hold stops the run there, so that the
// fuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

inline void Check(bool holds) {
    if (!holds) std::abort();
}
