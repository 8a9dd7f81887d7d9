// The options window's rules without widgets: the twelve number fields with their ranges and
// coupled sliders, the dot-style pick by position, and the values Reset puts into the window.
#pragma once

#include "editor/foundation/WholeNumbers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace EditOptions {

// ---- The number fields
constexpr int kFields = 12;

// The longest side of a picture the engine reads (Cairo's limit): a larger size limit never warns.
constexpr int32_t kLongestPictureSide = 32767;

// A field's range check and the slider that mirrors it (none for -1).
struct FieldRule {
    int32_t min;
    std::optional<int32_t> max;  // none: no upper bound
    int32_t slider;
};

// The rule of field i (0 to 11). Fields 0 and 1 are bounded by the largest movie the engine can
// render, handed in; the source size limit (4 and 5) by the longest side a picture can have.
FieldRule FieldRuleOf(int32_t field, int32_t maxWidth, int32_t maxHeight);

// The number a field holds: the leading number of its text (0 when it starts with none), truncated
// toward zero to 32 bits.
int32_t FieldNumber(const QString& text);

// The numbers field i takes, as its range check has them.
Common::WholeRange RangeOf(int32_t field, int32_t maxWidth, int32_t maxHeight);
// The number field i takes from this text: a whole number in its range; nothing for any other text,
// which the field refuses.
std::optional<int32_t> TakenNumber(int32_t field, const QString& text, int32_t maxWidth, int32_t maxHeight);

// The number clipped to the field's range: below the lower bound it becomes the bound, then above
// the upper bound (where there is one) that bound.
int32_t CheckedNumber(int32_t field, int32_t value, int32_t maxWidth, int32_t maxHeight);

// The fields a slider feeds (slider 0 feeds both thumbnail fields).
std::vector<int32_t> FieldsOfSlider(int32_t slider);

// ---- The dot-style previews
constexpr int kDotStyles = 10;
constexpr int kDotCell = 13;

// The style under a press at x of a preview: 13 pixels a style, counted from x = 1, at most 9.
int32_t DotStyleAt(int32_t x);

// ---- Reset
// What Reset puts into the window; the grid fields, the background colour (swatch 9) and the
// autosave controls are not among them.
struct ResetValues {
    std::array<int32_t, 3> dotStyle{0, 0, 0};
    std::array<uint32_t, 9> dotColor{0xC000FF00u, 0xC0FF0000u, 0xFFFFFFFFu, 0xC0FFFFFFu, 0xFFFF0000u,
                                     0x80FFFFFFu, 0xC0FF0000u, 0xC0FFFF00u, 0xFF828282u};
    bool multiColor = false;
    bool autoLoop = true, hardware = true, previewFilter = true, memoryProtect = true;
    int32_t customWidth = 256, customHeight = 256;
    int32_t defaultFrames = 15;
    int32_t previewRate = 15;
    int32_t limitWidth = 1024, limitHeight = 768;
    int32_t thumbWidth = 160, thumbHeight = 160;
    int32_t sizeRow = 0;
    int32_t memoryReserve = 128;
};

}  // namespace EditOptions
