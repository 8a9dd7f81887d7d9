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

// The frames' room as the player's memory stands: what it holds beside its frames comes off the
// budget, with the room of the decodes ahead and of two frames; frames in memory are not counted twice.
TEST(HeldBudgetBeside, LeavesTheFramesWhatTheRestOfThePlayerDoesNotHold) {
    constexpr int64_t MiB = int64_t(1) << 20, kBudget = 512 * MiB, kFrame = 8 * MiB;
    struct Case {
        const char* name;
        int64_t resident, framesInMemory, ahead;
        int64_t expected;
    };
    const Case cases[] = {
        {"nothing held yet", 40 * MiB, 0, 4 * kFrame, kBudget - 40 * MiB - 4 * kFrame - 2 * kFrame},
        {"frames held do not count as the rest", 440 * MiB, 400 * MiB, 4 * kFrame, kBudget - 40 * MiB - 6 * kFrame},
        {"the rest grew while playing", 470 * MiB, 400 * MiB, 4 * kFrame, kBudget - 70 * MiB - 6 * kFrame},
        {"no decodes ahead", 100 * MiB, 60 * MiB, 0, kBudget - 40 * MiB - 2 * kFrame},
        {"a count below the frames", 10 * MiB, 60 * MiB, 0, kBudget - 2 * kFrame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player::HeldBudgetBeside(kBudget, c.resident, c.framesInMemory, c.ahead, kFrame), c.expected) << c.name;
}

}  // namespace
