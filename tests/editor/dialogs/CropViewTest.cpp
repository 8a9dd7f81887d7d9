// The crop dialog's geometry without a window, case by case: handles and their hit tests, handle
// drags with and without a preset, the zone moved, stepped and refitted, the view fitted, zoomed and
// panned, flips and turns (through the real engine's rotation exports) and stored crops brought
// into range. Every number that can reach a division is also tried at its degenerate value.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/dialogs/clsCropView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace croptest {
namespace {

// Runs clsCropView without a window. Tests set up `crop` and the view's fields directly, call one
// operation and read the result back from either.
class CropView : public ::testing::Test {
protected:
    // Turning calls into the engine library, so its path has to be known before a test body runs.
    void SetUp() override { Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY)); }
    void TearDown() override { Declares::EngineLibraryFile(QString()); }

    // A picture w x h shown at scale 1 with its top-left corner at the canvas origin.
    void Picture(int w, int h) {
        // With scale 1 and the origin at 0, canvas and picture coordinates are the same numbers,
        // which keeps the tables below readable. The handle points are not refreshed here; Zone
        // does that, so call it afterwards.
        v.SourceSize = {w, h};
        v.ShowSize = {float(w), float(h)};
        v.ViewScale = 1;
        v.ViewPos = {0, 0, float(w), float(h)};
    }
    void Zone(float x1, float y1, float x2, float y2) {
        crop.Zone = {x1, y1, x2, y2};
        v.InitBlockPickPoint();
    }
    // A press on handle `mode` at the canvas point, as the mouse move found it.
    void Grab(int32_t mode, float x, float y) {
        // Modes 1 to 8 are handles 0 to 7 plus one, 9 is the inside of the zone, 10 the outside
        // where that is allowed, and 0 nothing. Setting the mode by hand skips the hit test.
        v.PickMode = mode;
        v.Press(x, y);
    }

    // Declared before `v` because `v` is built over it and works on this same object; swapping the
    // two would hand over a crop that is not yet constructed.
    Local::CROP_PARAM crop;
    clsCropView v{crop};
};

// With the default tolerance of 0 the edges must match exactly. Tests that go through ratios or
// rotation pass a small one.
void ExpectZone(const Local::CROP_PARAM& c, float x1, float y1, float x2, float y2, float tolerance = 0) {
    EXPECT_NEAR(c.Zone.x1, x1, tolerance);
    EXPECT_NEAR(c.Zone.y1, y1, tolerance);
    EXPECT_NEAR(c.Zone.x2, x2, tolerance);
    EXPECT_NEAR(c.Zone.y2, y2, tolerance);
}

TEST_F(CropView, HandlesFollowTheZoneAndTheViewAndTheFrameIsTheirBox) {
    Picture(400, 300);
    v.ViewScale = 2;
    v.ViewPos = {5, 5, 805, 605};
    Zone(10, 20, 110, 70);
    // A handle sits at view origin plus zone times scale: 5 + 10 * 2 = 25 and 5 + 20 * 2 = 45 for
    // the first. The numbering runs anticlockwise on screen from the top left, with middles at the
    // odd indices.
    const struct {
        int i;
        float x, y;
    } handles[] = {{0, 25, 45}, {1, 25, 95}, {2, 25, 145}, {3, 125, 145}, {4, 225, 145}, {5, 225, 95}, {6, 225, 45}, {7, 125, 45}};
    for (const auto& h : handles) {
        EXPECT_EQ(v.BlockPickPoint[size_t(h.i)].x, h.x) << h.i;
        EXPECT_EQ(v.BlockPickPoint[size_t(h.i)].y, h.y) << h.i;
    }
    const clsCropView::Box box = v.PickBox();
    EXPECT_EQ(box.x, 25);
    EXPECT_EQ(box.y, 45);
    EXPECT_EQ(box.w, 200);
    EXPECT_EQ(box.h, 100);
}

TEST_F(CropView, HitTestsPickTheLowestHandleAndNeedToBeWithinEightPixels) {
    Picture(400, 300);
    // Handle 0 is at (100, 100) and handle 7 at (110, 100). The point (107, 100) is nearer to
    // handle 7 and still gives mode 1, so order decides and not distance. The limit is strict: 7
    // pixels off hits, 8 does not.
    Zone(100, 100, 120, 200);  // 20 wide: the boxes of handles 0 and 7 overlap
    const struct {
        float x, y;
        bool outside;
        int32_t mode;
    } cases[] = {
        {105, 101, false, 1},   // within 8 of handles 0 and 7: the lower wins
        {107, 100, false, 1},   // within both boxes
        {110, 100, false, 8},   // handle 7's own point, 10 from handle 0
        {92, 100, false, 0},    // 8 pixels off on x: not on the handle, and outside
        {100, 92, false, 0},
        {93, 100, false, 1},
        {120, 150, false, 6},   // right middle
        {119, 170, false, 9},   // inside
        {100, 180, false, 9},   // on the frame between handles
        {300, 250, false, 0},
        {300, 250, true, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(v.CheckInPickBox(c.x, c.y, c.outside), c.mode) << c.x << "," << c.y;
}

TEST_F(CropView, AHandleDragNeverTurnsTheZoneInsideOut) {
    Picture(400, 300);
    Zone(100, 100, 200, 200);
    Grab(1, 100, 100);
    EXPECT_TRUE(v.DragHandle(150, 120, false));
    ExpectZone(crop, 150, 120, 200, 200);
    // A refused drag is dropped whole, not clamped: y = 150 would have been valid but does not
    // move the top edge either. Equal edges count as turned over, so the zone keeps some width and
    // height.
    EXPECT_FALSE(v.DragHandle(250, 150, false));  // past the right edge
    EXPECT_FALSE(v.DragHandle(150, 200, false));  // onto the bottom edge
    ExpectZone(crop, 150, 120, 200, 200);
    // A refusal does not end the drag; the next valid position is taken as usual.
    EXPECT_TRUE(v.DragHandle(120, 110, false));
    ExpectZone(crop, 120, 110, 200, 200);
}

TEST_F(CropView, TheFreeBottomRightHandleStopsAtThePictureUnlessOutsideIsAllowed) {
    Picture(400, 300);
    const struct {
        float x, y;
        bool outside;
        float x2, y2;
    } cases[] = {{500, 400, false, 400, 300}, {500, 250, false, 400, 250}, {500, 400, true, 500, 400}};
    for (const auto& c : cases) {
        // Each case starts from a fresh zone, since the drag before it has changed the shared
        // crop.
        Zone(100, 100, 200, 200);
        Grab(5, 200, 200);
        EXPECT_TRUE(v.DragHandle(c.x, c.y, c.outside));
        ExpectZone(crop, 100, 100, c.x2, c.y2);
    }
}

TEST_F(CropView, FreeMiddleHandlesMoveOneEdgeOnly) {
    Picture(400, 300);
    const struct {
        int32_t mode;
        float x1, y1, x2, y2;
    } cases[] = {{2, 50, 100, 200, 200}, {4, 100, 100, 200, 250}, {6, 100, 100, 250, 200}, {8, 100, 50, 200, 200}};
    for (const auto& c : cases) {
        Zone(100, 100, 200, 200);
        // The press point does not matter here: the edge goes to the pointer's position, not by
        // the distance moved. Otherwise mode 2 would end at 100 + 50 = 150 instead of 50.
        Grab(c.mode, 0, 0);
        EXPECT_TRUE(v.DragHandle(c.mode == 2 ? 50 : 250, c.mode == 8 ? 50 : 250, false)) << c.mode;
        // Moves the pointer far sideways at the same height, which must leave the bottom middle
        // handle's result alone.
        if (c.mode == 4) v.DragHandle(0, 250, false);
        ExpectZone(crop, c.x1, c.y1, c.x2, c.y2);
    }
}

TEST_F(CropView, WithSixteenToNineTheLeftMiddleHandleMovesLeftAndTopTogether) {
    Picture(800, 600);
    crop.Aspect = 5;
    // Stores the preset's ratio in the view; setting crop.Aspect alone does not, and the drag
    // below needs the ratio.
    ASSERT_TRUE(v.GetAspectRatio(0, 0));
    Zone(200, 200, 520, 380);  // 320 x 180
    Grab(2, 200, 290);
    // Width becomes 520 - 40 = 480, so the height is 480 * 9 / 16 = 270 and the top goes to 380 -
    // 270 = 110. The bottom right corner stays where it was.
    EXPECT_TRUE(v.DragHandle(40, 290, false));
    EXPECT_NEAR(crop.Zone.x1, 40, 1e-3);
    EXPECT_NEAR(crop.Zone.y1, 380 - 480 * 9.0 / 16.0, 1e-3);
    EXPECT_EQ(crop.Zone.x2, 520);
    EXPECT_EQ(crop.Zone.y2, 380);
    const Local::EDITRECT before = crop.Zone;
    // With a preset this handle takes its size from x alone, so moving 190 pixels up at the same x
    // changes nothing.
    EXPECT_TRUE(v.DragHandle(40, 100, false));  // only vertical movement
    ExpectZone(crop, before.x1, before.y1, before.x2, before.y2, 1e-3f);
}

TEST_F(CropView, RefitToFourToThreeEnlargesOrShrinksAroundTheCentre) {
    const struct {
        int width;
        float x1, y1, x2, y2;
    } cases[] = {{800, 33.333f, 100, 566.667f, 500}, {500, 100, 150, 500, 450}};
    for (const auto& c : cases) {
        Picture(c.width, 800);
        crop.Aspect = 3;
        crop.Scape = 0;
        v.GetAspectRatio(0, 0);
        Zone(100, 100, 500, 500);
        EXPECT_TRUE(v.Refit(false));
        ExpectZone(crop, c.x1, c.y1, c.x2, c.y2, 1e-2f);
    }
}

TEST_F(CropView, ARefitOfAZoneWithoutHeightStaysFinite) {
    Picture(400, 300);
    crop.Aspect = 1;
    v.GetAspectRatio(0, 0);
    // A width of 100 and no height: the old shape cannot be divided by its height, yet the result
    // has to be made of finite numbers.
    Zone(100, 100, 200, 100);
    EXPECT_TRUE(v.Refit(false));
    for (float f : {crop.Zone.x1, crop.Zone.y1, crop.Zone.x2, crop.Zone.y2}) EXPECT_TRUE(std::isfinite(f));
    // With neither width nor height there is nothing to build a zone from, and Refit says so by
    // returning false.
    Zone(100, 100, 100, 100);
    EXPECT_FALSE(v.Refit(false));
}

TEST_F(CropView, AspectRatiosOfThePresets) {
    const struct {
        int16_t aspect, scape;
        int movieWidth, movieHeight;
        bool fixed;
        // Scape 1 turns the ratio over, so 3:2 becomes 2/3. Preset 7 takes the movie's size, 320 x
        // 240 giving 4/3. Without a movie height it still counts as fixed, but the old ratio is
        // kept.
        float ratio;
    } cases[] = {
        {0, 0, 0, 0, false, 0.5f},  // free: the ratio stays as it was
        {1, 0, 0, 0, true, 1},      {2, 1, 0, 0, true, 2.0f / 3.0f}, {3, 0, 0, 0, true, 4.0f / 3.0f},
        {4, 0, 0, 0, true, 1.25f},  {5, 0, 0, 0, true, 16.0f / 9.0f}, {6, 1, 0, 0, true, 1 / 1.6f},
        {7, 0, 320, 240, true, 4.0f / 3.0f}, {7, 1, 320, 240, true, 0.75f},
        {7, 0, 320, 0, true, 0.5f},  // a movie without height gives no ratio
    };
    for (const auto& c : cases) {
        // No preset gives 0.5, so finding it afterwards shows that the call left the ratio alone.
        v.AspectRatio = 0.5f;
        crop.Aspect = c.aspect;
        crop.Scape = c.scape;
        EXPECT_EQ(v.GetAspectRatio(c.movieWidth, c.movieHeight), c.fixed) << c.aspect;
        EXPECT_FLOAT_EQ(v.AspectRatio, c.ratio) << c.aspect << " " << c.scape;
    }
}

TEST_F(CropView, StepsAndMovesStopAtThePictureEdgeAndKeepTheSize) {
    Picture(400, 300);
    const struct {
        float dx, dy;
        bool outside;
        float x1, y1;
    } cases[] = {{-1, 0, false, 0, 50}, {-10, 0, false, 0, 50}, {-10, 0, true, -10, 50}, {0, 10, false, 0, 60},
                 {400, 400, false, 300, 250}};
    for (const auto& c : cases) {
        Zone(0, 50, 100, 100);
        v.Step(c.dx, c.dy, c.outside);
        ExpectZone(crop, c.x1, c.y1, c.x1 + 100, c.y1 + 50);
    }
    Zone(100, 100, 200, 200);
    Grab(9, 150, 150);
    // The pointer moves by (-200, 20): x stops at 0 while y still goes from 100 to 120.
    EXPECT_TRUE(v.MoveZone(-50, 170, false));
    ExpectZone(crop, 0, 120, 100, 220);
    // The remembered point follows the pointer even where the zone was stopped at the edge.
    EXPECT_EQ(v.DownX, -50);
}

TEST_F(CropView, PanningMovesTheViewAndNotTheZone) {
    Picture(400, 300);
    Zone(100, 100, 200, 200);
    Grab(10, 10, 10);
    // Each pan is measured from the point before, not from the press: (20, -5) and then (10, -5)
    // add up to (30, -10).
    v.Pan(30, 5);
    v.Pan(40, 0);
    EXPECT_EQ(v.ViewPos.x1, 30);
    EXPECT_EQ(v.ViewPos.y1, -10);
    EXPECT_EQ(v.ViewPos.x2, 430);
    ExpectZone(crop, 100, 100, 200, 200);
}

TEST_F(CropView, ZoomStepsByAQuarterWithinItsLimitsAroundTheCanvasCentre) {
    Picture(400, 300);
    // There is room for more, but a fit does not enlarge beyond scale 1. The picture is centred on
    // the canvas: (600 - 400) / 2 = 100.
    v.Fit(1000, 1000, 600, 500);
    EXPECT_EQ(v.ViewScale, 1);
    EXPECT_EQ(v.ViewPos.x1, 100);
    for (int i = 0; i < 3; ++i) v.Zoom(0, 600, 500);
    EXPECT_FLOAT_EQ(v.ViewScale, 1.75f);
    // Canvas x 300 is the middle of 600 and has to show picture x 200, the middle of 400, after
    // the zooming as before.
    EXPECT_NEAR((300 - v.ViewPos.x1) / v.ViewScale, 200, 1e-3);
    for (int i = 0; i < 20; ++i) v.Zoom(0, 600, 500);
    EXPECT_FLOAT_EQ(v.ViewScale, 4);

    Picture(4000, 3000);
    v.Fit(400, 300, 600, 500);
    // A fit may go below the smallest zoom step: 4000 x 3000 into 400 x 300 is 0.1. Zooming in
    // gives 0.35, and zooming out from there stops at 0.25 instead of returning to 0.1.
    EXPECT_FLOAT_EQ(v.ViewScale, 0.1f);
    v.Zoom(0, 600, 500);
    EXPECT_FLOAT_EQ(v.ViewScale, 0.35f);
    v.Zoom(1, 600, 500);
    EXPECT_FLOAT_EQ(v.ViewScale, 0.25f);
    EXPECT_NEAR((300 - v.ViewPos.x1) / v.ViewScale, 2000, 1e-2);
    EXPECT_NEAR((250 - v.ViewPos.y1) / v.ViewScale, 1500, 1e-2);
}

TEST_F(CropView, AFitIsFiniteWithoutAPictureAndWithoutRoom) {
    Picture(0, 0);
    v.Fit(300, 300, 300, 300);
    EXPECT_EQ(v.ViewScale, 1);
    Picture(400, 300);
    // Negative or missing room must still give a positive scale, because canvas points are divided
    // by it.
    v.Fit(-50, 0, 10, 10);
    EXPECT_TRUE(std::isfinite(v.ViewScale));
    EXPECT_GT(v.ViewScale, 0);
}

TEST_F(CropView, FlipsMirrorTheZoneAndTwoTogglesBringItBack) {
    Picture(400, 300);
    Zone(50, 20, 150, 80);
    // The first argument names the axis that changed, the other two the new horizontal and
    // vertical states, kept as bits 1 and 2. Mirroring x from 50..150 in a width of 400 gives
    // 250..350.
    v.Flip(0, true, false);
    EXPECT_EQ(crop.Flip, 1);
    ExpectZone(crop, 250, 20, 350, 80);
    v.Flip(1, true, true);
    EXPECT_EQ(crop.Flip, 3);
    ExpectZone(crop, 250, 220, 350, 280);
    v.Flip(1, true, false);
    v.Flip(0, false, false);
    EXPECT_EQ(crop.Flip, 0);
    ExpectZone(crop, 50, 20, 150, 80);
}

TEST_F(CropView, AQuarterTurnCarriesTheZoneCentreAndBackAgain) {
    Picture(400, 300);
    v.ViewPos = {100, 50, 500, 350};
    Zone(250, 75, 350, 125);  // 100 x 50 centred at (300, 100)
    // The zone's centre is (100, -50) from the picture's centre and turns to (50, 100). From the
    // new centre (150, 200) that is (200, 300). The zone itself stays 100 x 50; its sides are not
    // swapped.
    v.Turn(90);
    EXPECT_NEAR(v.ShowSize.x, 300, 1e-2);
    EXPECT_NEAR(v.ShowSize.y, 400, 1e-2);
    ExpectZone(crop, 150, 275, 250, 325, 1e-2f);
    EXPECT_FLOAT_EQ((v.ViewPos.x1 + v.ViewPos.x2) / 2, 300);  // the view keeps its centre
    EXPECT_FLOAT_EQ(v.ViewPos.x2 - v.ViewPos.x1, v.ShowSize.x);
    // Angles are absolute, not added to the last one, so 0 undoes the quarter turn.
    v.Turn(0);
    EXPECT_EQ(v.ShowSize.x, 400);
    ExpectZone(crop, 250, 75, 350, 125, 1e-2f);
    v.Turn(180);
    EXPECT_EQ(v.ShowSize.y, 300);
    ExpectZone(crop, 50, 175, 150, 225, 1e-2f);
    v.Turn(45);
    // A slanted picture is measured by the box around it: (400 + 300) / sqrt(2) = 494.97.
    EXPECT_NEAR(v.ShowSize.x, 494.97, 1e-2);
}

TEST_F(CropView, AStoredCropIsBroughtIntoWhatTheDialogCanShow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int16_t rotate, flip, aspect;
        float x1;
        bool movie;
        int16_t wantRotate, wantFlip, wantAspect;
        bool whole, changed;
    } cases[] = {
        {90, 3, 7, 10, true, 90, 3, 7, false, false},    {-180, 0, 2, 10, false, -180, 0, 2, false, false},
        {270, 0, 0, 10, true, -90, 0, 0, false, true},   {-190, 0, 0, 10, true, 170, 0, 0, false, true},
        {540, 0, 0, 10, true, 180, 0, 0, false, true},   {0, 7, 0, 10, true, 0, 3, 0, false, true},
        {0, 0, 7, 10, false, 0, 0, 0, false, true},      {0, 0, 9, 10, true, 0, 0, 0, false, true},
        {90, 0, 0, nan, true, 90, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        crop = {};
        crop.Rotate = c.rotate;
        crop.Flip = c.flip;
        crop.Aspect = c.aspect;
        crop.Zone = {c.x1, 10, 50, 50};
        v.SourceSize = {400, 300};
        EXPECT_EQ(v.Normalise(c.movie), c.changed) << c.rotate;
        EXPECT_EQ(crop.Rotate, c.wantRotate);
        EXPECT_EQ(crop.Flip, c.wantFlip);
        EXPECT_EQ(crop.Aspect, c.wantAspect);
        if (c.whole) {
            // A zone with a NaN edge is replaced by the whole picture as turned, so 400 x 300 at
            // 90 degrees gives 300 x 400.
            ExpectZone(crop, 0, 0, 300, 400, 1e-2f);
        } else {
            EXPECT_EQ(crop.Zone.x1, c.x1);
        }
    }
}

}  // namespace
}  // namespace croptest
