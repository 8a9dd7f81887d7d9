// The order in which playback shows frames: where the display step moves after showing a frame,
// under Auto Loop and Auto Reverse, and the frames it will show next, for the loader.
#pragma once

#include <cstdint>
#include <vector>

namespace player {

struct PlayState {
    int64_t pos = 1;    // the frame on display
    int64_t steps = 1;  // direction of travel under Auto Reverse: +1 or -1
    bool loop = false;
    bool reverse = false;
};

struct PlayMove {
    int64_t pos = 1;
    int64_t steps = 1;
    bool pause = false;  // the run ends here: the position stays
};

// Where the display step goes after showing frame s.pos of `total` frames. A package of one frame
// stays at it, pausing without Auto Loop, in either direction mode.
PlayMove NextMove(const PlayState& s, int64_t total);

// The distinct frames playback shows from s on, s.pos first, in order, at most `limit` of them; the
// list ends where a run without loop would pause.
std::vector<int64_t> FramesAhead(const PlayState& s, int64_t total, int64_t limit);

}  // namespace player
