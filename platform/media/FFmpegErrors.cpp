// FFmpeg's error texts.
#include "platform/media/FFmpegErrors.h"

extern "C" {
#include <libavutil/error.h>
}

namespace media {

std::string FFmpegError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

}  // namespace media
