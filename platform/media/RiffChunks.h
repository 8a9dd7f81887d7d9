// A check of a RIFF (WAVE) file's chunk sizes before FFmpeg reads it: FFmpeg allocates what a
// chunk of tags says it holds, so a damaged size would have it take gigabytes for a file of a few
// bytes.
#pragma once

#include <string>

namespace media {

// False, with a reason, when `path` is a RIFF file one of whose chunks before the samples claims
// more bytes than the file holds; true for every other file (the samples' own chunk may claim more,
// as a file written while it was recorded does).
bool RiffChunksFit(const std::string& path, std::string* error);

}  // namespace media
