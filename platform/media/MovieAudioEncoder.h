// The movie's sound encoder: 16-bit stereo samples at 44100 Hz, interleaved by frame, into AAC
// through FFmpeg's own encoder at its default bit rate, in blocks of the encoder's frame size.
#pragma once

#include <cstdint>
#include <string>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace media {

class MovieAudioEncoder {
public:
    MovieAudioEncoder() = default;
    ~MovieAudioEncoder();
    MovieAudioEncoder(const MovieAudioEncoder&) = delete;
    MovieAudioEncoder& operator=(const MovieAudioEncoder&) = delete;

    bool Open(bool globalHeader, std::string& error);
    AVCodecContext* Context() const { return mContext; }
    // Sample frames the encoder takes at once; only the last block may be shorter.
    int32_t BlockFrames() const;

    // Encodes `frames` sample frames starting at sample frame `start` of the track.
    bool Send(const int16_t* samples, int32_t frames, int64_t start, std::string& error);
    bool Flush(std::string& error);
    // 1 a packet came out (in 1/44100 s), 0 none for now or none left, -1 an error.
    int Receive(AVPacket* packet, std::string& error);

private:
    AVCodecContext* mContext = nullptr;
    AVFrame* mFrame = nullptr;
};

}  // namespace media
