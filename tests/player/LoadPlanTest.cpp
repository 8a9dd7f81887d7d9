// The frames the loader takes next: the frames playback reaches first, on past the frames already
// held when the held room is full, under the play options, and the rest of a package that fits.
#include "player/LoadPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using player::FrameRoom;
using player::FrameStore;
using player::PlayState;

constexpr int64_t kFrameBytes = 2 * 2 * 4;

struct PlanCase {
    const char* name;
    int64_t total;
    PlayState state;
    int64_t heldRoom;  // frames the held room takes
    std::vector<int64_t> held;
    size_t count;
    std::vector<int64_t> expected;
};

std::string Listed(const std::vector<int64_t>& frames) {
    std::string out;
    for (int64_t n : frames) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
}

TEST(LoadPlanTest, TheFramesPlaybackReachesNextComeFirst) {
    const PlanCase cases[] = {
        {"nothing held yet", 10, {1, 1, true, false}, 4, {}, 2, {1, 2}},
        {"part of the room held", 10, {1, 1, true, false}, 4, {1, 2}, 3, {3, 4, 5}},
        // The held room is full: the frames after it are the next the loader takes as playback moves.
        {"the room full", 10, {1, 1, true, false}, 4, {1, 2, 3, 4}, 2, {5, 6}},
        {"the room full further on", 10, {3, 1, true, false}, 4, {3, 4, 5, 6}, 3, {7, 8, 9}},
        {"round the loop", 10, {8, 1, true, false}, 4, {8, 9, 10, 1}, 2, {2, 3}},
        {"back under Auto Reverse", 6, {5, 1, false, true}, 4, {5, 6, 4, 3}, 2, {2, 1}},
        // A run without loop ends at the last frame: then the rest of the package, while there is room.
        {"the end of a run", 10, {9, 1, false, false}, 4, {9}, 4, {10, 1, 2}},
        {"a package that fits, all held", 4, {2, 1, true, false}, 10, {1, 2, 3, 4}, 2, {}},
    };
    for (const PlanCase& c : cases) {
        FrameStore pica;
        pica.SetBudget(c.heldRoom * kFrameBytes);
        pica.Reset(c.total);
        for (int64_t n : c.held) pica.Hold(n, QImage(2, 2, QImage::Format_RGB32));
        const FrameRoom room{kFrameBytes, c.heldRoom * kFrameBytes};
        EXPECT_EQ(Listed(player::UpcomingLoads(pica, c.state, c.total, room, c.count)), Listed(c.expected)) << c.name;
    }
}

TEST(LoadPlanTest, TheHeldRoomIsNeverBelowTheFrameOnDisplay) {
    EXPECT_EQ((FrameRoom{kFrameBytes, 10 * kFrameBytes}.HeldFrames()), 10);
    EXPECT_EQ((FrameRoom{kFrameBytes, 10 * kFrameBytes + kFrameBytes - 1}.HeldFrames()), 10);
    EXPECT_EQ((FrameRoom{kFrameBytes, kFrameBytes - 1}.HeldFrames()), 1);
    EXPECT_EQ((FrameRoom{kFrameBytes, -5 * kFrameBytes}.HeldFrames()), 1);
}

}  // namespace
