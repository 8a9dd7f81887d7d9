// The loader's plan: the frames it takes next, in order, for the position and the play options,
// within the room the budget leaves for the frames held.
#pragma once

#include "player/FrameStore.h"
#include "player/PlaybackOrder.h"

#include <cstdint>
#include <vector>

namespace player {

// Room for frames: the bytes of one decoded frame and the bytes the frames held may take.
struct FrameRoom {
    int64_t frameBytes = 1;
    int64_t heldBudget = 0;
    // How many frames the held room takes; never below one, the frame on display.
    int64_t HeldFrames() const;
};

// Up to `count` frames the loader takes next: first those that playback reaches from the position
// on and that are not in memory, then the rest of the package in order while the held room lasts.
std::vector<int64_t> UpcomingLoads(const FrameStore& pica, const PlayState& state, int64_t total, const FrameRoom& room,
                                   size_t count);

}  // namespace player
