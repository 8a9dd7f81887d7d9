// The new-project wizard as a user meets it, off screen on the editor controller's bench: the pages
// and their buttons per project type, the recent-project tiles, Back, the frame count, the welcome
// choice, the ways out, the source list editor in the window, and every page against its kept picture.
#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace dialogtest {
namespace {

// Puts counters and recorders where the wizard would open other windows or projects, so a test can
// tell what was asked for without anything opening. The hooks, the command table and the profile
// are shared by the whole program, which is why TearDown undoes each replacement.
class WizardWindow : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        MovieOf(1);
        // Gives the movie a known length of 30 frames. CalcFrames has to follow, so that the
        // movie's total takes up the sequence's new count; several tests compare with this 30.
        Local::NOWSEQ->Frames(30);
        Movie().CalcFrames();
        mSavedHooks = frmProjectWizard::Hooks();
        // Hands the list over once. A click with nothing in mChosen gets an empty list, which is
        // how a cancelled file dialog looks to the wizard.
        frmProjectWizard::Hooks().ChooseFiles = [this](QWidget*) { return std::exchange(mChosen, {}); };
        frmProjectWizard::Hooks().ShowMovieEffects = [this](QWidget*) { ++mEffectsShown; };
        // Lowers the flag as a closing effects window would, besides counting the call.
        frmProjectWizard::Hooks().CloseMovieEffects = [this] {
            ++mEffectsClosed;
            Local::EffectWindowLoaded = false;
        };
        Edit::CommandHooks().Windows[{0, 3}] = [this] { ++mVisualOpens; };
        Local::PROF->ProjectOpen = [this](const core::FolderItem& file, bool) { mOpened.push_back(file.NativePath()); };
        Local::PROF->DontShowWizard(false);
        Local::EffectWindowLoaded = false;
    }
    void TearDown() override {
        // The window goes before the hooks, which point into this fixture and which the window may
        // still call.
        mWizard.reset();
        frmProjectWizard::Hooks() = mSavedHooks;
        Edit::CommandHooks().Windows.erase({0, 3});
        Local::PROF->ProjectOpen = nullptr;
        Local::EffectWindowLoaded = false;
        DialogFixture::TearDown();
    }
    // Each call replaces the window: the new one is built, then the old one destroyed. References
    // from an earlier call must not be used afterwards.
    frmProjectWizard& Open() {
        mWizard = std::make_unique<frmProjectWizard>();
        mWizard->show();
        QApplication::processEvents();
        return *mWizard;
    }
    // A click where the user aims: the mark of a radio button or check box, else the middle.
    static void Click(QAbstractButton* button) {
        const bool marked = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        // An empty QPoint makes QTest click the middle of the widget. For a wide radio button or
        // check box that could lie beyond its text, where a click does nothing.
        QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(7, button->height() / 2) : QPoint());
        QApplication::processEvents();
    }
    // Next from the welcome page to the page of that type.
    frmProjectWizard& OnPage(int32_t page, int32_t task) {
        frmProjectWizard& w = Open();
        Click(w.cmdNext);
        Click(w.optType[size_t(task)]);
        for (int32_t p = 1; p < page; ++p) w.ShowWizardPage(p + 1);
        EXPECT_EQ(w.NowShowNo, page);
        return w;
    }
    // Makes a file that exists but holds no picture. That is enough for the list, the recent
    // projects and the labels, which go by name and existence.
    core::FolderItem File(const QString& name) {
        const core::FolderItem file = mSandbox.Documents().Child(name);
        QFile f(file.NativePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return file;
    }

    std::unique_ptr<frmProjectWizard> mWizard;
    frmProjectWizard::Openers mSavedHooks;
    std::vector<core::FolderItem> mChosen;
    std::vector<QString> mOpened;
    int mEffectsShown = 0, mEffectsClosed = 0, mVisualOpens = 0;
};

// ---- Pages.

TEST_F(WizardWindow, TheFirstPageDisablesBackAndTheLastReadsFinish) {
    frmProjectWizard& w = Open();
    EXPECT_EQ(w.NowShowNo, 0);
    EXPECT_EQ(w.pPage->currentIndex(), 0);
    EXPECT_FALSE(w.cmdBack->isEnabled());
    EXPECT_TRUE(w.cmdNext->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    EXPECT_EQ(w.cmdNext->text(), QStringLiteral("&Next >"));
    EXPECT_EQ(w.cmdBack->text(), QStringLiteral("< &Back"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("New Project Wizard"));
    EXPECT_EQ(w.lblTitle->text(), QStringLiteral("Welcome to Blendivore"));
    // Compares positions because the row has to read Cancel, Back, Next from left to right.
    EXPECT_LT(w.cmdCancel->x(), w.cmdBack->x());
    EXPECT_LT(w.cmdBack->x(), w.cmdNext->x());
    // The pages are shown directly, without pictures, since only the state of the buttons matters
    // here.
    for (int page = 1; page <= 5; ++page) {
        w.ShowWizardPage(page);
        EXPECT_TRUE(w.cmdBack->isEnabled()) << page;
        EXPECT_EQ(w.cmdNext->text(), QStringLiteral("&Next >")) << page;
    }
    w.ShowWizardPage(6);
    EXPECT_TRUE(w.cmdBack->isEnabled());
    EXPECT_EQ(w.cmdNext->text(), QStringLiteral("Fi&nish"));
    EXPECT_TRUE(w.cmdFaceLocator->isVisible());
    EXPECT_EQ(w.pPage->currentIndex(), 6);
}

TEST_F(WizardWindow, RecentTilesShowOnlyProjectsThatExistInTheirOwnPlace) {
    const core::FolderItem second = File(QStringLiteral("second.blp"));
    const core::FolderItem first = File(QStringLiteral("first.blp"));
    Local::PROF->AddFileRencent(second);
    Local::PROF->AddFileRencent(first);
    // The newest project comes first, so first.blp owns tile 0 and second.blp tile 1. Deleting the
    // file leaves its entry in the profile: tile 0 has to stay blank, and tile 1 must not move up.
    ASSERT_TRUE(QFile::remove(first.NativePath()));
    frmProjectWizard& w = Open();
    EXPECT_FALSE(w.pRecentPrj[0]->isVisible());
    EXPECT_TRUE(w.pRecentPrj[1]->isVisible());
    EXPECT_FALSE(w.pRecentPrj[2]->isVisible());
    // A press on a tile closes the wizard and opens that project.
    Press(w.pRecentPrj[1], QPoint(20, 20));
    EXPECT_TRUE(w.Closed());
    // Comparing the whole list also shows that the project was opened exactly once.
    EXPECT_EQ(mOpened, std::vector<QString>{second.NativePath()});
}

TEST_F(WizardWindow, NoRecentProjectsShowNoTiles) {
    frmProjectWizard& w = Open();
    for (CanvasAR* tile : w.pRecentPrj) EXPECT_FALSE(tile->isVisible());
}

TEST_F(WizardWindow, TheSourcePageShowsFieldsOrTheListByType) {
    const struct {
        int32_t task;
        bool second, first, list;
        const char* caption;
    } cases[] = {
        {0, true, true, false, "Picture 1:"},
        {1, false, true, false, "Picture:"},
        {2, false, false, true, "Pictures:"},
        {3, false, false, true, "Pictures:"},
    };
    // One window serves all the types, going back to the type page between them, so each type also
    // has to hide what the one before it showed.
    frmProjectWizard& w = Open();
    Click(w.cmdNext);
    for (const auto& c : cases) {
        Click(w.optType[size_t(c.task)]);
        Click(w.cmdNext);
        ASSERT_EQ(w.NowShowNo, 2) << c.task;
        EXPECT_EQ(w.txtFileName[1]->isVisible(), c.second) << c.task;
        EXPECT_EQ(w.lblLoadImage[2]->isVisible(), c.second) << c.task;
        EXPECT_EQ(w.cmdFile[1]->isVisible(), c.second) << c.task;
        EXPECT_EQ(w.txtFileName[0]->isVisible(), c.first) << c.task;
        EXPECT_EQ(w.cmdFile[0]->isVisible(), c.first) << c.task;
        EXPECT_EQ(w.lstFile->isVisible(), c.list) << c.task;
        EXPECT_EQ(w.P->isVisible(), c.list) << c.task;
        // Buttons 0 and 1 belong to the two path fields, 2 to 6 to the list.
        for (int i = 2; i <= 6; ++i) EXPECT_EQ(w.cmdFile[size_t(i)]->isVisible(), c.list) << c.task << " " << i;
        EXPECT_FALSE(w.lblItem->isVisible()) << c.task;  // the list is empty
        EXPECT_EQ(w.lblLoadImage[1]->text(), QString::fromUtf8(c.caption)) << c.task;
        Click(w.cmdBack);
    }
}

TEST_F(WizardWindow, TheEditPageOffersOneRowAndNoCaptionForOnePicture) {
    for (int32_t task : {0, 1}) {
        frmProjectWizard& w = Open();
        Click(w.cmdNext);
        Click(w.optType[size_t(task)]);
        // Jumps over the sources page, so the layout is checked with no picture loaded.
        w.ShowWizardPage(3);
        const bool two = task == 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(w.cmdEdit[size_t(i)]->isVisible());
            // The second row's buttons sit three places after those of the first and carry the
            // same texts.
            EXPECT_EQ(w.cmdEdit[size_t(i + 3)]->isVisible(), two);
            EXPECT_EQ(w.cmdEdit[size_t(i + 3)]->text(), w.cmdEdit[size_t(i)]->text());
        }
        // With one picture the third button stays in view but is greyed out, together with its
        // label, while crop and filter still work.
        EXPECT_EQ(w.cmdEdit[2]->isEnabled(), two);
        EXPECT_EQ(w.lblEditImage[2]->isEnabled(), two);
        EXPECT_TRUE(w.cmdEdit[0]->isEnabled());
        EXPECT_TRUE(w.cmdEdit[1]->isEnabled());
        EXPECT_EQ(w.lblEditImage[4]->isVisible(), two);
        EXPECT_EQ(w.lblEditImage[3]->text(), two ? QStringLiteral("Picture 1:") : QStringLiteral("Picture:"));
    }
}

TEST_F(WizardWindow, TheMoviePageShowsSizeAndLengthWithoutApplyingThem) {
    Movie().SizeMode = 14;
    // Filling a combo box sends the same change signal as a user's choice. Width and size mode are
    // noted beforehand to show that filling the popup is not taken for one.
    const int32_t width = Movie().Width();
    frmProjectWizard& w = OnPage(4, 0);
    EXPECT_EQ(w.txtFrame->text(), QStringLiteral("30"));
    EXPECT_EQ(w.cboSize->currentIndex(), Local::GetcboSizeIndex(14));
    EXPECT_EQ(Movie().SizeMode, 14);
    EXPECT_EQ(Movie().Width(), width);
    EXPECT_EQ(Movie().Frames(), 30);
}

// ---- Commands.

TEST_F(WizardWindow, BackFromTheMoviePageSkipsTheEditPageForLists) {
    // Types 0 and 1 go back from page 4 to 3 and then 2. The list types 2 and 3 go from 4 to 2 and
    // then 1, because they have no edit page.
    for (int32_t task = 0; task < 4; ++task) {
        frmProjectWizard& w = OnPage(4, task);
        Click(w.cmdBack);
        EXPECT_EQ(w.NowShowNo, task >= 2 ? 2 : 3) << task;
        Click(w.cmdBack);
        EXPECT_EQ(w.NowShowNo, task >= 2 ? 1 : 2) << task;
    }
}

TEST_F(WizardWindow, TheFrameCountIsTakenOnReturnWithinTwoTo999) {
    frmProjectWizard& w = OnPage(4, 0);
    // The cases build on each other: the first sets 999, and the refused ones after it must leave
    // that value and write it back into the field. A typed 1 shows that the count is not raised to
    // the nearest bound, as it would become 2. 15.9 is cut to 15 frames while the field keeps the
    // text as typed.
    const struct {
        const char* typed;
        int32_t frames;
        const char* shown;
    } cases[] = {
        {"999", 999, "999"}, {"1000", 999, "999"}, {"1", 999, "999"}, {"0", 999, "999"},
        {"frames", 999, "999"}, {"", 999, "999"}, {"15.9", 15, "15.9"},
    };
    for (const auto& c : cases) {
        TypeInto(w.txtFrame, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtFrame, Qt::Key_Return);
        EXPECT_EQ(Movie().Frames(), c.frames) << c.typed;
        EXPECT_EQ(w.txtFrame->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(WizardWindow, ListTypesHoldTheFrameCountToTheirOwnBounds) {
    {
        // The block ends the use of this reference before the next OnPage replaces the window.
        frmProjectWizard& w = OnPage(4, 2);
        const int32_t low = Movie().MinFramesCanBe(), high = Movie().MaxFramesCanBe();
        TypeInto(w.txtFrame, QString::number(high + 1));
        QTest::keyClick(w.txtFrame, Qt::Key_Return);
        // One above the movie's maximum is refused and the old 30 stays; it is not lowered to the
        // maximum.
        EXPECT_EQ(Movie().Frames(), 30);
        TypeInto(w.txtFrame, QString::number(high));
        QTest::keyClick(w.txtFrame, Qt::Key_Return);
        EXPECT_EQ(Movie().Frames(), high);
        // With a minimum of 2 or less, low - 1 would be refused by the general lower bound of two
        // and would say nothing about the movie's own.
        if (low > 2) {
            TypeInto(w.txtFrame, QString::number(low - 1));
            QTest::keyClick(w.txtFrame, Qt::Key_Return);
            EXPECT_EQ(Movie().Frames(), high);
        }
    }
    frmProjectWizard& w = OnPage(4, 3);
    TypeInto(w.txtFrame, QStringLiteral("1000"));
    w.cmdNext->setFocus();  // leaving the field takes it as well
    QApplication::processEvents();
    // Whatever becomes of the 1000, field and movie have to agree once the field is left.
    EXPECT_EQ(w.txtFrame->text(), QString::number(Movie().Frames()));
    TypeInto(w.txtFrame, QStringLiteral("2"));
    w.cmdNext->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Movie().Frames(), 2);
}

TEST_F(WizardWindow, ACustomSizeRefillsThePopupWithoutApplyingItAgain) {
    frmProjectWizard& w = OnPage(4, 0);
    const int32_t width = Movie().Width();
    int shown = 0;
    // Does what the custom size dialog would: it stores a size and sets the mode to 3, but does
    // not apply them. The lambda refers to the local counter, so it must not be called after this
    // test; TearDown puts the saved hooks back.
    frmProjectWizard::Hooks().ShowCustomSize = [&] {
        ++shown;
        Movie().CustomWidth(321);
        Movie().CustomHeight(123);
        Movie().SizeMode = 3;
    };
    Click(w.cmdMovieProp[0]);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.cboSize->currentIndex(), Local::GetcboSizeIndex(3));
    EXPECT_EQ(Movie().SizeMode, 3);
    EXPECT_EQ(Movie().Width(), width);  // the refill applied nothing
    // A size mode other than custom leaves the popup as it was.
    frmProjectWizard::Hooks().ShowCustomSize = [&] { Movie().SizeMode = 14; };
    Click(w.cmdMovieProp[0]);
    // The movie's mode is now 14, yet the popup still shows the entry for 3: it is refilled only
    // when the hook leaves the custom mode behind.
    EXPECT_EQ(w.cboSize->currentIndex(), Local::GetcboSizeIndex(3));
}

TEST_F(WizardWindow, TypeLabelsChooseTheirRadioAndTheHeadingNone) {
    frmProjectWizard& w = Open();
    Click(w.cmdNext);
    Press(w.lblPrjType[0], QPoint(5, 5));
    EXPECT_EQ(w.NowTask, 0);
    EXPECT_TRUE(w.optType[0]->isChecked());
    // Labels and radio buttons are not numbered alike: label 0 belongs to type 0, but label 3 to
    // type 2.
    Press(w.lblPrjType[3], QPoint(5, 5));
    EXPECT_EQ(w.NowTask, 2);
    EXPECT_TRUE(w.optType[2]->isChecked());
}

TEST_F(WizardWindow, TheOpenChoiceClosesAtOnceAndOpensVisually) {
    frmProjectWizard& w = Open();
    Click(w.optWelcome[0]);
    // No click on Next is needed; choosing the radio button is enough to close the wizard and run
    // the command.
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(mVisualOpens, 1);
}

TEST_F(WizardWindow, CancelClosesTheEffectsWindowAndEmptiesTheProject) {
    // The frames are loaded before the wizard opens, so there is a project for Cancel to empty.
    TwoFrames(200, 100, 200, 100);
    frmProjectWizard& w = OnPage(5, 0);
    Click(w.cmdMovieEffects[0]);
    EXPECT_EQ(mEffectsShown, 1);
    // The hook merely counts, so the flag must have been raised by the wizard itself. Cancel
    // depends on it to know that there is a window to close.
    EXPECT_TRUE(Local::EffectWindowLoaded);
    Click(w.cmdCancel);
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(mEffectsClosed, 1);
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_FALSE(Edit().HasFrame(1));
}

TEST_F(WizardWindow, FinishLeavesTheEffectsWindowAndKeepsTheProject) {
    TwoFrames(200, 100, 200, 100);
    frmProjectWizard& w = OnPage(5, 0);
    Click(w.cmdMovieEffects[0]);
    Click(w.cmdNext);
    ASSERT_EQ(w.NowShowNo, 6);
    Click(w.cmdNext);
    EXPECT_TRUE(w.Closed());
    // The effects window stays open for the finished project, in contrast to Cancel.
    EXPECT_EQ(mEffectsClosed, 0);
    EXPECT_TRUE(Edit().HasFrame(0));
    // Nothing done before Finish can be undone afterwards, so the new project starts with a clean
    // history.
    EXPECT_FALSE(Edit().Undo.UndoEnabled());
}

TEST_F(WizardWindow, TheDontShowBoxOutlivesCancel) {
    frmProjectWizard& w = Open();
    EXPECT_FALSE(w.chkDontShowWizard->isChecked());
    Click(w.chkDontShowWizard);
    Click(w.cmdCancel);
    EXPECT_TRUE(Local::PROF->DontShowWizard());
    // A fresh window reads the box from the profile, which shows that the tick was stored and not
    // just kept in the old window.
    frmProjectWizard& again = Open();
    EXPECT_TRUE(again.chkDontShowWizard->isChecked());
}

TEST_F(WizardWindow, AListOfFewerThanTwoFilesBeepsAndStays) {
    frmProjectWizard& w = OnPage(2, 2);
    mChosen = {File(QStringLiteral("a.png"))};
    Click(w.cmdFile[2]);
    // The counter runs on through the whole program, so the difference is what counts, not the
    // value.
    const int32_t beeps = Dialogs::BeepCount();
    Click(w.cmdNext);
    // One file has no neighbour to morph into; Next must refuse with a single beep and leave the
    // page as it is.
    EXPECT_EQ(Dialogs::BeepCount(), beeps + 1);
    EXPECT_EQ(w.NowShowNo, 2);
}

TEST_F(WizardWindow, APathOfAFolderOrAMissingFileBeepsAndKeepsTheFocus) {
    frmProjectWizard& w = OnPage(2, 0);
    w.activateWindow();
    // The first path exists but is a folder, the second names a file that is not there; both have
    // to be refused alike.
    for (const QString& path : {mSandbox.Documents().NativePath(), mSandbox.Documents().Child("none.png").NativePath()}) {
        const int32_t beeps = Dialogs::BeepCount();
        TypeAndLeave(w.txtFileName[0], path, w.txtFileName[1]);
        // Exactly one beep: handing the focus back to the field must not check the same path a
        // second time.
        EXPECT_EQ(Dialogs::BeepCount(), beeps + 1) << path.toStdString();
        EXPECT_FALSE(Edit().HasFrame(0));
        // The tool tip carries the path of a loaded picture, so an empty one means that nothing
        // was taken.
        EXPECT_TRUE(w.txtFileName[0]->toolTip().isEmpty());
    }
    // An empty field says nothing.
    const int32_t beeps = Dialogs::BeepCount();
    TypeAndLeave(w.txtFileName[0], QString(), w.txtFileName[1]);
    EXPECT_EQ(Dialogs::BeepCount(), beeps);
}

// ---- The source list in the window.

TEST_F(WizardWindow, AddingThreeFilesSelectsAndCountsTheLast) {
    frmProjectWizard& w = OnPage(2, 2);
    mChosen = {File(QStringLiteral("A.png")), File(QStringLiteral("B.png")), File(QStringLiteral("C.png"))};
    Click(w.cmdFile[2]);
    ASSERT_EQ(w.lstFile->count(), 3);
    EXPECT_EQ(w.lstFile->item(0)->text(), QStringLiteral("A.png"));
    EXPECT_EQ(w.lstFile->item(2)->text(), QStringLiteral("C.png"));
    EXPECT_EQ(w.TotalFile(), 3);
    EXPECT_EQ(w.lstFile->selectedItems().size(), 1);
    EXPECT_TRUE(w.lstFile->item(2)->isSelected());
    EXPECT_EQ(w.lstFile->currentRow(), 2);
    EXPECT_TRUE(w.lblItem->isVisible());
    EXPECT_EQ(w.lblItem->text(), QStringLiteral("3 files"));
    for (int i = 2; i <= 6; ++i) EXPECT_TRUE(w.cmdFile[size_t(i)]->isEnabled()) << i;
    // Off screen the window may not be the active one, and then no widget has the focus at all;
    // both outcomes are accepted.
    EXPECT_TRUE(w.lstFile->hasFocus() || QApplication::focusWidget() == nullptr);

    // A cancelled dialog changes nothing.
    Click(w.cmdFile[2]);
    // The first click emptied mChosen, so this one got no files; count and selection must be as
    // they were.
    EXPECT_EQ(w.TotalFile(), 3);
    EXPECT_TRUE(w.lstFile->item(2)->isSelected());
}

TEST_F(WizardWindow, CtrlAChangesNeitherPreviewNorCountAndDeleteEmptiesTheList) {
    frmProjectWizard& w = OnPage(2, 3);
    mChosen = {File(QStringLiteral("A.png")), File(QStringLiteral("B.png"))};
    Click(w.cmdFile[2]);
    w.lstFile->setFocus();
    // Kept for comparison: Ctrl+A widens the selection but does not move the current row, which
    // the preview follows.
    const QString shown = w.lblFileInfo[0]->text();
    QTest::keyClick(w.lstFile, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.lstFile->selectedItems().size(), 2);
    EXPECT_EQ(w.lblFileInfo[0]->text(), shown);
    EXPECT_EQ(w.lblItem->text(), QStringLiteral("2 files"));
    QTest::keyClick(w.lstFile, Qt::Key_Delete);
    EXPECT_EQ(w.TotalFile(), 0);
    EXPECT_EQ(w.lstFile->count(), 0);
    EXPECT_FALSE(w.lblItem->isVisible());
    EXPECT_FALSE(w.lblFileInfo[0]->isVisible());
    EXPECT_TRUE(w.lblFileInfo[1]->text().isEmpty());
    // Adding is the one list command that makes sense without entries; the other four need a
    // selection.
    EXPECT_TRUE(w.cmdFile[2]->isEnabled());
    for (int i = 3; i <= 6; ++i) EXPECT_FALSE(w.cmdFile[size_t(i)]->isEnabled()) << i;
    // The count stays hidden when the page comes back.
    Click(w.cmdBack);
    // Entering the page sets up its widgets again for the type, and that must not bring back the
    // count of an empty list.
    Click(w.cmdNext);
    EXPECT_FALSE(w.lblItem->isVisible());
}

TEST_F(WizardWindow, ListButtonsMoveAndDuplicateTheSelection) {
    frmProjectWizard& w = OnPage(2, 2);
    for (const char* n : {"A", "B", "C", "D", "E"}) mChosen.push_back(File(QString::fromLatin1(n) + ".png"));
    Click(w.cmdFile[2]);
    // Reads the order as a word of first letters, so five files appear as ABCDE.
    auto names = [&] {
        QString s;
        for (int r = 0; r < w.lstFile->count(); ++r) s += w.lstFile->item(r)->text().left(1);
        return s;
    };
    auto select = [&](std::initializer_list<int> rows) {
        w.lstFile->clearSelection();
        for (int r : rows) w.lstFile->item(r)->setSelected(true);
    };
    // B and D are picked out of ABCDE. One move up gathers them into a block and puts it before A,
    // giving BDACE with rows 0 and 1 selected.
    select({1, 3});
    Click(w.cmdFile[4]);
    EXPECT_EQ(names(), QStringLiteral("BDACE"));
    EXPECT_EQ(w.ListEditor().Selected(), (SourceList::Rows{0, 1}));
    Click(w.cmdFile[5]);
    Click(w.cmdFile[5]);
    Click(w.cmdFile[5]);
    // Each move down takes the block past one entry: BDACE, ABDCE, ACBDE, ACEBD.
    EXPECT_EQ(names(), QStringLiteral("ACEBD"));
    EXPECT_EQ(w.ListEditor().Selected(), (SourceList::Rows{3, 4}));
    Click(w.cmdFile[5]);  // the block is at the end already
    EXPECT_EQ(names(), QStringLiteral("ACEBD"));
    select({0, 2});
    Click(w.cmdFile[6]);
    // Each copy goes directly behind its original, so A and E of ACEBD give AACEEBD. The originals
    // stay selected, and E has moved from row 2 to 3 because of the copy of A above it.
    EXPECT_EQ(names(), QStringLiteral("AACEEBD"));
    EXPECT_EQ(w.ListEditor().Selected(), (SourceList::Rows{0, 3}));
    EXPECT_EQ(w.lblItem->text(), QStringLiteral("7 files"));
    EXPECT_EQ(w.FileList()[1].NativePath(), w.FileList()[0].NativePath());
}

// ---- Pictures of the pages.

TEST_F(WizardWindow, GoldenPages) {
    // One type with path fields and one with the list; the other two types have no pictures here.
    for (int32_t task : {0, 2}) {
        frmProjectWizard& w = Open();
        Click(w.cmdNext);
        Click(w.optType[size_t(task)]);
        for (int32_t page = 0; page <= 6; ++page) {
            if (task == 2 && page == 3) continue;  // lists have no edit page
            w.ShowWizardPage(page);
            // Layout and painting that are still pending must be done before the window is
            // compared.
            QApplication::processEvents();
            // The name carries type and page, as in wizard-type0-page3. Type 0 gives seven
            // pictures and type 2 six, thirteen in all.
            CompareWithGolden(&w, QStringLiteral("wizard-type%1-page%2").arg(task).arg(page));
        }
    }
}

}  // namespace
}  // namespace dialogtest
