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

int SystemErrorOf(int code) {
    // FFmpeg's own codes are tags of four letters, far beyond the system's numbers.
    if (code >= 0 || code < -4095) return 0;
    return AVUNERROR(code);
}

}  // namespace media
