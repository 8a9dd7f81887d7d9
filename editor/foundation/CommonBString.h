// Common's BString, the text field of the editor's binary files: an Int16 byte count in the
// stream's byte order, then that many bytes of UTF-8; a count below 1 is the empty text. Also the
// cut of a text to a byte count that BString and the fixed text fields of the records share.
#pragma once

#include "platform/framework/BinaryStream.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

namespace Common {

// The most bytes a BString holds.
constexpr int kBStringMaxBytes = 32767;

// The UTF-8 bytes of the text, cut to at most `maxBytes` at the last character boundary that fits.
QByteArray Utf8Prefix(const QString& text, qsizetype maxBytes);

// Reads one BString. A stream that ends before the text does gives the empty text and the stream's
// status ReadPastEnd.
QString ReadBString(QDataStream& stream);
// Writes one BString. A text longer than kBStringMaxBytes in UTF-8 is cut at the last character
// boundary that fits.
void WriteBString(QDataStream& stream, const QString& text);

// The same on the editor's checked binary stream: a short stream throws core::StreamError, and a
// text longer than kBStringMaxBytes in UTF-8 throws std::length_error before anything is written,
// so a file is never left with a count that does not match its bytes.
QString ReadBString(core::BinaryStream& stream);
void WriteBString(core::BinaryStream& stream, const QString& text);

}  // namespace Common
