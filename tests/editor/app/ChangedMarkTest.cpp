// The project's changed mark in the running editor on a desktop, every command chosen from its
// menu as it opens: every recorded edit marks the project, a save clears the mark, and undo and
// redo set it away from the state saved or opened and clear it there, where the autosave of the
// work taken back goes; the autosave leaves the mark as it is; after a change that undo cannot
// take back no undo or redo clears it; File > Close and File > New leave an unchanged empty
// project; the history keeps more than two hundred steps.
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/frmMainMenus.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/ChangedMarkChecks.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace apptest {
namespace {

class UndoMark : public ChangedMarkChecks {
protected:
    void StartWithTwoDots() {
        StartWithTwoPictures();
        Local::PROF->AddDotSync(true);
    }
    void PickInTheNextDialog(const QString& file) {
        WhenShown<QFileDialog>([file](QFileDialog* d) {
            d->selectFile(file);
            QMetaObject::invokeMethod(d, "accept");
        });
    }
};

TEST_F(UndoMark, EachRecordedEditMarksAndUndoAndRedoFollowTheSavedState) {
    StartWithTwoDots();
    const struct {
        const char* edit;
        std::function<void()> take;
    } edits[] = {
        {"a dot added with the add tool", [this] { AddDot(10, 5); }},
        {"Image > Import Image 2",
         [this] {
             PickInTheNextDialog(Picture("c.png", 180, 90));
             Choose("mnuImageSub", 7);
         }},
        {"Edit > Select All, Edit > Transform > Flip Horizontal",
         [this] {
             Choose("mnuEditSub", 7);
             Choose("mnuEditTransform", 4);
         }},
        {"Image > Swap Image 1 && 2", [this] { Choose("mnuImageSub", 14); }},
        {"Edit > Select All, Edit > Delete",
         [this] {
             Choose("mnuEditSub", 7);
             Choose("mnuEditSub", 6);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        e.take();
        RunEventsFor(50);
        ExpectMarked(true, "the edit");
        Save();
        ExpectMarked(false, "the save");
        Undo();
        ExpectMarked(true, "Edit > Undo after the save");
        Redo();
        ExpectMarked(false, "Edit > Redo back to the saved state");
    }
    EXPECT_EQ(Local::EF[0]->DotCount(), 0) << "the last edit was not redone";
    ExpectClosesWithoutAsking();
}

TEST_F(UndoMark, UndoBackToTheOpenedProjectLeavesItUnchanged) {
    StartWithTwoDots();
    Save();
    const QString project = Local::EDIT->EditProjectName.NativePath();
    Choose("mnuFileSub", 1);  // File > Close Project
    PickInTheNextDialog(project);
    Choose("mnuFileSub", 4);  // File > Open Project...
    RunEventsFor(100);
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the project did not open";
    ExpectMarked(false, "the open");
    AddDot(0, 0);
    AddDot(20, 10);
    ExpectMarked(true, "two dots added");
    // The autosave keeps the work for a recovery; it is no save of the user's.
    const QString autosave = QString::fromStdString(TemporaryFile(clsEdit::kAutoSaveName));
    App::Hooks().WriteAutoSaveNow();
    ASSERT_TRUE(QFile::exists(autosave)) << "no autosave was written";
    ExpectMarked(true, "the autosave");
    Undo();
    ExpectMarked(true, "one dot undone");
    Undo();
    ExpectMarked(false, "both dots undone");
    // The project is its file again: a recovery at the next start would bring back the dots the
    // user took back.
    EXPECT_FALSE(QFile::exists(autosave)) << "the autosave of the work taken back is left for a recovery";
    Redo();
    ExpectMarked(true, "one dot redone");
    Redo();
    ExpectMarked(true, "both dots redone, as the autosave wrote them");
    App::Hooks().WriteAutoSaveNow();
    ASSERT_TRUE(QFile::exists(autosave)) << "the work redone is not autosaved";
    Undo();
    Undo();
    EXPECT_FALSE(QFile::exists(autosave));
    ExpectClosesWithoutAsking();
}

TEST_F(UndoMark, AfterAChangeUndoCannotTakeBackNoUndoOrRedoClearsTheMark) {
    StartWithTwoDots();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"Movie > Project Type > Layer Morph", [this] { Choose("mnuProjectType", 1); }},
        {"Movie > Project Type > Sequence Morph", [this] { Choose("mnuProjectType", 0); }},
        {"Movie > Size > Same as Image 2",
         [this] { Choose("mnuMovieSize", 1); }},
    };
    int dx = -40;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        AddDot(dx += 10, 0);
        Save();
        // Saved on the dot just added: the change comes after it, undo goes back past it.
        c.make();
        RunEventsFor(50);
        ExpectMarked(true, "the change");
        Undo();
        ExpectMarked(true, "Edit > Undo of the dot");
        Redo();
        ExpectMarked(true, "Edit > Redo back to the dot the save wrote");
        // A recorded step on top, and its undo back to the dot.
        AddDot(dx, 20);
        Undo();
        ExpectMarked(true, "a dot added and undone");
    }
}

TEST_F(UndoMark, FileCloseAndFileNewLeaveAnUnchangedEmptyProject) {
    StartWithTwoDots();
    AddDot(0, 0);
    {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        Choose("mnuFileSub", 1);  // File > Close Project, not saved
        RunEventsFor(100);
        ASSERT_TRUE(question.shown) << "closing the changed project asked nothing";
    }
    ASSERT_FALSE(Local::EDIT->HasFrame(0) || Local::EDIT->HasFrame(1));
    ExpectMarked(false, "File > Close Project");

    App::Commands().SetEditFrame(0, core::FolderItem(Picture("c.png", 64, 64)));
    RunEventsFor(50);
    ExpectMarked(true, "a picture loaded into the empty project");
    {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        // The wizard that File > New opens is cancelled.
        Answering<frmProjectWizard> wizard([](frmProjectWizard* w) { w->cmdCancel->click(); });
        Choose("mnuFileSub", 0);  // File > New Project Wizard...
        RunEventsFor(100);
        ASSERT_TRUE(question.shown && wizard.shown);
    }
    ASSERT_FALSE(Local::EDIT->HasFrame(0));
    ExpectMarked(false, "File > New Project Wizard, cancelled");
    ExpectClosesWithoutAsking();
}

TEST_F(UndoMark, UndoGoesBackOverMoreThanTwoHundredSteps) {
    StartWithTwoDots();
    constexpr int kDots = 215;
    ClickCanvas(Middle(9));
    // A grid of dots far enough apart that no click lands on a dot already there.
    for (int k = 0; k < kDots; ++k) ClickCanvas(InEditView(0, -70 + 10 * (k % 15), -60 + 8 * (k / 15)));
    ASSERT_EQ(Local::EF[0]->DotCount(), kDots);
    for (int k = 0; k < kDots; ++k) {
        App::Event_EnableMenuItems();
        ASSERT_TRUE(Bar().Item(QStringLiteral("mnuEditSub"), 0)->isEnabled()) << "undo stopped after " << k << " steps";
        ProgramWiring::Choose("mnuEditSub", 0);  // straight to the command: two hundred menus would take minutes
    }
    EXPECT_EQ(Local::EF[0]->DotCount(), 0);
    for (int k = 0; k < kDots; ++k) ProgramWiring::Choose("mnuEditSub", 1);
    EXPECT_EQ(Local::EF[0]->DotCount(), kDots);
}

}  // namespace
}  // namespace apptest
