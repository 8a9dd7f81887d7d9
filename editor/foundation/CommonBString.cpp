// BString reading and writing on a QDataStream.
#include "editor/foundation/CommonBString.h"

#include <cstdint>

namespace Common {

QString ReadBString(QDataStream& stream) {
    qint16 n = 0;
    stream >> n;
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
        qsizetype cut = maxBytes;
        while (cut > 0 && (uint8_t(bytes[cut]) & 0xC0) == 0x80) --cut;  // byte `cut` opens a character
        bytes.truncate(cut);
    }
    return bytes;
}

void WriteBString(QDataStream& stream, const QString& text) {
    const QByteArray bytes = Utf8Prefix(text, kBStringMaxBytes);
    stream << qint16(bytes.size());
    if (!bytes.isEmpty()) stream.writeRawData(bytes.constData(), int(bytes.size()));
}

}  // namespace Common
