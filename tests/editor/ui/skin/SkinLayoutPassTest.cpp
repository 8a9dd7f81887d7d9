// The main window's layout pass with the Standard skin on a stand-in window: the size pass and its
// least sizes, the storyboard strip on either side, the rectangles handed to the editor, one repaint
// per pass, the view-mode table, view mode 4, and the batch and wait refreshes.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"

#include <map>

namespace skintest {
namespace {

class LayoutPass : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        OpenProfile();
        skin = StartSkin();
        ASSERT_TRUE(skin->reported.isEmpty());
    }
    void TearDown() override {
        Local::NOWSEQ.reset();
        Local::MORPH.reset();
        skin.reset();
        SkinFixture::TearDown();
    }
    // A movie of `count` sequences of width x 240, the sequence at `current` the current one.
    void Movie(int32_t count, int32_t current, int32_t width = 320) {
        if (!mEngine) UseRecordingEngine();
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->SeqTotal = count;
        Local::MORPH->Width(width);
        Local::MORPH->Height(240);
        Local::NOWSEQ = std::make_shared<clsSequence>();
        Local::NOWSEQ->Index(current);
    }
    void Layout(int32_t mode) {
        skin->ViewMode(mode);
        skin->InitView();
    }
    // The visible controls as "id: top left width height".
    static std::map<int, Local::RECTWH> Shown() {
        std::map<int, Local::RECTWH> shown;
        for (const auto& c : Local::uiCont)
            if (c->Visible) shown[c->ID] = {c->Top, c->Left, c->Width, c->Height};
        return shown;
    }
    static Local::RECTWH Rect(const Skin::OBJ_SET& o) { return {o.Top, o.Left, o.Width, o.Height}; }

    std::shared_ptr<RecordingSkin> skin;
};

TEST_F(LayoutPass, TheStoryboardOnEitherSideMovesTheLayoutAreaAndItsControls) {
    Movie(3, 1);
    mWindow->storyboard = true;
    Local::PROF->StoryBoardWindowPos(1);
    Layout(0);
    EXPECT_EQ(skin->UI.x, 164);
    EXPECT_EQ(skin->UI.y, 0);
    EXPECT_EQ(skin->SEQW.x, 0);
    EXPECT_EQ(skin->Width, 1024 - 164);
    EXPECT_EQ(skin->Height, 768);
    const auto left = Shown();
    const auto leftCalls = mWindow->calls;

    Local::PROF->StoryBoardWindowPos(0);
    Layout(0);
    EXPECT_EQ(skin->UI.x, 0);
    EXPECT_EQ(skin->SEQW.x, 1024 - 164);
    EXPECT_EQ(skin->Width, 1024 - 164);
    const auto right = Shown();
    ASSERT_EQ(left.size(), right.size());
    // The same controls: those of the panels 164 pixels further left, those of the strip 860 further
    // right, at the same size.
    for (const auto& [id, l] : left) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(right.count(id));
        const Local::RECTWH& r = right.at(id);
        const int32_t shift = id >= 80 && id <= 89 ? 860 : -164;
        EXPECT_EQ(RectText(r), RectText({l.y, l.x + shift, l.w, l.h}));
    }
    // The strip's buttons at the strip's origin plus their skin positions, its canvas at (4, 30), the
    // rows' scroll bar 17 wide inside the canvas's right edge (the canvas and bar are not shown here).
    EXPECT_EQ(RectText(left.at(80)), "5 4 18 20");
    EXPECT_EQ(RectText(right.at(87)), "5 1004 18 20");
    const UIControl& panel = *Local::uiCont[89];
    const UIControl& bar = *Local::uiCont[88];
    EXPECT_EQ(RectText({panel.Top, panel.Left, panel.Width, panel.Height}), "30 864 156 734");
    EXPECT_EQ(RectText({bar.Top, bar.Left, bar.Width, bar.Height}), "30 1003 17 734");
    EXPECT_FALSE(panel.Visible);

    // The editor gets the rectangles of SC, DC and PC of each pass, then the storyboard shows its rows.
    const std::string sc = RectText(Rect(skin->OBJ[Skin::OBJ_SC])), dc = RectText(Rect(skin->OBJ[Skin::OBJ_DC]));
    ASSERT_EQ(mWindow->calls.size(), 6u);
    EXPECT_EQ(mWindow->calls[3], "InitEditWin " + sc + " | " + dc);
    EXPECT_EQ(mWindow->calls[4], "InitPreviewWin " + RectText(Rect(skin->OBJ[Skin::OBJ_PC])));
    EXPECT_EQ(mWindow->calls[5], "SeqWindowShow");
    // Layout width 860: ES is (860 - 140) / 2 = 360 wide at (4, 36), (768 - 46) / 2 = 361 high; SC
    // lies 6 in from it and 24 down, 12 narrower and 56 lower; ED follows ES after 6 pixels.
    EXPECT_EQ(sc, "60 10 348 305");
    EXPECT_EQ(dc, "60 376 348 305");
    ASSERT_EQ(leftCalls.size(), 3u);
    EXPECT_EQ(leftCalls[0], "InitEditWin 60 174 348 305 | 60 540 348 305");
}

TEST_F(LayoutPass, AStripOnTheRightPlacesItsCanvasByPlainNumbers) {
    // Window 764 wide: the layout area is 600 and the strip starts there; the canvas's x is 4.
    Movie(1, 0);
    mWindow->storyboard = true;
    mWindow->size = QSize(764, 600);
    Layout(2);
    EXPECT_EQ(skin->SEQW.x, 600);
    EXPECT_EQ(Local::uiCont[89]->Left, 604);
    // An expression there reads as 0.
    Local::uiCont[89]->PosX = QStringLiteral("W-10");
    Layout(2);
    EXPECT_EQ(Local::uiCont[89]->Left, 600);
}

TEST_F(LayoutPass, AWindowBelowTheLeastSizeIsEnlargedWidthFirst) {
    mWindow->size = QSize(300, 200);
    Layout(0);
    ASSERT_EQ(mWindow->requests.size(), 2u);
    EXPECT_EQ(mWindow->requests[0], QSize(636, 200));
    EXPECT_EQ(mWindow->requests[1], QSize(636, 560));
    EXPECT_EQ(mWindow->least, QSize(636, 560));
    EXPECT_EQ(Local::MainImage.size(), QSize(636, 560));
    EXPECT_EQ(Local::MainHeight, 560);
    EXPECT_EQ(skin->LastWidth, 636);
    // With the storyboard the least width takes the strip too.
    Movie(1, 0);
    mWindow->storyboard = true;
    mWindow->requests.clear();
    Layout(0);
    EXPECT_EQ(mWindow->least, QSize(800, 560));
    ASSERT_EQ(mWindow->requests.size(), 1u);
    EXPECT_EQ(mWindow->size, QSize(800, 560));
    EXPECT_EQ(skin->Width, 636);
}

TEST_F(LayoutPass, ALeastSizeTheScreenCannotTakeEndsTheSizePass) {
    mWindow->size = QSize(300, 200);
    mWindow->screen = QSize(600, 500);
    Layout(0);
    // The window took what it could; the pass asked no more once it stopped growing, and laid the
    // window out at the size it has.
    EXPECT_LE(mWindow->requests.size(), 4u);
    EXPECT_EQ(mWindow->size, QSize(600, 500));
    EXPECT_EQ(Local::MainImage.size(), QSize(600, 500));
    EXPECT_EQ(skin->Width, 600);
    EXPECT_EQ(skin->Height, 500);
    EXPECT_EQ(mWindow->calls.size(), 2u);
}

TEST_F(LayoutPass, ARelayoutAtTheSameSizeKeepsThePictureAndANewSizeMakesANewOne) {
    Layout(0);
    const uchar* first = Local::MainImage.constBits();
    Layout(1);
    EXPECT_EQ(Local::MainImage.constBits(), first);
    mWindow->size = QSize(900, 700);
    Layout(1);
    EXPECT_EQ(Local::MainImage.size(), QSize(900, 700));
}

TEST_F(LayoutPass, EachPassRepaintsTheWholeCanvasOnce) {
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        mWindow->canvas.whole = mWindow->canvas.parts = 0;
        Layout(mode);
        EXPECT_EQ(mWindow->canvas.whole, 1);
        EXPECT_EQ(mWindow->canvas.parts, 0);
    }
}

TEST_F(LayoutPass, TheViewModesShowTheirPanelsAndControls) {
    struct Case {
        int mode;
        bool edit, preview;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.mode);
        mWindow->calls.clear();
        Layout(c.mode);
        EXPECT_EQ(skin->ESVisible(), c.edit);
        EXPECT_EQ(skin->PVVisible(), c.preview);
        const auto shown = Shown();
        for (int id : {0, 8, 19, 20, 54, 61, 73, 77}) EXPECT_EQ(shown.count(id) == 1, c.edit) << id;
        for (int id : {22, 26, 37, 51, 62, 66, 74}) EXPECT_EQ(shown.count(id) == 1, c.preview) << id;
        // The magnifier's canvas lies on "MC".
        if (c.edit) EXPECT_EQ(RectText(shown.at(77)), RectText(Rect(skin->OBJ[Skin::OBJ_MC])));
        // Play shows while stopped; nothing of the strip while the storyboard is hidden.
        EXPECT_EQ(shown.count(24) == 1, c.preview);
        EXPECT_EQ(shown.count(25), 0u);
        for (int id = 80; id <= 89; ++id) EXPECT_EQ(shown.count(id), 0u);
        // The editor gets its rectangles whichever panels show.
        ASSERT_EQ(mWindow->calls.size(), 2u);
        EXPECT_EQ(mWindow->calls[0].rfind("InitEditWin ", 0), 0u);
    }
    // EY is laid out in view mode 0 only.
    Layout(0);
    const Local::RECTWH ey = Rect(skin->OBJ[Skin::OBJ_EY]);
    skin->SplitXYZ[1] = 40;
    Layout(1);
    EXPECT_EQ(RectText(Rect(skin->OBJ[Skin::OBJ_EY])), RectText(ey));
}

TEST_F(LayoutPass, TheViewModeTableAndItsStrayValues) {
    struct Case {
        int mode;
        bool edit, preview;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false},
                          Case{4, true, true}}) {
        skin->ViewMode(c.mode);
        EXPECT_EQ(skin->ViewMode(), c.mode);
        EXPECT_EQ(skin->ESVisible(), c.edit) << c.mode;
        EXPECT_EQ(skin->PVVisible(), c.preview) << c.mode;
    }
    skin->ViewMode(2);
    skin->ViewMode(5);
    EXPECT_EQ(skin->ViewMode(), 5);
    EXPECT_FALSE(skin->ESVisible());
    EXPECT_TRUE(skin->PVVisible());
}

TEST_F(LayoutPass, ViewMode4PaintsOnlyTheStripAndRepaintsNothing) {
    Movie(2, 0);
    mWindow->storyboard = true;
    Layout(0);
    const QImage before = Local::MainImage.copy();
    mWindow->txtFrames.setVisible(true);
    mWindow->canvas.whole = mWindow->canvas.parts = 0;
    mWindow->calls.clear();
    skin->ResizeOn(1);
    Layout(4);
    // Outside the strip (on the right) nothing is painted.
    EXPECT_EQ(Local::MainImage.copy(0, 0, 860, 768), before.copy(0, 0, 860, 768));
    EXPECT_EQ(mWindow->canvas.whole + mWindow->canvas.parts, 0);
    EXPECT_TRUE(mWindow->calls.empty());
    EXPECT_TRUE(Shown().empty());
    // A resize in view mode 4 leaves the frame-count field as it was; any other pass hides it.
    EXPECT_TRUE(mWindow->txtFrames.isVisible());
    Layout(4);
    EXPECT_FALSE(mWindow->txtFrames.isVisible());
}

TEST_F(LayoutPass, TheHandOverRunsUnderWaitRefresh) {
    // A batch ended by the editor during the hand-over repaints nothing; the pass repaints once.
    int during = -1;
    Skin::Neighbours.InitEditWin = [&](const Local::RECTWH&, const Local::RECTWH&) {
        skin->BatchRefresh(true);
        skin->BatchRefresh(false);
        during = mWindow->canvas.whole;
    };
    mWindow->canvas.whole = 0;
    Layout(0);
    EXPECT_EQ(during, 0);
    EXPECT_EQ(mWindow->canvas.whole, 1);
    // Outside the pass, ending a batch repaints; starting one does not.
    skin->BatchRefresh(true);
    EXPECT_EQ(mWindow->canvas.whole, 1);
    skin->BatchRefresh(false);
    EXPECT_EQ(mWindow->canvas.whole, 2);
    skin->BatchRefresh(false);
    EXPECT_EQ(mWindow->canvas.whole, 3);
}

TEST_F(LayoutPass, AFailedHandOverLeavesLaterBatchesFreeToRepaint) {
    Skin::Neighbours.InitPreviewWin = [](const Local::RECTWH&) { throw std::runtime_error("no preview"); };
    EXPECT_THROW(Layout(0), std::runtime_error);
    mWindow->canvas.whole = 0;
    skin->BatchRefresh(false);
    EXPECT_EQ(mWindow->canvas.whole, 1);
}

TEST_F(LayoutPass, MissingNeighboursEndThePass) {
    Skin::Neighbours.WindowSize = nullptr;
    EXPECT_THROW(Layout(0), UI::MissingNeighbour);
    mWindow.reset();
    mWindow = std::make_unique<MainWindowStandIn>();
    mWindow->storyboard = true;  // the strip needs the movie
    EXPECT_THROW(Layout(0), UI::MissingNeighbour);
}

TEST_F(LayoutPass, TheStoryboardZoneIsAnsweredInViewMode0Only) {
    Layout(0);
    int32_t first = -1, second = -1;
    EXPECT_TRUE(skin->GetStoryBoardZone(first, second));
    EXPECT_EQ(first, skin->OBJ[Skin::OBJ_ES].Top + skin->OBJ[Skin::OBJ_ES].Height);
    EXPECT_EQ(second, skin->OBJ[Skin::OBJ_PE].Left);
    Layout(2);
    first = second = -7;
    EXPECT_FALSE(skin->GetStoryBoardZone(first, second));
    EXPECT_EQ(first, -7);
    EXPECT_EQ(second, -7);
}

}  // namespace
}  // namespace skintest
