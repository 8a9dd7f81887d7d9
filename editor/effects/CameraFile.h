// Camera files (".bca"): one camera track with its keys, tension and speed curve, as the camera
// window loads and saves them. Version 2 is written; version 1 (two 10-byte blocks more) is read.
#pragma once

#include "editor/project/records/CameraPack.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace CameraFile {

// What reading bytes gave.
enum class ReadResult {
    Ok,         // a camera was read
    NotCamera,  // the first four bytes are not the file's magic: no camera file at all
    Damaged,    // the magic is there but the bytes do not hold a camera the editor can use
};

// The limits a camera read from a file must keep: the engine's own limits on a track.
constexpr int kMaxKeys = 100;
constexpr int kMaxCurvePoints = 100;

// The bytes of a version-2 file of the camera. Counts and tension go in as their low 8 bits;
// without a speed curve the default one (two points, (0, 0) and (255, 255)) is written.
QByteArray Write(const CameraPack& camera);

// Reads a camera from the bytes of a file; `camera` is set only when the result is Ok. A camera is
// taken only when the bytes hold every key and point their counts announce, it has 1 to kMaxKeys
// keys and at most kMaxCurvePoints curve points, and every Single is finite. Bytes after the last
// point are ignored. The record always has a speed curve, also one of no points.
ReadResult Read(const QByteArray& bytes, std::shared_ptr<CameraPack>& camera);

// Reads the file at the native path: NotCamera when it does not exist or holds no magic, Damaged
// when it cannot be read or its content is refused.
ReadResult Load(const QString& path, std::shared_ptr<CameraPack>& camera);

// Writes the file through a temporary file beside it that then takes its name, so that a failure
// keeps the old file whole. False when anything failed.
bool Save(const QString& path, const CameraPack& camera);

}  // namespace CameraFile
