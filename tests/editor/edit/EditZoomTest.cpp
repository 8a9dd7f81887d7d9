// Zoom and view-mode changes: the zoom menus with the windows coupled by the settings, the ladder
// and the wheel on a window, the view modes, scrolling with the bars and the windows that follow,
// the window resized, and the preview's zoom and hand tools.
#include "tests/editor/edit/EditFixture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIScroll.h"

namespace edittest {
namespace {

class EditZoom : public EditFixture {
protected:
    // Two frames of these sizes and a 100% preview of the first size, laid out by the skin.
    void Project(int32_t w0, int32_t h0, int32_t w1, int32_t h1, Local::VIEWSCALE_MODE mode = 4) {
        TwoFrames(w0, h0, w1, h1);
        Local::EF[0]->ViewMode(mode);
        Local::EF[1]->ViewMode(mode);
        Local::NOWSEQ->ViewMode(mode);
        Edit().InitCreatePreview(false);
        // Every window starts at its top-left corner.
        Local::NoAutoChange = true;
        for (int n = 0; n < 3; ++n) {
            BarH(n).Value(0);
            BarV(n).Value(0);
        }
        Local::NoAutoChange = false;
        Layout();
        Edit().EditChange = false;
        mEditHost->calls.clear();
        ClearJournal();
    }
    // The windows laid out since the journal was cleared, in order: 2 for the preview (its engine
    // size), 0 and 1 for the edit views (the engine drawing their key frames).
    std::vector<int64_t> Drawn() {
        std::vector<int64_t> order;
        const std::vector<int32_t> sizes = JournalCalls("MorphSetSize");
        const std::vector<int32_t> shows = JournalCalls("KeyFrameShowFrame");
        size_t a = 0, b = 0;
        while (a < sizes.size() || b < shows.size()) {
            if (b == shows.size() || (a < sizes.size() && sizes[a] < shows[b])) {
                order.push_back(2);
                ++a;
            } else {
                order.push_back(JournalInt(shows[b], 0));
                ++b;
            }
        }
        return order;
    }
    static UIScroll& BarH(int n) { return *Local::scrH[size_t(n)]; }
    static UIScroll& BarV(int n) { return *Local::scrV[size_t(n)]; }
    void Sync(bool source, bool preview) {
        Local::PROF->SyncSource(source);
        Local::PROF->SyncPreview(preview);
    }
};

TEST_F(EditZoom, TheCurrentModeAgainChangesNothing) {
    Project(1000, 800, 1000, 800);
    Edit().ChangeViewScale(0, 4);
    Edit().ChangeViewScale(2, 4);
    EXPECT_EQ(Journal(), "");
    EXPECT_FALSE(Edit().EditChange);
}

TEST_F(EditZoom, AZoomMenuChoiceReachesTheCoupledWindows) {
    struct Case {
        const char* what;
        int32_t window;
        bool source, preview;
        bool secondFrame;
        std::vector<int64_t> laidOut;
    };
    const std::vector<Case> cases = {
        {"edit view 1 alone", 0, false, false, true, {0}},
        {"edit views coupled", 0, true, false, true, {0, 1}},
        {"edit views coupled, image 2 not loaded", 0, true, false, false, {0}},
        {"edit view with the preview coupled: the preview is made again", 1, false, true, true, {1, 2}},
        {"the preview alone", 2, true, false, true, {2}},
        {"the preview coupled: the preview, then image 1, then image 2", 2, false, true, true, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project(1000, 800, 500, 400);
        if (!c.secondFrame) Local::EF[1].reset();
        Sync(c.source, c.preview);
        Edit().ChangeViewScale(c.window, 11);
        EXPECT_EQ(Drawn(), c.laidOut);
        EXPECT_TRUE(Edit().EditChange);
        for (int64_t n : c.laidOut)
            EXPECT_EQ(n == 2 ? Local::NOWSEQ->ViewMode() : Local::EF[size_t(n)]->ViewMode(), 11) << n;
    }
}

TEST_F(EditZoom, AnEditViewZoomBeforeThePreviewExistsLeavesThePreviewsMode) {
    TwoFrames(1000, 800, 500, 400);
    Sync(false, true);
    Local::NOWSEQ->ViewMode(4);
    Layout();
    ASSERT_TRUE(Edit().PreviewCreated);
    Edit().PreviewCreated = false;
    Edit().ChangeViewScale(0, 3);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 4);
    EXPECT_EQ(Local::EF[0]->ViewMode(), 3);
}

TEST_F(EditZoom, AZoomChangeKeepsTheCentreOfWhatTheWindowShowed) {
    Project(1000, 800, 1000, 800);
    Edit().InitShowEditFrame(0, 500, 400);
    ASSERT_EQ(Local::EFView[0].x, 294);
    Edit().ChangeViewScale(0, 3);  // 200%: 206 x 144 picture pixels shown
    EXPECT_EQ(Local::EFView[0].w, 207);
    EXPECT_EQ(Local::EFView[0].x + Local::EFView[0].w / 2, 500);
    EXPECT_EQ(Local::EFView[0].y + Local::EFView[0].h / 2, 400);
}

TEST_F(EditZoom, TheToolsAndTheWheelZoomAboutThePoint) {
    Project(1000, 800, 1000, 800);
    Edit().ZoomView(0, 22, 900, 700);
    EXPECT_EQ(Local::EF[0]->ViewMode(), 3);
    EXPECT_EQ(Local::EFView[0].x, 1000 - 207);
    Edit().ChangeViewScale(0, 0);
    ClearJournal();
    Edit().ZoomView(0, 22, 10, 10);  // 800% already
    EXPECT_EQ(Journal(), "");
    Edit().ZoomFree(0, 1, 100, 100);
    EXPECT_EQ(Local::EF[0]->ViewMode(), 14);
    EXPECT_FLOAT_EQ(Local::EF[0]->ViewScale(), 8.5f);
    EXPECT_EQ(Local::EFView[0].x, 100 - Local::EFView[0].w / 2);
    // A window without a frame does not zoom.
    Local::EF[1].reset();
    ClearJournal();
    Edit().ZoomFree(1, 1, 0, 0);
    Edit().ZoomView(1, 22, 0, 0);
    EXPECT_EQ(Journal(), "");
    // The preview keeps its zoom with the sequence.
    Edit().ZoomFree(2, 0, 50, 50);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 14);
    EXPECT_FLOAT_EQ(Local::NOWSEQ->ViewScale(), 0.9f);
}

TEST_F(EditZoom, ViewModeChanges) {
    Project(3000, 3000, 3000, 3000);
    mEditHost->flashTimer = true;
    Edit().ChangeViewMode(0);  // the current one
    Edit().ChangeViewMode(5);  // full screen is never applied
    EXPECT_TRUE(mEditHost->calls.empty());
    EXPECT_TRUE(mEditHost->flashTimer);

    Edit().InitShowEditFrame(0, 1500, 1500);
    const Local::RECTWH shown = Local::EFView[0];
    Edit().ChangeViewMode(1);
    EXPECT_EQ(mEditHost->calls[0], "DualViewClose");
    EXPECT_EQ(mEditHost->calls[1], "StopFlashTimer");
    EXPECT_EQ(mEditHost->calls[2], "HidePreview");
    EXPECT_EQ(mEditHost->calls[3], "InitView");
    EXPECT_EQ(Local::SKIN->ViewMode(), 1);
    EXPECT_FALSE(Edit().EditChange);
    // The edit view keeps its area across the new layout, or its centre where its size changed.
    EXPECT_GT(Local::EFView[0].h, shown.h);
    EXPECT_NEAR(Local::EFView[0].x + Local::EFView[0].w / 2.0, 1500, 1);
    EXPECT_NEAR(Local::EFView[0].y + Local::EFView[0].h / 2.0, 1500, 1);
}

TEST_F(EditZoom, ResizingTheWindowKeepsEachWindowsArea) {
    Project(1000, 800, 1000, 800);
    Edit().InitShowEditFrame(0, 300, 200);
    const Local::RECTWH shown = Local::EFView[0];
    mEditHost->layout.windowWidth = 1200;
    mEditHost->layout.windowHeight = 900;
    Edit().ChangeFormSize();
    EXPECT_GT(Local::EFView[0].w, shown.w);
    EXPECT_NEAR(Local::EFView[0].x + Local::EFView[0].w / 2.0, shown.x + shown.w / 2.0, 1);
    EXPECT_NEAR(Local::EFView[0].y + Local::EFView[0].h / 2.0, shown.y + shown.h / 2.0, 1);
    EXPECT_FALSE(Edit().EditChange);
    // Back to the first size: the same shown size again.
    mEditHost->layout.windowWidth = 1024;
    mEditHost->layout.windowHeight = 768;
    Edit().ChangeFormSize();
    EXPECT_EQ(Local::EFView[0].w, shown.w);
}

TEST_F(EditZoom, ScrollingFollowsTheSynchronisationSettings) {
    struct Case {
        const char* what;
        int32_t window;
        bool source, preview;
        int32_t viewMode;
        std::array<int32_t, 3> expected;  // the horizontal bars' values after window `window` moves to 300
    };
    // Image 1 is 2000 wide, image 2 1000, the movie 2000: the followers take 300 x their ratio.
    const std::vector<Case> cases = {
        {"no coupling", 0, false, false, 0, {300, 0, 0}},
        {"image 1 moves image 2", 0, true, false, 0, {300, 150, 0}},
        {"image 2 moves image 1", 1, true, false, 0, {600, 300, 0}},
        {"image 1 moves the preview", 0, false, true, 0, {300, 0, 300}},
        {"the preview moves both images", 2, true, true, 0, {300, 150, 300}},
        {"the preview alone in view mode 2 moves nothing", 2, true, true, 2, {0, 0, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Local::SKIN->ViewMode(0);
        Project(2000, 1500, 1000, 750);
        Sync(c.source, c.preview);
        Local::SKIN->ViewMode(c.viewMode);
        BarH(c.window).Value(300);  // as the user's drag of the bar sets it
        for (int n = 0; n < 3; ++n) EXPECT_EQ(BarH(n).Value(), c.expected[size_t(n)]) << n;
        for (int n = 0; n < 3; ++n) EXPECT_EQ(Local::EFView[size_t(n)].x, c.expected[size_t(n)]) << n;
        EXPECT_TRUE(Edit().EditChange);
    }
}

TEST_F(EditZoom, ScrollingMovesTheCanvasScaleAndAProgramWriteDoesNothing) {
    Project(2000, 1500, 1000, 750);
    const float left = Local::PSF[0]->ScaleLeft;
    BarH(0).Value(BarH(0).Value() + BarH(0).ValueStep());
    EXPECT_FLOAT_EQ(Local::PSF[0]->ScaleLeft, left + 16);
    EXPECT_EQ(Local::EFView[0].w, 413);
    Edit().EditChange = false;
    ClearJournal();
    Local::NoAutoChange = true;
    BarH(0).Value(40);
    Local::NoAutoChange = false;
    EXPECT_EQ(Journal(), "");
    EXPECT_FALSE(Edit().EditChange);
}

TEST_F(EditZoom, ThePreviewsZoomToolsAndHand) {
    Project(2000, 1500, 1000, 750);
    Sync(false, true);
    Edit().SetNowDo(12);
    Edit().CheckPVMouseDown(1000, 750);
    EXPECT_EQ(Local::NOWSEQ->ViewMode(), 3);
    EXPECT_EQ(Local::EF[0]->ViewMode(), 3);
    EXPECT_EQ(Local::EF[1]->ViewMode(), 3);
    // Image 2 zooms about the corresponding point, half the movie's.
    EXPECT_EQ(Local::EFView[1].x + Local::EFView[1].w / 2, 500);

    Edit().SetNowDo(11);
    Edit().CheckPVMouseDown(400, 300);
    EXPECT_TRUE(Edit().DragStart);
    EXPECT_EQ(mEditHost->Calls("PreviewCursor"), std::vector<std::string>{"PreviewCursor 5"});
    const int32_t h = BarH(2).Value(), v = BarV(2).Value();
    Edit().CheckPVMouseDrag(380, 290);
    EXPECT_EQ(BarH(2).Value(), h + 20);
    EXPECT_EQ(BarV(2).Value(), v + 10);
    EXPECT_EQ(Local::EFView[2].x, h + 20);
    // The followers scroll in both directions.
    EXPECT_EQ(BarH(0).Value(), h + 20);
    EXPECT_EQ(BarV(1).Value(), (v + 10) / 2);
    // Beyond the right edge the point is held at the movie's last column.
    Edit().CheckPVMouseDrag(5000, 290);
    EXPECT_EQ(BarH(2).Value(), std::max(0, h + 20 - (1999 - 400)));
    Edit().CheckPVMouseUp(0, 0);
    EXPECT_FALSE(Edit().DragStart);
    EXPECT_EQ(mEditHost->Calls("PreviewCursor").back(), "PreviewCursor 4");
}

TEST_F(EditZoom, AHandDragOverAWhollyShownPreviewScrollsNothing) {
    Project(200, 150, 200, 150);
    Edit().SetNowDo(11);
    Edit().CheckPVMouseDown(50, 50);
    ClearJournal();
    Edit().CheckPVMouseDrag(10, 10);
    EXPECT_EQ(Journal(), "");
}

}  // namespace
}  // namespace edittest
