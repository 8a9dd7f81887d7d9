// Many crosses drawn at once, as the camera editor marks every frame on its path: pixel for pixel what
// DrawCross draws one cross after another, whether the crosses are stamped or drawn through Cairo.
#include "engine/timing/CurveDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs each drawing case on two equal pictures and compares their raw pixels. A case pairs a
// context setup with a list of crosses; one picture gets the whole list in a single DrawCrosses
// call, the other a DrawCross call per entry. The setup runs inside a saved graphics state, which
// is restored before the drawing is finished and the buffers are read.
constexpr int kWidth = 90, kHeight = 70;
constexpr uint32_t kBackground = 0xFF203040u;

struct Picture {
    // Must stay declared before the context, whose initialiser takes this buffer's address.
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kWidth) * kHeight, kBackground);
    std::unique_ptr<gfx::Context> context =
        gfx::Context::CreateBitmap(reinterpret_cast<unsigned char*>(px.data()), kWidth, kHeight, kWidth * 4, false);
};

struct Case {
    std::string name;
    std::function<void(gfx::Context&)> setUp;
    std::vector<Cross> crosses;
};

// Crosses along a slanting path, every fifth red, some standing over the target's edges.
std::vector<Cross> Path(double step) {
    std::vector<Cross> crosses;
    for (int i = 0; i < 60; ++i)
        crosses.push_back({-4 + i * step, 70 - i * 1.3 * step, i % 5 == 0 ? 0xFFFF0000u : 0xFF808080u});
    // Whole coordinates, cut toward zero: at step 1.6 the second cross moves from (-2.4, 67.92) to
    // (-2, 67).
    for (Cross& c : crosses) {
        c.x = std::trunc(c.x);
        c.y = std::trunc(c.y);
    }
    return crosses;
}

std::vector<Case> Cases() {
    const auto topLeft = [](gfx::Context& c) {
        // Maps y to 70 - y. Scaling first would give -70 - y, off the target.
        c.TranslateCTM(0, kHeight);
        c.ScaleCTM(1, -1);
        cairo_set_antialias(c.Cairo(), CAIRO_ANTIALIAS_NONE);
    };
    const auto bottomLeft = [](gfx::Context& c) { cairo_set_antialias(c.Cairo(), CAIRO_ANTIALIAS_NONE); };
    std::vector<Cross> mixed = Path(1.6);
    // Three odd crosses among 57 regular ones, so one list holds both kinds.
    mixed[7].x += 0.5;
    mixed[12].y += 0.25;
    mixed[20].colour = 0x80FFFFFFu;
    return {
        {"top-left, as the editor draws", topLeft, Path(1.6)},
        {"bottom-left, over the edges", bottomLeft, Path(2.2)},
        {"inside a clip", [&](gfx::Context& c) { topLeft(c); c.ClipToRect({10, 15, 50, 30}); }, Path(1.6)},
        {"off whole pixels and see-through among them", topLeft, mixed},
        {"smoothed", [](gfx::Context&) {}, Path(1.6)},
        {"half opaque", [&](gfx::Context& c) { topLeft(c); c.SetAlpha(0.5); }, Path(1.6)},
        {"a pen 2 wide", [&](gfx::Context& c) { topLeft(c); c.SetLineWidth(2); }, Path(1.6)},
    };
}

TEST(CrossStamps, ManyCrossesDrawAsOneByOne) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Picture together, oneByOne;
        for (Picture* p : {&together, &oneByOne}) {
            p->context->SaveGState();
            c.setUp(*p->context);
        }
        DrawCrosses(together.context.get(), c.crosses, 3);
        // Keeps list order, since overlapping crosses make the result depend on it.
        for (const Cross& x : c.crosses) DrawCross(oneByOne.context.get(), x.colour, x.x, x.y, 3);
        for (Picture* p : {&together, &oneByOne}) {
            p->context->RestoreGState();
            FinishDrawing(p->context.get());
        }
        int drawn = 0;
        for (uint32_t p : oneByOne.px) drawn += p != kBackground;
        // Two untouched pictures would also match, so the reference must show real drawing.
        EXPECT_GT(drawn, 100);
        // The first differing pixel ends the test, later cases included; index 185 reads as 5,2.
        for (size_t i = 0; i < together.px.size(); ++i)
            ASSERT_EQ(together.px[i], oneByOne.px[i]) << "at " << i % kWidth << "," << i / kWidth;
    }
}

}  // namespace
