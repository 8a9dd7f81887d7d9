// The movie's video encoder: premultiplied ARGB32 frames (bytes B, G, R, A) turned into H.264 through
// libx264 (profile Main, every frame a key frame, an average bit rate, odd sizes padded to even by
// repeating the last column or row) or ProRes 4444 through prores_ks (colour un-premultiplied, alpha
// kept), with times in 1/600 s.
#pragma once

#include "platform/media/MovieFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace media {

// Whether FFmpeg holds the encoder the codec is written with (libx264 for H.264, prores_ks for
// ProRes 4444).
bool VideoEncoderPresent(MovieVideoCodec codec);

// A side of the movie's pictures as the codec writes it: 4:2:0 H.264 takes even sizes only, so an
// odd side grows by one; ProRes 4444 keeps every size.
int32_t CodedSide(int32_t side, MovieVideoCodec codec);

class MovieVideoEncoder {
public:
    MovieVideoEncoder() = default;
    ~MovieVideoEncoder();
    MovieVideoEncoder(const MovieVideoEncoder&) = delete;
    MovieVideoEncoder& operator=(const MovieVideoEncoder&) = delete;

    // globalHeader: the container wants the codec's headers out of band.
    bool Open(const MovieFormat& format, bool globalHeader, std::string& error);
    AVCodecContext* Context() const { return mContext; }

    // Converts the frame and hands it to the encoder at `time` (1/600 s).
    bool Send(const uint8_t* pixels, int32_t bytesPerRow, int64_t time, std::string& error);
    // No more frames: the encoder gives out what it holds.
    bool Flush(std::string& error);
    // 1 a packet came out (in 1/600 s), 0 none for now or none left, -1 an error.
    int Receive(AVPacket* packet, std::string& error);

private:
    // The frame as the scaler reads it: padded to even (H.264) or un-premultiplied (ProRes).
    const uint8_t* Prepare(const uint8_t* pixels, int32_t bytesPerRow, int32_t& stride);

    MovieFormat mFormat;
    int32_t mCodedWidth = 0;
    int32_t mCodedHeight = 0;
    AVCodecContext* mContext = nullptr;
    AVFrame* mFrame = nullptr;
    AVFrame* mSource = nullptr;  // points at the pixels being converted
    SwsContext* mScaler = nullptr;
    std::vector<uint8_t> mStaging;
};

}  // namespace media
