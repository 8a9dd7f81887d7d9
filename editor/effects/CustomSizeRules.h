// The custom movie size dialog's rules, without widgets: a field's whole number, the other side of
// the locked proportion, and a side held to 1..limit.
#pragma once

#include <QString>

#include <cstdint>

namespace CustomSizeRules {

// The leading number of the text cut toward zero; 0 without one. Numbers beyond the 32-bit range,
// "inf" and "nan" are held to it (nan counts 0).
int32_t FieldNumber(const QString& text);
// The other side of n in the proportion from:to, rounded half up (n / from x to). Without a
// proportion (from or to 0) there is none: the result is -1 and the other field stays as it is.
int32_t Proportional(int32_t n, int32_t from, int32_t to);
// A side held to 1..limit.
int32_t Checked(int32_t n, int32_t limit);

}  // namespace CustomSizeRules
