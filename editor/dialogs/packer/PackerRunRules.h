// What a packing run checks and tells without widgets: the output size a size field holds, and the
// time a run has left by the pace of its rows so far.
#pragma once

#include "editor/foundation/WholeNumbers.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Packer {

constexpr int32_t kSmallestSide = 2, kLargestSide = 8192;
inline const Common::WholeRange kSideRange{kSmallestSide, kLargestSide};

// The size a field's text gives: a whole number of 2 to 8192 in decimal digits, blanks around it
// allowed; nothing for any other text (a fraction, letters, a sign, a number out of range).
std::optional<int32_t> WholeSize(const QString& text);

// Seconds left, rounded up and at least 1 while rows remain, when `done` of `total` rows took
// `elapsedMs`; nothing before the first row is done.
std::optional<int64_t> SecondsLeft(int64_t elapsedMs, int32_t done, int32_t total);

}  // namespace Packer
