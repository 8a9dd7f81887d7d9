// The packing run's size and time rules (PackerRunRules.h).
#include "editor/dialogs/packer/PackerRunRules.h"

#include <algorithm>

namespace Packer {

std::optional<int32_t> WholeSize(const QString& text) { return Common::WholeNumberIn(text, kSideRange); }

std::optional<int64_t> SecondsLeft(int64_t elapsedMs, int32_t done, int32_t total) {
    if (done < 1 || total < done) return std::nullopt;
    if (done == total) return 0;
    const int64_t leftMs = elapsedMs * (total - done) / done;
    // Rows to come take a second at least, however fast the first ones went.
    return std::max<int64_t>(1, (leftMs + 999) / 1000);
}

}  // namespace Packer
