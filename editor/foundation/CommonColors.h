// Common's colour packing between the ARGB word (0xAARRGGBB, alpha 255 opaque) that settings,
// records and the engine keep, the framework colour (QColor) and the colour chooser's record.
#pragma once

#include "editor/foundation/records/LocalMyColor.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace Common {

// (alpha & 255) << 24 | (red & 255) << 16 | (green & 255) << 8 | (blue & 255), as a signed word:
// every opaque colour is negative.
int32_t ARGB(int32_t alpha, int32_t red, int32_t green, int32_t blue);
int32_t ARGB(const QColor& color);
int32_t ARGB(const Local::MyColor& color);

// Unpacks the word into Local::ChooseEColor.
void ARGB2EColor(int32_t argb);

// The framework colour of a word or record, with its alpha.
QColor RBColor(uint32_t argb);
QColor RBColor(const Local::MyColor& color);
// The framework colour of a word, opaque whatever its alpha.
QColor RGBColor(uint32_t argb);

int32_t GetAlphaValue(uint32_t argb);
int32_t GetRedValue(uint32_t argb);
int32_t GetGreenValue(uint32_t argb);
int32_t GetBlueValue(uint32_t argb);

// The text read as hexadecimal digits without prefix, stopping at the first other character; its
// low 32 bits. "C000FF00" gives 0xC000FF00; the empty text, or one starting with no hexadecimal
// digit, gives 0. Settings and skin files store colours so.
uint32_t ColorValue(const QString& text);

// "R:255 G:0 B:0 A:192" for 0xC0FF0000.
QString ColorHelpString(uint32_t argb);

}  // namespace Common
