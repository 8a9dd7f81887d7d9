// The packing run's size and time rules (PackerRunRules.h).
#include "editor/dialogs/packer/PackerRunRules.h"

#include <algorithm>

namespace Packer {

std::optional<int32_t> WholeSize(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    int32_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < kSmallestSide || value > kLargestSide) return std::nullopt;
    return value;
}

std::optional<int64_t> SecondsLeft(int64_t elapsedMs, int32_t done, int32_t total) {
    if (done < 1 || total < done) return std::nullopt;
    if (done == total) return 0;
    const int64_t leftMs = elapsedMs * (total - done) / done;
    // Rows to come take a second at least, however fast the first ones went.
    return std::max<int64_t>(1, (leftMs + 999) / 1000);
}

}  // namespace Packer
