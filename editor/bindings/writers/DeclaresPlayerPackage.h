// The player package writer of Declares: a copy of the player application folder, unpacked from
// Resources/Player.zip, that carries its own frames, an optional sound and the index "list.ini"
// in its Contents/Resources folder. Start, then Frame for every frame, then End; one package at a time.
// A step that fails notes why for the export's message (ExportReason.h).
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "platform/framework/FolderItem.h"

#include <cstdint>
#include <memory>

namespace Declares {

// The package's Contents/Resources folder; set by Start, kept after End until the next Start.
extern core::FolderItem exeFolderRes;
// The package's index, filled by Start and Frame, written and released by End.
extern std::unique_ptr<clsINI> exeINI;

// Makes the package `target` from the template for `total` frames of width x height pixels, with
// the sound file `sound` (the empty reference for none). The template is unpacked into a fresh
// folder beside the target, the sound copied into it, and the result then takes the target's place;
// nothing else in the target's folder is touched. An existing target is replaced only when it is a
// plain file or an earlier package (a folder holding Contents/Resources/list.ini). False, with the
// target as it was, when the template is missing or cannot be unpacked, the target is of another
// kind, or the sound cannot be copied. A null target raises std::invalid_argument; without
// Local::PROF, std::logic_error.
bool libImagePackEXEStart(const core::FolderItem& target, int32_t width, int32_t height, int32_t total,
                          const core::FolderItem& sound);

// Frame `index` (from 0) of the package. With the empty reference as `file`, the engine's last
// read-back frame is written as "frame" + index + 1 in at least five digits + ".jpg" at the
// resolution of Local::PROF. With a file, mode 1 copies it into the package (once, however often it
// is asked); any other mode names the frame's file in the key "Frame" + index + 1. A packed file
// keeps its name unless that is unfit for the index (line breaks, "..") or taken by another file of
// the package (the index, a template file, another packed file): then it gets a distinct one. False
// when the frame cannot be written, the copy fails, or a rendered frame would replace a packed
// file. A negative index raises std::out_of_range; mode 1 without a file std::invalid_argument; a
// call outside Start ... End std::logic_error.
bool libImagePackEXEFrame(int32_t index, const core::FolderItem& file, int32_t mode);

// Writes the index and releases it, then sets the target's times to now. False when the index could
// not be written or the times not set. A null target raises std::invalid_argument; a call without
// a started package std::logic_error.
bool libImagePackEXEEnd(const core::FolderItem& target);

// Writes the desktop entry of the package at `target` (End writes it); the entry starts the player
// beside it wherever the package is moved. False when it cannot be written.
bool WriteDesktopEntry(const core::FolderItem& target);

}  // namespace Declares
