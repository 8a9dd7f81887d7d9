// Reading and renaming faces of the face library: a face-library item's head, stored name and
// thumbnail read for its cell (only the first 52 + n bytes, the thumbnail checked before it is
// read and decoded as PNG under a pixel limit), and its name field rewritten in place.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace FaceLibFile {

inline constexpr int32_t kFaceVersion = 11;        // the name field exists from this version on
inline constexpr int kNameBytes = 32;              // at offset 16: at most 31 bytes and a zero
inline constexpr qint64 kNameAt = 16;
inline constexpr qint64 kThumbLengthAt = 48;
inline constexpr qint64 kThumbAt = 52;
inline constexpr qint64 kMaxThumbBytes = qint64(1) << 20;
inline constexpr int32_t kMaxThumbSide = 1024;     // a thumbnail is at most 64 x 64 when written
inline constexpr qint64 kMaxThumbPixels = qint64(1) << 20;

// What a face shows in its cell.
struct FaceCell {
    QString Name;   // the name field up to its first zero byte, as UTF-8
    QImage Thumb;   // the decoded thumbnail
};

// The face of the file at the path, or none when it cannot be read as one: missing, not a regular
// file, cut short, of a version below 11, a thumbnail length below 1, above 1 MiB or past the end,
// or a thumbnail that is not a PNG picture within the pixel limit.
std::optional<FaceCell> ReadFaceCell(const QString& path);

// The same from bytes already in memory (the whole file or at least its first 52 + n bytes).
std::optional<FaceCell> ReadFaceCell(const QByteArray& bytes);

// The thumbnail bytes decoded as PNG, refused (a null picture) past the pixel limit.
QImage DecodeThumb(const QByteArray& png);

// The 32-byte name field of a name: its UTF-8 bytes cut at a character boundary to at most 31, then
// zero bytes.
QByteArray NameField(const QString& name);

// Writes the name field of the face at the path, in place; nothing else of the file changes. Only a
// file whose head is a face-library head ("BlendivoreEF", version 11 or later) that is long enough
// to hold the name field is written; false when it is refused or the write fails.
bool WriteName(const QString& path, const QString& name);

}  // namespace FaceLibFile
