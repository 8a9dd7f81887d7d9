// The frame-sequence view (view mode 3) with the Standard skin over the engine's recording
// stand-in: the grid's columns, pitch and centring, the scroll bar shown only when the rows do not
// fit and its position kept across a layout of the same geometry, the thumbnails drawn by the
// engine at the grid's places, cells skipped above the page, and the fall-back to view mode 0.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIScroll.h"

#include <QWidget>

#include <algorithm>
#include <climits>

namespace skintest {
namespace {

class FrameView : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        OpenProfile();
        UseRecordingEngine();
        skin = StartSkin();
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->Clear();
        Local::MORPH->SeqSwitchOnly(0);
        Local::MORPH->Width(320);
        Local::MORPH->Height(240);
        Local::NOWSEQ->Frames(10);
        // Cells 150 x 120 with the thumbnail 4 pixels in; the bar 16 wide as in the examples.
        Skin::OBJ_POS_STR& fc = skin->OBJ[Skin::OBJ_FC].PosStr[3];
        fc.w = QStringLiteral("150");
        fc.h = QStringLiteral("120");
        fc.x = QStringLiteral("4");
        fc.y = QStringLiteral("4");
        Local::scrPF->Width = 16;
        mWindow->size = QSize(800, 600);
        preview.resize(200, 100);
        Local::Neighbours.frmMAIN_P = &preview;
    }
    void TearDown() override {
        Local::Neighbours.frmMAIN_P = nullptr;
        skin.reset();
        SkinFixture::TearDown();
    }
    void Layout() {
        skin->ViewMode(3);
        skin->InitView();
    }
    // The arguments of the engine's last frame-view drawing, the target's width last.
    static std::string LastDraw() {
        std::string s;
        for (int i = 0; i < 10; ++i) s += (i ? " " : "") + std::to_string(LastIntOf("MorphDrawFrameView", i));
        return s;
    }

    std::shared_ptr<RecordingSkin> skin;
    QWidget preview;
};

TEST_F(FrameView, ColumnsPitchAndCentringFollowTheCellAndTheArea) {
    Layout();
    // 800 wide, bar 16: (800 - 16) \\ 162 = 4 columns of pitch 162, 636 wide in all, centred at 82.
    EXPECT_EQ(skin->FramesColWidth, 162);
    EXPECT_EQ(skin->FramesRowHeight, 132);
    EXPECT_EQ(skin->FramesPerRow, 4);
    EXPECT_EQ(skin->FramesViewDX, 82);
    // The thumbnail: the movie fitted into the 200 x 200 box, placed 4 in.
    EXPECT_EQ(RectText(skin->FramesRect), "4 4 200 150");
    // The engine rendered the strip at the thumbnail size and drew the page over the cells.
    EXPECT_NE(Journal().find("MorphCreateFrameViewStart"), std::string::npos);
    EXPECT_EQ(LastDraw(), "4 162 132 4 4 82 0 120 600 800");
    // No hand-over in this mode, the preview out of sight, one repaint.
    EXPECT_TRUE(mWindow->calls.empty());
    EXPECT_EQ(preview.x(), -200);

    // The strip on the left moves the grid by its width.
    Local::MORPH->SeqTotal = 1;
    mWindow->storyboard = true;
    Local::PROF->StoryBoardWindowPos(1);
    mWindow->size = QSize(964, 600);
    mWindow->canvas.whole = 0;
    Layout();
    EXPECT_EQ(skin->FramesViewDX, 82 + 164);
    EXPECT_EQ(mWindow->canvas.whole, 1);
    ASSERT_EQ(mWindow->calls.size(), 1u);
    EXPECT_EQ(mWindow->calls[0], "SeqWindowShow");
}

TEST_F(FrameView, TheScrollBarShowsOnlyWhenTheRowsDoNotFit) {
    // 10 frames in 4 columns: 3 rows of 132, 396 high.
    mWindow->size = QSize(800, 396);
    Layout();
    EXPECT_FALSE(Local::scrPF->Visible);
    EXPECT_EQ(Local::scrPF->Value(), 0);
    mWindow->size = QSize(800, 395);
    Layout();
    const UIScroll& bar = *Local::scrPF;
    EXPECT_TRUE(bar.Visible);
    EXPECT_TRUE(bar.Enabled);
    EXPECT_EQ(bar.MaxValue, 408);
    EXPECT_EQ(bar.ValueStep(), 132);
    EXPECT_EQ(bar.ValueLength(), 395);
    EXPECT_EQ(RectText({bar.Top, bar.Left, bar.Width, bar.Height}), "0 784 16 395");
    // A whole-window layout hides the bar before it centres the grid; laid out on its own (a new
    // thumbnail size) the grid leaves the shown bar its width.
    EXPECT_EQ(skin->FramesViewDX, 82);
    skin->InitFrameView();
    EXPECT_EQ(skin->FramesViewDX, 74);
}

TEST_F(FrameView, TheScrollPositionSurvivesALayoutOfTheSameGeometryOnly) {
    Local::NOWSEQ->Frames(20);  // 5 rows
    mWindow->size = QSize(800, 300);
    Layout();
    Local::scrPF->Value(132);
    EXPECT_EQ(LastDraw(), "4 162 132 4 4 82 132 120 300 800");
    Layout();
    EXPECT_EQ(Local::scrPF->Value(), 132);
    EXPECT_EQ(LastIntOf("MorphDrawFrameView", 6), 132);
    // Another row pitch starts at the top again.
    skin->OBJ[Skin::OBJ_FC].PosStr[3].h = QStringLiteral("130");
    Layout();
    EXPECT_EQ(Local::scrPF->Value(), 0);
    EXPECT_EQ(LastIntOf("MorphDrawFrameView", 6), 0);
}

TEST_F(FrameView, CellsAboveThePageAreSkipped) {
    mWindow->size = QSize(800, 300);
    Layout();
    // Scrolled by one row, the first row's cells end at 0: the top line shows the background.
    skin->ShowFramePage(132);
    const QColor top = Local::MainImage.pixelColor(skin->FramesViewDX + 20, 0);
    skin->DrawFrameViewBack();
    EXPECT_EQ(Local::MainImage.pixelColor(skin->FramesViewDX + 20, 0), top);
    // A cell 121 high reaches into the page by one line and is drawn there.
    skin->OBJ[Skin::OBJ_FC].PosStr[3].h = QStringLiteral("121");
    Layout();
    skin->ShowFramePage(132);
    const QColor reached = Local::MainImage.pixelColor(skin->FramesViewDX + 20, 0);
    skin->DrawFrameViewBack();
    EXPECT_NE(Local::MainImage.pixelColor(skin->FramesViewDX + 20, 0), reached);
    EXPECT_EQ(reached, skin->FrameViewFrame.pixelColor(20, 120));
}

TEST_F(FrameView, FramesAreNumberedFrom1) {
    // The skin's own cells (thumbnail plus 8 and 26) with the number box under the thumbnail.
    skin->OBJ[Skin::OBJ_FC].PosStr[3].w = QStringLiteral("FCW+8");
    skin->OBJ[Skin::OBJ_FC].PosStr[3].h = QStringLiteral("FCH+26");
    mWindow->size = QSize(800, 800);
    Layout();
    ASSERT_EQ(skin->FramesPerRow, 3);
    ASSERT_FALSE(Local::scrPF->Visible);
    const QImage numbered = Local::MainImage.copy();
    skin->FramesFColor = 0;  // fully transparent numbers
    skin->ShowFramePage(0);
    // The width of the ink in frame i's number box.
    auto inkWidth = [&](int i) {
        const int x0 = skin->FramesViewDX + (i % 3) * skin->FramesColWidth + skin->FramesTextRect.x;
        const int y0 = 12 + (i / 3) * skin->FramesRowHeight + skin->FramesTextRect.y;
        int left = INT32_MAX, right = -1;
        for (int y = y0; y < y0 + skin->FramesTextRect.h; ++y)
            for (int x = x0; x < x0 + skin->FramesTextRect.w; ++x)
                if (numbered.pixel(x, y) != Local::MainImage.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < 0 ? 0 : right - left + 1;
    };
    // The ninth frame carries "9", the tenth "10": two digits.
    EXPECT_GT(inkWidth(8), 0);
    EXPECT_GT(inkWidth(9), inkWidth(8) + 3);
}

TEST_F(FrameView, AnAreaNarrowerThanACellStillHasOneColumn) {
    skin->OBJ[Skin::OBJ_FC].PosStr[3].w = QStringLiteral("900");
    Layout();
    EXPECT_EQ(skin->FramesPerRow, 1);
    skin->OBJ[Skin::OBJ_FC].PosStr[3].w = QStringLiteral("-12");
    Layout();
    EXPECT_EQ(skin->FramesPerRow, 1);
}

TEST_F(FrameView, AMovieWithoutPicturesLeavesTheViewForViewMode0) {
    Layout();
    // Outside view mode 3 nothing happens.
    skin->ViewMode(1);
    mWindow->calls.clear();
    skin->CheckFrameViewRefresh();
    EXPECT_TRUE(mWindow->calls.empty());
    skin->ViewMode(3);
    skin->CheckFrameViewRefresh();
    EXPECT_EQ(skin->ViewMode(), 3);
    EXPECT_TRUE(mWindow->calls.empty());
    Local::MORPH->Width(0);
    skin->CheckFrameViewRefresh();
    EXPECT_EQ(skin->ViewMode(), 0);
    ASSERT_EQ(mWindow->calls.size(), 2u);
    EXPECT_EQ(mWindow->calls[0].rfind("InitEditWin", 0), 0u);
}

}  // namespace
}  // namespace skintest
