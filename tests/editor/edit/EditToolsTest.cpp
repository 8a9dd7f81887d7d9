// The tools, their buttons and cursors, the space bar's hand and the Option key's zoom, the window
// under a main-window point, and the pairing of the two frames' dots after a frame is loaded.
#include "tests/editor/edit/EditFixture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"

namespace edittest {
namespace {

class KeyTimerHost : public RecordingEditHost {
public:
    bool keyTimer = false;
    void KeyTimer(bool on) override { keyTimer = on; }
};

class EditTools : public EditFixture {
protected:
    void SetUp() override {
        mEditHost = mTimerHost;
        EditFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
    // A shown selection of dot 0 in both frames.
    void Selection() {
        for (const auto& f : Local::EF) {
            f->DotAdd(10, 10, Local::Paired);
            f->DotSelect(0);
        }
        Edit().PickBoxVisible = true;
        Local::EditObjectTotal = 1;
    }
    std::shared_ptr<KeyTimerHost> mTimerHost = std::make_shared<KeyTimerHost>();
};

TEST_F(EditTools, EachToolSetsItsMouseModeCursorsAndButtons) {
    struct Case {
        int32_t tool, mouse, cursor, preview;
        bool keyTimer;
    };
    for (const Case c : {Case{8, 0, 8, -1, false}, Case{9, 1, 0, -1, false}, Case{10, 1, 1, -1, false},
                         Case{11, 2, 4, 4, false}, Case{12, 1, 2, 2, true}, Case{13, 1, 3, 3, true}}) {
        SCOPED_TRACE(c.tool);
        Edit().SetNowDo(c.tool);
        EXPECT_EQ(Edit().NowDoID, c.tool);
        EXPECT_EQ(Edit().MouseID, c.mouse);
        EXPECT_EQ(Edit().CursorShown[0], c.cursor);
        EXPECT_EQ(Edit().CursorShown[1], c.cursor);
        EXPECT_EQ(Edit().CursorShown[2], c.preview);
        EXPECT_EQ(mTimerHost->keyTimer, c.keyTimer);
        for (int32_t id = 8; id <= 13; ++id) {
            EXPECT_TRUE(Local::uiCont[size_t(id)]->Enabled);
            EXPECT_EQ(Local::uiCont[size_t(id)]->Checked(), id == c.tool) << id;
        }
    }
    Local::PROF->DotMode(false);
    Edit().SetNowDo(9);
    EXPECT_EQ(Edit().CursorShown[0], 7);
    EXPECT_TRUE(Local::uiCont[15]->Checked());
    EXPECT_FALSE(Local::uiCont[14]->Checked());
}

TEST_F(EditTools, TheAddAndDeleteToolsDropTheSelectionWithOneUndoStep) {
    Selection();
    Edit().SetNowDo(9);
    const std::vector<UndoData>& steps = Edit().Undo.Steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].Action, 14);
    EXPECT_EQ(steps[1].ActionOn, 0);
    EXPECT_FALSE(Local::EF[0]->HasSelect());
    EXPECT_FALSE(Local::EF[1]->HasSelect());
    EXPECT_FALSE(Edit().PickBoxVisible);
    // The edit, hand and zoom tools leave a selection alone.
    Selection();
    for (int32_t tool : {8, 11, 12}) Edit().SetNowDo(tool);
    EXPECT_TRUE(Local::EF[0]->HasSelect());
    EXPECT_EQ(Edit().Undo.Steps().size(), 2u);
}

TEST_F(EditTools, TheSpaceBarHoldsTheHandOnceAndGivesTheToolBack) {
    Edit().SetNowDo(9);
    Edit().ALTHand(true);
    Edit().SetNowDo(10);   // chosen during the hold
    Edit().ALTHand(true);  // a key repeat
    EXPECT_EQ(Edit().NowDoID, 10);
    Edit().ALTHand(false);
    EXPECT_EQ(Edit().NowDoID, 9);
    Edit().ALTHand(false);  // a release without a press
    EXPECT_EQ(Edit().NowDoID, 9);
}

TEST_F(EditTools, OptionGivesTheOppositeZoomWhileHeld) {
    Edit().SetNowDo(12);
    Edit().ALTZoom(false);
    EXPECT_EQ(Edit().NowDoID, 12);
    Edit().ALTZoom(true);
    EXPECT_EQ(Edit().NowDoID, 13);
    Edit().ALTZoom(true);
    EXPECT_EQ(Edit().NowDoID, 13);
    Edit().ALTZoom(false);
    EXPECT_EQ(Edit().NowDoID, 12);
}

TEST_F(EditTools, DotAndLineModeChangeOnlyTheAddToolsCursor) {
    Edit().SetNowDo(10);
    Edit().SetDotLineMode(15);
    EXPECT_FALSE(Local::PROF->DotMode());
    EXPECT_EQ(Edit().CursorShown[0], 1);
    Edit().SetNowDo(9);
    Edit().SetDotLineMode(14);
    EXPECT_EQ(Edit().CursorShown[0], 0);
    Edit().SetDotLineMode(15);
    EXPECT_EQ(Edit().CursorShown[1], 7);
}

TEST_F(EditTools, TheWindowUnderAPointExcludesTheEdges) {
    Local::RECTWH r0, r1;
    r0.x = 10, r0.y = 20, r0.w = 100, r0.h = 50;
    r1.x = 50, r1.y = 20, r1.w = 100, r1.h = 50;
    Edit().EFWin[0] = r0;
    Edit().EFWin[1] = r1;
    EXPECT_EQ(Edit().CheckInEditWin(11, 21), 1);
    EXPECT_EQ(Edit().CheckInEditWin(60, 40), 1);  // the first window wins where they overlap
    EXPECT_EQ(Edit().CheckInEditWin(120, 40), 2);
    EXPECT_EQ(Edit().CheckInEditWin(10, 40), 0);
    EXPECT_EQ(Edit().CheckInEditWin(30, 70), 0);
    EXPECT_EQ(Edit().CheckInEditWin(149, 69), 2);
    EXPECT_EQ(Edit().CheckInEditWin(150, 40), 0);
}

TEST_F(EditTools, TheHandScrollsTheViewAndTheCoupledViewFollows) {
    for (int32_t n = 0; n <= 1; ++n) {
        Local::EF[size_t(n)]->ViewMode(4);  // 100 %: the picture is larger than the view
        Edit().InitShowEditFrame(n, clsEdit::kNoPoint, clsEdit::kNoPoint);
    }
    ASSERT_TRUE(Local::scrH[0]->Visible);
    ASSERT_TRUE(Local::scrV[0]->Visible);
    Local::PROF->SyncSource(true);
    Edit().SetNowDo(11);
    Edit().EditChange = false;
    const int32_t h = Local::scrH[0]->Value(), v = Local::scrV[0]->Value();
    ASSERT_TRUE(Edit().CheckMouseDown(0, 200, 200));
    EXPECT_EQ(Edit().CursorShown[0], 5);
    Edit().CheckMouseDrag(0, 190, 195);
    EXPECT_EQ(Local::scrH[0]->Value(), h + 10);
    EXPECT_EQ(Local::scrV[0]->Value(), v + 5);
    EXPECT_EQ(Local::scrH[1]->Value(), Local::scrH[0]->Value());  // same size: the same position
    EXPECT_TRUE(Edit().EditChange);  // the project keeps the shown area, as after a scroll bar
    // The press point stays: the next step measures from it again.
    Edit().CheckMouseDrag(0, 190, 195);
    EXPECT_EQ(Local::scrH[0]->Value(), h + 20);
    Edit().CheckMouseUp(0, 190, 195);
    EXPECT_EQ(Edit().CursorShown[0], 4);
    EXPECT_FALSE(Edit().DragStart);
    // A drag in the other view than the press's does nothing.
    Edit().CheckMouseDown(0, 200, 200);
    Edit().EditIndex(1);
    Edit().CheckMouseDrag(0, 150, 150);
    EXPECT_EQ(Local::scrH[0]->Value(), h + 20);
}

TEST_F(EditTools, TheZoomToolsZoomTheCoupledViewsAboutTheSamePlace) {
    struct Case {
        bool source;
        int32_t tool;
        bool otherZooms;
    };
    for (const Case c : {Case{false, 12, false}, Case{true, 12, true}, Case{true, 13, true}}) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.tool);
        for (int32_t n = 0; n <= 1; ++n) {
            Local::EF[size_t(n)]->ViewMode(4);
            Edit().InitShowEditFrame(n, clsEdit::kNoPoint, clsEdit::kNoPoint);
        }
        Local::PROF->SyncSource(c.source);
        Edit().SetNowDo(c.tool);
        const float before0 = Local::EF[0]->ViewScale(), before1 = Local::EF[1]->ViewScale();
        EXPECT_TRUE(Edit().CheckMouseDown(0, 320, 240));
        Edit().CheckMouseUp(0, 320, 240);
        const float after0 = Local::EF[0]->ViewScale();
        EXPECT_TRUE(c.tool == 12 ? after0 > before0 : after0 < before0) << before0 << " " << after0;
        EXPECT_EQ(Local::EF[1]->ViewScale() != before1, c.otherZooms);
    }
}

TEST_F(EditTools, TheHoverShowsTheFlooredPointer) {
    Local::PSF[0]->Visible = true;
    // The view's canvas shows the frame points from (-10, -10) to (630, 470).
    UICanvas& view = *Local::PSF[0];
    view.ScaleLeft = -10;
    view.ScaleTop = -10;
    view.ScaleWidth = 640;
    view.ScaleHeight = 480;
    struct Case {
        float x, y;
        const char* text;
    };
    for (const Case c : {Case{120.6f, 87.2f, "120,87"}, Case{0.5f, 0.9f, "0,0"}, Case{-0.5f, 7.9f, "-1,7"}}) {
        Edit().CheckMouseMove(0, c.x, c.y);
        EXPECT_EQ(Local::lblEdit[2]->Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(Edit().LastMagIndex, 0);
        EXPECT_EQ(Edit().LastMagCX, c.x);
    }
    // A move beyond the view (one that holds the mouse hears of it) changes neither the read-out
    // nor the magnifier's point.
    Edit().CheckMouseMove(0, 900, 87);
    EXPECT_EQ(Local::lblEdit[2]->Text(), QStringLiteral("-1,7"));
    EXPECT_EQ(Edit().LastMagCX, -0.5f);
    // Over a hidden view nothing changes, not even the magnifier's point.
    Local::PSF[1]->Visible = false;
    Edit().CheckMouseMove(1, 5, 5);
    EXPECT_EQ(Edit().LastMagIndex, 0);
    EXPECT_EQ(Local::lblEdit[6]->Text().isEmpty() || Local::lblEdit[6]->Text() != QStringLiteral("5,5"), true);
}

class EditPairing : public EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        TwoFrames(400, 300, 200, 150);
    }
    static void Put(clsFrame& f, int32_t placed, int32_t placeholders) {
        for (int32_t k = 0; k < placed; ++k) f.DotAdd(float(10 * k), float(5 * k), Local::Paired);
        for (int32_t k = 0; k < placeholders; ++k) f.DotAdd(1, 1, Local::Dummy);
    }
    static std::vector<int> Statuses(const clsFrame& f) {
        std::vector<int> s;
        for (int32_t k = 0; k < f.TotalPT; ++k) s.push_back(f.PT[size_t(k)].Status);
        return s;
    }
};

TEST_F(EditPairing, TheSurplusOfEitherFrameGetsPlaceholdersInTheOther) {
    struct Case {
        int32_t loaded, placed0, extra0, placed1, extra1;
        std::vector<int> s0, s1;
    };
    const std::vector<Case> cases{
        {0, 10, 0, 6, 0, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2}},
        {1, 10, 0, 6, 0, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2}},
        {0, 3, 2, 3, 0, {0, 0, 0}, {0, 0, 0}},               // equal: placeholders dropped
        {0, 0, 0, 2, 0, {2, 2}, {1, 1}},                     // an empty frame loaded
        // Placeholders left over in the frame with fewer dots are replaced, so the two lists
        // stay the same length and each placeholder stands at its partner's number.
        {0, 4, 0, 2, 3, {0, 0, 1, 1}, {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loaded << ": " << c.placed0 << "+" << c.extra0 << " / " << c.placed1
                                        << "+" << c.extra1);
        for (const auto& f : Local::EF) f->DotCount(0);
        Put(*Local::EF[0], c.placed0, c.extra0);
        Put(*Local::EF[1], c.placed1, c.extra1);
        Edit().DotProcess(c.loaded, Local::EF[size_t(c.loaded)]->DotCount());
        EXPECT_EQ(Statuses(*Local::EF[0]), c.s0);
        EXPECT_EQ(Statuses(*Local::EF[1]), c.s1);
    }
    // The placeholders stand at the same fractions of their picture (frame 1 is half the size).
    for (const auto& f : Local::EF) f->DotCount(0);
    Put(*Local::EF[0], 3, 0);
    Edit().DotProcess(0, 3);
    ASSERT_EQ(Local::EF[1]->DotCount(), 3);
    EXPECT_FLOAT_EQ(Local::EF[1]->PT[2].x, 10);
    EXPECT_FLOAT_EQ(Local::EF[1]->PT[2].y, 5);
}

TEST_F(EditPairing, TheLoadedFrameDecidesTheLinesOfBoth) {
    Put(*Local::EF[0], 3, 0);
    Put(*Local::EF[1], 3, 0);
    Local::EF[0]->CL.assign(2, Local::CONNECTLINE{});
    Local::EF[0]->CL[0].Dot0 = 0;
    Local::EF[0]->CL[0].Dot1 = 1;
    Local::EF[0]->CL[1].Dot0 = 1;
    Local::EF[0]->CL[1].Dot1 = 2;
    Local::EF[0]->TotalCL = 2;
    Edit().DotProcess(0, 3);
    ASSERT_EQ(Local::EF[1]->TotalCL, 2);
    EXPECT_EQ(int(Local::EF[1]->CL[1].Dot1), 2);
    // A loaded frame without lines leaves the other without lines.
    Edit().DotProcess(1, 3);
    Local::EF[1]->TotalCL = 0;
    Edit().DotProcess(1, 3);
    EXPECT_EQ(Local::EF[0]->TotalCL, 0);
}

TEST_F(EditPairing, WithoutTheOtherFrameTheLoadedDotsAreUnpaired) {
    Local::EF[1].reset();
    Put(*Local::EF[0], 4, 0);
    Edit().DotProcess(0, 4);
    EXPECT_EQ(Statuses(*Local::EF[0]), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace edittest
