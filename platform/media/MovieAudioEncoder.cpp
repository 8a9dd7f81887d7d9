// Stereo 16-bit samples into AAC: each block turned into the encoder's planar floats.
#include "platform/media/MovieAudioEncoder.h"

#include "platform/media/EncoderPackets.h"
#include "platform/media/FFmpegErrors.h"
#include "platform/media/FFmpegQuiet.h"
#include "platform/media/MovieFormat.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace media {

// Both calls accept null and reset the pointer, so an encoder whose Open failed halfway, or never
// ran, is released here too.
MovieAudioEncoder::~MovieAudioEncoder() {
    av_frame_free(&mFrame);
    avcodec_free_context(&mContext);
}

bool MovieAudioEncoder::Open(bool globalHeader, std::string& error) {
    QuietFFmpeg();
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) {
        error = "no AAC encoder";
        return false;
    }
    mContext = avcodec_alloc_context3(codec);
    if (!mContext) {
        error = "out of memory";
        return false;
    }
    mContext->sample_fmt = AV_SAMPLE_FMT_FLTP;
    mContext->sample_rate = kMovieSoundRate;
    av_channel_layout_default(&mContext->ch_layout, kMovieSoundChannels);
    // One tick is one sample frame, so Send can pass its start position as the timestamp without
    // rescaling.
    mContext->time_base = AVRational{1, kMovieSoundRate};
    // Flags count only when set before avcodec_open2, which builds the codec's headers.
    if (globalHeader) mContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int code = avcodec_open2(mContext, codec, nullptr);
    if (code < 0) {
        error = FFmpegError("the sound encoder does not open", code);
        return false;
    }
    mFrame = av_frame_alloc();
    if (!mFrame) {
        error = "out of memory";
        return false;
    }
    return true;
}

// The encoder sets frame_size while opening; 1024 stands in before that, or if it reports no fixed
// size.
int32_t MovieAudioEncoder::BlockFrames() const { return mContext && mContext->frame_size > 0 ? mContext->frame_size : 1024; }

bool MovieAudioEncoder::Send(const int16_t* samples, int32_t frames, int64_t start, std::string& error) {
    // Unreferencing also resets the frame's fields, so format, rate, count and layout are set anew
    // for each block. The encoder may still hold the previous buffer, hence a new one each time.
    av_frame_unref(mFrame);
    mFrame->format = mContext->sample_fmt;
    mFrame->sample_rate = mContext->sample_rate;
    mFrame->nb_samples = frames;
    int code = av_channel_layout_copy(&mFrame->ch_layout, &mContext->ch_layout);
    if (code >= 0) code = av_frame_get_buffer(mFrame, 0);
    if (code < 0) {
        error = FFmpegError("no sound buffer", code);
        return false;
    }
    auto* left = reinterpret_cast<float*>(mFrame->data[0]);
    auto* right = reinterpret_cast<float*>(mFrame->data[1]);
    for (int32_t i = 0; i < frames; ++i) {
        // Dividing by 32768 maps -32768 to -1.0, 16384 to 0.5 and 32767 to just under 1.0.
        left[i] = float(samples[2 * i]) / 32768.0f;
        right[i] = float(samples[2 * i + 1]) / 32768.0f;
    }
    mFrame->pts = start;
    // A full encoder also returns a negative code here, so the writer drains packets after each
    // block.
    if ((code = avcodec_send_frame(mContext, mFrame)) < 0) {
        error = FFmpegError("the sound encoder refuses the samples", code);
        return false;
    }
    return true;
}

bool MovieAudioEncoder::Flush(std::string& error) { return FlushEncoder(mContext, "the sound encoder", error); }

int MovieAudioEncoder::Receive(AVPacket* packet, std::string& error) {
    return ReceiveEncoded(mContext, packet, "the sound encoder", error);
}

}  // namespace media
