// The movie benchmarks' reference: FFmpeg's encoder of a codec (libx264 or prores_ks) driven in the
// benchmark's own process on all the cores it may run on, after the colour conversion the movie
// writer makes (libswscale in slices on a thread a core, BGRA to the codec's format, bicubic, full-range RGB into
// limited-range BT.709), with the movie writer's settings; its packets go straight into a file.
#pragma once

#include "platform/media/MovieFormat.h"
#include "platform/media/MovieTimes.h"
#include "platform/threads/Cores.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <string>

namespace benchencoder {

// The encoder alone: FFmpeg's encoder of the codec fed the converted frames, its packets written
// to `out` as they come.
class Reference {
public:
    ~Reference() {
        sws_freeContext(mScaler);
        av_frame_free(&mFrame);
        av_packet_free(&mPacket);
        avcodec_free_context(&mContext);
        if (mFile) std::fclose(mFile);
    }

    bool Open(const media::MovieFormat& format, const std::string& out) {
        const bool proRes = format.codec == media::MovieVideoCodec::ProRes4444;
        const AVPixelFormat pixelFormat = proRes ? AV_PIX_FMT_YUVA444P10LE : AV_PIX_FMT_YUV420P;
        const AVCodec* codec = avcodec_find_encoder_by_name(proRes ? "prores_ks" : "libx264");
        if (!codec || !(mContext = avcodec_alloc_context3(codec))) return false;
        mContext->width = format.width;
        mContext->height = format.height;
        mContext->pix_fmt = pixelFormat;
        mContext->time_base = AVRational{1, 600};
        mContext->framerate = AVRational{format.frameRate, 1};
        mContext->color_range = AVCOL_RANGE_MPEG;
        mContext->colorspace = AVCOL_SPC_BT709;
        mContext->thread_count = 0;
        AVDictionary* options = nullptr;
        if (proRes) {
            av_dict_set(&options, "profile", "4444", 0);
            av_dict_set(&options, "alpha_bits", "16", 0);
        } else {
            mContext->bit_rate = format.bitRate;
            mContext->rc_max_rate = format.bitRate;
            mContext->rc_buffer_size = int(2 * format.bitRate / format.frameRate);
            mContext->gop_size = 1;
            mContext->max_b_frames = 0;
            av_dict_set(&options, "profile", "main", 0);
        }
        const int code = avcodec_open2(mContext, codec, &options);
        av_dict_free(&options);
        if (code < 0 || !(mFrame = av_frame_alloc()) || !(mPacket = av_packet_alloc())) return false;
        mFrame->format = pixelFormat;
        mFrame->width = format.width;
        mFrame->height = format.height;
        if (av_frame_get_buffer(mFrame, 0) < 0) return false;
        // Converted in slices on a thread a core, as the movie writer converts.
        const int scalerThreads = int(std::clamp(threads::Cores(), 1u, 16u));
        mScaler = sws_alloc_context();
        if (!mScaler || av_opt_set_int(mScaler, "srcw", format.width, 0) < 0 ||
            av_opt_set_int(mScaler, "srch", format.height, 0) < 0 ||
            av_opt_set_int(mScaler, "src_format", AV_PIX_FMT_BGRA, 0) < 0 ||
            av_opt_set_int(mScaler, "dstw", format.width, 0) < 0 || av_opt_set_int(mScaler, "dsth", format.height, 0) < 0 ||
            av_opt_set_int(mScaler, "dst_format", pixelFormat, 0) < 0 ||
            av_opt_set_int(mScaler, "sws_flags", SWS_BICUBIC, 0) < 0 || av_opt_set_int(mScaler, "threads", scalerThreads, 0) < 0 ||
            sws_init_context(mScaler, nullptr, nullptr) < 0)
            return false;
        sws_setColorspaceDetails(mScaler, sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(SWS_CS_ITU709), 0,
                                 0, 1 << 16, 1 << 16);
        mFile = std::fopen(out.c_str(), "wb");
        return mFile != nullptr;
    }

    // One frame of opaque words, rows packed, shown from `time` (1/600 s).
    bool Add(const uint32_t* words, int64_t time) {
        if (av_frame_make_writable(mFrame) < 0) return false;
        // Through sws_scale_frame, as the writer converts: the older sws_scale call converts the
        // whole picture on one thread, whatever number of threads the scaler was given.
        AVFrame* source = av_frame_alloc();
        if (!source) return false;
        source->format = AV_PIX_FMT_BGRA;
        source->width = mContext->width;
        source->height = mContext->height;
        const size_t bytes = size_t(mContext->width) * 4 * size_t(mContext->height);
        source->buf[0] = av_buffer_create(reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(words)), bytes,
                                          [](void*, uint8_t*) {}, nullptr, AV_BUFFER_FLAG_READONLY);
        source->data[0] = reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(words));
        source->linesize[0] = mContext->width * 4;
        const int converted = source->buf[0] ? sws_scale_frame(mScaler, mFrame, source) : -1;
        av_frame_free(&source);
        if (converted < 0) return false;
        mFrame->pts = time;
        return avcodec_send_frame(mContext, mFrame) >= 0 && Drain();
    }

    bool Finish() { return avcodec_send_frame(mContext, nullptr) >= 0 && Drain(); }

private:
    bool Drain() {
        for (;;) {
            const int code = avcodec_receive_packet(mContext, mPacket);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
            if (code < 0) return false;
            const bool written = std::fwrite(mPacket->data, 1, size_t(mPacket->size), mFile) == size_t(mPacket->size);
            av_packet_unref(mPacket);
            if (!written) return false;
        }
    }

    AVCodecContext* mContext = nullptr;
    AVFrame* mFrame = nullptr;
    AVPacket* mPacket = nullptr;
    SwsContext* mScaler = nullptr;
    FILE* mFile = nullptr;
};

// `count` frames of width x height (frame f's premultiplied ARGB words at frameAt(f)) encoded as an
// H.264 MPEG-4 export encodes them, at `rate` frames a second and `bitRate`, into `out`.
template <class FrameAt>
bool EncodeH264(FrameAt frameAt, int count, int width, int height, int rate, int64_t bitRate, const std::string& out) {
    media::MovieFormat format;
    format.container = media::MovieContainer::Mpeg4;
    format.codec = media::MovieVideoCodec::H264;
    format.width = width;
    format.height = height;
    format.frameRate = rate;
    format.bitRate = bitRate;
    Reference reference;
    bool ok = reference.Open(format, out);
    for (int f = 0; ok && f < count; ++f) ok = reference.Add(frameAt(f), media::MovieFrameTime(rate, f));
    return ok && reference.Finish();
}

}  // namespace benchencoder
