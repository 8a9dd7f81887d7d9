// Frames rendered off screen: the frame page's store filled frame by frame for a sequence or a
// layered movie, the preview surface given back its size, one frame of a layered movie with no
// visible sequence, key-frame sizes and thumbnails, and printing, which this engine cannot do.
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/model/MovieSandbox.h"

namespace movietest {
namespace {

using MovieFrames = MovieSandbox;

TEST_F(MovieFrames, TheFramePageOfASequence) {
    MovieOf(1);
    Local::NOWSEQ->Frames(2);
    Local::NOWSEQ->FrameViewRedraw(true);
    mHost->calls.clear();
    Movie().RenderFrameView(48, 27);

    EXPECT_EQ(mHost->calls, (std::vector<std::string>{"ResizePreview 48x27", "ResizePreview 320x240"}));
    const std::vector<int32_t> start = JournalCalls("MorphCreateFrameViewStart");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(JournalInt(start[0], 0), 48);
    const std::vector<int32_t> renders = JournalCalls("MorphRenderFrame");
    const std::vector<int32_t> stored = JournalCalls("MorphCreateFrameViewFrame");
    ASSERT_EQ(renders.size(), 2u);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(JournalFloat(renders[0], 1), 0.0f);  // effect positions 0 and 1
    EXPECT_EQ(JournalFloat(renders[1], 1), 1.0f);
    EXPECT_EQ(JournalInt(stored[0], 0), 0);
    EXPECT_EQ(JournalInt(stored[1], 0), 1);
    EXPECT_LT(renders[0], stored[0]);
    EXPECT_EQ(JournalCalls("MorphRenderEnd").size(), 1u);
    EXPECT_FALSE(Local::NOWSEQ->FrameViewRedraw());

    // Up to date: nothing at all, not even a resize.
    ClearJournal();
    mHost->calls.clear();
    Movie().RenderFrameView(48, 27);
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(mHost->calls.empty());
}

TEST_F(MovieFrames, TheFramePageOfALayeredMovieKeepsTheCurrentSequence) {
    MovieOf(3);
    Movie().ProjectType = 1;
    Movie().Seq[0]->Frames(5);
    Movie().Seq[1]->Frames(3);
    Movie().Seq[2]->Frames(7);
    Movie().CalcFrames();
    Movie().SeqSwitchOnly(1);
    for (const auto& s : Movie().Seq) s->FrameViewRedraw(false);
    Movie().Seq[2]->FrameViewRedraw(true);  // any one out of date renders the page
    ClearJournal();
    Movie().RenderFrameView(40, 30);
    // The current sequence's own length, each frame composed of the visible layers.
    EXPECT_EQ(JournalCalls("MorphCreateFrameViewFrame").size(), 3u);
    EXPECT_EQ(JournalCalls("MorphLayerRender").size(), 3u);
    EXPECT_EQ(Movie().mNowSeqNo, 1);
    EXPECT_EQ(Local::NOWSEQ, Movie().Seq[1]);
    for (const auto& s : Movie().Seq) EXPECT_FALSE(s->FrameViewRedraw());
}

TEST_F(MovieFrames, OneLayeredFrameWithNoVisibleSequence) {
    MovieOf(2);
    Movie().ProjectType = 1;
    for (const auto& s : Movie().Seq) s->Visible = false;
    ClearJournal();
    EXPECT_TRUE(Movie().RenderOneFrameKernel(0.3f, 0.3f, 0.3f, true, true, true, false, true));
    EXPECT_EQ(Journal(), "MorphLayerStart,MorphLayerRender");
    EXPECT_EQ(LastInt(1), 0);  // movie filters off, as asked

    // A sequence morph renders the frame through the engine with the flags in their order.
    Movie().ProjectType = 0;
    ClearJournal();
    EXPECT_TRUE(Movie().RenderOneFrameKernel(0.1f, 0.2f, 0.3f, false, true, false, true, false));
    EXPECT_EQ(Journal(), "MorphRenderFrameEx");
    EXPECT_EQ(LastInt(0), 0);
    EXPECT_EQ(LastInt(1), 1);
    EXPECT_EQ(LastInt(3), 1);
}

TEST_F(MovieFrames, KeyFrameSizesThumbnailsAndPrinting) {
    Local::NOWSEQ->SF[1] = Frame(1, 120, 90);
    int32_t w = -7, h = -7;
    EXPECT_FALSE(Local::NOWSEQ->GetFrameSize(0, w, h));
    EXPECT_EQ(w, -7);
    EXPECT_TRUE(Local::NOWSEQ->GetFrameSize(1, w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 90);
    EXPECT_TRUE(Movie().SeqFrameSize(0, 1, w, h));

    Declares::EnginePicture picture(64, 64);
    ClearJournal();
    Movie().SeqShowFrame(picture, 0, 0, 32, 24, 0, 0);  // no source frame: nothing drawn
    EXPECT_EQ(Journal(), "");
    EXPECT_THROW(Movie().SeqShowFrame(picture, 0, 0, 32, 24, 5, 0), std::out_of_range);

    EXPECT_FALSE(Movie().PrintFrame(picture, 0, 0, 10, 10));
    EXPECT_FALSE(Local::NOWSEQ->PrintFrameView(picture, 0, 0, 10, 10, 0));
}

}  // namespace
}  // namespace movietest
