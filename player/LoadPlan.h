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

// The bytes the frames held may take within the player's memory budget, as the player's memory
// stands: `resident` bytes in RAM, of which `framesInMemory` bytes are frames (held, or decoded
// ahead and waiting). Everything else the player holds (its windows and their painting, the
// decoders' work, the heap's own spare room) is counted as it is now, and grows as the player
// plays; beside it stay the room of the decodes ahead (`aheadBytes`) and of two frames for work that
// comes and goes between two counts (a decode's working memory, the canvas's scaled picture).
int64_t HeldBudgetBeside(int64_t memoryBudget, int64_t resident, int64_t framesInMemory, int64_t aheadBytes,
                         int64_t frameBytes);

// Up to `count` frames the loader takes next: first those that playback reaches from the position
// on and that are not in memory, then the rest of the package in order while the held room lasts.
std::vector<int64_t> UpcomingLoads(const FrameStore& pica, const PlayState& state, int64_t total, const FrameRoom& room,
                                   size_t count);

}  // namespace player
