// Common's conversions and small values: the editor's rounding, truth from numbers and texts,
// choosing, clipping, byte parts, blanks, and the number between two markers of a text.
#pragma once

#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>
#include <initializer_list>

namespace Common {

// Rounds to the nearest integer, a half rounding upward, negative values included (2.5 gives 3,
// -2.5 gives -2, -2.6 gives -3); the result is the low 32 bits of the 64-bit integer, which is
// held to the 64-bit range. NaN gives 0.
int32_t CInt(double value);
// A variant: Booleans give 1 or 0, numbers round as above, texts round their leading number;
// anything else gives 0.
int32_t CInt(const QVariant& value);

// CInt of the leading number of the text (0 when the text starts with no number), so an integer
// written as decimal text reads back unchanged.
int32_t StrToInt(const QString& text);

// Cut toward zero into 32 bits, held to the 32-bit range; NaN and the infinities give 0.
int32_t TruncTo32(double value);
// a + b modulo 2^32, as 32-bit pixel arithmetic wraps.
inline int32_t Add32(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

bool CBool(int32_t value);
// True exactly when the text in upper case is "TRUE".
bool CBoolStr(const QString& text);

// The value as an unsigned 32-bit integer, then its low 8 bits (300 gives 44, -1 gives 255).
template <std::integral T> uint8_t CByte(T value) { return uint8_t(uint32_t(value) & 0xFF); }
// A fraction is first truncated toward zero.
uint8_t CByte(double value);

// `a` when the condition holds, else `b`; both were evaluated by the caller.
template <typename T> T IIf(bool condition, T a, T b) { return condition ? a : b; }

// The index-th value counting from 1; an invalid variant when the index is below 1 or past the end.
QVariant Choose(int32_t index, std::initializer_list<QVariant> values);

// 1 above 0, -1 below 0, otherwise 0 (NaN included).
int32_t Sgn(float value);
void Swap(float& a, float& b);

// A value below min becomes min, then a value above max becomes max; when min exceeds max the
// result is max.
void ClipValue(int32_t& value, int32_t min, int32_t max);
void ClipValue(float& value, float min, float max);

// Bits 8-15 and bits 0-7.
int32_t HIBYTE(int32_t value);
int32_t LOBYTE(int32_t value);

// `count` blanks; the empty text for 0 or less.
QString Space(int32_t count);

// The leading number of the text between the first start marker and the next end marker after it
// (markers found without regard to letter case), truncated toward zero; 0 when either is missing.
int32_t GrabValue(const QString& text, const QString& startMarker, const QString& endMarker);

}  // namespace Common
