// Face-library items read for their cells and renamed in place.
#include "editor/face/FaceLibFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

namespace FaceLibFile {

namespace {

constexpr char kID[] = "BlendivoreEF";
constexpr qint64 kHeadBytes = 16;

int32_t Int32At(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// Whether the 16 head bytes name a face-library item of version 11 or later.
bool FaceHead(const QByteArray& head) {
    if (head.size() < kHeadBytes) return false;
    if (std::memcmp(head.constData(), kID, sizeof(kID) - 1) != 0) return false;
    return Int32At(head, 12) >= kFaceVersion;
}

// Reads exactly n bytes, or fewer when the file ends first.
QByteArray ReadUpTo(QFile& file, qint64 n) {
    QByteArray bytes = file.read(n);
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

}  // namespace

QImage DecodeThumb(const QByteArray& png) {
    QByteArray copy = png;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // The size comes from the picture's header, before any pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxThumbSide || size.height() > kMaxThumbSide ||
        qint64(size.width()) * size.height() > kMaxThumbPixels)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

std::optional<FaceCell> ReadFaceCell(const QByteArray& bytes) {
    if (bytes.size() < kThumbAt) return std::nullopt;
    const int32_t version = Int32At(bytes, 12);
    if (version < kFaceVersion) return std::nullopt;
    const int32_t n = Int32At(bytes, kThumbLengthAt);
    if (n < 1 || n > kMaxThumbBytes || n > bytes.size() - kThumbAt) return std::nullopt;
    QImage thumb = DecodeThumb(bytes.mid(kThumbAt, n));
    if (thumb.isNull()) return std::nullopt;
    const QByteArray field = bytes.mid(kNameAt, kNameBytes);
    const qsizetype end = field.indexOf('\0');
    return FaceCell{QString::fromUtf8(end < 0 ? field : field.left(end)), std::move(thumb)};
}

std::optional<FaceCell> ReadFaceCell(const QString& path) {
    // Only a regular file is opened: a FIFO or a device named like a face would block or never end.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = ReadUpTo(file, kThumbAt);
    if (bytes.size() < kThumbAt || Int32At(bytes, 12) < kFaceVersion) return std::nullopt;
    // The length is checked against what the file still holds, and the cap, before it is read.
    const int32_t n = Int32At(bytes, kThumbLengthAt);
    if (n < 1 || n > kMaxThumbBytes || n > file.size() - kThumbAt) return std::nullopt;
    const QByteArray thumb = ReadUpTo(file, n);
    if (thumb.size() != n) return std::nullopt;
    bytes.append(thumb);
    return ReadFaceCell(bytes);
}

QByteArray NameField(const QString& name) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > kNameBytes - 1) {
        qsizetype cut = kNameBytes - 1;
        // Step back over continuation bytes so that no character is split.
        while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(kNameBytes - bytes.size(), '\0'));
    return bytes;
}

bool WriteName(const QString& path, const QString& name) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    if (file.size() < kThumbLengthAt) return false;
    if (!FaceHead(ReadUpTo(file, kHeadBytes))) return false;
    const QByteArray field = NameField(name);
    if (!file.seek(kNameAt) || file.write(field) != field.size()) return false;
    return file.flush();
}

}  // namespace FaceLibFile
