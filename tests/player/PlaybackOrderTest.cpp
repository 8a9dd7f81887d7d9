// The order of the frames playback shows under Auto Loop and Auto Reverse, the end of a run, the
// turns of direction, short packages, and the frames the loader keeps ahead of the position.
#include "player/PlaybackOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using player::FramesAhead;
using player::NextMove;
using player::PlayMove;
using player::PlayState;

// The frames shown from the state on, one per display step, until a pause or `steps` steps; a
// pause is written as "|".
std::string Shown(PlayState s, int64_t total, int steps) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
        out += (out.empty() ? "" : " ") + std::to_string(s.pos);
        const PlayMove m = NextMove(s, total);
        if (m.pause) return out + " |";
        s.pos = m.pos;
        s.steps = m.steps;
    }
    return out;
}

TEST(PlaybackOrderTest, OrdersOfTheFourModes) {
    struct Case {
        bool loop, reverse;
        std::string shown;
    };
    const Case cases[] = {
        {false, false, "1 2 3 4 5 |"},
        {true, false, "1 2 3 4 5 1 2 3 4 5 1 2"},
        {false, true, "1 2 3 4 5 4 3 2 1 |"},
        {true, true, "1 2 3 4 5 4 3 2 1 2 3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " reverse " << c.reverse);
        EXPECT_EQ(Shown({1, 1, c.loop, c.reverse}, 5, 12), c.shown);
    }
}

TEST(PlaybackOrderTest, PlayingAgainAtTheEndOfARunShowsTheEndFrameAndPausesAgain) {
    EXPECT_EQ(Shown({5, 1, false, false}, 5, 10), "5 |");
    // Backward travel without loop keeps its direction: from frame 5 it runs back to 1.
    EXPECT_EQ(Shown({1, -1, false, true}, 5, 10), "1 |");
    EXPECT_EQ(Shown({5, -1, false, true}, 5, 10), "5 4 3 2 1 |");
    EXPECT_EQ(Shown({3, -1, false, true}, 5, 10), "3 2 1 |");
    // With Auto Loop switched on, the end frame once more, then on.
    EXPECT_EQ(Shown({5, 1, true, false}, 5, 3), "5 1 2");
    EXPECT_EQ(Shown({1, -1, true, true}, 5, 3), "1 2 3");
}

TEST(PlaybackOrderTest, SwitchingReverseKeepsTheDirection) {
    // Auto Reverse off while travelling backward: forward from here, the direction kept.
    const PlayMove forward = NextMove({3, -1, true, false}, 5);
    EXPECT_EQ(forward.pos, 4);
    EXPECT_EQ(forward.steps, -1);
    // On again before the last frame: backward again.
    const PlayMove back = NextMove({4, -1, true, true}, 5);
    EXPECT_EQ(back.pos, 3);
    EXPECT_EQ(back.steps, -1);
}

TEST(PlaybackOrderTest, ShortPackages) {
    EXPECT_EQ(Shown({1, 1, true, true}, 2, 6), "1 2 1 2 1 2");
    // One frame shows that frame, in either mode: it stays with loop and pauses without.
    EXPECT_EQ(Shown({1, 1, true, true}, 1, 4), "1 1 1 1");
    EXPECT_EQ(Shown({1, 1, true, false}, 1, 4), "1 1 1 1");
    EXPECT_EQ(Shown({1, 1, false, true}, 1, 4), "1 |");
    EXPECT_EQ(Shown({1, -1, false, true}, 1, 4), "1 |");
}

TEST(PlaybackOrderTest, FramesAheadFollowPlaybackFromThePosition) {
    using V = std::vector<int64_t>;
    EXPECT_EQ(FramesAhead({1, 1, true, false}, 10, 4), (V{1, 2, 3, 4}));
    EXPECT_EQ(FramesAhead({9, 1, true, false}, 10, 4), (V{9, 10, 1, 2}));
    EXPECT_EQ(FramesAhead({9, 1, true, true}, 10, 4), (V{9, 10, 8, 7}));
    EXPECT_EQ(FramesAhead({3, -1, true, true}, 10, 5), (V{3, 2, 1, 4, 5}));
    // Without loop the list ends where the run pauses.
    EXPECT_EQ(FramesAhead({8, 1, false, false}, 10, 6), (V{8, 9, 10}));
    // Every frame, each once, when the limit allows them all.
    EXPECT_EQ(FramesAhead({2, 1, true, true}, 4, 100), (V{2, 3, 4, 1}));
    EXPECT_EQ(FramesAhead({1, 1, true, false}, 1, 5), (V{1}));
    EXPECT_TRUE(FramesAhead({1, 1, true, false}, 0, 5).empty());
}

}  // namespace
