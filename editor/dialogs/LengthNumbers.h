// The number rules of the length dialogs, free of widgets: the two readings of a field's text, the
// texts of durations, counts and rates, and the frames a typed duration stands for. A rate of 0 or
// less has no duration: its text is empty and a duration typed for it stands for no frame count.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace LengthNumbers {

// The plain number: the number at the start of the text, with a point as decimal separator; 0 when
// the text does not begin with one.
double PlainNumber(const QString& text);
// The locale number: the whole text as a decimal number in the user's number format; 0 when it is
// no number.
double LocaleNumber(const QString& text);
// The integer part (toward zero) of the plain number, held to the 32-bit range.
int32_t PlainInteger(const QString& text);

// frames / rate in double precision as "0.00" (at least one integer digit, two decimals, the user's
// decimal separator, no grouping); empty for a rate of 0 or less.
QString DurationText(double frames, float rate);
// A whole number in decimal digits.
QString CountText(int32_t count);
// A number in the standard short form: a whole value without decimals, 29.97 as 29.97 (with the
// user's decimal separator).
QString NumberText(double value);

// Common.CInt(rate x seconds), the product formed in single precision; none for a rate of 0 or less.
std::optional<int32_t> FramesOfDuration(float rate, float seconds);

}  // namespace LengthNumbers
