// The doubt of a face fit from its error, score and place in the box, and the box a fitted outline shows:
// a shape drawn into one box as the mean shape drawn into another (of another size and place, both
// turned alike) gives back that other box.
#include "editor/face/FaceDoubt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A mean-like shape off the box's middle: an oval of 112 points, wider than high.
std::vector<float> Mean() {
    std::vector<float> m(224);
    for (int i = 0; i < 112; ++i) {
        const double a = 2 * kPi * i / 112;
        m[size_t(i)] = float(124 + 70 * std::cos(a) + 6 * std::cos(3 * a));
        m[size_t(112 + i)] = float(140 + 90 * std::sin(a));
    }
    return m;
}

// The mean shape as box `inner` (turned `turn` degrees about its centre) shows it, in the upright face
// space of box `outer` (its points as picture pixels from outer's corner, 256 units a side).
std::vector<float> DrawnInto(const std::vector<float>& mean, const Face::FitBox& inner, const Face::FitBox& outer,
                             double turn) {
    const double a = turn * kPi / 180, c = std::cos(a), s = std::sin(a);
    const double cx = inner.x + inner.w / 2.0, cy = inner.y + inner.h / 2.0;
    std::vector<float> out(224);
    for (int i = 0; i < 112; ++i) {
        const double u = (mean[size_t(i)] - 128) * inner.w / 256.0, v = (mean[size_t(112 + i)] - 128) * inner.h / 256.0;
        const double x = cx + c * u - s * v, y = cy + s * u + c * v;
        out[size_t(i)] = float((x - outer.x) * 256.0 / outer.w);
        out[size_t(112 + i)] = float((y - outer.y) * 256.0 / outer.h);
    }
    return out;
}

TEST(FaceDoubt, TheBoxOfAFitIsTheBoxTheMeanShapeWouldFillThere) {
    const std::vector<float> mean = Mean();
    const struct {
        const char* name;
        Face::FitBox outer, inner;
        double turn;
    } cases[] = {
        {"a box too large", {100, 80, 400, 400}, {160, 150, 290, 290}, 0},
        {"a box too small", {200, 200, 150, 150}, {170, 185, 210, 210}, 0},
        {"turned clockwise, too large", {100, 80, 400, 400}, {170, 130, 300, 300}, 20},
        {"turned the other way, too small", {300, 100, 180, 180}, {270, 90, 250, 250}, -35},
        {"reaching past the picture", {-60, -40, 300, 300}, {-20, -10, 220, 220}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> fitted = DrawnInto(mean, c.inner, c.outer, c.turn);
        Face::FitPlace place = Face::PlaceOfFit(fitted.data(), mean.data());
        EXPECT_NEAR(place.degrees, c.turn, 0.01);
        EXPECT_NEAR(place.scale, double(c.inner.w) / c.outer.w, 1e-4);
        Face::FitBox box;
        ASSERT_TRUE(Face::BoxOfFit(c.outer, c.turn, place, box));
        EXPECT_NEAR(box.x, c.inner.x, 1);
        EXPECT_NEAR(box.y, c.inner.y, 1);
        EXPECT_NEAR(box.w, c.inner.w, 1);
        EXPECT_NEAR(box.h, c.inner.h, 1);
    }
}

TEST(FaceDoubt, NoBoxBelowTheToolsLeastFaceBox) {
    const std::vector<float> mean = Mean();
    const Face::FitBox outer{10, 10, 90, 90}, inner{20, 25, 60, 60};
    const std::vector<float> fitted = DrawnInto(mean, inner, outer, 0);
    Face::FitBox box;
    EXPECT_FALSE(Face::BoxOfFit(outer, 0, Face::PlaceOfFit(fitted.data(), mean.data()), box));
}

TEST(FaceDoubt, AFitIsInDoubtWhenItsErrorAndScoreSaySoOrItsPlaceIsOffTheBox) {
    const auto place = [](double scale, double degrees, double offset) {
        Face::FitPlace p;
        p.scale = scale, p.degrees = degrees, p.offset = offset;
        return p;
    };
    const Face::FitPlace middle = place(0.9, 3, 0.02);
    const struct {
        const char* name;
        float error, score;
        int32_t side;
        Face::FitPlace place;
        bool doubt, onlySize;
    } cases[] = {
        {"a face in its own box", 2.0f, 1.4f, 300, middle, false, false},
        {"no fit to judge", -1.0f, -1.0f, 300, middle, false, false},
        {"a box beside the face: a high error and a low score", 4.0f, 0.8f, 300, middle, true, false},
        {"a high error alone, as a drawing's features leave it", 4.0f, 1.4f, 300, middle, false, false},
        {"a low score alone, as a face of little texture leaves it", 2.5f, 0.8f, 300, middle, false, false},
        {"a small box's blur allows a higher error", 4.0f, 0.8f, 200, middle, false, false},
        {"above even a small box's error", 5.5f, 0.8f, 200, middle, true, false},
        {"between the two sizes", 4.0f, 0.8f, 256, middle, false, false},
        {"the outline slid off the middle", 2.0f, 1.4f, 300, place(0.9, 3, 0.08), true, false},
        {"turned", 2.0f, 1.4f, 300, place(0.9, 18, 0.02), true, false},
        {"a box too large", 2.0f, 1.4f, 300, place(0.72, 3, 0.02), true, true},
        {"a box too small", 2.0f, 1.4f, 300, place(1.35, -3, 0.02), true, true},
        {"too large and off the middle", 2.0f, 1.4f, 300, place(0.72, 3, 0.08), true, false},
        {"too large and turned", 2.0f, 1.4f, 300, place(0.72, 20, 0.02), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Face::FitInDoubt(c.error, c.score, c.side, c.place), c.doubt);
        EXPECT_EQ(Face::OnlyTheSizeIsOff(c.place), c.onlySize);
    }
}

}  // namespace
