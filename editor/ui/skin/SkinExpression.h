// The layout expression language of skins: a text such as "W-ESW-X" or "(H-46)/2+Y" read by a small
// recursive-descent reader into a whole number of pixels, with the layout state's variables.
#pragma once

#include "editor/ui/skin/SkinLayoutFields.h"

#include <QString>

#include <cstdint>

namespace Skin {

// Nesting of parentheses deeper than this reads the rest of the text as one empty operand (0).
constexpr int kMaxExpressionNesting = 32;

// What an expression whose value leaves the Int32 range evaluates to.
constexpr int32_t kOutOfRange = -2147483647 - 1;

// clsSkin.GetExpValue: the value of the whole expression. Every text evaluates: unknown names, empty
// operands and stray text count 0, a division by 0 gives 0, and a sum, difference, product or
// final value outside the Int32 range gives -2147483648. The text itself is never changed.
int32_t GetExpValue(const QString& expression, const LayoutFields& fields);

// The numeric value of a value text: an optional minus sign, digits, then an optional point and
// digits; 0 for a text that does not start so.
double NumericValue(const QString& text);

}  // namespace Skin
