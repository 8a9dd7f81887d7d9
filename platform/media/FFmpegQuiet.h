// FFmpeg's libraries print to stderr unless told otherwise; library code here prints nothing.
#pragma once

namespace media {

// Silences FFmpeg's logger for the whole process; safe to call from any thread, any number of times.
void QuietFFmpeg();

}  // namespace media
