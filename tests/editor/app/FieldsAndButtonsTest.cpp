// The preview surface's mouse, the inline frame-count field, the skin-button dispatch and the menu
// routing, replayed on the editor's bench.
#include "tests/editor/app/InputFixture.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/MenuMain.h"
#include "editor/app/frmMainAttach.h"
#include "editor/app/frmMainButtons.h"
#include "editor/app/frmMainFields.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/EditMenus.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UINeighbours.h"
#include "editor/app/StartupSteps.h"
#include "editor/app/clsSequenceList.h"
#include "editor/model/clsFrame.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <map>

namespace inputtest {
namespace {

// The key handler takes a key as a one-character string, so Return is passed as character 13, just
// as Escape is passed as character 27 below.
const QString kReturn = QString(QChar(13));

// Adds to the input bench a sequence of two 640 x 480 key frames, a created preview, a laid-out
// window and a live frame-count field. The tests further down sit in reopened blocks of the same
// unnamed namespace, so they all share this one fixture.
class FieldsAndButtons : public InputFixture {
protected:
    void SetUp() override {
        // The base comes first: the window, the edit object and the control table used below
        // belong to the bench it sets up.
        InputFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Edit().InitCreatePreview(false);
        Layout();
        mFrames = std::make_unique<TextFieldAS>(mMain.get());
        // Only a plain pointer is handed over; mFrames keeps the ownership.
        UI::Neighbours.txtFrames = mFrames.get();
    }
    void TearDown() override {
        // The field is a child of the main window yet owned here as well, so it has to go before
        // the bench takes the window down. A parent destroyed first would delete it, and mFrames
        // would then delete it a second time.
        mFrames.reset();
        InputFixture::TearDown();
    }
    // Types `text` into the frame-count field opened over label 66 and presses Return; True when
    // the field closed.
    bool TypeFrames(const QString& text) {
        mFrames->show();
        mFrames->setText(text);
        // Return is consumed whether or not the number is accepted, so the handler's result does
        // not tell the two apart. Acceptance is read from the field being hidden afterwards.
        EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, kReturn));
        return mFrames->isHidden();
    }
    std::unique_ptr<TextFieldAS> mFrames;
};

// The number typed is the full length, stay frames included, while the limits of 2 to 999 apply to
// the morph part alone. With 5 + 5 stay frames, 12 gives 12 - 10 = 2 and 1009 gives 999, while 11
// would give 1 and 1010 would give 1000, so both are refused and the field stays open. A fraction
// is dropped: 12.9 counts as 12.
TEST_F(FieldsAndButtons, TheFrameCountFieldTakesASequencesFullLengthWithinTheMorphLimits) {
    Local::NOWSEQ->StayFrames = {5, 5};
    const struct {
        const char* text;
        bool taken;
        int32_t morph;
    } cases[] = {
        {"12", true, 2}, {"11", false, 2}, {"1009", true, 999}, {"1010", false, 999},
        {"12.9", true, 2}, {"abc", false, 2}, {"", false, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeFrames(QString::fromLatin1(c.text)), c.taken) << c.text;
        EXPECT_EQ(Local::NOWSEQ->Frames(), c.morph) << c.text;
        EXPECT_EQ(Local::NOWSEQ->StayFrames[0], 5);
        EXPECT_EQ(Local::NOWSEQ->StayFrames[1], 5);
    }
}

// The field shows the full length, 40 + 5 + 5 = 50, and reads it back the same way. If either
// direction left the stay frames out, opening the field and pressing Return would change the
// sequence.
TEST_F(FieldsAndButtons, TheFrameCountFieldOffersTheNumberReturnReadsBack) {
    Local::NOWSEQ->StayFrames = {5, 5};
    Local::NOWSEQ->Frames(40);
    App::FillControlNeighbours();
    // A click on the frame-count label (control 66) fills and opens the field.
    UIControl& label = *Local::uiCont[66];
    ASSERT_TRUE(label.Live());
    // One pixel inside the label's top left corner, so the point falls on the label wherever the
    // layout has put it.
    const int32_t x = label.Left + 1, y = label.Top + 1;
    mMain->PB_MouseMove(x, y);
    mMain->PB_MouseDown(x, y);
    mMain->PB_MouseUp(x, y);
    ASSERT_FALSE(mFrames->isHidden());
    EXPECT_EQ(mFrames->text(), QStringLiteral("50"));
    // Return on the number offered changes nothing.
    EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, kReturn));
    EXPECT_EQ(Local::NOWSEQ->Frames(), 40);
    EXPECT_EQ(Local::NOWSEQ->FullFrames(), 50);
}

// The length is compared once, after both ways of closing, so neither Escape nor the lost focus
// may have applied anything. The handler's result tells whether the key was consumed: true for
// Escape, false for a digit.
TEST_F(FieldsAndButtons, EscapeAndLostFocusCloseTheFrameCountFieldWithoutApplying) {
    const int32_t before = Local::NOWSEQ->Frames();
    mFrames->show();
    mFrames->setText(QStringLiteral("500"));
    EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, QString(QChar(27))));
    EXPECT_TRUE(mFrames->isHidden());
    mFrames->show();
    App::txtFrames_LostFocus(*mFrames);
    EXPECT_TRUE(mFrames->isHidden());
    EXPECT_FALSE(App::txtFrames_KeyDown(*mFrames, QStringLiteral("7")));  // typing reaches the field
    EXPECT_EQ(Local::NOWSEQ->Frames(), before);
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

TEST_F(FieldsAndButtons, TheSkinButtonsForwardToTheirCommandMethods) {
    const struct {
        int32_t id;
        const char* command;
    } table[] = {
        {24, "MenuPlay 0"},  {25, "MenuPlay 0"},  {26, "MenuPlay 7"},  {27, "MenuPlay 8"},  {28, "MenuPlay 9"},
        {29, "MenuPlay 10"}, {30, "MenuFile 13"}, {31, "MenuFile 14"}, {32, "MenuFile 18"}, {33, "MenuPlay 2"},
        {34, "MenuPlay 3"},  {35, "MenuPlay 4"},  {36, "MenuPlay 5"},  {37, "MenuSeq 16"},  {38, "MenuSeq 17"},
        {39, "MenuSeq 19"},  {40, "MenuSeq 20"},  {41, "MenuSeq 21"},  {42, "MenuMovie 3"}, {43, "MenuSeq 22"},
        {44, "MenuSeq 24"},  {45, "MenuSeq 26"},  {46, "MenuSeq 27"},  {47, "MenuSeq 28"},  {48, "MenuMovie 4"},
        {49, "MenuMovie 5"}, {80, "MenuSeq 0"},   {81, "MenuSeq 2"},   {82, "MenuSeq 13"},  {83, "MenuSeq 14"},
        {84, "MenuSeq 3"},   {85, "MenuSeq 4"},   {86, "MenuView 7"},
    };
    for (const auto& row : table) {
        // Emptied for each row, so the comparison below demands exactly one recorded command, with
        // none left over from the row before.
        commands.clear();
        App::DOButtonAction(row.id);
        EXPECT_EQ(commands, std::vector<std::string>{row.command}) << row.id;
    }
}

// The eight buttons are two sets of four: id / 4 is the image and id % 4 the action. Button 6, for
// example, is image 1 and action 2, the filter dialog.
TEST_F(FieldsAndButtons, TheImageButtonsStopPlaybackChooseTheImageAndOpenTheirDialog) {
    const struct {
        int32_t id;
        int32_t index;
        const char* command;
    } table[] = {{0, 0, "LoadSource 0"}, {1, 0, "ShowCrop"}, {2, 0, "ShowFilter"}, {3, 0, "ShowCaption"},
                 {4, 1, "LoadSource 1"}, {5, 1, "ShowCrop"}, {6, 1, "ShowFilter"}, {7, 1, "ShowCaption"}};
    for (const auto& row : table) {
        commands.clear();
        // Set again for each button, since the one before has stopped playback.
        mEditHost->playTimer = true;
        // Both targets start at 2, so that the 0 expected after a filter or caption button can
        // only have been written by that button.
        Local::EditFilterFor = 2;
        Local::EditCaptionFor = 2;
        App::DOButtonAction(row.id);
        EXPECT_FALSE(mEditHost->playTimer) << row.id;
        EXPECT_EQ(Edit().EditIndex(), row.index) << row.id;
        EXPECT_EQ(commands, std::vector<std::string>{row.command}) << row.id;
        if (row.id % 4 == 2) EXPECT_EQ(Local::EditFilterFor, 0);
        if (row.id % 4 == 3) EXPECT_EQ(Local::EditCaptionFor, 0);
    }
}

// Has numbers from between the dispatched ranges and from outside them. 66 is the frame-count
// label: its field opens through the window's mouse handling, not through this dispatch.
TEST_F(FieldsAndButtons, NumbersWithoutADispatchDoNothing) {
    for (int32_t id : {8, 54, 60, 66, 70, 75, 79, 88, 89, 90, 91, -1}) App::DOButtonAction(id);
    EXPECT_TRUE(commands.empty());
}

TEST_F(FieldsAndButtons, TheEditingCheckBoxesFlipTheirSettings) {
    clsProfile& prof = *Local::PROF;
    // The settings are read first and compared with their opposites, so the test does not depend
    // on the values the profile starts with.
    const bool addSync = prof.AddDotSync();
    const bool addJump = prof.AddDotJump();
    const bool source = prof.SyncSource();
    const bool preview = prof.SyncPreview();
    for (int32_t id : {16, 17, 18, 19}) App::DOButtonAction(id);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(prof.AddDotSync(), !addSync);
    EXPECT_EQ(prof.AddDotJump(), !addJump);
    EXPECT_EQ(prof.SyncSource(), !source);
    EXPECT_EQ(prof.SyncPreview(), !preview);
}

// Button 52 lengthens the morph by one frame and 53 shortens it, each stopping at its limit: 998
// becomes 999 and 999 stays, 3 becomes 2 and 2 stays.
TEST_F(FieldsAndButtons, OneFrameLongerOrShorterStaysWithinTheMorphLimitsAndKeepsTheStayFrames) {
    Local::NOWSEQ->StayFrames = {3, 4};
    const struct {
        int32_t morph;
        int32_t id;
        int32_t after;
    } cases[] = {{999, 52, 999}, {998, 52, 999}, {2, 53, 2}, {3, 53, 2}};
    for (const auto& c : cases) {
        // Each row sets its own starting length, so no row depends on the one before.
        Edit().SeqChangeFrames(c.morph, 3, 4, false, false, false);
        App::DOButtonAction(c.id);
        EXPECT_EQ(Local::NOWSEQ->Frames(), c.after) << c.morph << " " << c.id;
        EXPECT_EQ(Local::NOWSEQ->StayFrames[0], 3);
        EXPECT_EQ(Local::NOWSEQ->StayFrames[1], 4);
    }
}

TEST_F(FieldsAndButtons, TheStoryboardSideButtonAlternatesItsSettingAndLaysTheWindowOut) {
    const int32_t first = Local::PROF->StoryBoardWindowPos();
    App::DOButtonAction(87);
    // The setting is either 0 or 1, so 1 - first is the other side; the second press brings back
    // the first.
    EXPECT_EQ(Local::PROF->StoryBoardWindowPos(), 1 - first);
    App::DOButtonAction(87);
    EXPECT_EQ(Local::PROF->StoryBoardWindowPos(), first);
}

TEST_F(FieldsAndButtons, TheLayerMorphTypeChecksItsButtonAndRecomputesTheLength) {
    App::MenuAction(QStringLiteral("mnuProjectType"), 1);
    EXPECT_EQ(Movie().ProjectType, 1);
    // Buttons 50 and 51 stand for types 0 and 1 and exclude each other, so both are looked at.
    EXPECT_TRUE(Local::uiCont[51]->Checked());
    EXPECT_FALSE(Local::uiCont[50]->Checked());
    App::MenuAction(QStringLiteral("mnuProjectType"), 0);
    EXPECT_EQ(Movie().ProjectType, 0);
    EXPECT_TRUE(Local::uiCont[50]->Checked());
}

TEST_F(FieldsAndButtons, TheZoomPopupCarriesTheViewsModeAndAppliesTheChoice) {
    QStringList shown;
    // A mark the popup is not expected to pass, so the check for 6 also shows that the chooser was
    // called.
    int32_t checked = -2;
    App::SetPopupChooser([&](const QStringList& items, int32_t mark, QPoint) -> std::optional<int32_t> {
        shown = items;
        checked = mark;
        return 4;  // "100%"
    });
    // View 2 is the preview; 0 and 1 are the two edit views. Its mode 6 comes back as the mark,
    // and answering 4 sets mode 4, so these list positions are the view modes themselves.
    Edit().ChangeViewScale(2, 6);
    App::DOButtonAction(23);
    EXPECT_EQ(shown.size(), 15);
    EXPECT_EQ(shown[10], QStringLiteral("-"));
    EXPECT_EQ(checked, 6);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 4);
    // Dismissed: nothing changes.
    App::SetPopupChooser([](const QStringList&, int32_t, QPoint) -> std::optional<int32_t> { return std::nullopt; });
    App::DOButtonAction(23);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 4);
    App::SetPopupChooser(nullptr);
}

// The caption matters to the sample groups alone, where it names the project to open. A null
// command marks a group that must reach nothing.
TEST_F(FieldsAndButtons, TheMenuGroupsReachTheirCommandsAndTheWindowsOwnItems) {
    const struct {
        const char* group;
        int32_t index;
        const char* caption;
        const char* command;
    } table[] = {
        {"mnuFileSub", 3, "", "MenuFile 3"},
        {"mnuFileSub", 21, "", "Close"},
        {"mnuSampleMorph", 3, "G&irl (Layer)", "Sample G&irl (Layer)"},
        {"mnuSampleLongWarp", 0, "&Baby Face", "Sample &Baby Face"},
        {"mnuEditSub", 13, "", "MenuEdit 13"},
        {"mnuEditTransform", 4, "", "TransformSelect 4"},
        {"mnuViewSub", 3, "", "MenuView 3"},
        {"mnuImageSub", 2, "", "MenuImage 2"},
        {"mnuSeqSub", 16, "", "MenuSeq 16"},
        {"mnuMovieSub", 3, "", "MenuMovie 3"},
        {"mnuMovieSize", 5, "", "ShowCustomSize"},
        {"mnuPlaySub", 0, "", "MenuPlay 0"},
        {"mnuToolsSub", 1, "", "MenuTool 1"},
        {"mnuAddInsSub", 0, "", "MenuAddin 0"},
        {"mnuHelpSub", 2, "", "MenuHelp 2"},
        {"mnuUnknown", 0, "", nullptr},
    };
    for (const auto& row : table) {
        commands.clear();
        App::MenuAction(QString::fromLatin1(row.group), row.index, QString::fromLatin1(row.caption));
        // The null row needs its own branch, since a std::string cannot be built from a null
        // pointer.
        if (row.command) EXPECT_EQ(commands, std::vector<std::string>{row.command}) << row.group;
        else EXPECT_TRUE(commands.empty()) << row.group;
    }
}

TEST_F(FieldsAndButtons, ClearRecentEmptiesTheRecentProjects) {
    testsupport::TempDir folder;
    const core::FolderItem project(QString::fromStdString(folder.File("a.blp")));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // project joins the list.
    std::ofstream(project.NativePath().toStdString()) << "x";
    Local::PROF->AddFileRencent(project);
    ASSERT_EQ(Local::PROF->FileRecent(0), project);
    App::MenuAction(QStringLiteral("mnuFileRecent"), 11);
    EXPECT_TRUE(Local::PROF->FileRecent(0).IsNull());
    EXPECT_TRUE(commands.empty());
}

TEST_F(FieldsAndButtons, OnlyTheFileMenuAndTwoViewItemsStopPlayback) {
    const struct {
        const char* group;
        int32_t index;
        bool stops;
    } table[] = {{"mnuFileSub", 3, true}, {"mnuViewSub", 1, true}, {"mnuViewSub", 3, true},
                 {"mnuViewSub", 2, false}, {"mnuPlaySub", 0, false}, {"mnuSeqSub", 16, false}};
    for (const auto& row : table) {
        mEditHost->playTimer = true;
        App::MenuAction(QString::fromLatin1(row.group), row.index);
        EXPECT_EQ(!mEditHost->playTimer, row.stops) << row.group << " " << row.index;
    }
}

// A menu position is not a size mode: item 19 is mode 18, and a separator gives -2. Item 5 copies
// the movie's present 640 x 480 into the custom size.
TEST_F(FieldsAndButtons, MovieSizeItemsApplyTheirModesAndTheCustomSizeStartsFromThePresentSize) {
    EXPECT_EQ(Edit::MovieSizeModeOf(7), 15);   // 1920 x 1080
    EXPECT_EQ(Edit::MovieSizeModeOf(19), 18);  // 96 x 96
    EXPECT_EQ(Edit::MovieSizeModeOf(4), -2);   // a separator
    Movie().Width(640);
    Movie().Height(480);
    App::MenuAction(QStringLiteral("mnuMovieSize"), 5);
    EXPECT_EQ(Movie().CustomWidth(), 640);
    EXPECT_EQ(Movie().CustomHeight(), 480);
    App::MenuAction(QStringLiteral("mnuMovieSize"), 19);
    EXPECT_EQ(Movie().SizeMode, 18);
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

TEST_F(FieldsAndButtons, TheWheelOverThePreviewZoomsItAndWithSyncBothEditViews) {
    Movie().Width(640);
    Movie().Height(480);
    for (const bool sync : {false, true}) {
        // All three views go back to mode 4 on each pass, so the zoom of the first pass does not
        // carry into the second.
        Edit().ChangeViewScale(0, 4);
        Edit().ChangeViewScale(1, 4);
        Edit().ChangeViewScale(2, 4);
        Local::PROF->SyncPreview(sync);
        const float before[3] = {Local::EF[0]->ViewScale(), Local::EF[1]->ViewScale(), Local::NOWSEQ->ViewScale()};
        EXPECT_TRUE(App::P_MouseWheel(50, 50, 0, 1, 200, 150));
        EXPECT_GT(Local::NOWSEQ->ViewScale(), before[2]) << "zoomed in";
        EXPECT_EQ(Local::EF[0]->ViewScale() > before[0], sync);
        EXPECT_EQ(Local::EF[1]->ViewScale() > before[1], sync);
    }
    // A sideways turn changes nothing.
    const float now = Local::NOWSEQ->ViewScale();
    // Sync is still on from the last pass of the loop.
    EXPECT_TRUE(App::P_MouseWheel(50, 50, 3, 0, 200, 150));
    EXPECT_EQ(Local::NOWSEQ->ViewScale(), now);
}

TEST_F(FieldsAndButtons, ThePreviewsPointsReachTheEditorInMovieCoordinates) {
    Local::PScale = {100, 50, 400, 300};
    float mx = 0, my = 0;
    // A point's share of the widget is applied to the shown rectangle, given as left, top, width
    // and height. Here 50 / 200 is a quarter, so x is 100 + 400 / 4 = 200; 75 / 150 is a half, so
    // y is 50 + 300 / 2 = 200.
    App::PreviewToMovie(50, 75, 200, 150, mx, my);
    EXPECT_FLOAT_EQ(mx, 200);
    EXPECT_FLOAT_EQ(my, 200);
    // The hand tool's press and drag scroll the preview in those coordinates.
    Edit().SetNowDo(11);
    EXPECT_TRUE(App::P_MouseDown(50, 75, 200, 150));
    EXPECT_FLOAT_EQ(Edit().DownX, 200);
    EXPECT_FLOAT_EQ(Edit().DownY, 200);
    App::P_MouseUp(50, 75, 200, 150);
}

TEST_F(FieldsAndButtons, AMovieLengthIsTakenWithinWhatItsSequencesAllow) {
    MovieOf(3);
    // Counts down so that sequence 0 is the current one when the loop ends.
    for (int32_t j = 2; j >= 0; --j) {
        Movie().SeqSwitchOnly(j);
        Local::NOWSEQ->SF = {Frame(0, 64, 48), Frame(1, 64, 48)};
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
    }
    // With this set, the same field offers and takes the length of the whole movie instead of the
    // current sequence's.
    Movie().AutoAll = true;
    Movie().CalcFrames();
    Edit().InitCreatePreview(false);
    const int32_t least = Movie().MinFramesCanBe();
    const int32_t most = Movie().MaxFramesCanBe();
    // Three sequences of 2 to 999 frames each: 3 x 2 = 6 and 3 x 999 = 2997. One frame beyond
    // either end is refused, and the ends themselves are taken.
    EXPECT_EQ(least, 6);
    EXPECT_EQ(most, 2997);
    EXPECT_EQ(App::FrameCountOffered(), Movie().Frames());
    EXPECT_FALSE(TypeFrames(QString::number(least - 1)));
    EXPECT_FALSE(TypeFrames(QString::number(most + 1)));
    EXPECT_TRUE(TypeFrames(QString::number(least)));
    EXPECT_EQ(Movie().Frames(), least);
    EXPECT_TRUE(TypeFrames(QString::number(most)));
    EXPECT_EQ(Movie().Frames(), most);
}

TEST_F(FieldsAndButtons, TheMenusAreBroughtUpToDateOnlyOnceStartUpIsDone) {
    App::MenuMain bar;
    Local::Neighbours.MenuMain = &bar;
    auto item = [&](const char* name, int32_t index) { return bar.Item(QString::fromLatin1(name), index); };
    // A global flag, kept here and put back at the end. The checks are all EXPECT, since a failed
    // ASSERT would return before the flag and the menu pointer are restored.
    const bool done = CallBack::StartupDone;
    Movie().ProjectType = 1;
    Movie().AutoLoop = true;
    Local::SEQLIST->Visible = false;
    CallBack::StartupDone = false;
    // The model already differs from the fresh menus, yet this call must leave them as they are,
    // because the flag is off.
    App::Event_EnableMenuItems();
    EXPECT_TRUE(item("mnuViewSub", 4)->isVisible()) << "a menu brought up to date before start-up is done";
    EXPECT_FALSE(item("mnuProjectType", 1)->isChecked());
    CallBack::StartupDone = true;
    App::Event_EnableMenuItems();
    EXPECT_FALSE(item("mnuViewSub", 4)->isVisible());
    EXPECT_FALSE(item("mnuViewSub", 5)->isVisible());
    EXPECT_TRUE(item("mnuViewSub", Local::SKIN->ViewMode())->isChecked());
    EXPECT_FALSE(item("mnuViewSub", 7)->isChecked()) << "the storyboard is hidden";
    EXPECT_TRUE(item("mnuProjectType", 1)->isChecked());
    EXPECT_FALSE(item("mnuProjectType", 0)->isChecked());
    EXPECT_TRUE(item("mnuPlaySub", 2)->isChecked());
    EXPECT_FALSE(item("mnuPlaySub", 3)->isChecked());
    CallBack::StartupDone = done;
    // The bar is a local object, so the pointer to it is withdrawn before it goes out of scope.
    Local::Neighbours.MenuMain = nullptr;
}

}  // namespace
}  // namespace inputtest
