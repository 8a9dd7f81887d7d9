// The number at the start of a text, read as the settings, skin and language files store numbers:
// an optionally signed decimal with an optional fraction and exponent, or a hexadecimal integer
// after "&H". Always in the C locale, whatever the user's locale.
#pragma once

#include <QStringView>

#include <cstdint>

namespace core {

// The number after leading blanks and tabs; reading stops at the first character that cannot
// continue it. 0 when the text starts with no number. "&H" numbers are unsigned.
double Val(QStringView text);

// The same number truncated toward zero and held to the 64-bit range. Integers of any length read
// exactly, as does the integer part of a number with a fraction; exponents go through Val.
int64_t ValInteger(QStringView text);

// The same, held to the 32-bit range.
int32_t ValInteger32(QStringView text);

// The hexadecimal digits at the very start of the text (no prefix, no blanks) as their low 64 bits;
// 0 when the text starts with none.
uint64_t HexDigitsValue(QStringView text);

}  // namespace core
