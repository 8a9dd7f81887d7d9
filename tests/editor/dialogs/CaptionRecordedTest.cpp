// The caption dialog on the recording stand-in of the engine: every way out of the dialog for a key
// frame releases the frame's caption work picture exactly once, keeping nothing unless a changed
// caption was applied; the target's record is never written before OK; the working copy given to a
// target stays valid after the dialog has gone.
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorWiring.h"
#include "editor/dialogs/CaptionRules.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/dialogs/frmCaption.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/edit/EditFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace captiontest {
namespace {

// Runs the dialog against a journal of engine calls and checks which calls it made and what
// reached the captions of the model. SetUp chooses edit index 1, so target 0 means the second key
// frame, Local::EF[1], and it clears the journal last so that its own calls are not counted.
// Local::EditCaptionFor carries the target into the dialog; Local::ChooseCancel comes back true
// when it was left without applying a change. The tests edit mEditCaption directly instead of
// typing.
class CaptionRecorded : public edittest::EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Edit().InitCreatePreview(false);
        Layout();
        Edit().EditIndex(1);
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
        mMain = std::make_unique<QWidget>();
        mMain->setGeometry(0, 0, 1024, 768);
        ClearJournal();
    }
    void TearDown() override {
        mMain.reset();
        // These globals outlive the test and would otherwise carry its target and outcome into the
        // next one.
        Local::EditCaptionFor = 0;
        Local::ChooseCancel = false;
        EditFixture::TearDown();
    }
    std::unique_ptr<frmCaption> Open(int32_t target) {
        Local::EditCaptionFor = target;
        auto dialog = std::make_unique<frmCaption>(mMain.get());
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    // The work picture's releases: (slot, kept) of each.
    std::vector<std::pair<int64_t, int64_t>> Releases() {
        // The journal is searched by call name, and the first two arguments of each hit are taken.
        // A pair (1, 0) says that slot 1 was released and nothing was kept.
        std::vector<std::pair<int64_t, int64_t>> r;
        for (int32_t k : JournalCalls("KeyFrameEndCaption")) r.emplace_back(JournalInt(k, 0), JournalInt(k, 1));
        return r;
    }
    std::unique_ptr<QWidget> mMain;
};

TEST_F(CaptionRecorded, EveryWayOutWithoutAChangeReleasesTheWorkPictureOnce) {
    const std::vector<std::pair<int64_t, int64_t>> once{{1, 0}};
    auto own = CaptionRules::NewCaption();
    own->Text = QStringLiteral("kept");
    Local::EF[1]->Caption(own);
    // The last way does nothing itself; there the release has to come from destroying the dialog
    // below.
    const std::function<void(frmCaption&)> ways[] = {
        [](frmCaption& d) { d.cmdCancel->click(); },
        [](frmCaption& d) { d.cmdOK->click(); },  // nothing changed
        [](frmCaption& d) { d.close(); },         // the title bar's close box
        [](frmCaption& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmCaption&) {},                       // the window destroyed while open
    };
    int way = 0;
    for (const auto& leave : ways) {
        SCOPED_TRACE(way++);
        ClearJournal();
        // Cleared for each round, so that a true value afterwards comes from this way out and not
        // from the one before.
        Local::ChooseCancel = false;
        auto dialog = Open(0);
        ASSERT_EQ(JournalCalls("KeyFrameStartCaption").size(), 1u);
        EXPECT_EQ(JournalInt(JournalCalls("KeyFrameStartCaption").front(), 0), 1) << "the frame of edit view 2";
        leave(*dialog);
        QApplication::processEvents();
        // The dialog is destroyed before the releases are counted, so a second release from its
        // destructor would show up as an extra pair.
        dialog.reset();
        EXPECT_EQ(Releases(), once);
        // The frame must still hold the very same record, not an equal copy.
        EXPECT_EQ(Local::EF[1]->Caption(), own);
        EXPECT_EQ(own->Operator_Compare(CaptionRules::NewCaption().get()), 1);
        EXPECT_EQ(own->Text, QStringLiteral("kept"));
        // The counter was already raised by the trace line, so 5 stands for the fifth way, the
        // window destroyed while open. ChooseCancel is not checked for that one.
        if (way != 5) {
            EXPECT_TRUE(Local::ChooseCancel);
        }
    }
}

TEST_F(CaptionRecorded, AChangedKeyFrameCaptionIsKeptAsOneUndoStep) {
    // Only the difference counts, as the history may already hold steps from the setup.
    const size_t steps = Edit().Undo.Steps().size();
    auto dialog = Open(0);
    dialog->mEditCaption->Text = QStringLiteral("typed");
    dialog->cmdOK->click();
    dialog.reset();
    EXPECT_FALSE(Local::ChooseCancel);
    // Slot 1 released with the flag 1: the work picture is kept because a changed caption was
    // applied.
    const std::vector<std::pair<int64_t, int64_t>> kept{{1, 1}};
    EXPECT_EQ(Releases(), kept);
    ASSERT_NE(Local::EF[1]->Caption(), nullptr);
    EXPECT_EQ(Local::EF[1]->Caption()->Text, QStringLiteral("typed"));
    EXPECT_EQ(Edit().Undo.Steps().size(), steps + 1);
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(CaptionRecorded, TheWorkingCopyIsSharedWithATargetThatHadNoCaption) {
    // A weak pointer, so that the test does not itself keep the working copy alive and hide its
    // loss.
    std::weak_ptr<CaptionPack> given;
    {
        // The inner block ends the dialog's life before the copy is checked.
        auto dialog = Open(2);
        dialog->mEditCaption->Text = QStringLiteral("movie");
        given = dialog->mEditCaption;
        dialog->cmdOK->click();
    }
    ASSERT_FALSE(given.expired()) << "the working copy outlives the dialog";
    // The movie had no caption, so OK hands it the dialog's working copy itself, the same object.
    EXPECT_EQ(Movie().Caption(), given.lock());
    // The work picture belongs to key frames, so a movie caption must not release one.
    EXPECT_TRUE(JournalCalls("KeyFrameEndCaption").empty());
    EXPECT_FALSE(JournalCalls("MorphSetCaption").empty());

    // A target with a caption takes the values into its own record.
    const std::shared_ptr<CaptionPack> own = Movie().Caption();
    auto dialog = Open(2);
    EXPECT_EQ(dialog->OldCaption, own);
    dialog->mEditCaption->Text = QStringLiteral("again");
    EXPECT_EQ(own->Text, QStringLiteral("movie")) << "not written before OK";
    dialog->cmdOK->click();
    // This time the movie has a record, and OK writes the values into it. The pointer stays the
    // same, and whoever else holds it sees the new text.
    EXPECT_EQ(Movie().Caption(), own);
    EXPECT_EQ(own->Text, QStringLiteral("again"));
}

TEST_F(CaptionRecorded, ASequenceCaptionGoesToTheSequenceAndMarksTheProjectChanged) {
    // Cleared first, so that the true value expected below can only come from this edit.
    Edit().EditChange = false;
    auto dialog = Open(1);
    dialog->mEditCaption->Text = QStringLiteral("seq");
    dialog->cmdOK->click();
    ASSERT_NE(Local::NOWSEQ->Caption(), nullptr);
    EXPECT_EQ(Local::NOWSEQ->Caption()->Text, QStringLiteral("seq"));
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_FALSE(Local::ChooseCancel);
}

TEST_F(CaptionRecorded, TheCaptionCommandsOpenTheDialogOnTheirTargets) {
    // Connects the editor's commands to the dialog. The hooks set here are global, and the end of
    // the test puts default ones back.
    App::WireEditorParts();
    struct Case {
        const char* command;
        std::function<void()> run;
        int32_t target;
        QString title;
    } cases[] = {
        {"Image > Caption of image 1", [this] { Edit().MenuImageFunc(3); }, 0, QStringLiteral("Caption of Image 1")},
        {"Image > Caption of image 2", [this] { Edit().MenuImageFunc(10); }, 0, QStringLiteral("Caption of Image 2")},
        {"Sequence > Caption", [this] { Edit().MenuSeqFunc(28); }, 1, QStringLiteral("Sequence Caption")},
        {"Movie > Caption", [this] { Edit().MenuMovieFunc(5); }, 2, QStringLiteral("Movie Caption")},
        {"the caption button of edit view 2",
         [this] {
             // ShowCaption takes no target, so this case sets the edit view and the target itself,
             // replacing the -1 of the loop.
             Edit().EditIndex(1);
             Local::EditCaptionFor = 0;
             App::Commands().ShowCaption();
         },
         0, QStringLiteral("Caption of Image 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // No case expects -1, so a command that failed to set its target would be noticed.
        Local::EditCaptionFor = -1;
        QString shown;
        // The command does not return until its modal dialog closes. The timer is therefore queued
        // beforehand and fires inside the dialog's event loop, where it notes the title and
        // cancels. A failed assertion here leaves only the lambda.
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<frmCaption*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            dialog->cmdCancel->click();
        });
        c.run();
        EXPECT_EQ(shown, c.title);
        EXPECT_EQ(Local::EditCaptionFor, c.target);
        EXPECT_TRUE(Local::ChooseCancel);
    }
    Edit::CommandHooks() = Edit::EditCommandHooks();
    App::Commands() = App::EditorCommands();
}

TEST_F(CaptionRecorded, NoTargetShowsNothing) {
    // The targets are 0, 1 and 2. For 7 ShowModal returns false and reports a cancel, while
    // building the dialog directly throws.
    Local::EditCaptionFor = 7;
    Local::ChooseCancel = false;
    EXPECT_FALSE(frmCaption::ShowModal(mMain.get()));
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_THROW(frmCaption dialog(mMain.get()), std::logic_error);
}

}  // namespace
}  // namespace captiontest
