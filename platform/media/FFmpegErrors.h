// FFmpeg's error codes as text, for the reasons the movie writer gives.
#pragma once

#include <string>

namespace media {

// "what: FFmpeg's text for the code".
std::string FFmpegError(const char* what, int code);
// The system's error number FFmpeg's code stands for (AVERROR(errno)); 0 for FFmpeg's own codes.
int SystemErrorOf(int code);

}  // namespace media
