// Off-screen rendering of 1920x1080 frames through the morph view (render start, clear, read-back
// with the row flip, render end), against a bare framebuffer object on the same EGL context doing
// clear and glReadPixels alone: the most this machine's OpenGL can give.
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/morph/MorphView.h"
#include "platform/gl/OffscreenGLHost.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 60, kRounds = 5;
using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::Seconds;

// The engine's way: one render session, every frame cleared and read back into its MemImage.
double EngineFramesPerSecond() {
    auto start = Clock::now();
    if (MorphRenderStart(kWidth, kHeight, 1) != 1) return 0;
    for (int i = 0; i < kFrames; ++i) {
        glClearColor(float(i % 7) / 7, 0.5f, 0.25f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        MV->GetImage();
    }
    MorphRenderEnd();
    return kFrames / Seconds(start);
}

// The floor: a framebuffer object of the same size, clear and read back, nothing else.
double BareFramesPerSecond(gl::OffscreenGLHost& host) {
    gl::OffscreenGLHost::Framebuffer fb(host, kWidth, kHeight);
    if (!fb.IsReady()) return 0;
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        glClearColor(float(i % 7) / 7, 0.5f, 0.25f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return kFrames / Seconds(start);
}

}  // namespace

int main() {
    gl::OffscreenGLHost host;
    if (!benchstart::StartMorphView(host)) return 1;
    std::vector<double> engine, bare;
    for (int round = 0; round < kRounds; ++round) {
        engine.push_back(EngineFramesPerSecond());
        bare.push_back(BareFramesPerSecond(host));
    }
    MorphEnd();
    double e = Median(engine), b = Median(bare);
    std::printf("offscreen_readback_bench: %dx%d, %d frames a round, median of %d rounds\n", kWidth, kHeight, kFrames,
                kRounds);
    std::printf("  morph view   %7.1f frames/s\n", e);
    std::printf("  bare EGL FBO %7.1f frames/s\n", b);
    std::printf("  ratio morph view / bare: %.2f\n", b > 0 ? e / b : 0.0);
    return e > 0 && b > 0 ? 0 : 1;
}
