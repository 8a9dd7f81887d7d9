// Many closed four-point outlines stroked at once, as the camera editor strokes a box for every
// frame: against the same outlines stroked one by one through Cairo, on a whole target and inside a
// clip, for boxes that drift, turn, leave the target or cannot be drawn as a plain ring.
#include "engine/timing/CurveDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr uint32_t kBackground = 0xFFE0D0C0u;

// A box of w x h about (cx, cy), turned by `degrees`.
Quad Box(double cx, double cy, double w, double h, double degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    Quad q;
    for (size_t k = 0; k < 4; ++k)
        q[k] = {cx + corners[k][0] * c - corners[k][1] * s, cy + corners[k][0] * s + corners[k][1] * c};
    return q;
}

// `count` boxes stepping from one box to another, as the frames between two camera keys.
std::vector<Quad> Sweep(int count, const double from[5], const double to[5]) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        double v[5];
        for (size_t k = 0; k < 5; ++k) v[k] = from[k] + (to[k] - from[k]) * t;
        quads.push_back(Box(v[0], v[1], v[2], v[3], v[4]));
    }
    return quads;
}

struct Picture {
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kWidth) * kHeight, kBackground);
    std::unique_ptr<gfx::Context> context =
        gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(px.data()), kWidth, kHeight, kWidth * 4, false);
};

int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

struct Case {
    std::string name;
    uint32_t colour;
    std::vector<Quad> quads;
    bool clipped;
};

// Strokes the case at once, and one outline after another the way StrokePolyline does.
void Draw(const Case& c, Picture& together, Picture& oneByOne) {
    for (Picture* p : {&together, &oneByOne}) {
        p->context->SaveGState();
        if (c.clipped) p->context->ClipToRect({30, 20, 70, 50});
    }
    StrokeClosedQuads(together.context.get(), c.colour, c.quads);
    for (const Quad& q : c.quads) {
        oneByOne.context->SaveGState();
        StrokePolyline(oneByOne.context.get(), c.colour, q.data(), 4, true);
        oneByOne.context->RestoreGState();
    }
    for (Picture* p : {&together, &oneByOne}) {
        p->context->RestoreGState();
        FinishDrawing(p->context.get());
    }
}

std::vector<Case> Cases() {
    const double driftFrom[5] = {50, 50, 60, 40, 0}, driftTo[5] = {110, 70, 80, 50, 0};
    const double turnFrom[5] = {80, 60, 70, 50, 0}, turnTo[5] = {85, 55, 60, 60, 35};
    const double outFrom[5] = {10, 10, 90, 70, -10}, outTo[5] = {150, 110, 100, 90, 10};
    const double tinyFrom[5] = {40, 40, 0, 0, 0}, tinyTo[5] = {60, 50, 3, 2, 45};
    std::vector<Case> cases = {
        {"drifting boxes", 0x30000000u, Sweep(300, driftFrom, driftTo), false},
        {"turning boxes", 0x30000000u, Sweep(300, turnFrom, turnTo), false},
        {"boxes leaving the target", 0x30000000u, Sweep(200, outFrom, outTo), false},
        {"coloured boxes in a clip", 0x80FF8040u, Sweep(200, turnFrom, turnTo), true},
        {"boxes smaller than the pen", 0x60000000u, Sweep(100, tinyFrom, tinyTo), false},
    };
    // Outlines that are no plain ring mixed in among boxes: crossed, flat, and with a side bent in.
    Case odd{"crossed, flat and hollow-sided outlines", 0x40102030u, Sweep(60, driftFrom, driftTo), false};
    for (int i = 0; i < 20; ++i) {
        odd.quads.push_back({{{20.0 + i, 20}, {100, 90}, {100, 20}, {20, 90}}});
        odd.quads.push_back({{{10, 30.0 + i}, {150, 30.0 + i}, {150, 30.0 + i}, {10, 30.0 + i}}});
        odd.quads.push_back({{{60, 15}, {100, 60}, {60, 45}, {20, 60}}});
    }
    cases.push_back(odd);
    // Enough outlines that are no ring for the cores to take rows from each other while they stroke them.
    Case many{"many crossed outlines among boxes", 0x20000000u, Sweep(300, turnFrom, turnTo), false};
    for (int i = 0; i < 600; ++i) {
        const double d = i % 60;
        many.quads.push_back({{{10 + d, 10}, {140, 100 - d / 2}, {140, 10 + d / 2}, {10 + d, 110}}});
    }
    cases.push_back(many);
    return cases;
}

// Whether the picture differs from the background within a pixel of (x, y).
bool DrawnNear(const Picture& p, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < kWidth && v < kHeight && p.px[size_t(v) * kWidth + u] != kBackground) return true;
        }
    return false;
}

// Every outline strokes as Cairo strokes it on its own, to within a level or so on average and a few
// levels almost everywhere, where many faint outlines pile up on a pixel; nothing is drawn away from
// the outlines nor outside the clip.
TEST(QuadStrokes, ManyOutlinesLookAsStrokedOneByOne) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Picture together, oneByOne;
        Draw(c, together, oneByOne);
        int worst = 0, overFour = 0, marked = 0;
        double total = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t a = together.px[size_t(y) * kWidth + x], b = oneByOne.px[size_t(y) * kWidth + x];
                if (b != kBackground) ++marked;
                if (a != kBackground && !DrawnNear(oneByOne, x, y)) ADD_FAILURE() << "drawn away from the outlines at " << x << "," << y;
                int d = 0;
                for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
                worst = std::max(worst, d);
                if (d > 4) ++overFour;
                total += d;
            }
        ASSERT_GT(marked, 50);
        EXPECT_LE(total / marked, 1.5);
        EXPECT_LE(overFour, marked / 40);
        EXPECT_LE(worst, 32);
        if (!c.clipped) continue;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= 30 && x < 100 && y >= kHeight - 70 && y < kHeight - 20;
                if (!inside) {
                    ASSERT_EQ(together.px[size_t(y) * kWidth + x], kBackground) << x << "," << y;
                }
            }
    }
}

}  // namespace
