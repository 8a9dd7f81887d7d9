// The movie file: libavformat's mov and mp4 muxers fed by the video and sound encoders, the sound
// kept in step with the frames so that both tracks end together.
#include "platform/media/MovieWriter.h"

#include "platform/media/FFmpegErrors.h"
#include "platform/media/FFmpegQuiet.h"
#include "platform/media/MovieAudioEncoder.h"
#include "platform/media/MovieTimes.h"
#include "platform/media/MovieVideoEncoder.h"
#include "platform/threads/GiveWay.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace media {

namespace {

// Frames handed over and waiting for the encoding thread, at most: rendering goes on while they are
// converted and encoded, and memory stays small. As many pictures of written frames are kept for
// the next frames to be drawn into.
constexpr size_t kFramesInFlight = 3;

void ClearWords(std::vector<uint8_t>& pixels, uint32_t word) {
    std::fill_n(reinterpret_cast<uint32_t*>(pixels.data()), pixels.size() / 4, word);
}

}  // namespace

// The thread that converts, encodes and writes the frames in the order they came, while the caller
// goes on. A frame it cannot write marks the pipeline failed; the caller learns it at its next
// frame or at the end.
struct MovieWriter::Pipeline {
    struct Frame {
        std::vector<uint8_t> pixels;
        int32_t stride = 0;
        int64_t time = 0;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Frame> frames;
    // Pictures of frames written, for the next frames to be drawn into, and the word every pixel
    // of one holds (-1: its frame's pixels); they are cleared to the word the caller last asked for
    // on this thread, after their frame is written.
    struct Spare {
        std::vector<uint8_t> pixels;
        int64_t cleared = -1;
    };
    std::vector<Spare> spare;
    std::atomic<int64_t> clear{-1};
    bool busy = false;
    bool stop = false;
    bool failed = false;
    std::thread worker;
};

struct MovieWriter::State {
    ~State() {
        av_packet_free(&packet);
        av_packet_free(&pendingVideo);
        if (file) {
            if (file->pb) avio_closep(&file->pb);
            avformat_free_context(file);
        }
    }

    AVFormatContext* file = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    MovieVideoEncoder video;
    MovieAudioEncoder audio;
    SoundSamples sound;
    int64_t soundSent = 0;  // sample frames handed to the encoder
    AVPacket* packet = nullptr;
    AVPacket* pendingVideo = nullptr;  // the last video packet, written once its length is known
    bool hasPending = false;
    int64_t lastTime = -1;
    std::atomic<bool> failed{false};
};

MovieWriter::MovieWriter() = default;
MovieWriter::~MovieWriter() { Abandon(); }

bool MovieWriter::IsOpen() const { return mState && !mState->failed; }

bool MovieWriter::Fail(const std::string& reason, int code) {
    // A failure told again (a refusal after it) keeps its error number.
    if (&reason != &mError) mErrorNumber = SystemErrorOf(code);
    mError = reason;
    if (mState) mState->failed = true;
    return false;
}

bool MovieWriter::Open(const std::string& path, const MovieFormat& format, SoundSamples sound) {
    QuietFFmpeg();
    Abandon();
    mError.clear();
    mErrorNumber = 0;
    mQueuedTime = -1;
    mWidth = format.width;
    mHeight = format.height;
    mState = std::make_unique<State>();
    State& s = *mState;
    auto failOpen = [this](const std::string& reason, int code = 0) {
        Abandon();
        mError = reason;
        mErrorNumber = SystemErrorOf(code);
        return false;
    };
    const bool hasSound = !sound.samples.empty();
    if (hasSound && (sound.rate != kMovieSoundRate || sound.channels != kMovieSoundChannels))
        return failOpen("the sound is not 44100 Hz stereo");

    const char* container = format.container == MovieContainer::Mpeg4 ? "mp4" : "mov";
    int code = avformat_alloc_output_context2(&s.file, nullptr, container, nullptr);
    if (code < 0 || !s.file) return failOpen(FFmpegError("no movie container", code), code);
    const bool globalHeader = (s.file->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    std::string error;
    // The encoder is opened on a thread that gives way to rendering, so that the threads libx264
    // and the scaler start for it inherit that.
    bool videoOpen = false;
    try {
        std::thread([&] {
            threads::GiveWayToRendering();
            videoOpen = s.video.Open(format, globalHeader, error);
        }).join();
    } catch (...) {
        return failOpen("out of memory");
    }
    if (!videoOpen) return failOpen(error);
    s.videoStream = avformat_new_stream(s.file, nullptr);
    if (!s.videoStream) return failOpen("no video track");
    s.videoStream->time_base = AVRational{1, kMovieTimeScale};
    if ((code = avcodec_parameters_from_context(s.videoStream->codecpar, s.video.Context())) < 0)
        return failOpen(FFmpegError("no video track", code), code);

    if (hasSound) {
        if (!s.audio.Open(globalHeader, error)) return failOpen(error);
        s.audioStream = avformat_new_stream(s.file, nullptr);
        if (!s.audioStream) return failOpen("no sound track");
        s.audioStream->time_base = AVRational{1, kMovieSoundRate};
        if ((code = avcodec_parameters_from_context(s.audioStream->codecpar, s.audio.Context())) < 0)
            return failOpen(FFmpegError("no sound track", code), code);
        s.sound = std::move(sound);
    }

    s.packet = av_packet_alloc();
    s.pendingVideo = av_packet_alloc();
    if (!s.packet || !s.pendingVideo) return failOpen("out of memory");

    // "file:" keeps a name with a colon from being read as another protocol.
    const std::string url = "file:" + path;
    if ((code = avio_open(&s.file->pb, url.c_str(), AVIO_FLAG_WRITE)) < 0)
        return failOpen(FFmpegError("the movie file cannot be created", code), code);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "video_track_timescale", "600", 0);
    if (format.indexFirst) {
        // The finish reads the frames back through the file's own name to move the index before them.
        av_freep(&s.file->url);
        s.file->url = av_strdup(url.c_str());
        if (!s.file->url) return failOpen("out of memory");
        av_dict_set(&options, "movflags", "+faststart", 0);
    }
    code = avformat_write_header(s.file, &options);
    av_dict_free(&options);
    if (code < 0) return failOpen(FFmpegError("the movie's head cannot be written", code), code);
    return true;
}

bool MovieWriter::WriteVideo(int64_t nextTime) {
    State& s = *mState;
    AVPacket* p = s.pendingVideo;
    p->duration = std::max<int64_t>(1, nextTime - p->pts);
    av_packet_rescale_ts(p, AVRational{1, kMovieTimeScale}, s.videoStream->time_base);
    p->stream_index = s.videoStream->index;
    s.hasPending = false;
    const int code = av_interleaved_write_frame(s.file, p);
    if (code < 0) return Fail(FFmpegError("the movie cannot be written", code), code);
    return true;
}

bool MovieWriter::DrainVideo() {
    State& s = *mState;
    std::string error;
    for (;;) {
        const int got = s.video.Receive(s.packet, error);
        if (got < 0) return Fail(error);
        if (got == 0) return true;
        // Each packet waits for the next one, which gives its length.
        if (s.hasPending && !WriteVideo(s.packet->pts)) {
            av_packet_unref(s.packet);
            return false;
        }
        av_packet_move_ref(s.pendingVideo, s.packet);
        s.hasPending = true;
    }
}

bool MovieWriter::DrainAudio() {
    State& s = *mState;
    std::string error;
    for (;;) {
        const int got = s.audio.Receive(s.packet, error);
        if (got < 0) return Fail(error);
        if (got == 0) return true;
        av_packet_rescale_ts(s.packet, AVRational{1, kMovieSoundRate}, s.audioStream->time_base);
        s.packet->stream_index = s.audioStream->index;
        const int code = av_interleaved_write_frame(s.file, s.packet);
        if (code < 0) return Fail(FFmpegError("the movie cannot be written", code), code);
    }
}

bool MovieWriter::FeedSound(int64_t untilFrame, bool last) {
    State& s = *mState;
    if (!s.audioStream) return true;
    const int64_t block = s.audio.BlockFrames();
    const int64_t end = std::min(untilFrame, s.sound.Frames());
    std::string error;
    while (s.soundSent < end) {
        const int64_t frames = std::min(block, end - s.soundSent);
        if (frames < block && !last) break;  // a short block only at the very end
        if (!s.audio.Send(s.sound.samples.data() + s.soundSent * kMovieSoundChannels, int32_t(frames), s.soundSent,
                          error))
            return Fail(error);
        s.soundSent += frames;
        if (!DrainAudio()) return false;
    }
    return true;
}

bool MovieWriter::Refuse(const std::string& reason) {
    // Refusals wait for the frames before them, so that only one thread ever records a failure.
    WaitForFrames();
    if (&reason == &mError) return Fail(mError);
    return Fail(reason);
}

bool MovieWriter::Acceptable(int64_t time, bool hasPixels) {
    if (!mState) return Fail("no movie is open");
    if (!IsOpen()) return Refuse(mError);
    if (time <= mQueuedTime || time < 0) return Refuse("the frame's time does not come after the previous frame's");
    if (!hasPixels) return Refuse("no frame to write");
    return true;
}

MovieWriter::Pipeline& MovieWriter::StartPipeline() {
    if (!mPipeline) {
        // The thread finds the pipeline through mPipeline: it is set first.
        mPipeline = std::make_unique<Pipeline>();
        try {
            mPipeline->worker = std::thread([this] { EncodeFrames(); });
        } catch (...) {
            mPipeline.reset();
            throw;
        }
    }
    return *mPipeline;
}

std::vector<uint8_t> MovieWriter::TakePicture(int64_t clear) {
    const size_t bytes = size_t(std::max(mWidth, 0)) * 4 * size_t(std::max(mHeight, 0));
    Pipeline& p = StartPipeline();
    Pipeline::Spare picture;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.clear = clear;
        while (!p.spare.empty() && picture.pixels.empty()) {
            if (p.spare.back().pixels.size() == bytes) picture = std::move(p.spare.back());
            p.spare.pop_back();
        }
    }
    if (picture.pixels.size() != bytes) picture = {std::vector<uint8_t>(bytes), 0};  // zeros
    if (clear >= 0 && picture.cleared != clear) ClearWords(picture.pixels, uint32_t(clear));
    return std::move(picture.pixels);
}

std::vector<uint8_t> MovieWriter::FrameBuffer(uint32_t clear) { return TakePicture(clear); }

std::vector<uint8_t> MovieWriter::FrameBufferToFill() { return TakePicture(-1); }

bool MovieWriter::AddFrame(const uint8_t* pixels, int32_t bytesPerRow, int64_t time) {
    if (!Acceptable(time, pixels && bytesPerRow >= mWidth * 4)) return false;
    std::vector<uint8_t> frame;
    try {
        frame = TakePicture(-1);
    } catch (...) {
        return Refuse("out of memory");
    }
    const size_t rowBytes = size_t(mWidth) * 4;
    for (int32_t y = 0; y < mHeight; ++y)
        std::memcpy(frame.data() + rowBytes * size_t(y), pixels + int64_t(y) * bytesPerRow, rowBytes);
    return AddFrame(std::move(frame), time);
}

bool MovieWriter::AddFrame(std::vector<uint8_t> pixels, int64_t time) {
    if (!Acceptable(time, pixels.size() >= size_t(std::max(mWidth, 0)) * 4 * size_t(std::max(mHeight, 0))))
        return false;
    try {
        Pipeline& p = StartPipeline();
        Pipeline::Frame frame;
        frame.pixels = std::move(pixels);
        frame.stride = mWidth * 4;
        frame.time = time;
        std::unique_lock<std::mutex> lock(p.mutex);
        p.changed.wait(lock, [&p] { return p.failed || p.frames.size() + (p.busy ? 1 : 0) < kFramesInFlight; });
        if (p.failed) {
            lock.unlock();
            WaitForFrames();
            return false;
        }
        p.frames.push_back(std::move(frame));
        mQueuedTime = time;
    } catch (...) {
        return Refuse("out of memory");
    }
    mPipeline->changed.notify_all();
    return true;
}

void MovieWriter::EncodeFrames() {
    threads::GiveWayToRendering();
    Pipeline& p = *mPipeline;
    std::unique_lock<std::mutex> lock(p.mutex);
    for (;;) {
        p.changed.wait(lock, [&p] { return p.stop || !p.frames.empty(); });
        if (p.frames.empty()) return;
        Pipeline::Frame frame = std::move(p.frames.front());
        p.frames.pop_front();
        p.busy = true;
        lock.unlock();
        const bool ok = AddFrameNow(frame.pixels.data(), frame.stride, frame.time);
        const int64_t clear = p.clear;
        if (ok && clear >= 0) ClearWords(frame.pixels, uint32_t(clear));
        lock.lock();
        p.busy = false;
        if (ok && p.spare.size() < kFramesInFlight) p.spare.push_back({std::move(frame.pixels), clear});
        if (!ok) {
            p.failed = true;
            p.frames.clear();
        }
        p.changed.notify_all();
    }
}

void MovieWriter::WaitForFrames() {
    if (!mPipeline) return;
    Pipeline& p = *mPipeline;
    std::unique_lock<std::mutex> lock(p.mutex);
    p.changed.wait(lock, [&p] { return p.frames.empty() && !p.busy; });
}

void MovieWriter::StopPipeline() {
    if (!mPipeline) return;
    {
        std::lock_guard<std::mutex> lock(mPipeline->mutex);
        mPipeline->stop = true;
        mPipeline->frames.clear();
    }
    mPipeline->changed.notify_all();
    if (mPipeline->worker.joinable()) mPipeline->worker.join();
    mPipeline.reset();
}

bool MovieWriter::AddFrameNow(const uint8_t* pixels, int32_t bytesPerRow, int64_t time) {
    if (!IsOpen()) return mState ? Fail(mError) : Fail("no movie is open");
    State& s = *mState;
    if (time <= s.lastTime || time < 0) return Fail("the frame's time does not come after the previous frame's");
    std::string error;
    if (!s.video.Send(pixels, bytesPerRow, time, error)) return Fail(error);
    s.lastTime = time;
    if (!DrainVideo()) return false;
    // The sound up to the frame's start: the tracks stay in step.
    return FeedSound(time * kMovieSoundRate / kMovieTimeScale, false);
}

bool MovieWriter::Finish(int64_t endTime) {
    // Every frame handed over is written first.
    WaitForFrames();
    StopPipeline();
    if (!IsOpen()) {
        if (!mState) mError = "no movie is open";
        Abandon();
        return false;
    }
    State& s = *mState;
    std::string error;
    const int64_t end = std::max(endTime, s.lastTime + 1);
    bool ok = s.video.Flush(error) || Fail(error);
    ok = ok && DrainVideo();
    if (ok && s.hasPending) ok = WriteVideo(end);
    if (ok && s.audioStream) {
        ok = FeedSound(end * kMovieSoundRate / kMovieTimeScale, true);
        if (ok) ok = s.audio.Flush(error) || Fail(error);
        ok = ok && DrainAudio();
    }
    if (ok) {
        const int code = av_write_trailer(s.file);
        if (code < 0) ok = Fail(FFmpegError("the movie cannot be finished", code), code);
    }
    if (ok) {
        const int code = avio_closep(&s.file->pb);
        if (code < 0 || s.file->pb) ok = Fail(FFmpegError("the movie file cannot be closed", code), code);
    }
    Abandon();  // the reason of a failure stays in mError
    return ok;
}

void MovieWriter::Abandon() {
    StopPipeline();
    mState.reset();
}

}  // namespace media
