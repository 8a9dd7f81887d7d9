// The pieces the records' binary forms share: texts, Singles that must be finite, the head of a
// record list (Int16 1, Int32 count, Int32 0 before a non-empty list; Int16 0 for an empty one) and
// the checks that keep a count inside its field.
#pragma once

#include "platform/framework/BinaryStream.h"

#include <QString>

#include <cstdint>

namespace RecordIO {

// A BString; a text too long for it throws RecordWriteError.
void WriteText(core::BinaryStream& stream, const QString& text);

// A Single that is not finite throws: RecordWriteError when written, RecordReadError when read.
void WriteSingle(core::BinaryStream& stream, float value);
float ReadSingle(core::BinaryStream& stream);
float Finite(float value);

// The list head for `count` elements.
void WriteListHead(core::BinaryStream& stream, int32_t count);
// Passes over the head of a list of `count` elements, whose words are not used.
void SkipListHead(core::BinaryStream& stream, int32_t count);

// A count written into a field of one byte or of 16 bits; one that does not fit (or is negative)
// throws RecordWriteError naming `what`.
uint8_t CountByte(int32_t count, const char* what);
int16_t CountInt16(int32_t count, const char* what);
// A value written into one byte, held to 0..255.
uint8_t ClampedByte(int32_t value);

// Throws RecordReadError unless the stream still holds `count` elements of `size` bytes, so that a
// count read from a file allocates nothing the file cannot fill.
void RequireElements(const core::BinaryStream& stream, int64_t count, int64_t size);

}  // namespace RecordIO
