// Whole numbers typed into fields: the value a field's text gives within its range, and the words
// that tell the range. The dialogs' number fields take only what these accept.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace Common {

// The numbers a field takes: min to max, or min and above when there is no max.
struct WholeRange {
    int32_t min = 0;
    std::optional<int32_t> max;
};

// The number the text gives: decimal digits only, blanks around them allowed, within the range;
// nothing for any other text (empty, letters, a sign, a fraction, a number out of range).
std::optional<int32_t> WholeNumberIn(const QString& text, const WholeRange& range);

// What a field of that range takes, in the user's words: "Type a whole number from 2 to 999." or
// "Type a whole number of 64 or more."
QString WholeRangeNote(const WholeRange& range);

}  // namespace Common
