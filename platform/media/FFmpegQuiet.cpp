// FFmpeg's logger silenced once.
#include "platform/media/FFmpegQuiet.h"

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

namespace media {

void QuietFFmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace media
