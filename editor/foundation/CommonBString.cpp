// BString reading and writing on a QDataStream and on the checked binary stream.
#include "editor/foundation/CommonBString.h"

#include <cstdint>
#include <stdexcept>

namespace Common {

QString ReadBString(QDataStream& stream) {
    qint16 n = 0;
    stream >> n;
    // A count of 0 or below ends here with the status still Ok, and only the count's two bytes are
    // consumed.
    if (stream.status() != QDataStream::Ok || n < 1) return {};
    QByteArray bytes(n, Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), n) != n) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return {};
    }
    return QString::fromUtf8(bytes);
}

QByteArray Utf8Prefix(const QString& text, qsizetype maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > maxBytes) {
        // Index `cut` is within the array because the size exceeds `maxBytes`. For "aé" (61 C3 A9)
        // and a limit of 2, byte 2 is a continuation byte, so the cut steps back to 1 and leaves
        // "a".
        qsizetype cut = maxBytes;
        while (cut > 0 && (uint8_t(bytes[cut]) & 0xC0) == 0x80) --cut;  // byte `cut` opens a character
        bytes.truncate(cut);
    }
    return bytes;
}

void WriteBString(QDataStream& stream, const QString& text) {
    const QByteArray bytes = Utf8Prefix(text, kBStringMaxBytes);
    // The count is taken after the cut, so it fits a qint16 and matches the bytes that follow.
    stream << qint16(bytes.size());
    if (!bytes.isEmpty()) stream.writeRawData(bytes.constData(), int(bytes.size()));
}

QString ReadBString(core::BinaryStream& stream) {
    const int16_t n = stream.ReadInt16();
    if (n < 1) return {};
    return QString::fromUtf8(stream.Read(n));
}

void WriteBString(core::BinaryStream& stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Unchecked, 40000 bytes would be written as the count -25536, which reads back as an empty
    // text.
    if (bytes.size() > kBStringMaxBytes) throw std::length_error("a text is longer than a binary file can hold");
    stream.WriteInt16(int16_t(bytes.size()));
    stream.Write(bytes);
}

}  // namespace Common
