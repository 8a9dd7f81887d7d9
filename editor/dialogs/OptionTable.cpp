// The options window's control table, number fields, dot-style pick and reset values.
#include "editor/dialogs/OptionTable.h"

#include "platform/framework/LeadingNumber.h"

#include <algorithm>

namespace EditOptions {

const std::vector<OptionControl>& ControlTable() {
    using S = ControlSet;
    using H = Shown;
    static const std::vector<OptionControl> table = {
        {S::pDot, 0, 0, QStringLiteral("DotStyle(0)"), H::DotPreview},
        {S::pDot, 1, 0, QStringLiteral("DotStyle(1)"), H::DotPreview},
        {S::pDot, 2, 0, QStringLiteral("DotStyle(2)"), H::DotPreview},
        {S::pColor, 0, 0, QStringLiteral("DotColor(0)"), H::Swatch},
        {S::pColor, 1, 0, QStringLiteral("DotColor(1)"), H::Swatch},
        {S::pColor, 2, 0, QStringLiteral("DotColor(2)"), H::Swatch},
        {S::pColor, 3, 0, QStringLiteral("TrackColor(0)"), H::Swatch},
        {S::pColor, 4, 0, QStringLiteral("TrackColor(1)"), H::Swatch},
        {S::pColor, 5, 0, QStringLiteral("TrackColor(2)"), H::Swatch},
        {S::pColor, 6, 0, QStringLiteral("TrackColor(3)"), H::Swatch},
        {S::pColor, 7, 0, QStringLiteral("TrackColor(4)"), H::Swatch},
        {S::pColor, 8, 0, QStringLiteral("TrackColor(5)"), H::Swatch},
        {S::pColor, 9, 0, QStringLiteral("TrackColor(6)"), H::Swatch},
        {S::chkOption, 0, 0, QStringLiteral("MultiColor"), H::Ticked},
        {S::chkOption, 1, 1, QStringLiteral("AutoLoopAndReverse"), H::Ticked},
        {S::chkOption, 2, 1, QStringLiteral("ForceSoftware"), H::TickedNot},
        {S::chkOption, 3, 1, QStringLiteral("DontPreviewFilter"), H::TickedNot},
        {S::chkOption, 4, 3, QStringLiteral("MemoryProtect"), H::Ticked},
        {S::chkOption, 5, 3, QStringLiteral("AutoRecover"), H::Ticked},
        {S::txtOption, 0, 2, QStringLiteral("CustomSize.x"), H::Number},
        {S::txtOption, 1, 2, QStringLiteral("CustomSize.y"), H::Number},
        {S::txtOption, 2, 2, QStringLiteral("DefaultFrames"), H::Number},
        {S::txtOption, 3, 1, QStringLiteral("PreviewRate"), H::Number},
        {S::txtOption, 4, 2, QStringLiteral("WarningSize.x"), H::Number},
        {S::txtOption, 5, 2, QStringLiteral("WarningSize.y"), H::Number},
        {S::txtOption, 6, 1, QStringLiteral("FrameShowSize.x"), H::Number},
        {S::txtOption, 7, 1, QStringLiteral("FrameShowSize.y"), H::Number},
        {S::txtOption, 8, 3, QStringLiteral("MemoryReserve"), H::Number},
        {S::txtOption, 9, 0, QStringLiteral("GridEvery"), H::Number},
        {S::txtOption, 10, 0, QStringLiteral("GridSubdivisions"), H::Number},
        {S::txtOption, 11, 3, QStringLiteral("AutoSaveEvery"), H::Number},
        {S::scrOption, 0, 1, QStringLiteral("FrameShowSize.x"), H::Slider},
        {S::scrOption, 1, 1, QStringLiteral("PreviewRate"), H::Slider},
        {S::scrOption, 2, 3, QStringLiteral("MemoryReserve"), H::Slider},
        {S::scrOption, 3, 3, QStringLiteral("AutoSaveEvery"), H::Slider},
        {S::cboSize, 0, 2, QStringLiteral("DefaultSize"), H::Row},
    };
    return table;
}

FieldRule FieldRuleOf(int32_t field, int32_t maxWidth, int32_t maxHeight) {
    switch (field) {
    case 0: return {1, maxWidth, -1};
    case 1: return {1, maxHeight, -1};
    case 2: return {2, 999, -1};
    case 3: return {1, 60, 1};
    case 4:
    case 5: return {64, std::nullopt, -1};
    case 6:
    case 7: return {64, 512, 0};
    case 8: return {64, 512, 2};
    case 9: return {1, 1000, -1};
    case 10: return {1, 100, -1};
    case 11: return {1, 10, 3};
    default: return {INT32_MIN, std::nullopt, -1};
    }
}

int32_t FieldNumber(const QString& text) { return core::ValInteger32(text); }

int32_t CheckedNumber(int32_t field, int32_t value, int32_t maxWidth, int32_t maxHeight) {
    const FieldRule rule = FieldRuleOf(field, maxWidth, maxHeight);
    if (value < rule.min) value = rule.min;
    if (rule.max && value > *rule.max) value = *rule.max;
    return value;
}

std::vector<int32_t> FieldsOfSlider(int32_t slider) {
    switch (slider) {
    case 0: return {6, 7};
    case 1: return {3};
    case 2: return {8};
    case 3: return {11};
    default: return {};
    }
}

int32_t DotStyleAt(int32_t x) { return std::min((x - 1) / kDotCell, kDotStyles - 1); }

}  // namespace EditOptions
