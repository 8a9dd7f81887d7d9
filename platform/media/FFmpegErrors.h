// FFmpeg's error codes as text, for the reasons the movie writer gives.
#pragma once

#include <string>

namespace media {

// "what: FFmpeg's text for the code".
std::string FFmpegError(const char* what, int code);

}  // namespace media
