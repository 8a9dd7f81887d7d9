// Curve files (".bcv", one timing curve of byte points) and track-curve files (".btc", one track of
// Single points with its tension), as the curve windows save them and their library reads them.
// Little-endian; a 12-byte head (magic, version, reserved word, count, style or tension), then the
// points. Reading is strict: a file is taken whole or not at all.
#pragma once

#include "editor/project/records/CurvePack.h"
#include "editor/project/records/TrackCurvePack.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace CurveFile {

// Every file written holds 2 to 99 points, and only such files are read.
constexpr int32_t kMinPoints = 2;
constexpr int32_t kMaxPoints = 99;
constexpr int32_t kHeadSize = 12;

inline const QString CurveExtension = QStringLiteral(".bcv");
inline const QString TrackExtension = QStringLiteral(".btc");

// The bytes of a curve file (version 1) or a track-curve file (version 2); counts, style and tension
// go in as their low 16 bits. Empty when the record cannot make a file that reads back: fewer than
// 2 or more than 99 points, fewer points held than counted, or (track) a coordinate not finite.
QByteArray Write(const CurvePack& curve);
QByteArray Write(const TrackCurvePack& track);

// Reads a file's bytes into the record. The empty text when the bytes hold a file of the kind;
// otherwise why not, and the record is left as it was. Refused: a wrong magic, a count below 2 or
// above 99, fewer bytes than the count needs, a curve whose x values do not rise strictly, a track
// coordinate that is not finite. The version of a curve file and both reserved words are not read;
// a track-curve file of version 1 holds Int32 coordinates, of any other version Singles. Bytes after
// the last point are ignored.
QString Read(const QByteArray& bytes, CurvePack& curve);
QString Read(const QByteArray& bytes, TrackCurvePack& track);

// Reads the file at the path as Read does. Only a regular file is opened (a folder, a FIFO or a
// device is refused without blocking); a missing file is refused.
QString Load(const QString& path, CurvePack& curve);
QString Load(const QString& path, TrackCurvePack& track);

// Writes the record's file at the path through a temporary file beside it that then takes the
// path's name: a failure keeps any old file whole and leaves no partial file. False on any failure,
// a record that Write refuses included.
bool Save(const QString& path, const CurvePack& curve);
bool Save(const QString& path, const TrackCurvePack& track);

}  // namespace CurveFile
