// The frames the loader takes next.
#include "player/LoadPlan.h"

#include <algorithm>

namespace player {

int64_t FrameRoom::HeldFrames() const { return std::max<int64_t>(heldBudget / std::max<int64_t>(frameBytes, 1), 1); }

std::vector<int64_t> UpcomingLoads(const FrameStore& pica, const PlayState& state, int64_t total, const FrameRoom& room,
                                   size_t count) {
    std::vector<int64_t> next;
    if (count == 0) return next;
    // As far as the held room reaches and `count` frames on: once the held room is full, the frames
    // after it are the ones the loader takes as playback moves on.
    for (int64_t n : FramesAhead(state, total, room.HeldFrames() + int64_t(count)))
        if (pica.IsLoadable(n) && next.size() < count) next.push_back(n);
    // Then the rest in order, as the loader takes it while there is room.
    const auto fits = [&] { return pica.HeldBytes() + int64_t(next.size() + 1) * room.frameBytes <= room.heldBudget; };
    for (int64_t n = 1; n <= total && next.size() < count && fits(); ++n)
        if (pica.IsLoadable(n) && std::find(next.begin(), next.end(), n) == next.end()) next.push_back(n);
    return next;
}

int64_t HeldBudgetBeside(int64_t memoryBudget, int64_t resident, int64_t framesInMemory, int64_t aheadBytes,
                         int64_t frameBytes) {
    const int64_t besides = std::max<int64_t>(0, resident - framesInMemory);
    return memoryBudget - besides - aheadBytes - 2 * frameBytes;
}

}  // namespace player
