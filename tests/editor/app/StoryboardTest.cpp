// The storyboard strip under replayed mouse input through the main window's canvas: selecting,
// moving rows, showing and hiding sequences (with Shift: only one, or all but one), copying key
// frames with and without Shift, the description field, and the rows' pictures.
#include "tests/editor/app/InputFixture.h"
#include "tests/support/Eventually.h"

#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMainFields.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIScroll.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace inputtest {
namespace {

constexpr int32_t H = clsSequenceList::kRowHeight;
constexpr int32_t kTextX = 150;  // in the description zone of a row

using StoryboardTest = InputFixture;

TEST_F(StoryboardTest, TheStripDrawsOneRowPerSequenceWithTheCurrentOneSelected) {
    for (int32_t c = 0; c < 3; ++c) Local::PROF->SkinHue(c, 0);
    Storyboard(3);
    clsSequenceList& list = *Local::SEQLIST;
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_TRUE(list.RowSelected(0));
    EXPECT_FALSE(list.RowSelected(1));
    // The selected row's background is storyboard colour 2 laid over colour 0, the others' colour 0.
    QImage selected(1, 1, QImage::Format_ARGB32_Premultiplied);
    selected.fill(Local::SKIN->SeqColor(0));
    QPainter(&selected).fillRect(0, 0, 1, 1, Local::SKIN->SeqColor(2));
    EXPECT_EQ(list.RowPicture(0).pixel(kTextX, 1), selected.pixel(0, 0));
    EXPECT_EQ(list.RowPicture(1).pixelColor(kTextX, 1).rgb(), Local::SKIN->SeqColor(0).rgb());
    // The separator and the bottom line in colour 1.
    EXPECT_EQ(list.RowPicture(1).pixelColor(22, 10).rgb(), Local::SKIN->SeqColor(1).rgb());
    EXPECT_EQ(list.RowPicture(1).pixelColor(kTextX, 38).rgb(), Local::SKIN->SeqColor(1).rgb());
}

TEST_F(StoryboardTest, DraggingRowsReordersTheSequences) {
    struct Case {
        int32_t row;
        int32_t gap;
        const char* order;
    } cases[] = {
        {1, 4, "s0,s2,s3,s1,s4"},
        {3, 1, "s0,s3,s1,s2,s4"},
        {1, 5, "s0,s2,s3,s4,s1"},
        {1, 1, "s0,s1,s2,s3,s4"},  // the gaps around the row itself move nothing
        {1, 2, "s0,s1,s2,s3,s4"},
    };
    for (const Case& c : cases) {
        Storyboard(5);
        ASSERT_EQ(Local::scrSeq->Value(), 0) << "the rows start unscrolled";
        PanelPress(kTextX, c.row * H + 20, true);
        ASSERT_TRUE(Local::SEQLIST->Dragging());
        PanelDrag(kTextX, c.row * H + 25);
        PanelDrag(kTextX, c.gap * H + 2);
        EXPECT_EQ(Local::SEQLIST->DropTarget(), c.gap != c.row && c.gap != c.row + 1) << c.row << "->" << c.gap;
        PanelRelease(kTextX, c.gap * H + 2);
        EXPECT_EQ(Order(), c.order) << c.row << "->" << c.gap;
        EXPECT_FALSE(Local::SEQLIST->Dragging());
        // A move makes the moved sequence current; a drop on no target selects the pressed row.
        EXPECT_EQ(Local::MORPH->SeqDesc(Local::NOWSEQ->Index()).toStdString(), "s" + std::to_string(c.row));
    }
}

TEST_F(StoryboardTest, AClickSelectsARowAndMakesAHiddenSequenceVisibleInASequenceMorph) {
    Storyboard(3);
    Local::MORPH->SeqVisible(2, false);
    PanelPress(kTextX, 2 * H + 10, false);
    PanelRelease(kTextX, 2 * H + 10);
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    EXPECT_TRUE(Local::MORPH->SeqVisible(2));
    EXPECT_TRUE(Local::SEQLIST->RowSelected(2));
    EXPECT_FALSE(Local::SEQLIST->RowSelected(0));
    // Below the last row the press is refused.
    EXPECT_FALSE(Local::SEQLIST->CheckMouseDown(kTextX, 3 * H + 5));
}

TEST_F(StoryboardTest, TheEyeTogglesOneSequenceAndWithShiftShowsOnlyOneOrAllButOne) {
    Storyboard(3);
    // A plain click: that sequence alone changes.
    PanelPress(5, H + 10, false);
    PanelRelease(5, H + 10);
    EXPECT_FALSE(Local::MORPH->SeqVisible(1));
    EXPECT_TRUE(Local::MORPH->SeqVisible(0));
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(Local::NOWSEQ->Index(), 0) << "the eye selects nothing";
    // With Shift on a visible sequence: it is hidden, the others shown.
    Local::MORPH->SeqVisible(1, true);
    clsSequenceList::SetKeySample([] { Common::ShiftKey = true; });
    PanelPress(5, 0 * H + 10, false);
    PanelRelease(5, 0 * H + 10);
    EXPECT_FALSE(Local::MORPH->SeqVisible(0));
    EXPECT_TRUE(Local::MORPH->SeqVisible(1));
    EXPECT_TRUE(Local::MORPH->SeqVisible(2));
    // With Shift on a hidden one: only it stays visible.
    PanelPress(5, 0 * H + 10, false);
    PanelRelease(5, 0 * H + 10);
    EXPECT_TRUE(Local::MORPH->SeqVisible(0));
    EXPECT_FALSE(Local::MORPH->SeqVisible(1));
    EXPECT_FALSE(Local::MORPH->SeqVisible(2));
}

TEST_F(StoryboardTest, WithOneSequenceShiftOnTheEyeSimplyTogglesIt) {
    Storyboard(1);
    clsSequenceList::SetKeySample([] { Common::ShiftKey = true; });
    PanelPress(5, 10, false);
    PanelRelease(5, 10);
    EXPECT_FALSE(Local::MORPH->SeqVisible(0));
}

// Row 0's source key frame (two dots) dragged onto the target key frames of rows 2 and 1 (one dot
// each): without Shift it replaces the target's dots, with Shift the target keeps its own. The
// thumbnail of a 64 x 48 frame is 32 x 24 at (26, 7) of its row; the target's at (62, 7).
TEST_F(StoryboardTest, DraggingAThumbnailCopiesTheKeyFrameWithOrWithoutItsDots) {
    Storyboard(3);
    Local::NOWSEQ->PushSF();
    Local::MORPH->Seq[0]->SF[0]->DotAdd(10, 10, Local::Paired);
    Local::MORPH->Seq[0]->SF[0]->DotAdd(20, 20, Local::Paired);
    Local::MORPH->Seq[1]->SF[1]->DotAdd(30, 30, Local::Paired);
    Local::MORPH->Seq[2]->SF[1]->DotAdd(30, 30, Local::Paired);
    Local::NOWSEQ->PopSF();
    const struct {
        bool shift;
        int32_t row;
        int32_t dots;
    } cases[] = {{false, 2, 2}, {true, 1, 1}};
    for (const auto& c : cases) {
        Edit().EditChange = false;
        Edit().SeqJumpTo(0, false);
        PanelPress(30, 12, true);
        ASSERT_EQ(Local::SEQLIST->DownZone(), 1);
        PanelDrag(70, c.row * H + 15);
        EXPECT_TRUE(Local::SEQLIST->DropTarget());
        // Shift as held at the release decides.
        clsSequenceList::SetKeySample([shift = c.shift] { Common::ShiftKey = shift; });
        PanelRelease(70, c.row * H + 15);
        EXPECT_EQ(Local::NOWSEQ->Index(), c.row) << "the target sequence becomes current";
        Local::NOWSEQ->PushSF();
        EXPECT_EQ(Local::MORPH->Seq[size_t(c.row)]->SF[1]->DotCount(), c.dots) << "Shift " << c.shift;
        EXPECT_EQ(Local::MORPH->Seq[0]->SF[0]->DotCount(), 2) << "the dragged key frame stays";
        EXPECT_TRUE(Edit().EditChange);
    }
}

TEST_F(StoryboardTest, DroppingAThumbnailOnItselfCopiesNothingAndSelectsTheRow) {
    Storyboard(3);
    PanelPress(30, H + 12, true);
    PanelDrag(31, H + 13);
    EXPECT_FALSE(Local::SEQLIST->DropTarget());
    PanelRelease(31, H + 13);
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_FALSE(Edit().EditChange);
}

TEST_F(StoryboardTest, TheDescriptionFieldStoresOnReturnAndDiscardsOnEscape) {
    Storyboard(2);
    // A double click on the description zone opens the field over the row.
    PanelPress(kTextX, 10, false);
    PanelRelease(kTextX, 10);
    Local::SEQLIST->DoubleClick();
    ASSERT_TRUE(!mSeqField->isHidden());
    EXPECT_EQ(mSeqField->text(), QStringLiteral("s0"));
    EXPECT_EQ(mSeqField->x(), Local::panSeq->Left + 96);
    mSeqField->setText(QStringLiteral("first"));
    EXPECT_TRUE(App::txtSeq_KeyDown(*mSeqField, QString(QChar(13))));
    EXPECT_TRUE(mSeqField->isHidden());
    EXPECT_EQ(Local::MORPH->SeqDesc(0), QStringLiteral("first"));
    // Escape throws the edit away, also when the field's focus loss follows.
    Local::SEQLIST->DoubleClick();
    mSeqField->setText(QStringLiteral("thrown away"));
    EXPECT_TRUE(App::txtSeq_KeyDown(*mSeqField, QString(QChar(27))));
    App::txtSeq_LostFocus(*mSeqField);
    EXPECT_EQ(Local::MORPH->SeqDesc(0), QStringLiteral("first"));
    // An empty text is stored as it is.
    Local::SEQLIST->DoubleClick();
    mSeqField->setText(QString());
    App::txtSeq_LostFocus(*mSeqField);
    EXPECT_EQ(Local::MORPH->SeqDesc(0), QString());
}

TEST_F(StoryboardTest, ADoubleClickOnAThumbnailImportsAPictureForThatKeyFrame) {
    Storyboard(2);
    PanelPress(70, H + 12, false);
    PanelRelease(70, H + 12);
    Local::SEQLIST->DoubleClick();
    EXPECT_EQ(commands, std::vector<std::string>{"LoadSource 1"});
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

TEST_F(StoryboardTest, ALongListScrollsToCentreTheCurrentRowWithinItsLimits) {
    Storyboard(30);
    UIScroll& bar = *Local::scrSeq;
    const int32_t panelHeight = Local::panSeq->Height;
    ASSERT_LT(panelHeight, 30 * H) << "the rows must not fit";
    EXPECT_TRUE(bar.Visible);
    EXPECT_EQ(bar.MaxValue, 30 * H);
    EXPECT_EQ(bar.ValueStep(), H);
    // The first row below the panel's edge, and the centring value for it.
    const int32_t below = panelHeight / H;
    const int32_t centred = below * H - (panelHeight - H) / 2;
    ASSERT_GT(centred, 0);
    ASSERT_LT(centred, 30 * H - panelHeight);
    const struct {
        int32_t current;
        int32_t value;
    } cases[] = {
        {0, 0},
        {below, centred},                    // scrolled so that the row is in the middle
        {below - 1, centred},                // a row in view: nothing moves
        {29, 30 * H - panelHeight},          // never beyond the end of the rows
        {1, 0},                              // never below 0
    };
    for (const auto& c : cases) {
        Edit().SeqJumpTo(c.current, false);
        EXPECT_EQ(bar.Value(), std::max(0, c.value)) << c.current;
        EXPECT_TRUE(Local::SEQLIST->RowSelected(c.current));
    }
}

TEST_F(StoryboardTest, ARowDragShowsTheInsertionLineAndTheReleasePutsThePanelBack) {
    Storyboard(5);
    UICanvas& panel = *Local::panSeq;
    const QImage before = Local::MainImage.copy(panel.Left, panel.Top, panel.Width, panel.Height);
    PanelPress(kTextX, H + 20, true);
    PanelDrag(kTextX, 4 * H + 2);
    const QImage during = Local::MainImage.copy(panel.Left, panel.Top, panel.Width, panel.Height);
    // The line of gap 4 lies at y = 4 x 39 - 1, two pixels wide, across the panel.
    EXPECT_NE(during.pixel(5, 4 * H - 1), before.pixel(5, 4 * H - 1));
    PanelRelease(kTextX, 4 * H + 2);
    EXPECT_EQ(Order(), "s0,s2,s3,s1,s4");
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

// The description field in a shown window with the keyboard focus, as the user types into it.
TEST_F(StoryboardTest, TypedIntoTheDescriptionFieldReturnAndEnterStoreAndEscapeDiscards) {
    Storyboard(2);
    TextFieldAS frames(mMain.get());
    frames.hide();
    App::AttachFields(frames, *mSeqField);
    mMain->show();
    mMain->activateWindow();
    QApplication::setActiveWindow(mMain.get());
    const struct {
        Qt::Key key;
        const char* stored;
    } cases[] = {{Qt::Key_Return, "typed"}, {Qt::Key_Escape, "typed"}, {Qt::Key_Enter, "again"}};
    const char* typed[] = {"typed", "thrown away", "again"};
    for (size_t i = 0; i < 3; ++i) {
        PanelPress(kTextX, 10, false);
        PanelRelease(kTextX, 10);
        Local::SEQLIST->DoubleClick();
        ASSERT_TRUE(mSeqField->isVisible());
        ASSERT_TRUE(testsupport::Eventually([&] { return mSeqField->hasFocus(); }));
        mSeqField->clear();
        QTest::keyClicks(mSeqField.get(), QString::fromLatin1(typed[i]));
        QTest::keyClick(mSeqField.get(), cases[i].key);
        EXPECT_TRUE(mSeqField->isHidden());
        QCoreApplication::processEvents();
        EXPECT_EQ(Local::MORPH->SeqDesc(0).toStdString(), cases[i].stored) << i;
    }
    mMain->hide();
}

}  // namespace
}  // namespace inputtest
