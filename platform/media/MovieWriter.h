// A QuickTime (.mov) or MPEG-4 (.mp4) movie written through FFmpeg's libraries: the container named
// by the format, not by the file name; video times in 1/600 s; and, when a sound is given, an AAC
// track at 44100 Hz in stereo written alongside the frames, cut where the movie ends.
// Every failure is a false result with the reason in Error(); nothing is printed.
#pragma once

#include "platform/media/MovieFormat.h"
#include "platform/media/SoundDecoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media {

class MovieWriter {
public:
    MovieWriter();
    // A movie still open is dropped as Abandon drops it.
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // Creates the file (replacing one of that name) and writes the movie's head. `sound`, when it
    // holds samples, must be 44100 Hz stereo. On failure the writer is closed again.
    bool Open(const std::string& path, const MovieFormat& format, SoundSamples sound = {});
    bool IsOpen() const;

    // One frame of width x height premultiplied ARGB32 words (bytes B, G, R, A; rows bytesPerRow
    // apart) shown from `time` (1/600 s), which must come after the previous frame's. The frame is
    // copied and converted, encoded and written on a thread of the writer's own, a few frames at a
    // time, while the caller goes on; a frame that could not be written makes a later AddFrame, or
    // Finish, false.
    bool AddFrame(const uint8_t* pixels, int32_t bytesPerRow, int64_t time);

    // A picture to draw the next frame into, without a copy on the way to the encoder: width x height
    // words, rows width * 4 bytes apart, every word `clear`. The picture of a frame already written is
    // reused when one is free, cleared on the writer's thread while the caller goes on. Throws when
    // memory or the writer's thread cannot be had.
    std::vector<uint8_t> FrameBuffer(uint32_t clear);
    // A picture as FrameBuffer gives, for a caller that writes every pixel of it: its words are
    // whatever an earlier frame left, and nobody clears it.
    std::vector<uint8_t> FrameBufferToFill();
    // Hands a frame drawn into a FrameBuffer() over as AddFrame does, without copying it.
    bool AddFrame(std::vector<uint8_t> pixels, int64_t time);

    // Ends the movie at `endTime` (1/600 s): the last frame lasts until then, the sound is cut there,
    // and the file is finished and closed. False when anything could not be written.
    bool Finish(int64_t endTime);

    // Closes the file as it stands, unfinished (no index: players cannot read it).
    void Abandon();

    const std::string& Error() const { return mError; }
    // The system's error number behind the failure (a file that cannot be made, a full disk); 0 when
    // the failure was not the system's.
    int ErrorNumber() const { return mErrorNumber; }

private:
    struct State;
    struct Pipeline;
    // code: FFmpeg's error code, when it gave one.
    bool Fail(const std::string& reason, int code = 0);
    bool Refuse(const std::string& reason);
    bool Acceptable(int64_t time, bool hasPixels);
    bool AddFrameNow(const uint8_t* pixels, int32_t bytesPerRow, int64_t time);
    Pipeline& StartPipeline();
    // A picture of the frame size from the frames written, or a new one; every word `clear` unless
    // it is -1.
    std::vector<uint8_t> TakePicture(int64_t clear);
    void EncodeFrames();
    void WaitForFrames();
    void StopPipeline();
    bool DrainVideo();
    bool DrainAudio();
    bool WriteVideo(int64_t nextTime);
    bool FeedSound(int64_t untilFrame, bool last);

    std::unique_ptr<State> mState;
    std::unique_ptr<Pipeline> mPipeline;
    int64_t mQueuedTime = -1;  // the time of the last frame handed over
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    std::string mError;
    int mErrorNumber = 0;
};

}  // namespace media
