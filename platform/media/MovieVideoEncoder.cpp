// Frames into H.264 or ProRes 4444: the staging of the frame, the colour conversion and the encoder.
#include "platform/media/MovieVideoEncoder.h"

#include "platform/media/EncoderPackets.h"
#include "platform/media/FFmpegErrors.h"
#include "platform/media/FFmpegQuiet.h"
#include "platform/media/MovieTimes.h"
#include "platform/threads/Cores.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace media {

namespace {

// The threads of the encoder and of the colour conversion: one a core the program may run on (not
// the one and a half a core libx264 starts on its own), at most 16, as the scaler takes. They give
// way to the renderer (the writer opens the encoder on a thread that does), whose rasterizer wants
// every core in bursts and none between them: fewer threads than cores, the cores the renderer
// leaves between its bursts stood idle while the encoder fell behind (on four cores, two threads
// left the frames waiting for the encoder).
int EncoderThreads() { return int(std::clamp(threads::Cores(), 1u, 16u)); }

}  // namespace

bool VideoEncoderPresent(MovieVideoCodec codec) {
    const char* name = codec == MovieVideoCodec::ProRes4444 ? "prores_ks" : "libx264";
    return avcodec_find_encoder_by_name(name) != nullptr;
}

int32_t CodedSide(int32_t side, MovieVideoCodec codec) {
    return codec == MovieVideoCodec::ProRes4444 ? side : side + (side & 1);
}

MovieVideoEncoder::~MovieVideoEncoder() {
    sws_freeContext(mScaler);
    av_frame_free(&mSource);
    av_frame_free(&mFrame);
    avcodec_free_context(&mContext);
}

bool MovieVideoEncoder::Open(const MovieFormat& format, bool globalHeader, std::string& error) {
    QuietFFmpeg();
    mFormat = format;
    if (format.width < 1 || format.height < 1) {
        error = "the movie has no pixels";
        return false;
    }
    const bool proRes = format.codec == MovieVideoCodec::ProRes4444;
    // An odd side of an H.264 movie grows by one repeated column or row.
    mCodedWidth = CodedSide(format.width, format.codec);
    mCodedHeight = CodedSide(format.height, format.codec);
    const AVPixelFormat pixelFormat = proRes ? AV_PIX_FMT_YUVA444P10LE : AV_PIX_FMT_YUV420P;

    const char* encoderName = proRes ? "prores_ks" : "libx264";
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec) {
        error = std::string("no encoder ") + encoderName;
        return false;
    }
    mContext = avcodec_alloc_context3(codec);
    if (!mContext) {
        error = "out of memory";
        return false;
    }
    mContext->width = mCodedWidth;
    mContext->height = mCodedHeight;
    mContext->pix_fmt = pixelFormat;
    mContext->time_base = AVRational{1, kMovieTimeScale};
    mContext->framerate = AVRational{std::max(1, format.frameRate), 1};
    mContext->sample_aspect_ratio = AVRational{1, 1};
    mContext->color_range = AVCOL_RANGE_MPEG;
    mContext->colorspace = AVCOL_SPC_BT709;
    mContext->color_primaries = AVCOL_PRI_BT709;
    mContext->color_trc = AVCOL_TRC_BT709;
    mContext->thread_count = EncoderThreads();
    if (globalHeader) mContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (proRes) {
        av_dict_set(&options, "profile", "4444", 0);
        av_dict_set(&options, "alpha_bits", "16", 0);
    } else {
        // The average holds from the first frame on: a buffer of two frames keeps the rate control
        // from spending a short movie's budget on its first second.
        // libx264 counts in whole kilobits: below one it would have no rate at all.
        const int64_t bitRate = std::max<int64_t>(1000, format.bitRate);
        mContext->bit_rate = bitRate;
        mContext->rc_max_rate = bitRate;
        mContext->rc_buffer_size =
            int(std::clamp<int64_t>(2 * bitRate / std::max(1, format.frameRate), 1000, INT32_MAX));
        mContext->gop_size = 1;  // every frame a key frame
        mContext->max_b_frames = 0;
        av_dict_set(&options, "profile", "main", 0);
    }
    int code = avcodec_open2(mContext, codec, &options);
    av_dict_free(&options);
    if (code < 0) {
        error = FFmpegError("the video encoder does not open", code);
        return false;
    }

    mFrame = av_frame_alloc();
    if (!mFrame) {
        error = "out of memory";
        return false;
    }
    mFrame->format = pixelFormat;
    mFrame->width = mCodedWidth;
    mFrame->height = mCodedHeight;
    mFrame->color_range = mContext->color_range;
    mFrame->colorspace = mContext->colorspace;
    mFrame->color_primaries = mContext->color_primaries;
    mFrame->color_trc = mContext->color_trc;
    if ((code = av_frame_get_buffer(mFrame, 0)) < 0) {
        error = FFmpegError("no frame buffer", code);
        return false;
    }

    // The conversion runs in slices on as many threads as the machine has cores (each output row is
    // made as one thread would make it, so the frames are the same), while the encoder keeps threads
    // of its own.
    mScaler = sws_alloc_context();
    const int threads = EncoderThreads();
    if (!mScaler || av_opt_set_int(mScaler, "srcw", mCodedWidth, 0) < 0 ||
        av_opt_set_int(mScaler, "srch", mCodedHeight, 0) < 0 ||
        av_opt_set_int(mScaler, "src_format", AV_PIX_FMT_BGRA, 0) < 0 ||
        av_opt_set_int(mScaler, "dstw", mCodedWidth, 0) < 0 || av_opt_set_int(mScaler, "dsth", mCodedHeight, 0) < 0 ||
        av_opt_set_int(mScaler, "dst_format", pixelFormat, 0) < 0 ||
        av_opt_set_int(mScaler, "sws_flags", SWS_BICUBIC, 0) < 0 || av_opt_set_int(mScaler, "threads", threads, 0) < 0 ||
        sws_init_context(mScaler, nullptr, nullptr) < 0) {
        error = "no colour conversion to " + std::string(av_get_pix_fmt_name(pixelFormat));
        return false;
    }
    if (!(mSource = av_frame_alloc())) {
        error = "out of memory";
        return false;
    }
    // Full-range RGB into limited-range BT.709, as the stream is marked.
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(mScaler, sws_getCoefficients(SWS_CS_DEFAULT), 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    return true;
}

namespace {

// The scaler's fast paths read up to 16 bytes past the last row of narrow pictures: the staging
// buffer has room for that, and pictures narrower than this are always staged.
constexpr size_t kScalerSlack = 64;
constexpr int32_t kNarrowWidth = 16;

}  // namespace

const uint8_t* MovieVideoEncoder::Prepare(const uint8_t* pixels, int32_t bytesPerRow, int32_t& stride) {
    const int32_t width = mFormat.width;
    const int32_t height = mFormat.height;
    if (mFormat.codec == MovieVideoCodec::ProRes4444) {
        // The scaler takes straight colour: divide each channel by the alpha, rounding.
        stride = width * 4;
        mStaging.resize(size_t(stride) * size_t(height) + kScalerSlack);
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* in = pixels + int64_t(y) * bytesPerRow;
            uint8_t* out = mStaging.data() + int64_t(y) * stride;
            for (int32_t x = 0; x < width; ++x, in += 4, out += 4) {
                const unsigned a = in[3];
                if (a == 255) {
                    std::memcpy(out, in, 4);
                } else if (a == 0) {
                    std::memset(out, 0, 4);
                } else {
                    for (int c = 0; c < 3; ++c) out[c] = uint8_t(std::min(255u, (in[c] * 255u + a / 2) / a));
                    out[3] = uint8_t(a);
                }
            }
        }
        return mStaging.data();
    }
    // Narrow pictures always go through the staging buffer: the scaler reads a little past the end
    // of the last row of a narrow one.
    if (mCodedWidth == width && mCodedHeight == height && width >= kNarrowWidth) {
        stride = bytesPerRow;
        return pixels;
    }
    // Padded to even: the last column and the last row repeated. H.264 keeps the colour as it
    // stands, the picture over black.
    stride = mCodedWidth * 4;
    mStaging.resize(size_t(stride) * size_t(mCodedHeight) + kScalerSlack);
    for (int32_t y = 0; y < mCodedHeight; ++y) {
        const uint8_t* in = pixels + int64_t(std::min(y, height - 1)) * bytesPerRow;
        uint8_t* out = mStaging.data() + int64_t(y) * stride;
        std::memcpy(out, in, size_t(width) * 4);
        if (mCodedWidth > width) std::memcpy(out + size_t(width) * 4, in + size_t(width - 1) * 4, 4);
    }
    return mStaging.data();
}

bool MovieVideoEncoder::Send(const uint8_t* pixels, int32_t bytesPerRow, int64_t time, std::string& error) {
    if (!mContext || !pixels || bytesPerRow < mFormat.width * 4) {
        error = "no frame to write";
        return false;
    }
    int code = av_frame_make_writable(mFrame);
    if (code < 0) {
        error = FFmpegError("no frame buffer", code);
        return false;
    }
    int32_t stride = 0;
    const uint8_t* source = Prepare(pixels, bytesPerRow, stride);
    // The source frame wraps the pixels in a buffer that frees nothing, so the scaler takes them by
    // reference instead of copying them.
    av_frame_unref(mSource);
    mSource->format = AV_PIX_FMT_BGRA;
    mSource->width = mCodedWidth;
    mSource->height = mCodedHeight;
    mSource->buf[0] = av_buffer_create(const_cast<uint8_t*>(source), size_t(stride) * size_t(mCodedHeight),
                                       [](void*, uint8_t*) {}, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!mSource->buf[0]) {
        error = "out of memory";
        return false;
    }
    mSource->data[0] = const_cast<uint8_t*>(source);
    mSource->linesize[0] = stride;
    code = sws_scale_frame(mScaler, mFrame, mSource);
    av_frame_unref(mSource);
    if (code < 0) {
        error = FFmpegError("the colour conversion failed", code);
        return false;
    }
    mFrame->pts = time;
    if ((code = avcodec_send_frame(mContext, mFrame)) < 0) {
        error = FFmpegError("the video encoder refuses the frame", code);
        return false;
    }
    return true;
}

bool MovieVideoEncoder::Flush(std::string& error) { return FlushEncoder(mContext, "the video encoder", error); }

int MovieVideoEncoder::Receive(AVPacket* packet, std::string& error) {
    return ReceiveEncoded(mContext, packet, "the video encoder", error);
}

}  // namespace media
