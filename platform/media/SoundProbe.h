// Whether a file holds sound that FFmpeg can decode, found without decoding the whole file: the
// container opens, it has a sound stream, its decoder opens and the first samples come out.
#pragma once

#include <string>

namespace media {

// False, with the reason in `error`, when the file at the native path holds no sound we can read.
bool SoundReadable(const std::string& path, std::string* error = nullptr);

}  // namespace media
