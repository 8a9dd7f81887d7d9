// Flushing an encoder and taking its packets, with FFmpeg's codes turned into reasons.
#include "platform/media/EncoderPackets.h"

#include "platform/media/FFmpegErrors.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace media {

// Ends an encoder's input by sending a null frame, after which ReceiveEncoded is called repeatedly
// to drain the packets still held. An encoder already flushed answers AVERROR_EOF, which counts as
// success here.
bool FlushEncoder(AVCodecContext* encoder, const char* name, std::string& error) {
    const int code = avcodec_send_frame(encoder, nullptr);
    if (code < 0 && code != AVERROR_EOF) {
        error = FFmpegError((std::string(name) + " does not finish").c_str(), code);
        return false;
    }
    return true;
}

int ReceiveEncoded(AVCodecContext* encoder, AVPacket* packet, const char* name, std::string& error) {
    const int code = avcodec_receive_packet(encoder, packet);
    // Both mean no packet now: EAGAIN wants more frames first, EOF means fully drained. Callers
    // see the same 0 for either.
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return 0;
    if (code < 0) {
        error = FFmpegError((std::string(name) + " fails").c_str(), code);
        return -1;
    }
    return 1;
}

}  // namespace media
