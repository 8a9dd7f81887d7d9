// The value kinds of the settings file: how a number, flag, colour, list field or Single is read
// from the store's current entry, tested against its range, and written back as text.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/foundation/ini/clsPreferences.h"

#include <QString>

#include <cstdint>

namespace ProfileKinds {

// A value below minimum or above maximum (both belong to the range) becomes the default; it is
// replaced, never clipped to the bound.
void ValidateValue(int32_t& value, int64_t minimum, int32_t maximum, int32_t deflt);

// The entry's leading number, truncated toward zero; a missing or blank entry gives `deflt`.
int32_t Number(const clsPreferences& store, int32_t deflt = 0);
// Field `index` of the comma list, read as Number reads the entry.
int32_t Field(const clsPreferences& store, int32_t index, int32_t deflt = 0);
// Any number other than 0 is on; a missing entry, or one without a number, is off.
bool Flag(const clsPreferences& store);
bool FieldFlag(const clsPreferences& store, int32_t index);
// Hexadecimal digits without prefix; a result of 0 gives `deflt` (so a key with a default never
// holds 0).
uint32_t Colour(const QString& text, uint32_t deflt);
// The decimal number of the text in the C locale, as a Single; 0 without a number.
float Single(const QString& text);
// x, y, w, h and x, y of the comma list.
Local::RECTWH Rect(const clsPreferences& store);
Local::POINTAPI Point(const clsPreferences& store);
// A path that names a place on its own: empty for an empty or relative text.
QString AbsolutePath(const QString& text);

QString FlagText(bool on);
// Upper-case hexadecimal digits, no prefix, no leading zeros: 0xFF00 gives "FF00", 0 gives "0".
QString ColourText(uint32_t colour);
// The shortest decimal text that reads back as the same Single, in the C locale.
QString SingleText(float value);
QString RectText(const Local::RECTWH& rect);
QString PointText(const Local::POINTAPI& point);

}  // namespace ProfileKinds
