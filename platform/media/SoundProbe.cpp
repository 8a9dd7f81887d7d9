// A sound file opened and its first samples decoded, then closed again.
#include "platform/media/SoundProbe.h"

#include "platform/media/FFmpegErrors.h"
#include "platform/media/FFmpegQuiet.h"
#include "platform/media/RiffChunks.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

namespace {

// Opens the container, picks a sound stream and feeds its packets to the decoder until one frame
// with samples comes out, which is the proof wanted. The FFmpeg objects hang on one local struct,
// so each early return releases whatever had been made by then. Failures go out through one helper
// that stores the reason, if the caller asked for it, and yields false.
struct Probe {
    // FFmpeg's free functions accept pointers that are still null, so this works after a failure
    // at any step.
    ~Probe() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }
    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
};

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool SoundReadable(const std::string& path, std::string* error) {
    QuietFFmpeg();
    std::string damaged;
    // Must come before the open below, which already reads the chunks of tags.
    if (!RiffChunksFit(path, &damaged)) return Refuse(error, damaged);
    Probe p;
    // The explicit protocol keeps a path containing a colon from being read as another protocol's
    // address.
    const std::string url = "file:" + path;
    int code = avformat_open_input(&p.file, url.c_str(), nullptr, nullptr);
    if (code < 0) return Refuse(error, FFmpegError("the file cannot be opened", code));
    if ((code = avformat_find_stream_info(p.file, nullptr)) < 0)
        return Refuse(error, FFmpegError("the file cannot be read", code));
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(p.file, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return Refuse(error, "the file holds no sound");
    p.codec = avcodec_alloc_context3(decoder);
    p.packet = av_packet_alloc();
    p.frame = av_frame_alloc();
    if (!p.codec || !p.packet || !p.frame) return Refuse(error, "out of memory");
    if ((code = avcodec_parameters_to_context(p.codec, p.file->streams[stream]->codecpar)) < 0 ||
        (code = avcodec_open2(p.codec, decoder, nullptr)) < 0)
        return Refuse(error, FFmpegError("the sound cannot be decoded", code));
    while ((code = av_read_frame(p.file, p.packet)) >= 0) {
        const bool ours = p.packet->stream_index == stream;
        if (ours) code = avcodec_send_packet(p.codec, p.packet);
        // The packet is released on every pass, other streams' included, before the next read
        // refills it; `code` still holds the send's result.
        av_packet_unref(p.packet);
        if (!ours) continue;
        if (code < 0) return Refuse(error, FFmpegError("the sound cannot be decoded", code));
        code = avcodec_receive_frame(p.codec, p.frame);
        if (code >= 0 && p.frame->nb_samples > 0) return true;
        // EAGAIN means the decoder wants more input before it gives a frame, so the next packet is
        // read; any other error ends the probe.
        if (code < 0 && code != AVERROR(EAGAIN)) return Refuse(error, FFmpegError("the sound cannot be decoded", code));
    }
    return Refuse(error, "the file holds no samples");
}

}  // namespace media
