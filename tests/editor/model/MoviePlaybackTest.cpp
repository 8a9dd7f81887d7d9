// Preview and playback: the frames one tick after another draws in every play mode and where it
// stops, the play timer's period from the preview rate, the layered preview composed bottom-up with
// its blend flags, and what the preview does with the panel hidden or the face mixer open.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/model/MovieSandbox.h"

#include <algorithm>

namespace movietest {
namespace {

using MoviePlayback = MovieSandbox;

struct Played {
    std::vector<int32_t> frames;  // the frame each tick drew
    bool stopped = false;
};

// Plays from frame 0 until the model stops playback or `ticks` ticks have passed.
Played Play(clsMovie& movie, RecordingHost& host, int32_t ticks) {
    movie.PlayStart();
    movie.PosFrame(0);
    Played played;
    for (int32_t t = 0; t < ticks && !played.stopped; ++t) {
        host.calls.clear();
        const int32_t before = movie.PosFrame();
        movie.Playing();
        if (std::count(host.calls.begin(), host.calls.end(), "RenderPreview") == 1) played.frames.push_back(before);
        played.stopped = std::count(host.calls.begin(), host.calls.end(), "ForceStopPlay") > 0;
    }
    return played;
}

TEST_F(MoviePlayback, TicksInEveryPlayMode) {
    const struct {
        int32_t frames;
        bool reverse, loop;
        int32_t ticks;
        std::vector<int32_t> drawn;
        bool stopped;
    } cases[] = {
        {2, true, true, 8, {0, 1, 0, 1, 0, 1, 0, 1}, false},
        {4, true, false, 20, {0, 1, 2, 3, 2, 1, 0}, true},  // stops drawing 0 the second time
        {4, true, true, 9, {0, 1, 2, 3, 2, 1, 0, 1, 2}, false},
        {4, false, false, 20, {0, 1, 2, 3}, true},  // stops drawing the last frame
        {4, false, true, 6, {0, 1, 2, 3, 0, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, reverse " << c.reverse << ", loop " << c.loop);
        MovieOf(1);
        Local::NOWSEQ->Frames(c.frames);
        Movie().AutoAll = false;
        Movie().AutoReverse = c.reverse;
        Movie().AutoLoop = c.loop;
        Movie().CalcFrames();
        Movie().PosMax(100);
        const Played played = Play(Movie(), *mHost, c.ticks);
        EXPECT_EQ(played.frames, c.drawn);
        EXPECT_EQ(played.stopped, c.stopped);
    }
}

TEST_F(MoviePlayback, TheWholeMoviePlaysAcrossItsSequences) {
    MovieOf(2);
    Movie().Seq[0]->Frames(3);
    Movie().Seq[1]->Frames(2);
    Movie().AutoAll = true;
    Movie().AutoSwitch = true;
    Movie().CalcFrames();
    Movie().PosMax(100);
    const Played played = Play(Movie(), *mHost, 20);
    EXPECT_EQ(played.frames, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(played.stopped);
    EXPECT_EQ(Movie().mNowSeqNo, 0);  // the model asks the editor to switch; the host here does not
}

TEST_F(MoviePlayback, TheTimerPeriodFollowsThePreviewRate) {
    const struct {
        int32_t rate, period;
    } cases[] = {{15, 66}, {7, 142}, {60, 16}, {1, 1000}, {0, 1000}};  // 0: no division by zero
    for (const auto& c : cases) {
        Local::PROF->PreviewRate(c.rate);
        mHost->calls.clear();
        Movie().PlayStart();
        EXPECT_EQ(mHost->calls, (std::vector<std::string>{"StartPlayTimer " + std::to_string(c.period)})) << c.rate;
    }
}

TEST_F(MoviePlayback, ALayeredPreviewComposesTheVisibleSequencesBottomUp) {
    const struct {
        std::vector<bool> visible;
        std::vector<std::pair<int64_t, int64_t>> drawn;
    } cases[] = {
        {{true, true, true}, {{512 + 3, 0}, {512 + 2, 1}, {1, 0}}},  // the top index never blends
        {{true, true, false}, {{512 + 2, 1}, {1, 0}}},
        {{true, false, true}, {{512 + 3, 0}, {1, 0}}},
        {{false, false, false}, {}},
    };
    for (const auto& c : cases) {
        MovieOf(3);
        Movie().ProjectType = 1;
        const int32_t types[] = {1, 512 + 2, 512 + 3};
        for (int32_t i = 0; i < 3; ++i) {
            Movie().Seq[size_t(i)]->MorphType1(types[i]);
            Movie().Seq[size_t(i)]->Visible = c.visible[size_t(i)];
        }
        Movie().SeqSwitchOnly(1);
        ClearJournal();
        mHost->calls.clear();
        Movie().PreviewKernel();

        // The layers drawn, bottom first: (morph type of the sequence switched to, blend flag); the
        // current sequence is drawn without a switch when it comes first.
        std::vector<std::pair<int64_t, int64_t>> drawn;
        int64_t type = types[1];
        const std::vector<int32_t> switches = JournalCalls("MorphSetType");
        const std::vector<int32_t> layers = JournalCalls("MorphLayerPercent");
        for (int32_t k : layers) {
            for (int32_t s : switches)
                if (s < k) type = JournalInt(s, 0);
            drawn.emplace_back(type, JournalInt(k, 2));
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(JournalCalls("MorphLayerStart").size(), 1u);
        ASSERT_EQ(JournalCalls("MorphLayerPreview").size(), 1u);
        EXPECT_GT(JournalCalls("MorphLayerPreview")[0], layers.empty() ? 0 : layers.back());
        // The current sequence is the one before, in the model and in the engine.
        EXPECT_EQ(Movie().mNowSeqNo, 1);
        EXPECT_EQ(Local::NOWSEQ, Movie().Seq[1]);
        const std::string journal = Journal();
        EXPECT_EQ(journal.substr(journal.rfind(',') + 1), "MorphLayerPreview");
        EXPECT_EQ(mHost->calls, (std::vector<std::string>{"CheckFrameViewRefresh"}));
    }
}

TEST_F(MoviePlayback, WhatThePreviewDrawsInsteadOfTheLayers) {
    // A layered project of one sequence is previewed as one morph, the filters as the settings say.
    MovieOf(1);
    Movie().ProjectType = 1;
    Local::PROF->DontPreviewFilter(true);
    ClearJournal();
    Movie().PreviewKernel();
    EXPECT_EQ(Journal(), "MorphPreviewPercent");
    EXPECT_EQ(LastInt(3), 0);

    // The face mixer's composite replaces the morph, without the frame-page check.
    mHost->faceMixerVisible = true;
    mHost->calls.clear();
    ClearJournal();
    Movie().PreviewKernel();
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(mHost->calls, (std::vector<std::string>{"FaceMixerComposite"}));

    // A hidden preview panel draws nothing, but the frame page is still checked; PreviewFrame then
    // leaves even the positions alone.
    mHost->faceMixerVisible = false;
    mHost->pvVisible = false;
    mHost->calls.clear();
    Movie().PreviewKernel();
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(mHost->calls, (std::vector<std::string>{"CheckFrameViewRefresh"}));
    const float before = Movie().PosSeqPercent();
    Local::NOWSEQ->Frames(5);
    Movie().PreviewFrame(2);
    EXPECT_EQ(Movie().PosSeqPercent(), before);

    mHost->pvVisible = true;
    mHost->calls.clear();
    Movie().PreviewFrame(2);
    EXPECT_EQ(Movie().PosSeqPercent(), 0.5f);
    EXPECT_EQ(Movie().PosEffectPercent(), 0.5f);
    EXPECT_EQ(Movie().PosMoviePercent(), 0.5f);
    EXPECT_EQ(mHost->calls, (std::vector<std::string>{"RenderPreview"}));
    EXPECT_FALSE(Local::OnlyRefreshPreview);
}

}  // namespace
}  // namespace movietest
