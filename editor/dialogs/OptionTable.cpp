// The options window's number fields, dot-style pick and reset values.
#include "editor/dialogs/OptionTable.h"

#include "platform/framework/LeadingNumber.h"

#include <algorithm>

namespace EditOptions {

// Looks up a field's bounds and slider in one switch. RangeOf and CheckedNumber both read it, so
// refusing a text and clipping a number follow the same limits. FieldNumber stands apart and
// applies no range to what it reads.
FieldRule FieldRuleOf(int32_t field, int32_t maxWidth, int32_t maxHeight) {
    switch (field) {
    case 0: return {1, maxWidth, -1};
    case 1: return {1, maxHeight, -1};
    case 2: return {2, 999, -1};
    case 3: return {1, 60, 1};
    case 4:
    case 5: return {64, kLongestPictureSide, -1};
    case 6:
    case 7: return {64, 512, 0};
    case 8: return {64, 512, 2};
    case 9: return {1, 1000, -1};
    case 10: return {1, 100, -1};
    case 11: return {1, 10, 3};
    // An unknown field has no effective bounds, so CheckedNumber returns its value unchanged.
    default: return {INT32_MIN, std::nullopt, -1};
    }
}

int32_t FieldNumber(const QString& text) { return core::ValInteger32(text); }

Common::WholeRange RangeOf(int32_t field, int32_t maxWidth, int32_t maxHeight) {
    const FieldRule rule = FieldRuleOf(field, maxWidth, maxHeight);
    return {rule.min, rule.max};
}

std::optional<int32_t> TakenNumber(int32_t field, const QString& text, int32_t maxWidth, int32_t maxHeight) {
    return Common::WholeNumberIn(text, RangeOf(field, maxWidth, maxHeight));
}

int32_t CheckedNumber(int32_t field, int32_t value, int32_t maxWidth, int32_t maxHeight) {
    const FieldRule rule = FieldRuleOf(field, maxWidth, maxHeight);
    if (value < rule.min) value = rule.min;
    if (rule.max && value > *rule.max) value = *rule.max;
    return value;
}

// The reverse of the slider numbers in FieldRuleOf; a change to one needs the same change in the
// other.
std::vector<int32_t> FieldsOfSlider(int32_t slider) {
    switch (slider) {
    case 0: return {6, 7};
    case 1: return {3};
    case 2: return {8};
    case 3: return {11};
    default: return {};
    }
}

// x 1 to 13 gives style 0 and 14 gives 1; from 131 on the division reaches 10 or more and the cap
// holds it at 9.
int32_t DotStyleAt(int32_t x) { return std::min((x - 1) / kDotCell, kDotStyles - 1); }

}  // namespace EditOptions
