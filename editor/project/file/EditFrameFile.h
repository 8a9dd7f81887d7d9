// Edit-frame files (".ble") and face-library items (".blb"): one key frame's record outside a project,
// with how its edit window showed it; a face-library item adds a face name and a small thumbnail in
// front of the record. Both begin with the head "BlendivoreEF", version 11; the kind is told by the
// file's extension alone. Files are written whole or not at all.
#pragma once

#include "editor/foundation/records/LocalFrameView.h"
#include "editor/project/records/FramePack.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace EditFrameFiles {

inline constexpr char kID[] = "BlendivoreEF";
inline constexpr int32_t kVersion = 11;
inline constexpr int32_t kOldestVersion = 10;   // older files are refused
inline constexpr int kFaceNameBytes = 32;       // at most 31 name bytes and a zero
inline constexpr qint64 kMaxThumbBytes = qint64(1) << 20;
inline constexpr qint64 kMaxFileBytes = qint64(64) << 20;

// What a face-library item holds in front of the key-frame record.
struct FaceBlock {
    QString Name;        // the item's file name without its extension
    QByteArray Thumb;    // a PNG picture of at most 64 x 64 pixels
};

// The 32-byte name field: the name's UTF-8 bytes cut to at most 31 at a character boundary, then
// zeros.
QByteArray FaceNameField(const QString& name);
// The name a name field holds (up to its first zero byte).
QString FaceNameOf(const QByteArray& field);

// Writes an edit-frame file, or with `face` a face-library item, replacing any file of that name.
// std::runtime_error (or a record's write error) when it cannot; an earlier file then stays.
void Write(const core::FolderItem& file, const FramePack& frame, const Local::FrameView& view, const FaceBlock* face);

// Whether the file's extension names a face-library item ("blb", any letter case).
bool IsFaceItem(const core::FolderItem& file);

// Reads the key-frame record and the frame view of an edit-frame file or face-library item (by its
// extension) and answers the file's version. Throws ProjectVersionError for a version below 10 and
// std::runtime_error (or a record's read error) for a file it cannot read.
int32_t Read(const core::FolderItem& file, FramePack& frame, Local::FrameView& view);

}  // namespace EditFrameFiles
