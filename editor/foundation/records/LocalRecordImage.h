// The byte images of the packed records of Local: each record lists its numeric fields by offset
// and size, and these helpers copy, swap and fill records from that list. Images are little-endian
// unless asked for big-endian.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <span>

namespace Local::RecordImage {

// One multi-byte number of a record: where it starts and how many bytes it takes.
struct NumberField {
    size_t offset;
    size_t size;
};

// Reverses the bytes of every listed field in place.
void EndianSwap(void* record, std::span<const NumberField> fields);

// The record's bytes with every number in the byte order asked for.
QByteArray Read(const void* record, size_t size, std::span<const NumberField> fields, bool littleEndian);

// Fills the record from an image in the byte order given; false, and the record unchanged, when
// the image is not exactly the record's size.
bool Assign(void* record, size_t size, std::span<const NumberField> fields, bool littleEndian, const QByteArray& image);

// Fixed-length text fields: the UTF-8 bytes of the text, cut at a character boundary to fit the
// field and padded with zero bytes; read back as the bytes before the first zero byte.
void SetFixedText(char* field, size_t size, const QString& text);
QString FixedText(const char* field, size_t size);

}  // namespace Local::RecordImage
