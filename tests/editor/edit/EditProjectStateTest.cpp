// The project's state: the change mark with the window's modified mark and the autosave timer, the
// autosave on its fake clock, the save question, and the empty project.
#include "tests/editor/edit/ProjectLifeFixture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/CaptionPack.h"

#include <QFile>

namespace edittest {
namespace {

// Drives the editor's project state against the fixture's fake clock, prompts and window, then
// reads back the change flag, the timer, the autosave file and the window marks. Time passes when
// a test sets the clock, mostly through Tick, which also runs the autosave check. The first change
// sets a mark, and later ticks are measured from it. The save question runs as a table of cases on
// the same base, with the answer and the dialog's choice put in place before the call.
class ProjectState : public ProjectLifeFixture {
protected:
    bool AutoSaved() const { return clsEdit::AutoSaveFile().Exists(); }
    void Tick(double at) {
        mProject->clock = at;
        Edit().AutoSaveCheck();
    }
};

TEST_F(ProjectState, AChangeStartsTheTimerAndMarksTheWindow) {
    ChainProject(1);
    Edit().EditChanged();
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_TRUE(mProject->AutoSaveTimerRunning());
    EXPECT_TRUE(mProject->WindowModified());
    // The mark is the clock's reading at the change. No test step has set the clock yet, so 1000
    // is its starting value.
    EXPECT_FLOAT_EQ(Edit().AutoSaveTimer, 1000.0f);
    // Autosave off: the mark only.
    Edit().EditChange = false;
    // The flag and timer left by the first change must go, or the checks below would see old
    // state.
    mProject->StopAutoSaveTimer();
    Local::PROF->AutoRecover(false);
    Edit().EditChanged();
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_FALSE(mProject->AutoSaveTimerRunning());
}

TEST_F(ProjectState, TheAutosaveComesStrictlyAfterTheIntervalOfTheFirstChange) {
    ChainProject(2);
    Edit().EditChanged();
    Tick(1030.0);
    Edit().EditChanged();  // a later change does not move the mark
    // 1060 - 1000 is exactly 60 s, which is not yet past the interval. Had the change at 1030
    // moved the mark, the tick at 1060.01 would be only 30.01 s in and would write nothing.
    Tick(1060.0);
    EXPECT_FALSE(AutoSaved());
    Tick(1060.01);
    EXPECT_TRUE(AutoSaved());
    // The autosave changed no state.
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
    EXPECT_TRUE(mProject->AutoSaveTimerRunning());
    // Writing starts a new period at the tick's own time.
    EXPECT_FLOAT_EQ(Edit().AutoSaveTimer, 1060.01f);
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    // A thumbnail of length 0 right after the head.
    const QByteArray bytes = Bytes(clsEdit::AutoSaveFile());
    // Bytes 16 to 19 must exist before they are compared; four zero bytes are a zero length in
    // either byte order.
    ASSERT_GE(bytes.size(), 20);
    EXPECT_EQ(bytes.mid(16, 4), QByteArray(4, '\0'));
}

// Without the wrap at midnight, 40 - 86390 would be negative and the interval would never seem to
// pass.
TEST_F(ProjectState, AClockBelowTheMarkCountsAsTheNextDay) {
    ChainProject(1);
    mProject->clock = 86390.0;
    Edit().EditChanged();
    Tick(40.0);   // 86400 - 86390 + 40 = 50 s
    EXPECT_FALSE(AutoSaved());
    Tick(51.0);   // 61 s
    EXPECT_TRUE(AutoSaved());
}

TEST_F(ProjectState, NoAutosaveWhileAnExportRuns) {
    ChainProject(1);
    Edit().PreviewCreated = true;
    // A different setting from AutoRecover: with this one off the autosave still works, as the
    // last tick shows.
    Local::PROF->AutoSave(false);
    Edit().EditChanged();
    // Runs inside the export. 1200 is 200 s past the mark, so the interval is not what holds the
    // file back.
    mProject->duringExport = [&] { Tick(1200.0); };
    Edit().ExportStart();
    EXPECT_FALSE(AutoSaved());
    // The next tick after the export writes it.
    Tick(1201.0);
    // The held-back tick must leave the mark at 1000; a mark moved to 1200 would make this tick
    // only 1 s late.
    EXPECT_TRUE(AutoSaved());
}

TEST_F(ProjectState, TurningAutosaveOffStopsTheTimerAtTheNextTick) {
    ChainProject(1);
    Edit().EditChanged();
    Local::PROF->AutoRecover(false);
    Tick(2000.0);
    EXPECT_FALSE(mProject->AutoSaveTimerRunning());
    EXPECT_FALSE(AutoSaved());
}

TEST_F(ProjectState, AnUnchangedProjectIsNotAutosaved) {
    ChainProject(1);
    Edit().EditChanged();
    // Clears the flag alone, so the next tick finds a period that has run out but nothing to save.
    Edit().EditChange = false;
    Tick(1100.0);
    EXPECT_FALSE(AutoSaved());
    EXPECT_FLOAT_EQ(Edit().AutoSaveTimer, 1100.0f);  // a new period all the same
}

// The save question: what the user answers, what the save dialog and the save do, and what the
// question returns and leaves.
struct QuestionCase {
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool changed;
    int32_t answer;           // 1 Yes, 0 No, -1 Cancel
    const char* saveTo;       // the dialog's choice; "" cancels; "<fail>" a name no container takes
    bool result;
    // Stays true after No, because nothing was saved; a save that succeeded clears it.
    bool changedAfter;
    // No and a finished save remove the autosave; a cancel or a failed save keeps it.
    bool autosaveAfter;
    int32_t questions;
};

class SaveQuestion : public ProjectState, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestion, ReturnsTrueOnlyForNoOrASaveThatHappened) {
    const QuestionCase& c = GetParam();
    ChainProject(1);
    if (c.changed) Edit().EditChanged();
    Tick(1100.0);  // an autosave exists when the project changed
    if (!c.changed) {
        // With no change the tick writes nothing, so an empty file is made by hand to show that
        // the question leaves it alone.
        QFile f(clsEdit::AutoSaveFile().NativePath());
        f.open(QIODevice::WriteOnly);
    }
    // Without a file here, the rows expecting none afterwards would pass for no reason.
    ASSERT_TRUE(AutoSaved());
    mProject->answer = c.answer;
    const QString to = QString::fromLatin1(c.saveTo);
    mProject->saveChoice = to.isEmpty() ? core::FolderItem()
                                        : DocumentFile(to == QStringLiteral("<fail>") ? QStringLiteral("trip.txt") : to);
    EXPECT_EQ(Edit().ProjectCheckChange(), c.result);
    EXPECT_EQ(Edit().EditChange, c.changedAfter);
    EXPECT_EQ(AutoSaved(), c.autosaveAfter);
    EXPECT_EQ(mProject->questions.size(), c.questions);
    // A project without a file is called "new"; the list is empty when nothing was asked.
    if (c.questions) EXPECT_TRUE(mProject->questions[0].contains(QStringLiteral("\"new\"")));
    if (to == QStringLiteral("<fail>")) {
        ASSERT_EQ(mProject->errors.size(), 1);
        EXPECT_TRUE(mProject->errors[0].contains(QStringLiteral("trip.txt")));
        // A failed save leaves no partial file behind.
        EXPECT_FALSE(DocumentFile(QStringLiteral("trip.txt")).Exists());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestion,
    ::testing::Values(QuestionCase{"Unchanged", false, -1, "", true, false, true, 0},
                      QuestionCase{"No", true, 0, "", true, true, false, 1},
                      QuestionCase{"Cancel", true, -1, "", false, true, true, 1},
                      QuestionCase{"YesThenCancel", true, 1, "", false, true, true, 1},
                      QuestionCase{"YesThenFailedSave", true, 1, "<fail>", false, true, true, 1},
                      QuestionCase{"YesThenSaved", true, 1, "trip.blp", true, false, false, 1}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectState, TheQuestionNamesTheProjectFileWithItsExtension) {
    ChainProject(1);
    Edit().EditProjectName = DocumentFile(QStringLiteral("trip.blp"));
    Edit().EditChanged();
    mProject->answer = -1;
    EXPECT_FALSE(Edit().ProjectCheckChange());
    ASSERT_EQ(mProject->questions.size(), 1);
    EXPECT_TRUE(mProject->questions[0].contains(QStringLiteral("\"trip.blp\"")));
}

TEST_F(ProjectState, ClearEmptiesTheProjectAndKeepsTheDualLayout) {
    ChainProject(2);
    Edit().EditProjectName = DocumentFile(QStringLiteral("trip.blp"));
    Edit().EditChanged();
    mProject->WindowTitle(QStringLiteral("trip - Korvenix Blendivore"));
    // Mode 4 survives Clear, while mode 2 further down falls back to 0.
    mEditHost->ViewMode(4);
    Edit().Clear();
    EXPECT_EQ(Movie().SeqTotal, 1);  // the empty project's one empty sequence
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_FALSE(Edit().EditChange);
    EXPECT_TRUE(Edit().EditProjectName.NativePath().isEmpty());
    EXPECT_FALSE(Edit().PreviewCreated);
    EXPECT_FALSE(mProject->AutoSaveTimerRunning());
    EXPECT_EQ(mProject->WindowTitle(), QStringLiteral("Korvenix Blendivore"));
    EXPECT_FALSE(mProject->WindowModified());  // the empty project is unchanged
    EXPECT_EQ(mEditHost->ViewMode(), 4);
    mEditHost->ViewMode(2);
    Edit().Clear();
    EXPECT_EQ(mEditHost->ViewMode(), 0);
}

TEST_F(ProjectState, ProjectTypeOneStretchesEverySequenceToTheLongest) {
    ChainProject(2);
    // The lengths start unequal, so the match below has to come from the type change.
    Movie().Seq[0]->Frames(40);
    Movie().Seq[1]->Frames(80);
    Edit().SetProjectType(1);
    EXPECT_EQ(Movie().ProjectType, 1);
    EXPECT_EQ(Movie().Seq[0]->FullFrames(), Movie().Seq[1]->FullFrames());
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(ProjectState, SampleCaptionsLoseTheirFirstAmpersand) {
    EXPECT_EQ(clsEdit::SampleNameOf(QStringLiteral("&Cat")), QStringLiteral("Cat"));
    EXPECT_EQ(clsEdit::SampleNameOf(QStringLiteral("Children (&Layer)")), QStringLiteral("Children (Layer)"));
    EXPECT_EQ(clsEdit::SampleNameOf(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

}  // namespace
}  // namespace edittest

namespace edittest {
namespace {

TEST_F(ProjectState, DuplicateFrameGivesImageTwoTheCropAndCaptionOfImageOne) {
    ChainProject(1);
    auto caption = std::make_shared<CaptionPack>();
    Local::EF[0]->Caption(caption);
    // Emptied first, so a caption found afterwards can only come from DuplicateFrame.
    Local::EF[1]->Caption(nullptr);
    const int32_t dots = Local::EF[1]->DotCount();
    Edit().DuplicateFrame();
    ASSERT_TRUE(Local::EF[1]->Caption());
    EXPECT_NE(Local::EF[1]->Caption(), Local::EF[0]->Caption());  // a copy
    EXPECT_EQ(Local::EF[1]->FrameWidth(), Local::EF[0]->FrameWidth());
    // The dots of image two are left as they were.
    EXPECT_EQ(Local::EF[1]->DotCount(), dots);
    EXPECT_FALSE(Edit().EditChange);
}

}  // namespace
}  // namespace edittest
