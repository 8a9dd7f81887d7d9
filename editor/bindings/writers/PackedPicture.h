// The pictures of a player package made from picture files: the player reads JPEG, PNG, GIF and
// BMP files (Qt's own readers and the plug-ins every package carries, tools/player_runtime/
// plugins.txt); a picture of another format the program reads goes into the package as a PNG of
// the picture as the program reads it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

namespace Declares {

// Whether the file holds a picture of a format the program reads and the player does not, told by
// its first bytes. False for a file that cannot be read (its copy then says why).
bool PackedAsPng(const core::FolderItem& file);

// The name a file packed as a PNG has in the package: its own with ".png" for its extension.
QString PngName(const QString& name);

// Writes the file's picture, upright, as a PNG to `to`, whole or not at all. False with why
// (the file named) in `reason`.
bool WritePictureAsPng(const core::FolderItem& from, const core::FolderItem& to, QString& reason);

}  // namespace Declares
