// The skin's drawing regions: the mouse handed to the editor in key-frame coordinates and to the
// storyboard in pixels, the wheel's zoom (synchronised into the other view and the preview) and the
// storyboard's scrolling, the custom cursors, and drawing into the main picture, the dashed lines
// and rectangles through the real engine.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIScroll.h"
#include "tests/editor/ui/SkinHost.h"

namespace {

using uitest::kBackground;
using Calls_ = std::vector<std::string>;

// Drives UICanvas regions directly through their mouse entries and drawing methods, then checks
// the host's call log or the pixels of the main picture. The shared view, control 75, is 200 x 100
// pixels at (10, 10) and shows key-frame x from 100 to 200 and y from 50 to 250. One pixel is thus
// half a unit across and two units down, so mixed-up axes show in the results. Tests pass canvas
// coordinates to the mouse entries and region or key-frame coordinates to the drawing methods.
class UICanvasTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        // The wheel test switches SyncSource and SyncPreview on this profile; a fresh one for each
        // test keeps settings from carrying over.
        Local::PROF = std::make_shared<clsProfile>();
        mView = Place<UICanvas>(75, 10, 10, 200, 100);
        mView->ScaleLeft = 100;
        mView->ScaleTop = 50;
        mView->ScaleWidth = 100;
        mView->ScaleHeight = 200;
    }
    void TearDown() override {
        Local::PROF.reset();
        SkinHost::TearDown();
    }
    // Enters the region one pixel inside its corner. Every press in these tests comes after such a
    // hover.
    void Hover(UIControl& c) { c.CheckEnter(c.Part, c.Left + 1, c.Top + 1); }

    std::shared_ptr<UICanvas> mView;
};

TEST_F(UICanvasTest, PixelsAndKeyFrameCoordinatesConvertBothWays) {
    auto view = Place<UICanvas>(76, 0, 0, 400, 100);
    view->ScaleLeft = 100;
    view->ScaleWidth = 200;
    // 100 + 100 * 200 / 400 = 150, and ClipX goes the same way back.
    EXPECT_FLOAT_EQ(view->LogicalX(100), 150.0f);
    EXPECT_EQ(view->ClipX(150), 100);
    EXPECT_EQ(view->ClipX(100.9f), 1) << "cut toward zero";
    // -0.9 units are -1.8 pixels, which gives -1; rounding down would give -2.
    EXPECT_EQ(view->ClipX(99.1f), -1);
    // A region or a logical rectangle of no size gives values that do not fault.
    view->ScaleWidth = 0;
    EXPECT_EQ(view->ClipX(150), 0);
    view->Width = 0;
    // ScaleWidth is still 0 here as well, so what remains is ScaleLeft.
    EXPECT_FLOAT_EQ(view->LogicalX(100), 100.0f);
}

TEST_F(UICanvasTest, TheEditViewsPassTheMouseOnInKeyFrameCoordinatesAndTheEditorDecidesThePress) {
    Hover(*mView);
    // Drops whatever the hover logged, so the comparison below sees only the four calls under
    // test.
    Calls();
    // Region pixel (100, 20) becomes 100 + 100 / 2 = 150 and 50 + 20 * 2 = 90.
    EXPECT_EQ(mView->CheckDown(10 + 100, 10 + 20), 1);
    mView->CheckDrag(10 + 150, 10 + 0);
    // Region pixel (300, -10) lies outside the view and still converts, to (250, 30): a release is
    // not held to the edges.
    mView->CheckUp(10 + 300, 10 - 10);
    mView->CheckCapture(10 + 50, 10 + 50);
    EXPECT_EQ(Calls(), Calls_({"CheckMouseDown 0 150 90", "CheckMouseDrag 0 175 50", "CheckMouseUp 0 250 30",
                               "CheckMouseMove 0 125 150"}));
    mEditTakesPress = false;
    Hover(*mView);
    EXPECT_EQ(mView->CheckDown(11, 11), -1);
}

TEST_F(UICanvasTest, TheMagnifierAndThePreviewAreaRefuseThePressAndTheStoryboardTakesPixels) {
    for (int32_t id : {77, 79}) {
        auto region = Place<UICanvas>(id, 0, 150, 50, 50);
        Hover(*region);
        EXPECT_EQ(region->CheckDown(5, 155), -1) << id;
    }
    auto storyboard = Place<UICanvas>(89, 100, 150, 200, 50);
    storyboard->Part = 2;
    Hover(*storyboard);
    Calls();
    // Only the region's corner is subtracted: (110, 160) less (100, 150) is (10, 10), with no
    // scaling.
    EXPECT_EQ(storyboard->CheckDown(110, 160), 1);
    storyboard->CheckDrag(120, 170);
    storyboard->CheckUp(130, 180);
    EXPECT_TRUE(storyboard->CheckDoubleClick(130, 180));
    EXPECT_EQ(Calls(), Calls_({"SeqMouseDown 10 10", "SeqMouseDrag 20 20", "SeqMouseUp 30 30", "SeqDoubleClick"}));
    mStoryboardTakesPress = false;
    Hover(*storyboard);
    EXPECT_EQ(storyboard->CheckDown(110, 160), -1);
}

TEST_F(UICanvasTest, TheWheelZoomsTheViewAroundThePointerAndTheSynchronisedWindowsAtTheSameRelativePoint) {
    // The pictures differ in size, so the same relative point has different coordinates. Point
    // (150, 150) of 400 x 300 is 0.375 across and 0.5 down, which is (300, 300) in 800 x 600 and
    // (75, 75) in the 200 x 150 movie.
    Local::Neighbours.FrameSize = [](int32_t i) { return i == 0 ? QSize(400, 300) : QSize(800, 600); };
    mMovieSize = QSize(200, 150);
    Hover(*mView);
    Calls();
    // Only the sign of deltaY counts: positive gives direction 1, negative direction 0, and zero
    // zooms nothing. The other view also needs a frame to be zoomed along.
    struct Case {
        bool syncSource, syncPreview, hasOther;
        int32_t deltaY;
        Calls_ calls;
    };
    // The pointer at region pixel (100, 50) is key-frame point (150, 150) of the 400 x 300 picture 1.
    const Case cases[] = {
        {false, false, true, 0, {}},
        {false, false, true, 3, {"ZoomFree 0 1 150 150"}},
        {false, false, true, -3, {"ZoomFree 0 0 150 150"}},
        {true, false, true, 1, {"ZoomFree 0 1 150 150", "ZoomFree 1 1 300 300"}},
        {true, false, false, 1, {"ZoomFree 0 1 150 150"}},
        {false, true, true, -1, {"ZoomFree 0 0 150 150", "ZoomFree 2 0 75 75"}},
        {true, true, true, 2, {"ZoomFree 0 1 150 150", "ZoomFree 1 1 300 300", "ZoomFree 2 1 75 75"}},
    };
    for (const Case& c : cases) {
        Local::PROF->SyncSource(c.syncSource);
        Local::PROF->SyncPreview(c.syncPreview);
        mHasFrame[1] = c.hasOther;
        // The wheel counts as handled even for a deltaY of 0.
        EXPECT_TRUE(mView->CheckWheel(10 + 100, 10 + 50, 0, c.deltaY));
        EXPECT_EQ(Calls(), c.calls) << c.syncSource << c.syncPreview << c.hasOther << c.deltaY;
    }
    // A movie of no width is not zoomed.
    mMovieSize = QSize(0, 0);
    // The last case left both settings on and the second frame present, so only the preview's call
    // drops out.
    mView->CheckWheel(110, 60, 0, 1);
    EXPECT_EQ(Calls(), Calls_({"ZoomFree 0 1 150 150", "ZoomFree 1 1 300 300"}));
}

TEST_F(UICanvasTest, TheStoryboardWheelScrollsASixthOfAStepPerUnitWithinTheBar) {
    Local::scrSeq = Place<UIScroll>(88, 300, 0, 17, 200);
    Local::scrSeq->Direction = Local::SLIDER_VERTICAL;
    Local::scrSeq->MaxValue = 400;
    Local::scrSeq->ValueLength(0);
    Local::scrSeq->ValueStep(39);
    auto storyboard = Place<UICanvas>(89, 100, 150, 200, 50);
    Hover(*storyboard);
    struct Case {
        int32_t from, deltaY, to;
    };
    // A unit is 39 / 6 = 6.5: 10 goes to 16.5, cut to 16, or to 3.5, cut to 3. Twelve units are
    // 78, so 200 becomes 278; 2 and 395 stop at the ends 0 and 400.
    const Case cases[] = {{10, 1, 16}, {10, -1, 3}, {2, -1, 0}, {395, 1, 400}, {200, 12, 278}};
    for (const Case& c : cases) {
        Local::scrSeq->Value(c.from);
        storyboard->CheckWheel(110, 160, 0, c.deltaY);
        EXPECT_EQ(Local::scrSeq->Value(), c.to) << c.from << " " << c.deltaY;
    }
}

TEST_F(UICanvasTest, DashedRectanglesAreTheSameWithTheCornersSwappedAndStayInsideTheRegion) {
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    // Scale and region size are now equal, so one logical unit is one pixel and only the offset of
    // 10 remains.
    mView->ScaleLeft = 0;
    mView->ScaleTop = 0;
    mView->ScaleWidth = 200;
    mView->ScaleHeight = 100;
    mView->DrawRect(20, 10, 120, 60, 0xFFFF0000u);
    const QImage forward = Local::MainImage.copy();
    // Back to the bare background, so the second picture holds the swapped rectangle alone.
    Local::MainImage = Local::MainImageCopy.copy();
    mView->DrawRect(120, 60, 20, 10, 0xFFFF0000u);
    EXPECT_EQ(Local::MainImage, forward);
    // The outline of (30, 20, 100, 50) on the canvas, dashed: its top edge has gaps.
    int drawn = 0, topEdge = 0;
    for (int y = 0; y < forward.height(); ++y)
        for (int x = 0; x < forward.width(); ++x)
            if (forward.pixelColor(x, y) != kBackground) {
                ++drawn;
                // The two rectangles leave a band from one pixel outside the outline to one pixel
                // inside it, which gives the engine's line some play.
                EXPECT_TRUE(QRect(29, 19, 103, 53).contains(x, y)) << x << "," << y;
                EXPECT_FALSE(QRect(32, 22, 97, 47).contains(x, y)) << x << "," << y << " inside the outline";
                // Counts x from 32 to 128 only, so the vertical sides add nothing. A solid edge
                // would give 97, above the limit of 80 below.
                topEdge += y == 20 && x > 31 && x < 129;
            }
    EXPECT_GT(drawn, 100);
    EXPECT_GT(topEdge, 20);
    EXPECT_LT(topEdge, 80) << "dashed, not solid";

    // A line that leaves the region is cut at its edge.
    Local::MainImage = Local::MainImageCopy.copy();
    mView->DrawLine(-50, 50, 400, 50, 0xFF0000FFu);
    for (int x = 0; x < forward.width(); ++x) {
        const bool inked = Local::MainImage.pixelColor(x, 10 + 50) != kBackground;
        // The region covers x from 10 to 209. Columns within it are not checked, since a dashed
        // line leaves gaps there.
        if (x < 10 || x >= 210) {
            EXPECT_FALSE(inked) << x;
        }
    }
    EXPECT_EQ(Local::MainImage.pixelColor(10, 10), kBackground);
    Declares::EngineLibraryFile(QString());
}

TEST_F(UICanvasTest, PixelDrawingIsClippedToTheRegionAndAPenOfZeroIsOnePixel) {
    mView->DrawLineDirect(-20, 5, 300, 5, Qt::black, 0);
    EXPECT_EQ(At(10, 15), QColor(Qt::black));
    EXPECT_EQ(At(209, 15), QColor(Qt::black));
    EXPECT_EQ(At(210, 15), kBackground) << "clipped at the region's right edge";
    EXPECT_EQ(At(9, 15), kBackground);
    EXPECT_EQ(At(100, 16), kBackground) << "one pixel wide";
    // On the canvas this covers x 30 to 39 and y 30 to 37; the two-pixel pen takes 30 and 31 and
    // leaves 32 free.
    mView->DrawRectDirect(20, 20, 10, 8, Qt::blue, 2);
    EXPECT_EQ(At(30, 30), QColor(Qt::blue));
    EXPECT_EQ(At(31, 31), QColor(Qt::blue));
    EXPECT_EQ(At(32, 32), kBackground) << "inside the outline";
    EXPECT_EQ(At(39, 37), QColor(Qt::blue)) << "the outline lies inside the rectangle";
    EXPECT_EQ(At(40, 37), kBackground);

    QImage picture(30, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    // Lands on canvas x 200 to 229 and y 100 to 129, while the region ends at (209, 109); (215,
    // 115) is therefore reached only without clipping.
    mView->DrawPicture(picture, 190, 90);  // not clipped: reaches past the region
    EXPECT_EQ(At(215, 115), QColor(Qt::green));
    // Removes the green of the unclipped drawing, which would otherwise still be at (215, 115).
    Local::MainImage = Local::MainImageCopy.copy();
    mView->DrawPictureDirect(picture, 190, 90);
    EXPECT_EQ(At(205, 105), QColor(Qt::green));
    EXPECT_EQ(At(215, 115), kBackground);
}

TEST_F(UICanvasTest, OverPictureDrawsWithItsOpacityAndLeavesLaterDrawingOpaque) {
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    // A single white pixel marks where the copied part must begin.
    picture.setPixelColor(5, 5, Qt::white);
    struct Case {
        int32_t alpha;
        int red;  // the background's red (250) over black
    };
    // With 128 about half the background stays: 250 * 127 / 255 is roughly 125, hence the
    // tolerance of 2.
    for (const Case& c : {Case{255, 0}, Case{0, 250}, Case{128, 125}}) {
        Local::MainImage = Local::MainImageCopy.copy();
        mView->OverPicture(picture, 0, 0, 5, 5, 10, 10, c.alpha);
        EXPECT_NEAR(At(11, 11).red(), c.red, 2) << c.alpha;
        if (c.alpha == 255) {
            EXPECT_EQ(At(10, 10), QColor(Qt::white)) << "the part starts at (5, 5)";
        }
        EXPECT_EQ(At(20, 20), kBackground) << "only the 10 x 10 part";
    }
    // The last case drew at half opacity, so a setting left behind would show here as a mixed
    // colour instead of black.
    mView->DrawPictureDirect(picture, 50, 50);
    EXPECT_EQ(At(70, 70), QColor(Qt::black));
}

TEST_F(UICanvasTest, CustomCursorsShowAtOnceAndTheRegionsOwnComesBackWithTheHover) {
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    mView->SetMouseCursor(Resource::CURSOR_HAND);
    // Both custom cursors report the shape BitmapCursor, so the hot spot is what tells them apart.
    EXPECT_EQ(mCanvas.cursor().hotSpot(), QPoint(15, 15));
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::BitmapCursor);
    // Sets the region's own cursor, which waits for the hover, while SetMouseCursor above took
    // effect without one.
    mView->MouseCursor(QCursor(Qt::CrossCursor));
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::BitmapCursor) << "not hovered: kept for the hover";
    Hover(*mView);
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::CrossCursor);
    mView->MouseCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(mCanvas.cursor().shape(), Qt::PointingHandCursor) << "hovered: shown at once";
    mView->SetMouseCursor(Resource::CURSOR_DOTMOVE);
    EXPECT_EQ(mCanvas.cursor().hotSpot(), QPoint(4, 29));
    // The folder is shared state outside the fixture, and the host's TearDown does not reset it.
    Local::ResourcesFolder(core::FolderItem());
}

}  // namespace
