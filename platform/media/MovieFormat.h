// What a movie file holds: its container, its video codec and size, and the H.264 bit rate.
#pragma once

#include <cstdint>

namespace media {

enum class MovieContainer { QuickTime, Mpeg4 };
enum class MovieVideoCodec { H264, ProRes4444 };

struct MovieFormat {
    MovieContainer container = MovieContainer::QuickTime;
    MovieVideoCodec codec = MovieVideoCodec::H264;
    int32_t width = 0;
    int32_t height = 0;
    int64_t bitRate = 0;     // H.264's average bits a second; ProRes ignores it
    int32_t frameRate = 15;  // frames a second, a hint to the rate control
    // The index written before the frames when the movie is finished (MPEG-4's "faststart"), so that
    // a browser starts playing it while it loads; the finish then rewrites the file once.
    bool indexFirst = false;
};

// The sound track: AAC at this rate, in stereo.
inline constexpr int32_t kMovieSoundRate = 44100;
inline constexpr int32_t kMovieSoundChannels = 2;

}  // namespace media
