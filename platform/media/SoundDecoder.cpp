// Sound files decoded whole through libavformat and libavcodec: every frame converted to 16-bit
// samples at the file's rate, channels 0 and 1 kept, then doubled, dropped or resampled as asked.
#include "platform/media/SoundDecoder.h"

#include "platform/media/FFmpegQuiet.h"
#include "platform/media/RiffChunks.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace media {

namespace {

// The block handed on is counted in 32-bit bytes by its readers.
constexpr int64_t kMostSamples = INT32_MAX / 2;

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrCloser {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Takes decoded frames and keeps channels 0 and 1 (or 0 alone) as interleaved 16-bit samples at the
// rate the stream reports. Every frame is converted from its own format: a stream that changes
// its channels, sample format or rate midway is converted, resampled where needed, not misread.
// Collecting stops at `limit` frames.
class Collector {
public:
    Collector(int keep, int rate, int64_t limit) : mKeep(keep), mRate(rate), mLimit(limit) {}

    // False on failure; `full` once the limit is reached (the rest of the sound is not wanted).
    bool Add(const AVFrame& frame, std::vector<int16_t>& out, bool& full, std::string* error) {
        if (frame.nb_samples <= 0) return true;
        if (!Follow(frame, out, error)) return false;
        const int room = swr_get_out_samples(mSwr.get(), frame.nb_samples);
        if (room < 0) return Fail(error, "sample conversion");
        mFrame.resize(size_t(room) * size_t(mChannels));
        uint8_t* target = reinterpret_cast<uint8_t*>(mFrame.data());
        const int got = swr_convert(mSwr.get(), &target, room, const_cast<const uint8_t**>(frame.extended_data),
                                    frame.nb_samples);
        if (got < 0) return Fail(error, "sample conversion");
        full = Keep(got, out);
        return true;
    }

    // What the converter still holds, at the end of the sound.
    void Finish(std::vector<int16_t>& out) {
        if (mSwr) Drain(out);
    }

private:
    // A converter for the frame's own channels, sample format and rate; the earlier one, if the
    // frame differs from it, is drained first.
    bool Follow(const AVFrame& frame, std::vector<int16_t>& out, std::string* error) {
        const int channels = frame.ch_layout.nb_channels;
        if (channels <= 0 || frame.sample_rate <= 0) return Fail(error, "a sound frame without samples");
        if (mSwr && channels == mChannels && frame.format == mFormat && frame.sample_rate == mInRate) return true;
        if (mSwr) Drain(out);
        AVChannelLayout layout{};
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&layout, channels);
        else if (av_channel_layout_copy(&layout, &frame.ch_layout) < 0)
            return Fail(error, "channel layout");
        SwrContext* swr = nullptr;
        const int made = swr_alloc_set_opts2(&swr, &layout, AV_SAMPLE_FMT_S16, mRate, &layout,
                                             AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        mSwr.reset(swr);
        if (made < 0 || !mSwr || swr_init(mSwr.get()) < 0) {
            mSwr.reset();
            return Fail(error, "sample conversion");
        }
        mChannels = channels;
        mFormat = frame.format;
        mInRate = frame.sample_rate;
        return true;
    }

    void Drain(std::vector<int16_t>& out) {
        for (;;) {
            const int room = swr_get_out_samples(mSwr.get(), 0);
            if (room <= 0) return;
            mFrame.resize(size_t(room) * size_t(mChannels));
            uint8_t* target = reinterpret_cast<uint8_t*>(mFrame.data());
            const int got = swr_convert(mSwr.get(), &target, room, nullptr, 0);
            if (got <= 0 || Keep(got, out)) return;
        }
    }

    // Appends `got` converted frames, channel 0 doubled where the frame has one channel only; true
    // once the limit is reached.
    bool Keep(int got, std::vector<int16_t>& out) {
        const int64_t have = int64_t(out.size()) / mKeep;
        const int64_t take = std::min<int64_t>(got, mLimit - have);
        for (int64_t i = 0; i < take; ++i)
            for (int c = 0; c < mKeep; ++c)
                out.push_back(mFrame[size_t(i) * size_t(mChannels) + size_t(std::min(c, mChannels - 1))]);
        return have + take >= mLimit;
    }

    std::unique_ptr<SwrContext, SwrCloser> mSwr;
    std::vector<int16_t> mFrame;
    int mKeep;
    int mRate;
    int64_t mLimit;
    int mChannels = 0;
    int mFormat = -1;
    int mInRate = 0;
};

bool DecodeAll(AVFormatContext& format, int stream, AVCodecContext& codec, Collector& collector,
               std::vector<int16_t>& out, std::string* error) {
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    if (!packet || !frame) return Fail(error, "out of memory");
    bool full = false;
    // 0 while frames may follow, 1 once the decoder has none now or the limit is reached, < 0 on failure.
    auto drain = [&]() {
        while (!full) {
            const int got = avcodec_receive_frame(&codec, frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return 0;
            if (got < 0) return got;
            const bool kept = collector.Add(*frame, out, full, error);
            av_frame_unref(frame.get());
            if (!kept) return AVERROR(EINVAL);
        }
        return 0;
    };
    auto failed = [&](const char* why) { return error && !error->empty() ? false : Fail(error, why); };
    int read = 0;
    while (!full && (read = av_read_frame(&format, packet.get())) >= 0) {
        int sent = 0;
        if (packet->stream_index == stream) sent = avcodec_send_packet(&codec, packet.get());
        av_packet_unref(packet.get());
        // A damaged packet is skipped; the rest of the sound still counts.
        if (sent < 0 && sent != AVERROR_INVALIDDATA) return Fail(error, "decoding failed");
        if (drain() < 0) return failed("decoding failed");
    }
    if (full) return true;
    if (read != AVERROR_EOF) return Fail(error, "reading failed");
    avcodec_send_packet(&codec, nullptr);
    if (drain() < 0) return failed("decoding failed");
    if (!full) collector.Finish(out);
    return true;
}

// Channels 0 (and 1) of `from` turned into `channels` channels: a single channel doubled, or
// channel 0 alone kept.
std::vector<int16_t> MapChannels(const std::vector<int16_t>& from, int have, int channels) {
    if (have == channels) return from;
    std::vector<int16_t> to;
    const size_t frames = from.size() / size_t(have);
    to.reserve(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i) {
        to.push_back(from[i * size_t(have)]);
        if (channels == 2) to.push_back(from[i * size_t(have)]);
    }
    return to;
}

bool Resample(std::vector<int16_t>& samples, int channels, int from, int to, std::string* error) {
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    SwrContext* raw = nullptr;
    const int made =
        swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, to, &layout, AV_SAMPLE_FMT_S16, from, 0, nullptr);
    av_channel_layout_uninit(&layout);
    std::unique_ptr<SwrContext, SwrCloser> swr(raw);
    if (made < 0 || !swr || swr_init(swr.get()) < 0) return Fail(error, "resampling");
    const int64_t inFrames = int64_t(samples.size()) / channels;
    const int64_t room = av_rescale_rnd(inFrames, to, from, AV_ROUND_UP) + 256;
    if (room * channels > kMostSamples) return Fail(error, "sound too long");
    std::vector<int16_t> out(size_t(room) * size_t(channels));
    int64_t done = 0;
    constexpr int64_t kChunk = 65536;
    for (int64_t at = 0;;) {
        const bool flush = at >= inFrames;
        const int n = flush ? 0 : int(std::min(kChunk, inFrames - at));
        const uint8_t* in = flush ? nullptr : reinterpret_cast<const uint8_t*>(samples.data() + at * channels);
        uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + done * channels);
        const int got = swr_convert(swr.get(), &target, int(room - done), flush ? nullptr : &in, n);
        if (got < 0) return Fail(error, "resampling");
        done += got;
        if (flush && (got == 0 || done >= room)) break;
        at += n;
    }
    out.resize(size_t(done) * size_t(channels));
    samples.swap(out);
    return true;
}

}  // namespace

bool DecodeSound(const std::string& path, const SoundRequest& request, SoundSamples& out, std::string* error) {
    out = SoundSamples{};
    if (error) error->clear();
    QuietFFmpeg();
    if (request.rate < 0 || request.channels < 0 || request.channels > 2) return Fail(error, "bad request");

    // Through the file protocol only, so that no name is taken for another protocol ("concat:" ...).
    std::string damaged;
    if (!RiffChunksFit(path, &damaged)) return Fail(error, damaged);
    const std::string url = "file:" + path;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, url.c_str(), nullptr, nullptr) < 0) return Fail(error, "cannot open " + path);
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) return Fail(error, "no stream information");
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return Fail(error, "no sound stream");
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return Fail(error, "cannot open the sound decoder");
    if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0) return Fail(error, "no samples");

    const int keep = codec->ch_layout.nb_channels >= 2 ? 2 : 1;
    const int channels = request.channels != 0 ? request.channels : keep;
    const int rate = request.rate != 0 ? request.rate : codec->sample_rate;
    // At most the frames asked for, and never more than the block its readers count in 32 bits; the
    // frames are counted at the sound's own rate until it is resampled, with a little room.
    int64_t limit = kMostSamples / 2;
    if (rate != codec->sample_rate) limit = av_rescale(limit - 1024, codec->sample_rate, rate);
    int64_t wanted = 0;
    if (request.maxSeconds > 0 && std::isfinite(request.maxSeconds))
        wanted = int64_t(std::min(std::ceil(request.maxSeconds * rate) + 1, double(kMostSamples)));
    if (wanted > 0) {
        const int64_t atSource = av_rescale_rnd(wanted, codec->sample_rate, rate, AV_ROUND_UP) + 64;
        limit = std::min(limit, atSource);
    }
    Collector collector(keep, codec->sample_rate, limit);
    std::vector<int16_t> samples;
    if (!DecodeAll(*format, stream, *codec, collector, samples, error)) return false;

    samples = MapChannels(samples, keep, channels);
    if (rate != codec->sample_rate && !Resample(samples, channels, codec->sample_rate, rate, error)) return false;
    if (wanted > 0 && int64_t(samples.size()) / channels > wanted) samples.resize(size_t(wanted) * size_t(channels));

    out.samples = std::move(samples);
    out.rate = rate;
    out.channels = channels;
    return true;
}

}  // namespace media
