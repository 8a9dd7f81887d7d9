// A 1920x1080 morph frame with the sequence's trail and glow layers and a chain of three filters,
// beside the plain frame of the same two pictures and each effect alone in the same run (frame render
// and read-back each). The floor of the whole is the plain frame plus what each part adds alone.
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kRounds = 15;
using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

fixtures::Pixels Picture(double phase) {
    fixtures::Pixels p{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, v = double(y) / kHeight;
            uint8_t* px = p.At(x, y);
            px[0] = uint8_t(128 + 110 * std::sin(6.0 * u + 2.0 * v + phase));
            px[1] = uint8_t(128 + 100 * std::sin(4.0 * v - 3.0 * u * v));
            px[2] = uint8_t(128 + 90 * std::cos(5.0 * (u + v) - phase));
            // A subject in the middle, transparent around it, so that trail and glow have work.
            const double d = std::hypot(u - 0.5, v - 0.5);
            px[3] = d < 0.3 ? 255 : 0;
        }
    return p;
}

// Median milliseconds of a frame at moving positions, read back each time.
double FrameMilliseconds() {
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const float a = float(i) / kRounds;
        const auto start = Clock::now();
        MorphRenderFrame(a, a, a);
        MV->GetImage();
        times.push_back(MillisecondsSince(start));
    }
    return Median(times);
}

}  // namespace

int main() {
    gl::OffscreenGLHost host;
    if (!benchstart::StartMorphView(host, kWidth, kHeight)) return 1;
    testsupport::TempDir dir;
    fixtures::PngLayout layout;
    layout.colour = fixtures::PngColour::Rgba;
    fixtures::WriteFile(dir.File("source.png"), fixtures::MakePng(Picture(0), layout));
    fixtures::WriteFile(dir.File("target.png"), fixtures::MakePng(Picture(1.5), layout));
    const int64_t source = KeyFrameSetSource(0, dir.FileURL("source.png").c_str());
    const int64_t target = KeyFrameSetSource(1, dir.FileURL("target.png").c_str());
    if (!source || !target || !KeyFrameCreateFrame(0) || !KeyFrameCreateFrame(1)) {
        std::fprintf(stderr, "the key frames cannot be made\n");
        return 1;
    }
    MorphSegment(source, target);
    MorphGen();

    const FILTER noFilters{};
    FILTER chain{};
    chain.count = 3;
    chain.block[0] = {1, 1, 20};  // brightness
    chain.block[1] = {2, 1, 50};  // contrast
    chain.block[2] = {10, 1, 0};  // smooth
    MorphStuffParam(12, int32_t(0x20FF8000u), 0x0050);  // trail: 80 %, behind, a light tint
    MorphStuffParam(13, int32_t(0xC000C0FFu), 0x0108);  // glow: 8 rings over the frame
    // Each measurement with the effects switched as given, after a warm-up of its own.
    auto measure = [&](bool trail, bool glow, bool filters) {
        MorphTurnOnStuff(12, trail ? 1 : 0);
        MorphTurnOnStuff(13, glow ? 1 : 0);
        MorphSetFilter(0, filters ? &chain : &noFilters);
        FrameMilliseconds();
        return FrameMilliseconds();
    };
    const double plain = measure(false, false, false);
    const double trail = measure(true, false, false);
    const double glow = measure(false, true, false);
    const double filters = measure(false, false, true);
    const double effects = measure(true, true, true);
    const double parts = plain + (trail - plain) + (glow - plain) + (filters - plain);

    std::printf("overlay_effects_bench: %dx%d, two pictures, median of %d frames with read-back\n", kWidth, kHeight,
                kRounds);
    std::printf("  plain frame                        %8.2f ms\n", plain);
    std::printf("  trail alone                        %8.2f ms  (+%.2f ms)\n", trail, trail - plain);
    std::printf("  glow (8 rings) alone               %8.2f ms  (+%.2f ms)\n", glow, glow - plain);
    std::printf("  3 filters alone                    %8.2f ms  (+%.2f ms)\n", filters, filters - plain);
    std::printf("  trail + glow + 3 filters           %8.2f ms  (%.2f x the plain frame)\n", effects,
                plain > 0 ? effects / plain : 0.0);
    std::printf("  all together / plain + each part's cost alone (%.2f ms): %.2f\n", parts,
                parts > 0 ? effects / parts : 0.0);
    MorphRenderEnd();
    KeyFrameClear(source);
    KeyFrameClear(target);
    MorphEnd();
    return 0;
}
