// The new-project wizard's rules without a window: the build plan of a list, the frame count and Back.
#include "editor/dialogs/WizardPlan.h"

#include "editor/model/LocalModelTypes.h"
#include "platform/framework/LeadingNumber.h"

#include <limits>

namespace Wizard {

std::vector<PlannedSequence> BuildPlan(int32_t task, int32_t total) {
    std::vector<PlannedSequence> plan;
    if (total < 2) return plan;
    if (task == kSequenceList) {
        // Four files give 0-1, 1-2 and 2-3: each middle file ends one sequence and starts the
        // next.
        for (int32_t i = 0; i + 1 < total; ++i) plan.push_back({i, i + 1});
    } else if (task == kLayerList) {
        // Five files give 0-1, 2-3 and 4 alone with target -1, which the build reads as no second
        // frame.
        for (int32_t i = 0; 2 * i < total; ++i) plan.push_back({2 * i, 2 * i + 1 < total ? 2 * i + 1 : -1});
    }
    return plan;
}

std::optional<int32_t> FramesFromText(const QString& text, int32_t minimum, int32_t maximum) {
    const int64_t n = core::ValInteger(text);
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    // Compared in 64 bits before the cast, so an oversized number is refused instead of wrapping
    // into the range.
    if (n < minimum || n > maximum) return std::nullopt;
    return int32_t(n);
}

int32_t BackTarget(int32_t page, int32_t task) {
    // From page 4 this returns to 2, passing over page 3.
    if (page == kMovie && (task == kSequenceList || task == kLayerList)) return kSource;
    return page - 1;
}

bool DotsFit(int64_t count) { return count >= 0 && count <= Local::kMaxDots; }

}  // namespace Wizard
