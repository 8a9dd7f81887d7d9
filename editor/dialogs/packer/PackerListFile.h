// The packer's list file (".bll"): one absolute path a line, UTF-8, each line ended by a line feed;
// the pictures in list order, then the sound. A list file comes from outside, so reading it is
// bounded: its size, the length of a line and the number of lines, and every line must be a
// readable absolute path.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace Packer {

// The bounds of a list file that is read.
inline constexpr int64_t kMaxListBytes = 4 * 1024 * 1024;
inline constexpr int32_t kMaxLineBytes = 4096;
inline constexpr int32_t kMaxListLines = 20000;

struct ListContent {
    std::vector<core::FolderItem> Pictures;  // in list order
    core::FolderItem Sound;                  // the empty reference for none
    bool Complete = false;                   // every line was read and at least one picture found
};

// Whether a line names the sound: its extension (after the last ".") is WAV, MP3 or AIFF, in any
// letter case.
bool IsSoundLine(const QString& line);

// Reads the bytes of a list file. Lines end with LF, CR or CR LF; the last may have no end; empty
// lines are passed over. Reading stops at the first line that is not valid UTF-8, holds a NUL, is
// longer than kMaxLineBytes or is not an absolute path, and at a file of more than kMaxListLines
// lines: what was read before stays in the result, which is then not complete. A sound line may
// stand anywhere; of several, the last is the sound.
ListContent ParseList(const QByteArray& bytes);

// Reads the list file: nothing but a regular file of at most kMaxListBytes is read.
ListContent ReadList(const core::FolderItem& file);

// The bytes of a list: each picture's path, then the sound's (when there is one), each on its own
// line ended by LF. Empty when a path cannot stand on one line (it holds a line break or NUL).
QByteArray ListBytes(const std::vector<core::FolderItem>& pictures, const core::FolderItem& sound);

// Writes the list beside the file and renames it into place: false, with an older file untouched,
// when a path cannot be written as a line or the file cannot be written (then with the system's
// reason in `reason` when one is asked for).
bool WriteList(const core::FolderItem& file, const std::vector<core::FolderItem>& pictures,
               const core::FolderItem& sound, QString* reason = nullptr);

}  // namespace Packer
