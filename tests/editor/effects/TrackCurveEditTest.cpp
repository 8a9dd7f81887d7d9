// The track curve's view and point editing without widgets, over a stand-in for the engine's line
// tests that measures the plain polyline through the points: the view at scale 1.0, the zoom
// ladder about the view's centre, mirror and flip, adding on the nearest stretch, the line's reach
// by zoom, free drags, panning and deleting.
#include "editor/effects/TrackCurveEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<float, float>>;

// Point is kept equal to XY.size(), the pairing the other helpers rely on when they index XY by
// Point.
TrackCurvePack TrackOf(const Points& points) {
    TrackCurvePack t;
    for (const auto& [x, y] : points) t.XY.push_back({x, y});
    t.Point = int32_t(t.XY.size());
    t.Tension = 10;
    return t;
}

// Reads as many entries as Point says, not as many as XY holds, so Point must not be larger than
// XY.size() here.
Points PointsOf(const TrackCurvePack& t) {
    Points p;
    for (int32_t i = 0; i < t.Point; ++i) p.emplace_back(t.XY[size_t(i)].x, t.XY[size_t(i)].y);
    return p;
}

// Projects the position onto the line through a and b and measures to the foot of that projection.
// Two points on the same spot have len 0; t is then 0 and the distance is simply that to a.
double SegmentDistance(const Local::FLOATPOINT& a, const Local::FLOATPOINT& b, double x, double y) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len : 0;
    // Held to 0..1 so that a position beyond an end is measured to that end, not to the line's
    // extension.
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// The edit holds a pointer to track and the two hooks capture this, so a Bench has to stay where
// it was built: a copy would still work on the first one's track.
struct Bench {
    TrackCurvePack track;
    TrackCurveEdit edit;
    // One entry for each call of Check, which lets a test see both the reach asked for and whether
    // the line was asked at all.
    std::vector<float> tolerances;
    explicit Bench(const Points& points) : track(TrackOf(points)) {
        edit.Curve = &track;
        edit.Check = [this](float x, float y, float tolerance) {
            tolerances.push_back(tolerance);
            for (int32_t i = 0; i + 1 < track.Point; ++i)
                if (SegmentDistance(track.XY[size_t(i)], track.XY[size_t(i + 1)], x, y) <= tolerance) return true;
            return false;
        };
        // Gives the zero-based index of the point that starts the nearest stretch. Below three
        // points there is only stretch 0. The strict comparison keeps the earlier stretch when two
        // are equally near, as at a shared point.
        edit.Catch = [this](float x, float y) {
            if (track.Point < 3) return 0;
            int32_t best = 0;
            double bestDistance = 1e30;
            for (int32_t i = 0; i + 1 < track.Point; ++i) {
                const double d = SegmentDistance(track.XY[size_t(i)], track.XY[size_t(i + 1)], x, y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            return best;
        };
        // Loaded last, once the curve and both hooks are in place.
        edit.Load();
    }
    // Canvas pixels of a track position in the current view.
    int Px(float x) const { return int(std::lround((x - edit.mViewPos.x1) * edit.mScale)); }
    // Rounds to whole pixels, halves away from zero, so mapping back can miss by half a pixel. At
    // scale 1.0 the view starts at y -127.5: y 4 gives 131.5, so pixel 132, which maps back to
    // 4.5.
    int Py(float y) const { return int(std::lround((y - edit.mViewPos.y1) * edit.mScale)); }
    void Move(float x, float y) { edit.MouseMove(Px(x), Py(y)); }
    bool Down(float x, float y, bool contextual = false, bool command = false) {
        return edit.MouseDown(Px(x), Py(y), contextual, command);
    }
};

}  // namespace

TEST(TrackCurveEdit, TheViewAtScaleOneCentresTheStraightPath) {
    Bench b({{0, 0}, {255, 0}});
    EXPECT_EQ(b.edit.mScale, 1.0f);
    EXPECT_EQ(b.edit.mMoviePos.x, 126);
    EXPECT_EQ(b.edit.mMoviePos.y, 128);
    EXPECT_EQ(b.edit.mMoviePos.w, 255);
    EXPECT_EQ(b.edit.mMoviePos.h, 1);
    // The view spans 506 by 256 units, one unit to a pixel at this scale, and its centre is
    // (127.5, 0.5), the middle of the 255 by 1 path box.
    EXPECT_EQ(b.edit.mViewPos.x1, -125.5f);
    EXPECT_EQ(b.edit.mViewPos.y1, -127.5f);
    EXPECT_EQ(b.edit.mViewPos.x2, 380.5f);
    EXPECT_EQ(b.edit.mViewPos.y2, 128.5f);
}

TEST(TrackCurveEdit, TheZoomLadderKeepsTheViewsCentre) {
    Bench b({{0, 0}, {255, 0}});
    // The repeated last value checks that a further step at the top of the ladder stays at 2.0.
    const float in[] = {1.25f, 1.5f, 1.75f, 2.0f, 2.0f};
    for (float expected : in) {
        b.edit.DoZoom(0);
        EXPECT_EQ(b.edit.mScale, expected);
        // Half a unit is allowed because the view's size is cut to whole units: 506 / 1.75 is
        // 289.14 and becomes 289.
        EXPECT_NEAR((b.edit.mViewPos.x1 + b.edit.mViewPos.x2) / 2, 127.5, 0.5);
        EXPECT_NEAR((b.edit.mViewPos.y1 + b.edit.mViewPos.y2) / 2, 0.5, 0.5);
        EXPECT_EQ(b.edit.mMoviePos.w, int32_t(255 * expected));
    }
    // Eight steps down from 2.0; the last one checks that the ladder stops at 0.25.
    const float out[] = {1.75f, 1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.25f, 0.25f};
    for (float expected : out) {
        b.edit.DoZoom(1);
        EXPECT_EQ(b.edit.mScale, expected);
        EXPECT_NEAR((b.edit.mViewPos.x1 + b.edit.mViewPos.x2) / 2, 127.5, 0.5);
        EXPECT_NEAR(b.edit.mViewPos.x2 - b.edit.mViewPos.x1, std::trunc(506 / expected), 1e-3);
    }
    // At 0.25 the view is 2024 units wide; the path's start lies where the view's left maps it.
    EXPECT_EQ(b.edit.mMoviePos.x, int32_t(std::trunc(-b.edit.mViewPos.x1 * 0.25f)));
    EXPECT_TRUE(b.edit.MouseWheel(120));
    EXPECT_EQ(b.edit.mScale, 0.5f);
    EXPECT_TRUE(b.edit.MouseWheel(-120));
    EXPECT_EQ(b.edit.mScale, 0.25f);
    EXPECT_FALSE(b.edit.MouseWheel(0));
}

TEST(TrackCurveEdit, MirrorAndFlip) {
    const Points start{{0, 0}, {100, 40}, {255, 0}};
    {
        Bench b(start);
        // Only x is mirrored and the order of the points stays, so the path now starts at the
        // right: 100 becomes 255 - 100 = 155.
        EXPECT_TRUE(b.edit.DoFlip(0));
        EXPECT_EQ(PointsOf(b.track), (Points{{255, 0}, {155, 40}, {0, 0}}));
    }
    {
        Bench b(start);
        // The reflection is about the height of the end points, y 0. About the middle of the
        // points' box the heights would come out as 40, 0, 40 instead.
        EXPECT_TRUE(b.edit.DoFlip(1));
        EXPECT_EQ(PointsOf(b.track), (Points{{0, 0}, {100, -40}, {255, 0}}));
    }
    // With only two points both calls are refused and the track stays as it was, even though its
    // ends differ in height.
    Bench two({{0, 0}, {255, 30}});
    EXPECT_FALSE(two.edit.DoFlip(0));
    EXPECT_FALSE(two.edit.DoFlip(1));
    EXPECT_EQ(PointsOf(two.track), (Points{{0, 0}, {255, 30}}));
}

TEST(TrackCurveEdit, AClickOnTheLineAddsAPointAfterTheNearestStretch) {
    struct Case {
        const char* what;
        Points points;
        float x, y;
        bool added;
        // Zero-based place of the new point, one after the start of the stretch clicked.
        int index;
    };
    // Points every 2 units, then a last one at 255: the click lands on the long last stretch.
    Points long98, long99;
    for (int i = 0; i < 97; ++i) long98.emplace_back(float(i * 2), 0.f);
    // Copied before the end point goes in, so both lists share the 97 points from 0 to 192. At x
    // 225 the nearest stretch of long98 starts at index 96, hence the new point at 97.
    long99 = long98;
    long99.emplace_back(194.f, 0.f);
    long98.emplace_back(255.f, 0.f);
    long99.emplace_back(255.f, 0.f);
    const Case cases[] = {
        {"a two-point track takes it at index 1", {{0, 0}, {255, 0}}, 120, 2, true, 1},
        {"near the stretch from point 3 to 4", {{0, 0}, {60, 30}, {120, -30}, {180, 30}, {255, 0}}, 150.5f, 1.25f,
         true, 3},
        {"98 points take a 99th", long98, 225, 1, true, 97},
        {"99 points take no more", long99, 225, 1, false, 0},
    };
    for (const Case& c : cases) {
        Bench b(c.points);
        // Picking takes track units while MouseDown takes canvas pixels. MouseID 1 means the line
        // was hit, which holds for the full track too: the refusal comes only with the press.
        b.edit.PickObjectFromPoint(c.x, c.y);
        ASSERT_EQ(b.edit.MouseID, 1) << c.what;
        // The press maps the canvas pixel; the click is taken exactly where it maps.
        const int px = b.Px(c.x), py = b.Py(c.y);
        // The expected place comes from the rounded pixel, not from the case: x 120 lies at 245.5,
        // is pressed at 246 and maps to 120.5.
        const float mx = b.edit.MapX(px), my = b.edit.MapY(py);
        EXPECT_EQ(b.edit.MouseDown(px, py, false, false), c.added) << c.what;
        EXPECT_EQ(b.track.Point, int32_t(c.points.size()) + (c.added ? 1 : 0)) << c.what;
        EXPECT_EQ(b.track.XY.size(), size_t(b.track.Point)) << c.what;
        if (c.added) {
            EXPECT_EQ(b.track.XY[size_t(c.index)].x, mx) << c.what;
            EXPECT_EQ(b.track.XY[size_t(c.index)].y, my) << c.what;
        }
        // The new point is not left selected for editing.
        EXPECT_EQ(b.edit.EditPT, 0) << c.what;
    }
}

TEST(TrackCurveEdit, TheLinesReachFollowsTheZoomAndAPointsDoesNot) {
    struct Case {
        int zoomOutSteps, zoomInSteps;
        // Below scale 1.0 the reach grows in track units, 5 / 0.5 = 10; above it stays at 5 and
        // does not shrink to 2.5.
        float tolerance;
        float offLine;
        bool nearLine;
    };
    // Zoom 0.5: 10 units (5 pixels); zoom 2: 5 units (10 pixels).
    const Case cases[] = {
        {2, 0, 10, 9.5f, true},
        {2, 0, 10, 10.5f, false},
        {0, 4, 5, 4.5f, true},
        {0, 4, 5, 5.5f, false},
    };
    for (const Case& c : cases) {
        Bench b({{0, 0}, {255, 0}});
        for (int i = 0; i < c.zoomOutSteps; ++i) b.edit.DoZoom(1);
        for (int i = 0; i < c.zoomInSteps; ++i) b.edit.DoZoom(0);
        // Emptied so that the count below covers this one pick.
        b.tolerances.clear();
        b.edit.PickObjectFromPoint(128, c.offLine);
        ASSERT_EQ(b.tolerances.size(), 1u);
        EXPECT_EQ(b.tolerances[0], c.tolerance);
        EXPECT_EQ(b.edit.MouseID, c.nearLine ? 1 : 2);
        EXPECT_EQ(b.edit.CursorShown, c.nearLine ? TrackCurveEdit::kCursorCross : TrackCurveEdit::kCursorHand);
        // A point reacts within 5 units at every zoom, before the line is asked.
        b.tolerances.clear();
        // Five units off on both axes, about 7.07 in a straight line, and still a hit: the reach
        // is a square around the point, not a circle.
        b.edit.PickObjectFromPoint(250, 5);
        EXPECT_EQ(b.edit.EditPT, 2);
        EXPECT_TRUE(b.tolerances.empty());
    }
}

TEST(TrackCurveEdit, APointDragsFreelyAndSitsUnderThePointerFromTheSecondStep) {
    Bench b({{0, 0}, {100, 0}, {255, 0}});
    b.edit.PickObjectFromPoint(103, 4);   // within reach, 3 and 4 units off
    // EditPT counts from 1, so 2 is the point at index 1; 0 means no point.
    ASSERT_EQ(b.edit.EditPT, 2);
    b.edit.MouseDown(b.Px(103), b.Py(4), false, false);
    EXPECT_EQ(b.edit.CursorShown, TrackCurveEdit::kCursorHidden);
    // The pointer goes from pixel 229 to 239 and from 132 to 142, so the point moves by exactly 10
    // each way.
    EXPECT_TRUE(b.edit.MouseDrag(b.Px(113), b.Py(14)));
    EXPECT_EQ(PointsOf(b.track)[1], (std::pair<float, float>{110, 10}));   // the offset kept
    EXPECT_TRUE(b.edit.MouseDrag(b.Px(400), b.Py(-300)));
    // Under the pointer from now on, far outside the view.
    EXPECT_EQ(PointsOf(b.track)[1], (std::pair<float, float>{b.edit.MapX(b.Px(400)), b.edit.MapY(b.Py(-300))}));
    EXPECT_FALSE(b.edit.MouseDrag(b.Px(400), b.Py(-300)));                  // no movement, no redraw
    EXPECT_TRUE(b.edit.MouseUp(0, 0));
    EXPECT_EQ(b.edit.EditPT, 0);
    // The end points drag anywhere too.
    b.edit.PickObjectFromPoint(255, 0);
    b.edit.MouseDown(b.Px(255), b.Py(0), false, false);
    // A single step moves the point by the pointer's travel: 381 to 86 is -295, and 255 - 295 =
    // -40. A second step would put it at the mapped pixel, -39.5.
    b.edit.MouseDrag(b.Px(-40), b.Py(90));
    // The release position has no effect on the point, as the check below shows.
    b.edit.MouseUp(0, 0);
    EXPECT_EQ(PointsOf(b.track)[2], (std::pair<float, float>{-40, 90}));
}

TEST(TrackCurveEdit, APanMovesTheViewAndNoPoint) {
    Bench b({{0, 0}, {100, 30}, {255, 0}});
    const Points before = PointsOf(b.track);
    b.edit.PickObjectFromPoint(128, 100);   // empty ground
    ASSERT_EQ(b.edit.MouseID, 2);
    ASSERT_EQ(b.edit.EditPT, 0);
    b.edit.MouseDown(250, 200, false, false);
    EXPECT_EQ(b.edit.CursorShown, TrackCurveEdit::kCursorHandDrag);
    // Pixel 250 maps to 124.5. After 50 pixels to the right the view starts at -175.5, and pixel
    // 300 maps to 124.5 again.
    const float under = b.edit.MapX(250);
    EXPECT_TRUE(b.edit.MouseDrag(270, 190));
    EXPECT_TRUE(b.edit.MouseDrag(300, 180));
    EXPECT_EQ(b.edit.mViewPos.x1, -125.5f - 50);
    EXPECT_EQ(b.edit.mViewPos.y1, -127.5f + 20);
    EXPECT_EQ(b.edit.mMoviePos.x, 126 + 50);
    EXPECT_EQ(b.edit.mMoviePos.y, 128 - 20);
    EXPECT_EQ(b.edit.MapX(300), under);   // the track position under the pointer stays
    // Unlike the release after a point drag, this one returns false.
    EXPECT_FALSE(b.edit.MouseUp(300, 180));
    EXPECT_EQ(PointsOf(b.track), before);
}

TEST(TrackCurveEdit, RightClickAndCtrlClickDeleteMiddlePointsOnly) {
    struct Case {
        const char* what;
        float x, y;
        bool contextual, command;
        // Points left after the press. The first and last point survive both gestures.
        size_t left;
    };
    const Case cases[] = {
        {"right click on the middle", 100, 30, true, false, 2},
        {"Ctrl-click on the middle", 100, 30, false, true, 2},
        {"right click on the first", 0, 0, true, false, 3},
        {"Ctrl-click on the last", 255, 0, false, true, 3},
        {"right click on empty ground", 128, 100, true, false, 3},
    };
    for (const Case& c : cases) {
        Bench b({{0, 0}, {100, 30}, {255, 0}});
        b.edit.PickObjectFromPoint(c.x, c.y);
        b.Down(c.x, c.y, c.contextual, c.command);
        EXPECT_EQ(size_t(b.track.Point), c.left) << c.what;
        // A press that deletes, or is refused, must not begin a drag, or the next pointer movement
        // would be taken as one.
        EXPECT_FALSE(b.edit.DragStart) << c.what;
    }
}

TEST(TrackCurveEdit, DamagedTracksAreMended) {
    TrackCurvePack empty;
    EXPECT_TRUE(TrackCurveEdit::Repair(empty));
    EXPECT_EQ(PointsOf(empty), (Points{{0, 0}, {255, 0}}));
    EXPECT_EQ(empty.Tension, 10);
    TrackCurvePack many;
    for (int i = 0; i < 120; ++i) many.XY.push_back({float(i), 0});
    // Point claims more entries than XY holds, on top of there being too many of them.
    many.Point = 150;
    EXPECT_TRUE(TrackCurveEdit::Repair(many));
    EXPECT_EQ(many.Point, 99);
    EXPECT_EQ(many.XY.size(), 99u);
    // The end of the path survives the cut to 99; plainly dropping the tail would leave 98 as the
    // last x.
    EXPECT_EQ(many.XY.back().x, 119);
    TrackCurvePack sound = TrackOf({{0, 0}, {40, 40}, {255, 0}});
    // False reports that there was nothing to mend.
    EXPECT_FALSE(TrackCurveEdit::Repair(sound));
}
