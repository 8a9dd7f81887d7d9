// The layout of the edit views and the preview inside the rectangles of the skin's layout pass:
// the zoom factor, which scroll bars show and their ranges, the shown rectangle centred on a point
// or kept from the saved view, the picture centred in its window, the preview surface handed to
// the engine, and the labels.
#include "tests/editor/edit/EditFixture.h"

#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"

#include <QLocale>

namespace edittest {
namespace {

class EditLayout : public EditFixture {
protected:
    // The edit window of the Standard skin at 1024 x 768: 430 x 305 at (10, 60); bars 17 thick.
    static constexpr Local::RECTWH kWindow{60, 10, 430, 305};

    // Edit view 0 showing a picture of that size at that zoom mode.
    void Show(int32_t w, int32_t h, Local::VIEWSCALE_MODE mode) {
        TwoFrames(w, h, 200, 100);
        Local::EF[0]->ViewMode(mode);
        LayOut(0, kWindow);
    }
    static UIScroll& BarH(int n) { return *Local::scrH[size_t(n)]; }
    static UIScroll& BarV(int n) { return *Local::scrV[size_t(n)]; }
    static QString Label(int j) { return Local::lblEdit[size_t(j)]->Text(); }
};

struct Bars {
    bool h, v;
};
bool operator==(Bars a, Bars b) { return a.h == b.h && a.v == b.v; }
std::ostream& operator<<(std::ostream& o, Bars b) { return o << "h " << b.h << " v " << b.v; }

TEST_F(EditLayout, TheSkinsRectanglesReachTheWindows) {
    EXPECT_EQ(mEditHost->editRect[0].x, 10);
    EXPECT_EQ(mEditHost->editRect[0].w, 430);
    EXPECT_EQ(mEditHost->editRect[0].h, 305);
    EXPECT_EQ(BarV(0).Width, 17);
    EXPECT_EQ(BarH(0).Height, 17);
    TwoFrames(640, 480, 400, 300);
    Layout();
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Edit().EFWin[size_t(n)].x, mEditHost->editRect[n].x);
        EXPECT_EQ(Edit().EFWin[size_t(n)].y, mEditHost->editRect[n].y);
        EXPECT_EQ(Edit().EFWin[size_t(n)].w, mEditHost->editRect[n].w);
        EXPECT_TRUE(Local::PSF[size_t(n)]->Visible);
    }
    EXPECT_EQ(Edit().EFWin[2].w, mEditHost->previewRect.w);
    EXPECT_TRUE(Edit().PreviewCreated);
}

TEST_F(EditLayout, ScrollBarsAndFactorsOfTheWindowSetUp) {
    struct Case {
        const char* what;
        int32_t w, h;
        Local::VIEWSCALE_MODE mode;
        float factor;
        Bars bars;
        alignas(4) Local::RECTWH shown;    // w and h (the packed record held on a word boundary)
        alignas(4) Local::RECTWH picture;  // PSFPos
    };
    const std::vector<Case> cases = {
        {"best fit of a larger picture: the tighter side fits", 640, 480, 11, float(305.0 / 480.0), {false, false},
         {0, 0, 640, 480}, {0, 12, 407, 305}},
        {"best fit of a smaller picture enlarges it until a side fits", 100, 50, 11, 4.3f, {false, false},
         {0, 0, 100, 50}, {45, 0, 430, 215}},
        {"fit width of a tall picture: the width beside the vertical bar", 640, 480, 12, float(413.0 / 640.0),
         {false, true}, {0, 0, 640, 473}, {0, 0, 413, 305}},
        {"fit height of a wide picture: the height above the horizontal bar", 900, 480, 13, float(288.0 / 480.0),
         {true, false}, {0, 0, 717, 480}, {0, 0, 430, 288}},
        {"as wide as the window but taller: both bars", 430, 400, 4, 1, {true, true}, {0, 0, 413, 288},
         {0, 0, 413, 288}},
        {"one pixel taller than the height left: no bar", 300, 306, 4, 1, {false, false}, {0, 0, 300, 305},
         {0, 65, 300, 305}},
        {"two pixels taller: a vertical bar", 300, 307, 4, 1, {false, true}, {0, 0, 300, 305}, {0, 57, 300, 305}},
        {"100% of a large picture: both bars, the shown size is the window's", 1000, 800, 4, 1, {true, true},
         {0, 0, 413, 288}, {0, 0, 413, 288}},
        {"a window larger than the scaled picture shows all of it, centred", 200, 100, 4, 1, {false, false},
         {0, 0, 200, 100}, {103, 115, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.w, c.h, c.mode);
        EXPECT_FLOAT_EQ(Local::EF[0]->ViewScale(), c.factor);
        EXPECT_EQ((Bars{BarH(0).Visible, BarV(0).Visible}), c.bars);
        EXPECT_EQ(BarH(0).Enabled, c.bars.h);
        EXPECT_EQ(int32_t(Local::EFView[0].w), int32_t(c.shown.w));
        EXPECT_EQ(int32_t(Local::EFView[0].h), int32_t(c.shown.h));
        const Local::RECTWH p = Edit().PSFPos[0];
        EXPECT_EQ(p.x, c.picture.x);
        EXPECT_EQ(p.y, c.picture.y);
        EXPECT_EQ(p.w, c.picture.w);
        EXPECT_EQ(p.h, c.picture.h);
        // The canvas covers what the bars leave of the window.
        const UICanvas& canvas = *Local::PSF[0];
        EXPECT_EQ(canvas.Left, 10);
        EXPECT_EQ(canvas.Top, 60);
        EXPECT_EQ(canvas.Width, c.bars.v ? 413 : 430);
        EXPECT_EQ(canvas.Height, c.bars.h ? 288 : 305);
        if (c.bars.h) {
            EXPECT_EQ(BarH(0).Left, 10);
            EXPECT_EQ(BarH(0).Top, 60 + 305 - 17);
            EXPECT_EQ(BarH(0).Width, c.bars.v ? 413 : 430);
            EXPECT_EQ(BarH(0).MaxValue, c.w);
            EXPECT_EQ(BarH(0).ValueLength(), c.shown.w);
        }
        if (c.bars.v) {
            EXPECT_EQ(BarV(0).Left, 10 + 430 - 17);
            EXPECT_EQ(BarV(0).Height, c.bars.h ? 288 : 305);
        }
        EXPECT_EQ(BarV(0).MaxValue, c.h);
        EXPECT_EQ(BarV(0).ValueLength(), c.shown.h);
    }
}

TEST_F(EditLayout, TheScrollStepIsSixteenScreenPixels) {
    struct Case {
        Local::VIEWSCALE_MODE mode;
        int32_t step;
    };
    for (const Case c : {Case{0, 2}, Case{4, 16}, Case{9, 128}, Case{7, 48}}) {
        Show(8000, 8000, c.mode);
        EXPECT_EQ(BarH(0).ValueStep(), c.step) << c.mode;
        EXPECT_EQ(BarV(0).ValueStep(), c.step) << c.mode;
    }
    // A free factor of 32 or more steps one picture pixel.
    Local::EF[0]->ViewScale(40);
    Local::EF[0]->ViewMode(14);
    LayOut(0, kWindow);
    EXPECT_EQ(BarH(0).ValueStep(), 1);
}

TEST_F(EditLayout, CentringOnAPointStaysInsideTheBound) {
    Show(1000, 800, 4);
    struct Case {
        float x, y;
        int32_t left, top;
    };
    // Near the right and bottom edges the shown rectangle ends on the bound; near the left and
    // top it starts on it; elsewhere it is centred.
    for (const Case c : {Case{990, 790, 1000 - 413, 800 - 288}, Case{5, 3, 0, 0}, Case{500, 400, 294, 256}}) {
        Edit().InitShowEditFrame(0, c.x, c.y);
        EXPECT_EQ(Local::EFView[0].x, c.left) << c.x;
        EXPECT_EQ(Local::EFView[0].y, c.top) << c.y;
        EXPECT_EQ(BarH(0).Value(), c.left);
        EXPECT_EQ(BarV(0).Value(), c.top);
    }
}

TEST_F(EditLayout, DotsOutsideThePictureWidenTheBound) {
    TwoFrames(640, 480, 200, 100);
    ASSERT_TRUE(Local::EF[0]->DotAdd(-10.5f, -20, Local::Paired));
    Local::EF[0]->ViewMode(4);
    LayOut(0, kWindow);
    EXPECT_EQ(BarH(0).TagValue, -12);
    EXPECT_EQ(BarV(0).TagValue, -22);
    EXPECT_EQ(BarH(0).MaxValue, 652);
    EXPECT_EQ(BarV(0).MaxValue, 502);
    // A bar value of 0 shows the bound's edge.
    EXPECT_EQ(Local::EFView[0].x, -12);
    EXPECT_EQ(Local::EFView[0].y, -22);
}

TEST_F(EditLayout, TheSavedViewKeepsItsCornerOrItsCentreOnce) {
    Show(1000, 800, 4);
    // The same shown size: the corner stays.
    Edit().OldViewZone[0] = {50, 100, 413, 288};
    LayOut(0, kWindow);
    EXPECT_EQ(Local::EFView[0].x, 100);
    EXPECT_EQ(Local::EFView[0].y, 50);
    EXPECT_EQ(BarH(0).Value(), 100);
    EXPECT_EQ(Edit().OldViewZone[0].w, 0);
    // Another shown size: the centre stays.
    Edit().OldViewZone[0] = {200, 300, 200, 100};
    LayOut(0, kWindow);
    EXPECT_EQ(Local::EFView[0].x, 194);
    EXPECT_EQ(Local::EFView[0].y, 106);
    // Used once: the next layout without a point starts at the corner, while the bars keep their
    // values, from which the view's drawing takes its corner back.
    LayOut(0, kWindow);
    EXPECT_EQ(BarH(0).Value(), 194);
    EXPECT_EQ(Local::EFView[0].x, 194);
    // A centre near the far edge is held inside the picture.
    Edit().OldViewZone[0] = {700, 950, 100, 100};
    LayOut(0, kWindow);
    EXPECT_EQ(Local::EFView[0].x, 1000 - 413);
    EXPECT_EQ(Local::EFView[0].y, 800 - 288);
}

TEST_F(EditLayout, TheEditLabelsAndControls) {
    Show(640, 480, 4);
    EXPECT_EQ(Label(0), Local::EF[0]->File.NativePath());
    EXPECT_EQ(Label(1), QStringLiteral("640x480"));
    EXPECT_EQ(Label(2), QString());
    EXPECT_EQ(Label(3), QStringLiteral("100%"));
    for (int id : {1, 2, 3, 20}) EXPECT_TRUE(Local::uiCont[size_t(id)]->Enabled) << id;
    EXPECT_TRUE(Local::scrMag->Enabled);
    EXPECT_TRUE(Local::lblEdit[0]->Enabled);
    Local::EF[0]->ViewMode(5);
    LayOut(0, kWindow);
    // The zoom in the user's locale: the German run shows the decimal comma.
    EXPECT_EQ(Label(3), QStringLiteral("66%1%").arg(QLocale().decimalPoint() + QStringLiteral("7")));
    Local::EF[0]->ViewMode(14);
    Local::EF[0]->ViewScale(1.3333f);
    LayOut(0, kWindow);
    EXPECT_EQ(Label(3), QStringLiteral("133%"));
}

TEST_F(EditLayout, APictureOfNoSizeOrADamagedModeLaysOutWithoutDividingByZero) {
    // A key frame without a picture: a crop of no size, and no file to name.
    TwoFrames(200, 100, 200, 100);
    Local::EF[0] = std::make_shared<clsFrame>();
    Local::EF[0]->Index(0);
    for (Local::VIEWSCALE_MODE mode : {11, 12, 13, 14, 10, -3, 999}) {
        Local::EF[0]->ViewMode(mode);
        Local::EF[0]->ViewScale(0);
        LayOut(0, kWindow);
        EXPECT_FLOAT_EQ(Local::EF[0]->ViewScale(), 1) << mode;
        EXPECT_EQ(Local::EFView[0].w, 0);
        EXPECT_EQ(Local::PSF[0]->ScaleWidth, 0);
        EXPECT_EQ(Label(0), QString());
    }
    // A damaged mode on a real picture is shown as best fit.
    Show(860, 610, 10);
    EXPECT_FLOAT_EQ(Local::EF[0]->ViewScale(), 0.5f);
}

TEST_F(EditLayout, ThePreviewIsCentredAndHandedToTheEngine) {
    TwoFrames(640, 480, 640, 480);
    Edit().InitCreatePreview(false);
    mEditHost->calls.clear();
    ClearJournal();
    Edit().CreatePreview();
    // The preview of 742 x 279 at (10, 427) shows the 640 x 480 movie at best fit, 0.58125.
    EXPECT_EQ(mEditHost->Calls("PlacePreview"), std::vector<std::string>{"PlacePreview 195,427 372x279"});
    const std::vector<int32_t> size = JournalCalls("MorphSetSize");
    ASSERT_EQ(size.size(), 1u);
    const int64_t expected[] = {0, 0, 640, 480, 640, 480, 372, 279};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(JournalInt(size[0], i), expected[i]) << i;
    EXPECT_EQ(JournalCalls("KeyFrameResetTextureParam").size(), 2u);
    EXPECT_EQ(Local::PScale.w, 640);
    EXPECT_EQ(Local::PScale.h, 480);
    EXPECT_EQ(Local::NOWSEQ->ShowSrc().w, 640);
    EXPECT_EQ(Label(8), QStringLiteral("640x480"));
    EXPECT_EQ(Label(9), QStringLiteral("58%1%").arg(QLocale().decimalPoint() + QStringLiteral("1")));
    EXPECT_EQ(Label(11), QString::number(Movie().PosFrame() + 1));
    EXPECT_EQ(Label(12), QString::number(Local::NOWSEQ->FullFrames()));
    EXPECT_TRUE(Local::uiCont[22]->Enabled);
    EXPECT_TRUE(Local::scrP->Enabled);
    EXPECT_EQ(mEditHost->Calls("MenuCheckEnabled").size(), 1u);
}

TEST_F(EditLayout, ThePreviewLabelsCountFromOneAndShowTheWholeMovieOnlyWithTwoSequences) {
    TwoFrames(640, 480, 640, 480);
    Movie().AutoAll = true;
    Edit().InitCreatePreview(false);
    Movie().PosFrame(0);
    Edit().CreatePreview();
    EXPECT_EQ(Label(11), QStringLiteral("1"));
    EXPECT_EQ(Label(12), QString::number(Movie().Frames()));
    // One sequence: the percent label shows the place in the sequence.
    Movie().PosFrame(Movie().Frames() - 1);
    Edit().Preview();
    EXPECT_EQ(Label(10), QStringLiteral("100%"));
    EXPECT_EQ(Label(11), QString::number(Movie().Frames()));
}

TEST_F(EditLayout, ThePreviewWithItsPanelHiddenMovesOutOfSight) {
    TwoFrames(640, 480, 640, 480);
    Edit().InitCreatePreview(false);
    Edit().CreatePreview();
    const Local::RECTWH before = Edit().EFWin[2];
    mEditHost->calls.clear();
    Local::SKIN->ViewMode(1);
    Edit().InitPreviewWin({1, 2, 3, 4});
    EXPECT_EQ(mEditHost->calls, std::vector<std::string>{"HidePreview"});
    EXPECT_EQ(Edit().EFWin[2].w, before.w);
    EXPECT_LT(mEditHost->PreviewGeometry().right(), 0);
}

TEST_F(EditLayout, TheCanvasScaleMapsCanvasPixelsToFramePoints) {
    TwoFrames(640, 480, 200, 100);
    UICanvas& canvas = *Local::PSF[0];
    canvas.Width = 240;
    canvas.Height = 120;
    canvas.Visible = true;  // the edit view is on the screen, as the layout leaves it
    Edit().PSFPos[0] = {10, 20, 200, 100};
    Local::EFView[0] = {0, 0, 400, 200};
    BarH(0).TagValue = 0;
    BarV(0).TagValue = 0;
    Local::NoAutoChange = true;
    BarH(0).Value(0);
    BarV(0).Value(0);
    Local::NoAutoChange = false;
    Edit().ShowEditFrame(0, false);
    EXPECT_FLOAT_EQ(canvas.ScaleLeft, -40);
    EXPECT_FLOAT_EQ(canvas.ScaleTop, -20);
    EXPECT_FLOAT_EQ(canvas.ScaleWidth, 480);
    EXPECT_FLOAT_EQ(canvas.ScaleHeight, 240);
    // The engine draws the shown rectangle into the picture's place on the canvas.
    const std::vector<int32_t> shows = JournalCalls("KeyFrameShowFrame");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(JournalInt(shows[0], 5), canvas.Left + 20);
    EXPECT_EQ(JournalInt(shows[0], 6), canvas.Top + 10);
    EXPECT_EQ(JournalInt(shows[0], 7), 200);
    EXPECT_FLOAT_EQ(JournalFloat(shows[0], 2), 400);
}

// A controller that counts the drawing of the selection's handles.
class CountingEdit : public clsEdit {
public:
    int handles = 0;
    void DrawPickPoint() override {
        ++handles;
        EXPECT_EQ(P, Local::PSF[0]);
    }
};

TEST_F(EditLayout, TheSelectionsHandlesNeedBothTheBoxAndASelection) {
    auto counting = std::make_shared<CountingEdit>();
    Local::EDIT = counting;
    TwoFrames(640, 480, 640, 480);
    Layout();
    Local::EF[0]->DotAdd(10, 10, Local::Paired);
    Local::EF[0]->DotSelect(0);
    counting->handles = 0;
    Edit().ShowEditFrame(0, false);
    EXPECT_EQ(counting->handles, 0);  // a selection, no box
    Edit().PickBoxVisible = true;
    Edit().ShowEditFrame(1, false);
    EXPECT_EQ(counting->handles, 0);  // a box, no selection in that frame
    Edit().ShowEditFrame(0, true);
    EXPECT_EQ(counting->handles, 1);
}

TEST_F(EditLayout, APreviewRedrawAlwaysRendersAndCopiesItsRectangle) {
    TwoFrames(1000, 800, 1000, 800);
    Local::NOWSEQ->ViewMode(4);
    Edit().InitCreatePreview(false);
    Layout();
    Local::NoAutoChange = true;
    Local::scrH[2]->Value(120);
    Local::NoAutoChange = false;
    mEditHost->renders = 0;
    Edit().ShowEditFrame(2, true);
    EXPECT_EQ(mEditHost->renders, 1);
    EXPECT_EQ(Local::EFView[2].x, 120);
    EXPECT_EQ(Local::PScale.x, 120);
    EXPECT_EQ(Local::PScale.w, Local::EFView[2].w);
    EXPECT_EQ(Local::NOWSEQ->ShowSrc().x, 120);
}

}  // namespace
}  // namespace edittest
