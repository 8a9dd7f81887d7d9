// The display step's moves, and the frames ahead of the position, found by following those moves.
#include "player/PlaybackOrder.h"

#include <algorithm>

namespace player {

PlayMove NextMove(const PlayState& s, int64_t total) {
    if (total <= 1) return {1, s.steps, !s.loop};
    if (!s.reverse) {
        if (s.pos == total) return s.loop ? PlayMove{1, s.steps, false} : PlayMove{s.pos, s.steps, true};
        return {s.pos + 1, s.steps, false};
    }
    if (s.pos == total) return {total - 1, -1, false};
    if (s.pos == 1) {
        if (!s.loop && s.steps == -1) return {s.pos, s.steps, true};
        return {2, 1, false};
    }
    return {s.pos + s.steps, s.steps, false};
}

std::vector<int64_t> FramesAhead(const PlayState& start, int64_t total, int64_t limit) {
    std::vector<int64_t> ahead;
    if (total < 1 || limit < 1) return ahead;
    const int64_t wanted = std::min(limit, total);
    std::vector<bool> seen(size_t(total) + 1, false);
    PlayState s = start;
    s.pos = std::clamp<int64_t>(s.pos, 1, total);
    // Every frame is reached within two passes over the package (there and back under Auto Reverse).
    for (int64_t step = 0; step <= 2 * total + 2 && int64_t(ahead.size()) < wanted; ++step) {
        if (!seen[size_t(s.pos)]) {
            seen[size_t(s.pos)] = true;
            ahead.push_back(s.pos);
        }
        const PlayMove m = NextMove(s, total);
        if (m.pause) break;
        s.pos = m.pos;
        s.steps = m.steps;
    }
    return ahead;
}

}  // namespace player
