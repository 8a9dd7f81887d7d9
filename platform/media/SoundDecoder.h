// Sound files read through FFmpeg (libavformat, libavcodec, libswresample) into one block of
// signed 16-bit samples, interleaved by frame. Library code: it prints nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct SoundSamples {
    std::vector<int16_t> samples;  // frame i: channel 0 at 2 x channels x i bytes, channel 1 after it
    int32_t rate = 0;              // frames a second
    int32_t channels = 0;          // 1 or 2
    int64_t Frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
    int64_t Bytes() const { return int64_t(samples.size()) * 2; }
};

struct SoundRequest {
    // 0 keeps the file's own rate; any other rate is resampled to.
    int32_t rate = 0;
    // 0 keeps channel 0 alone for a mono file and channels 0 and 1 otherwise (further channels are
    // dropped, not mixed in); 1 or 2 ask for that count (a mono file's channel is doubled for 2, and
    // channel 0 alone is kept for 1).
    int32_t channels = 0;
    // Above 0: about this many seconds are kept (the frames they span, rounded up, and one more), and
    // reading stops there.
    double maxSeconds = 0;
};

// Decodes the first sound stream of the file at the native path, whole or up to the frames asked for,
// and never beyond 2^30 samples (the block's readers count its bytes in 32 bits): a longer sound is
// cut there. A stream that changes its channels, sample format or rate midway is converted frame by
// frame to the one rate the stream reports. False, with `out` empty and the reason in `error`, when the file
// cannot be opened, holds no sound stream, or cannot be decoded.
bool DecodeSound(const std::string& path, const SoundRequest& request, SoundSamples& out, std::string* error = nullptr);

}  // namespace media
