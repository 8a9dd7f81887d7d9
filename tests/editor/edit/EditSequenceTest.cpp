// Switching the current sequence and the editor's per-sequence state: jumps by the user and by the
// play position, layered projects, the light form of playback, moving a sequence, its length and
// visibility, and the tool windows that follow the current sequence.
#include "tests/editor/edit/EditFixture.h"

#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UISlider.h"

namespace edittest {
namespace {

class EditSequences : public EditFixture {
protected:
    // Three sequences of 40, 60 and 100 frames, their frames 640, 320 and 200 wide, the first current
    // and laid out with its preview.
    void ThreeSequences() {
        MovieOf(3);
        const int32_t widths[] = {640, 320, 200};
        const int32_t frames[] = {40, 60, 100};
        for (int32_t j = 2; j >= 0; --j) {
            Movie().SeqSwitchOnly(j);
            Local::NOWSEQ->SF = {Frame(0, widths[j], 240), Frame(1, widths[j], 240)};
            Local::NOWSEQ->Frames(frames[j]);
            Local::NOWSEQ->PopSF();
            Local::NOWSEQ->PushSF();
        }
        Edit().InitCreatePreview(false);
        Layout();
        Edit().Undo.Init();
        Edit().EditChange = false;
        mEditHost->calls.clear();
        ClearJournal();
    }
};

TEST_F(EditSequences, AJumpShowsTheOtherSequenceInTheViews) {
    ThreeSequences();
    Local::EF[0]->DotAdd(5, 5, Local::Paired);
    Edit().SetNowDo(11);
    Edit().SeqJumpTo(1, false);
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 320);
    EXPECT_EQ(Local::lblEdit[1]->Text(), QStringLiteral("320x240"));
    EXPECT_EQ(Movie().Seq[0]->SF[0]->DotCount(), 1);  // the old sequence took its frames back
    EXPECT_EQ(Local::scrP->Value(), 50);               // the middle of the new sequence
    EXPECT_EQ(Edit().MouseID, 2);                       // the tool applied again
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);           // a new starting state only
    EXPECT_EQ(mEditHost->Calls("InitView").size(), 1u);
    EXPECT_EQ(mEditHost->Calls("EnableESControl"), std::vector<std::string>{"EnableESControl off"});
    // The engine's segment is the new sequence's.
    EXPECT_FALSE(JournalCalls("MorphSegment").empty());
}

TEST_F(EditSequences, AJumpKeepsEachSequencesViews) {
    ThreeSequences();
    Edit().ChangeViewScale(0, 4);
    Edit().InitShowEditFrame(0, 600, 200);
    const Local::RECTWH first = Local::EFView[0];
    Edit().SeqJumpTo(1, false);
    Edit().SeqJumpTo(0, false);
    EXPECT_EQ(Local::EF[0]->ViewMode(), 4);
    EXPECT_EQ(Local::EFView[0].x, first.x);
    EXPECT_EQ(Local::EFView[0].y, first.y);
}

TEST_F(EditSequences, JumpingToTheCurrentSequenceRunsEveryStep) {
    ThreeSequences();
    Local::NoAutoChange = true;
    Local::scrP->Value(3);
    Local::NoAutoChange = false;
    Edit().Undo.Add(4, 0, false);
    Edit().SeqJumpTo(0, false);
    EXPECT_EQ(Local::scrP->Value(), 50);
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);
    EXPECT_EQ(mEditHost->Calls("InitView").size(), 1u);
    // With keep the slider stays.
    Local::NoAutoChange = true;
    Local::scrP->Value(3);
    Local::NoAutoChange = false;
    Edit().SeqJumpTo(0, true);
    EXPECT_EQ(Local::scrP->Value(), 3);
}

TEST_F(EditSequences, ALayeredProjectKeepsThePlayPosition) {
    ThreeSequences();
    Movie().ProjectType = 1;
    Local::NoAutoChange = true;
    Local::scrP->Value(7);
    Local::NoAutoChange = false;
    Edit().SeqJumpTo(2, false);
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    EXPECT_EQ(Local::scrP->Value(), 7);
    Edit().SeqMoveTo(2, 0);
    EXPECT_EQ(Local::scrP->Value(), 7);
}

TEST_F(EditSequences, MovingASequence) {
    ThreeSequences();
    Edit().SeqMoveTo(2, 0);
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 200);
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(mEditHost->Calls("MenuViewFunc"), std::vector<std::string>{"MenuViewFunc 7"});
}

// Playback passing into a sequence that is not shown lets go of the edit views' frames without
// blanking the views. The other light form, the end of an export, is checked in the running
// program (app/ExportEndWiringTest.cpp).
TEST_F(EditSequences, ThePlaybacksLightFormLeavesTheViews) {
    ThreeSequences();
    Edit().Undo.Add(4, 0, false);
    Edit().SeqClearInvisible();
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_EQ(Edit().TotalFrames, 0);
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);
    EXPECT_TRUE(mEditHost->Calls("EnableESControl").empty());
    EXPECT_TRUE(Local::PSF[0]->Visible);  // nothing blanked
}

TEST_F(EditSequences, ClearingBlanksTheViewsUnlessTheyAreKept) {
    ThreeSequences();
    Edit().OldViewZone[0] = {1, 2, 3, 4};
    Edit().SeqClear(false);
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_FALSE(Edit().HasFrame(1));
    EXPECT_EQ(Local::EFNo[0], 0);
    EXPECT_EQ(Edit().OldViewZone[0].w, 0);
    EXPECT_FALSE(Local::PSF[0]->Visible);
    EXPECT_FALSE(Local::PSF[1]->Visible);
    EXPECT_FALSE(Local::uiCont[21]->Enabled);
    EXPECT_EQ(Local::lblEdit[1]->Text(), QString());
    EXPECT_EQ(Local::lblEdit[8]->Text(), QString());
    EXPECT_LT(mEditHost->PreviewGeometry().right(), 0);
    EXPECT_EQ(mEditHost->Calls("EnablePVControl"), std::vector<std::string>{"EnablePVControl off"});
    EXPECT_EQ(mEditHost->Calls("EnableESControl"), std::vector<std::string>{"EnableESControl off"});
}

TEST_F(EditSequences, LengthsAndVisibility) {
    ThreeSequences();
    // The current sequence only: 40 becomes 80, the others keep theirs.
    Edit().SeqChangeFrames(80, 0, 0, false, false, false);
    EXPECT_EQ(Movie().Seq[0]->Frames(), 80);
    EXPECT_EQ(Movie().Seq[1]->Frames(), 60);
    EXPECT_EQ(Movie().Frames(), 240);
    EXPECT_TRUE(Edit().EditChange);

    // A hidden sequence shortens the movie; the position keeps its place in the sequence.
    Movie().AutoAll = true;
    Edit().InitCreatePreview(false);
    const float place = Movie().PosSeqPercent();
    Movie().Seq[2]->Visible = false;
    Edit().SeqChangeVisible();
    EXPECT_EQ(Movie().Frames(), 140);
    EXPECT_EQ(Local::scrP->MaxValue, 139);
    EXPECT_NEAR(Movie().PosSeqPercent(), place, 0.02);
}

TEST_F(EditSequences, TheStoryboardShowsWhenThereIsMoreThanOneSequence) {
    MovieOf(1);
    Edit().SeqCheckVisible();
    EXPECT_TRUE(mEditHost->calls.empty());
    ThreeSequences();
    mEditHost->storyboardVisible = true;
    Edit().SeqCheckVisible();
    EXPECT_TRUE(mEditHost->calls.empty());
    mEditHost->storyboardVisible = false;
    Edit().SeqCheckVisible();
    EXPECT_EQ(mEditHost->calls, std::vector<std::string>{"MenuViewFunc 7"});
}

TEST_F(EditSequences, TheOpenToolWindowsReload) {
    ThreeSequences();
    Local::CurveWindowLoaded[3] = true;
    Local::CurveWindowLoaded[17] = true;
    Local::CameraWindowLoaded[0] = true;
    Local::TrackWindowLoaded = true;
    Local::SeqLengthWindowLoaded = true;
    Edit().SeqJumpTo(1, false);
    const std::vector<std::string> expected{"ReloadCurveEditor 3", "ReloadCurveEditor 17", "ReloadTrackCurveEditor",
                                            "ReloadCameraEditor 0", "ReloadSequenceLength"};
    EXPECT_EQ(mEditHost->Calls("Reload"), expected);

    // A storyboard drag makes the moved sequence current: the windows follow it too.
    mEditHost->calls.clear();
    Edit().SeqMoveTo(2, 0);
    EXPECT_EQ(mEditHost->Calls("Reload"), expected);
}

}  // namespace
}  // namespace edittest
