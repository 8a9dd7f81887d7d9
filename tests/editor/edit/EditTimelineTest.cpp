// The preview's timeline and play position: the slider's scale for the play range, the middle of
// the current sequence, the movie's first size, slider moves and the sequence under them, playback
// stopped, the movie's length and size modes, the preview's drawing and the storyboard refresh.
#include "tests/editor/edit/EditFixture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UISlider.h"

namespace edittest {
namespace {

class EditTimeline : public EditFixture {
protected:
    // The current sequence of that many frames (no hold frames) with two frames of 640 x 480.
    void Sequence(int32_t frames) {
        TwoFrames(640, 480, 640, 480);
        Local::NOWSEQ->Frames(frames);
        Local::NOWSEQ->StayFrames = {0, 0};
    }
    // Two sequences of 40 and 60 frames, the first current, the second's frames 320 x 240.
    void TwoSequences() {
        MovieOf(2);
        Local::NOWSEQ->SF = {Frame(0, 640, 480), Frame(1, 640, 480)};
        Local::NOWSEQ->Frames(40);
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
        Movie().SeqSwitchOnly(1);
        Local::NOWSEQ->SF = {Frame(0, 320, 240), Frame(1, 320, 240)};
        Local::NOWSEQ->Frames(60);
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
        Movie().SeqSwitchOnly(0);
        ClearJournal();
    }
    static UISlider& Slider() { return *Local::scrP; }
    void MoveSlider(int32_t v) { Slider().Value(v); }  // as the user's drag sets it
};

TEST_F(EditTimeline, TheSliderScaleNeverFallsBelowAHundred) {
    struct Case {
        int32_t range;
        int32_t posMax;
        int32_t centre;
    };
    for (const Case c : {Case{2, 100, 50}, Case{30, 100, 50}, Case{101, 100, 50}, Case{102, 101, 51},
                         Case{250, 249, 125}}) {
        SCOPED_TRACE(c.range);
        Sequence(c.range);
        Edit().InitCreatePreview(false);
        EXPECT_EQ(Movie().PosMax(), c.posMax);
        EXPECT_EQ(Slider().MaxValue, c.posMax);
        EXPECT_EQ(Movie().SeqCenter(), c.centre);
        EXPECT_EQ(Movie().pos(), c.centre);
        EXPECT_EQ(Slider().Value(), c.centre);
    }
}

TEST_F(EditTimeline, SliderMovesOnBothScales) {
    struct Case {
        int32_t range;
        int32_t value;
        int32_t frame;
    };
    // Two frames: 0 to 99 show the first, 100 the second; 50 frames: 37 shows Floor(49 x 0.37);
    // 250 frames: one position a frame.
    for (const Case c : {Case{2, 99, 0}, Case{2, 100, 1}, Case{50, 37, 18}, Case{250, 200, 200}}) {
        Sequence(c.range);
        Edit().InitCreatePreview(false);
        Edit().CreatePreview();
        mEditHost->renders = 0;
        MoveSlider(c.value);
        EXPECT_EQ(Movie().PosFrame(), c.frame) << c.range << " " << c.value;
        EXPECT_EQ(mEditHost->renders, 1);
        EXPECT_EQ(Local::lblEdit[11]->Text(), QString::number(c.frame + 1));
    }
    // A write of the program's own reaches nothing.
    mEditHost->renders = 0;
    Local::NoAutoChange = true;
    Edit().ChangeMoviePos(true);
    Local::NoAutoChange = false;
    EXPECT_EQ(mEditHost->renders, 0);
}

TEST_F(EditTimeline, KeepLeavesTheSliderAlone) {
    Sequence(250);
    Edit().InitCreatePreview(false);
    MoveSlider(17);
    Local::NOWSEQ->Frames(40);
    Edit().InitCreatePreview(true);
    EXPECT_EQ(Slider().MaxValue, 249);
    EXPECT_EQ(Slider().Value(), 17);
}

TEST_F(EditTimeline, ANewMovieTakesItsSizeFromTheFramesOnce) {
    TwoFrames(640, 480, 400, 300);
    Local::PROF->AutoLoopAndReverse(true);
    Edit().InitCreatePreview(false);
    EXPECT_EQ(Movie().Width(), 640);
    EXPECT_EQ(Movie().Height(), 480);
    EXPECT_TRUE(Movie().AutoLoop);
    EXPECT_TRUE(Movie().AutoReverse);
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(mEditHost->Calls("EnablePVControl"), std::vector<std::string>{"EnablePVControl on"});
    // Sized already: not again, and the play flags are not touched.
    Movie().SizeMode = 1;
    Movie().AutoReverse = false;
    Edit().EditChange = false;
    Edit().InitCreatePreview(false);
    EXPECT_EQ(Movie().Width(), 640);
    EXPECT_FALSE(Movie().AutoReverse);
    EXPECT_FALSE(Edit().EditChange);
}

TEST_F(EditTimeline, AMovieWithOnlyLoopKeepsReverseOff) {
    TwoFrames(640, 480, 400, 300);
    Local::PROF->AutoLoopAndReverse(true);
    Movie().AutoLoop = true;
    Edit().InitCreatePreview(false);
    EXPECT_FALSE(Movie().AutoReverse);
    EXPECT_FALSE(Edit().EditChange);
}

TEST_F(EditTimeline, OneFrameMakesNoPreview) {
    TwoFrames(640, 480, 400, 300);
    Local::EF[1].reset();
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    EXPECT_EQ(Movie().Width(), 0);
    EXPECT_FALSE(Edit().PreviewCreated);
    Edit().ReinitCreatePreview();
    EXPECT_EQ(Movie().Width(), 0);
    // The preview's drawing does nothing before the preview exists.
    ClearJournal();
    Edit().Preview();
    EXPECT_EQ(Journal(), "");
}

TEST_F(EditTimeline, TheSliderIntoAnotherSequenceSwitchesTheEditViews) {
    TwoSequences();
    Movie().AutoAll = true;
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    EXPECT_EQ(Movie().PosMax(), 100);  // 100 frames in all
    EXPECT_EQ(Movie().pos(), 20);      // the middle of the first sequence
    MoveSlider(80);
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 320);
    EXPECT_EQ(Slider().Value(), 80);  // the position stays where the user put it
    EXPECT_EQ(Local::lblEdit[1]->Text(), QStringLiteral("320x240"));
    EXPECT_EQ(Local::lblEdit[10]->Text(), QStringLiteral("80%"));
}

TEST_F(EditTimeline, StoppingPlayback) {
    TwoSequences();
    Movie().AutoAll = true;
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    UIControl& play = *Local::uiCont[24];
    UIControl& pause = *Local::uiCont[25];
    // Stopped already: nothing changes.
    mEditHost->calls.clear();
    Edit().ForceStopPlay();
    EXPECT_TRUE(mEditHost->calls.empty());

    play.Visible = false;
    pause.Visible = true;
    mEditHost->playTimer = true;
    mEditHost->pointer = {play.Left + 1, play.Top + 1};
    Local::NoAutoChange = true;
    Slider().Value(75);  // where the last tick put it
    Local::NoAutoChange = false;
    Edit().ForceStopPlay();
    EXPECT_FALSE(mEditHost->playTimer);
    EXPECT_TRUE(play.Visible);
    EXPECT_TRUE(play.Enabled);
    EXPECT_TRUE(play.Focused);
    EXPECT_FALSE(pause.Visible);
    EXPECT_EQ(Movie().pos(), 75);
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 320);
}

TEST_F(EditTimeline, TheMoviesLength) {
    Sequence(250);
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    Edit().EditChange = false;
    mEditHost->calls.clear();
    Edit().ChangeMovieFrames(Movie().Frames());
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_TRUE(mEditHost->calls.empty());

    MoveSlider(50);  // a fifth into the sequence
    Edit().ChangeMovieFrames(500);
    EXPECT_EQ(Movie().Frames(), 500);
    EXPECT_EQ(Movie().PosMax(), 499);
    EXPECT_EQ(Slider().MaxValue, 499);
    EXPECT_NEAR(Slider().Value(), 100, 2);
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_TRUE(Local::NOWSEQ->FrameViewRedraw());
    EXPECT_FALSE(mEditHost->Calls("CheckFrameViewRefresh").empty());
}

TEST_F(EditTimeline, SizeModes) {
    struct Case {
        int32_t mode;
        int32_t w, h;
        float rate;
    };
    const std::vector<Case> cases = {
        {0, 640, 480, 15},  {1, 400, 300, 15},  {2, 520, 390, 15},    {3, 111, 222, 15},
        {5, 720, 480, 29.97f}, {6, 720, 576, 25}, {7, 352, 240, 29.97f}, {8, 352, 288, 25},
        {9, 640, 480, 15},  {10, 320, 240, 15}, {11, 256, 256, 15},   {12, 160, 160, 15},
        {15, 1920, 1080, 15}, {16, 1280, 720, 15}, {17, 128, 128, 15}, {18, 96, 96, 15},
    };
    TwoFrames(640, 480, 400, 300);
    Local::PROF->CustomSize({111, 222});
    Edit().InitCreatePreview(false);
    for (const Case& c : cases) {
        Local::PROF->AVIRate(15);
        Edit().EditChange = false;
        Edit().ChangeMovieSize(c.mode);
        EXPECT_EQ(Movie().SizeMode, c.mode);
        EXPECT_EQ(Movie().Width(), c.w) << c.mode;
        EXPECT_EQ(Movie().Height(), c.h) << c.mode;
        EXPECT_FLOAT_EQ(Local::PROF->AVIRate(), c.rate) << c.mode;
        EXPECT_TRUE(Edit().EditChange);
        EXPECT_EQ(Local::lblEdit[8]->Text(), QStringLiteral("%1x%2").arg(c.w).arg(c.h));
    }
    // A mode without a size leaves it.
    for (int32_t mode : {4, 13, 14}) {
        Edit().ChangeMovieSize(mode);
        EXPECT_EQ(Movie().Width(), 96) << mode;
    }
}

TEST_F(EditTimeline, ASizeModeWithAFrameMissingChangesNothing) {
    TwoFrames(640, 480, 400, 300);
    Edit().InitCreatePreview(false);
    Local::EF[1].reset();
    EXPECT_THROW(Edit().ChangeMovieSize(1), std::logic_error);
    EXPECT_EQ(Movie().SizeMode, 0);
    EXPECT_EQ(Movie().Width(), 640);
}

TEST_F(EditTimeline, ARebuildKeepsAMatchingPosition) {
    Sequence(250);
    Edit().InitCreatePreview(false);
    MoveSlider(30);
    Edit().ReinitCreatePreview();
    EXPECT_EQ(Slider().Value(), 30);
    // A new length no longer matches the slider: to the middle of the sequence.
    Local::NOWSEQ->Frames(400);
    Edit().ReinitCreatePreview();
    EXPECT_EQ(Slider().MaxValue, 399);
    EXPECT_EQ(Slider().Value(), 200);
}

TEST_F(EditTimeline, TheStoryboardRefresh) {
    Sequence(30);
    Edit().RefreshStoryBoard();
    EXPECT_TRUE(mEditHost->calls.empty());
    TwoSequences();
    Edit().RefreshStoryBoard();
    EXPECT_EQ(mEditHost->calls, std::vector<std::string>{"MenuViewFunc 7"});
    mEditHost->calls.clear();
    mEditHost->storyboardVisible = true;
    Local::EF[0]->DotAdd(5, 5, Local::Paired);
    Edit().RefreshStoryBoard();
    EXPECT_EQ(mEditHost->calls, std::vector<std::string>{"SeqShowList"});
    EXPECT_EQ(Local::NOWSEQ->SF[0]->DotCount(), 1);  // the thumbnails see the latest frames
}

TEST_F(EditTimeline, AForcedRedrawLeavesTheLabels) {
    Sequence(30);
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    Local::lblEdit[11]->Text(QStringLiteral("x"));
    Movie().Preview();
    EXPECT_EQ(Local::lblEdit[11]->Text(), QStringLiteral("x"));
    EXPECT_EQ(JournalCalls("MorphPreviewPercent").size() > 0, true);
}

}  // namespace
}  // namespace edittest
