// The timing curve's point editing without widgets: adding, picking, the drag limits of the ends and
// the middle points, throwing a point out past a neighbour, deleting, and damaged records.
#include "editor/effects/CurveEdit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

CurvePack CurveOf(const Points& points) {
    CurvePack c;
    for (const auto& [x, y] : points) c.XY.push_back({uint8_t(x), uint8_t(y)});
    c.Point = int32_t(c.XY.size());
    return c;
}

Points PointsOf(const CurvePack& c) {
    Points p;
    for (int32_t i = 0; i < c.Point; ++i) p.emplace_back(c.XY[size_t(i)].x, c.XY[size_t(i)].y);
    return p;
}

// Canvas pixels of a curve position on the window's box (scale 1.0, drawable height 256).
int Px(int x) { return x; }
int Py(int y) { return 256 - y; }

struct Bench {
    CurvePack curve;
    CurveEdit edit;
    explicit Bench(const Points& points) : curve(CurveOf(points)) { edit.Curve = &curve; }
    bool Move(int x, int y) { return edit.MouseMove(Px(x), Py(y)); }
    bool Down(int x, int y, bool contextual = false, bool command = false) {
        return edit.MouseDown(Px(x), Py(y), contextual, command);
    }
    bool Drag(int x, int y) { return edit.MouseDrag(Px(x), Py(y)); }
    bool Up(int x, int y) { return edit.MouseUp(Px(x), Py(y)); }
};

Points Straight(int n) {
    Points p;
    for (int i = 0; i < n; ++i) p.emplace_back(i * 2, 0);
    p.back().first = 250;
    return p;
}

}  // namespace

TEST(CurveEdit, AClickAddsAPointBetweenTheEnclosingPointsUpTo99) {
    struct Case {
        const char* what;
        Points points;
        int x, y;
        bool added;
        int index;   // where the new point lands
    };
    const Case cases[] = {
        {"between two points", {{0, 0}, {255, 255}}, 100, 40, true, 1},
        {"between the second and third", {{0, 0}, {50, 50}, {150, 150}, {255, 255}}, 120, 10, true, 2},
        {"at an existing point's x, far in y", {{0, 0}, {100, 0}, {255, 255}}, 100, 200, false, 0},
        {"98 points take a 99th", Straight(98), 220, 30, true, 97},
        {"99 points take no more", Straight(99), 220, 30, false, 0},
    };
    for (const Case& c : cases) {
        Bench b(c.points);
        b.Move(c.x, c.y);
        EXPECT_EQ(b.edit.MouseID, 1) << c.what;
        EXPECT_EQ(b.Down(c.x, c.y), c.added) << c.what;
        EXPECT_EQ(b.curve.Point, int32_t(c.points.size()) + (c.added ? 1 : 0)) << c.what;
        EXPECT_EQ(b.curve.XY.size(), size_t(b.curve.Point)) << c.what;
        if (c.added) {
            EXPECT_EQ(b.curve.XY[size_t(c.index)].x, c.x) << c.what;
            EXPECT_EQ(b.curve.XY[size_t(c.index)].y, c.y) << c.what;
        }
        // The new point is not picked, so a drag in the same press moves nothing.
        const Points before = PointsOf(b.curve);
        EXPECT_FALSE(b.Drag(c.x + 20, c.y + 20)) << c.what;
        EXPECT_FALSE(b.Up(c.x + 20, c.y + 20)) << c.what;
        EXPECT_EQ(PointsOf(b.curve), before) << c.what;
    }
}

TEST(CurveEdit, ClicksOutsideTheEndsAndContextualClicksAddNothing) {
    Bench left({{10, 0}, {200, 255}});
    EXPECT_FALSE(left.Down(4, 100));      // left of the first point (and out of its reach)
    EXPECT_FALSE(left.Down(230, 100));    // right of the last
    EXPECT_FALSE(left.Down(100, 100, true));
    EXPECT_EQ(left.curve.Point, 2);
}

TEST(CurveEdit, TheTopPixelRowGivesY255) {
    Bench b({{0, 0}, {255, 0}});
    EXPECT_TRUE(b.edit.MouseDown(120, 0, false, false));   // canvas row 0 maps to y 256
    EXPECT_EQ(PointsOf(b.curve), (Points{{0, 0}, {120, 255}, {255, 0}}));
}

TEST(CurveEdit, HoverPicksWithinFiveUnitsAndTheLowerIndexWins) {
    struct Case {
        int x, y;
        int picked;
    };
    Bench b({{0, 0}, {100, 100}, {106, 104}, {255, 255}});
    const Case cases[] = {
        {105, 105, 2},   // 5 units from point 2 in x and y, within reach of point 3 too
        {95, 95, 2},     // exactly 5 below and left
        {111, 104, 3},   // 5 right of point 3, 11 from point 2
        {94, 100, 0},    // 6 units away
        {100, 105, 2},
        {100, 106, 0},
    };
    for (const Case& c : cases) {
        b.Move(c.x, c.y);
        EXPECT_EQ(b.edit.EditPT, c.picked) << c.x << "," << c.y;
        EXPECT_EQ(b.edit.MouseID, c.picked ? 2 : 1) << c.x << "," << c.y;
        EXPECT_EQ(b.edit.CursorShown, c.picked ? CurveEdit::kCursorMove : CurveEdit::kCursorCross);
    }
}

TEST(CurveEdit, EndPointsStopOneUnitFromTheirNeighbourAndAtTheBox) {
    struct Case {
        const char* what;
        int grabX, grabY;   // the point, grabbed at its own place
        int toX, toY;
        Points expected;
    };
    const Points start{{20, 30}, {100, 100}, {200, 220}};
    const Case cases[] = {
        {"first onto its neighbour", 20, 30, 150, 30, {{99, 30}, {100, 100}, {200, 220}}},
        {"first left of the box", 20, 30, -50, 30, {{0, 30}, {100, 100}, {200, 220}}},
        {"first above the box", 20, 30, 20, 400, {{20, 255}, {100, 100}, {200, 220}}},
        {"last onto its neighbour", 200, 220, 60, 220, {{20, 30}, {100, 100}, {101, 220}}},
        {"last right of the box", 200, 220, 400, 220, {{20, 30}, {100, 100}, {255, 220}}},
        {"last below the box", 200, 220, 200, -40, {{20, 30}, {100, 100}, {200, 0}}},
    };
    for (const Case& c : cases) {
        Bench b(start);
        b.Move(c.grabX, c.grabY);
        b.Down(c.grabX, c.grabY);
        EXPECT_TRUE(b.Drag(c.toX, c.toY)) << c.what;
        EXPECT_EQ(b.edit.ThrowPT, 0) << c.what;
        EXPECT_TRUE(b.Up(c.toX, c.toY)) << c.what;
        EXPECT_EQ(PointsOf(b.curve), c.expected) << c.what;
        EXPECT_EQ(b.edit.EditPT, 0) << c.what;
        EXPECT_EQ(b.edit.MouseID, 1) << c.what;
    }
}

TEST(CurveEdit, AMiddlePointPushedPastANeighbourIsThrownOutAtTheRelease) {
    const Points start{{0, 0}, {50, 50}, {100, 100}, {150, 150}, {255, 255}};
    {
        Bench b(start);
        b.Move(100, 100);
        b.Down(100, 100);
        EXPECT_TRUE(b.Drag(160, 100));
        EXPECT_EQ(b.edit.ThrowPT, 3);
        EXPECT_EQ(PointsOf(b.curve), start);   // still held, left out of what is drawn and sent
        EXPECT_TRUE(b.Up(160, 100));
        EXPECT_EQ(PointsOf(b.curve), (Points{{0, 0}, {50, 50}, {150, 150}, {255, 255}}));
        EXPECT_EQ(b.edit.ThrowPT, 0);
    }
    {
        // A further +10 step applies to the point's unchanged 100: it comes back at 110.
        Bench b(start);
        b.Move(100, 100);
        b.Down(100, 100);
        b.Drag(160, 100);
        EXPECT_TRUE(b.Drag(170, 100));
        EXPECT_EQ(b.edit.ThrowPT, 0);
        b.Up(170, 100);
        EXPECT_EQ(PointsOf(b.curve), (Points{{0, 0}, {50, 50}, {110, 100}, {150, 150}, {255, 255}}));
    }
    {
        // Landing exactly on a neighbour's x marks it too; the next step moves the unchanged point
        // by its own movement, and above the box it stops at 255.
        Bench b(start);
        b.Move(100, 100);
        b.Down(100, 100);
        b.Drag(50, 100);
        EXPECT_EQ(b.edit.ThrowPT, 3);
        b.Drag(80, 400);
        EXPECT_EQ(b.edit.ThrowPT, 0);
        b.Up(80, 400);
        EXPECT_EQ(PointsOf(b.curve), (Points{{0, 0}, {50, 50}, {130, 255}, {150, 150}, {255, 255}}));
    }
}

TEST(CurveEdit, RightClickAndCtrlClickDeleteMiddlePointsOnly) {
    struct Case {
        const char* what;
        int x, y;
        bool contextual, command;
        Points expected;
    };
    const Points start{{0, 0}, {100, 100}, {255, 255}};
    const Case cases[] = {
        {"right click on the middle", 100, 100, true, false, {{0, 0}, {255, 255}}},
        {"Ctrl-click on the middle", 100, 100, false, true, {{0, 0}, {255, 255}}},
        {"right click on the first", 0, 0, true, false, start},
        {"Ctrl-click on the last", 255, 255, false, true, start},
    };
    for (const Case& c : cases) {
        Bench b(start);
        b.Move(c.x, c.y);
        b.Down(c.x, c.y, c.contextual, c.command);
        EXPECT_EQ(PointsOf(b.curve), c.expected) << c.what;
        EXPECT_FALSE(b.edit.DragStart) << c.what;
        b.Up(c.x, c.y);
        EXPECT_EQ(PointsOf(b.curve), c.expected) << c.what;
        EXPECT_EQ(b.edit.EditPT, 0) << c.what;
    }
}

TEST(CurveEdit, APlainClickOnAPointClearsThePickAndChangesNothing) {
    Bench b({{0, 0}, {100, 100}, {255, 255}});
    b.Move(100, 100);
    EXPECT_FALSE(b.Down(100, 100));
    EXPECT_TRUE(b.Up(100, 100));
    EXPECT_EQ(PointsOf(b.curve), (Points{{0, 0}, {100, 100}, {255, 255}}));
    EXPECT_EQ(b.edit.MouseID, 1);
}

TEST(CurveEdit, DamagedRecordsAreMendedBeforeTheyAreEdited) {
    struct Case {
        const char* what;
        CurvePack curve;
        int type;
        int32_t points;
        bool changed;
    };
    CurvePack longer = CurveOf(Straight(99));
    longer.XY.push_back({255, 9});
    longer.XY.push_back({255, 7});
    longer.Point = 101;
    CurvePack overstated = CurveOf({{0, 0}, {80, 80}, {255, 255}});
    overstated.Point = 40;
    CurvePack single = CurveOf({{30, 30}});
    const Case cases[] = {
        {"a sound curve", CurveOf({{0, 0}, {255, 255}}), 1, 2, false},
        {"101 points", longer, 1, 99, true},
        {"Point beyond the points held", overstated, 2, 3, true},
        {"one point", single, 0, 2, true},
    };
    for (Case c : cases) {
        EXPECT_EQ(CurveEdit::Repair(c.curve, c.type), c.changed) << c.what;
        EXPECT_EQ(c.curve.Point, c.points) << c.what;
        EXPECT_EQ(c.curve.XY.size(), size_t(c.points)) << c.what;
    }
    EXPECT_EQ(longer.XY.back().y, 7);
    CurveEdit::Repair(longer, 1);
    EXPECT_EQ(longer.XY.back().y, 7);   // the last point stays the last
    CurveEdit::Repair(single, 0);
    EXPECT_EQ(PointsOf(single), (Points{{0, 255}, {255, 255}}));
}

TEST(CurveEdit, PointsOutOfOrderOrAtOneXAreEditedWithinTheList) {
    // Whatever the record holds, every press, drag and release stays inside the list and the bytes.
    const Points damaged[] = {
        {{200, 10}, {100, 100}, {50, 200}},
        {{0, 0}, {0, 50}, {0, 100}, {255, 255}},
        {{255, 0}, {0, 255}},
    };
    for (const Points& p : damaged) {
        for (int grab = 0; grab < int(p.size()); ++grab) {
            Bench b(p);
            const auto [gx, gy] = p[size_t(grab)];
            b.Move(gx, gy);
            b.Down(gx, gy);
            for (int step = 0; step < 6; ++step) b.Drag(gx - 300 + step * 120, gy + 200 - step * 90);
            b.Up(0, 0);
            EXPECT_EQ(b.curve.XY.size(), size_t(b.curve.Point));
            EXPECT_GE(b.curve.Point, 2);
            b.Move(gx, gy);
            b.Down(gx, gy, true, false);
            b.Up(gx, gy);
            EXPECT_EQ(b.curve.XY.size(), size_t(b.curve.Point));
        }
    }
    // The first point with a neighbour at x 0 stops at 0, not below.
    Bench b({{0, 10}, {0, 50}, {255, 255}});
    b.Move(0, 10);
    b.Down(0, 10);
    b.Drag(30, 10);
    EXPECT_EQ(b.curve.XY[0].x, 0);
}
