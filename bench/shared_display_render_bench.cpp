// Whether two OpenGL contexts of one display, each on a thread of its own, render frames faster
// than one: 300 frames of 1920x1080, each two 1920x1080 pictures warped over a 40 x 40 mesh and
// blended as a morph frame is, then read back, drawn by one context and by two contexts taking
// every other frame (the contexts of a display share Mesa's software rasteriser threads), and by one
// thread drawing into the two contexts in turn while a thread of each context's own reads its frames
// back; alone and beside libx264 encoding 300 frames of that size with the movie writer's settings in
// this process.
//   shared_display_render_bench [rounds]
#include "BenchTiming.h"
#include "bench/BenchEncoder.h"
#include "platform/media/MovieTimes.h"
#include "tests/support/TempDir.h"
#include "platform/gl/OffscreenGLHost.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kGrid = 40;

// A context with its framebuffer and the two pictures as textures.
struct Renderer {
    gl::OffscreenGLHost host;
    std::unique_ptr<gl::OffscreenGLHost::Framebuffer> target;
    GLuint textures[2] = {0, 0};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kWidth) * kHeight);

    bool Start() {
        if (!host.IsReady()) return false;
        target = std::make_unique<gl::OffscreenGLHost::Framebuffer>(host, kWidth, kHeight);
        if (!target->IsReady()) return false;
        std::vector<uint32_t> picture(size_t(kWidth) * kHeight);
        glGenTextures(2, textures);
        for (int t = 0; t < 2; ++t) {
            for (size_t i = 0; i < picture.size(); ++i)
                picture[i] = 0xFF000000u | uint32_t((i * (t ? 2654435761u : 40503u)) >> 8 & 0xFFFFFFu);
            glBindTexture(GL_TEXTURE_2D, textures[t]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, picture.data());
        }
        host.DoneCurrent();
        return true;
    }

    // Frame f: both pictures over a mesh bent by f, the second blended over the first, read back.
    void Frame(int f) {
        Draw(f);
        Read();
    }

    void Read() { glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data()); }

    // The drawing of frame f, not read back.
    void Draw(int f) {
        const float s = float(f) / float(kFrames - 1);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, kHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        for (int t = 0; t < 2; ++t) {
            glBindTexture(GL_TEXTURE_2D, textures[t]);
            if (t == 1) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
            glColor4f(1, 1, 1, t == 0 ? 1.0f : s);
            for (int j = 0; j < kGrid; ++j) {
                glBegin(GL_TRIANGLE_STRIP);
                for (int i = 0; i <= kGrid; ++i)
                    for (int k = 0; k < 2; ++k) {
                        const float u = float(i) / kGrid, v = float(j + k) / kGrid;
                        const float bend = 12.0f * std::sin(6.28f * (u + v + s));
                        glTexCoord2f(u, v);
                        glVertex2f(u * kWidth + bend, v * kHeight - bend);
                    }
                glEnd();
            }
            glDisable(GL_BLEND);
        }
    }
};

// 300 frames of the size, taken in turn from `frames`, encoded as the movie writer encodes them.
bool Encode(const std::vector<std::vector<uint32_t>>& frames, const std::string& out) {
    return benchencoder::EncodeH264([&](int f) { return frames[size_t(f) % frames.size()].data(); }, kFrames, kWidth,
                                    kHeight, 15, media::MovieBitRate(kWidth, kHeight, 50, 15), out);
}

// The renderers drawing the frames, beside the encoder when `frames` are given; the time until both are done.
double Render(std::vector<std::unique_ptr<Renderer>>& renderers, const std::vector<std::vector<uint32_t>>* frames = nullptr,
              const std::string& out = {}) {
    const auto start = benchtiming::Clock::now();
    std::thread encoder;
    if (frames) encoder = std::thread([&] { Encode(*frames, out); });
    const int count = int(renderers.size());
    std::vector<std::thread> threads;
    for (int r = 0; r < count; ++r)
        threads.emplace_back([&, r] {
            renderers[size_t(r)]->host.MakeCurrent();
            for (int f = r; f < kFrames; f += count) renderers[size_t(r)]->Frame(f);
            renderers[size_t(r)]->host.DoneCurrent();
        });
    for (std::thread& t : threads) t.join();
    if (encoder.joinable()) encoder.join();
    return benchtiming::Seconds(start);
}

// Two contexts, one thread drawing every frame, each frame read back by a thread of its context's
// own: the drawing of a frame goes on while the one before is rasterised and read back.
double RenderHandedOver(std::vector<std::unique_ptr<Renderer>>& renderers,
                        const std::vector<std::vector<uint32_t>>* frames = nullptr, const std::string& out = {}) {
    const auto start = benchtiming::Clock::now();
    std::thread encoder;
    if (frames) encoder = std::thread([&] { Encode(*frames, out); });
    struct Slot {
        std::mutex m;
        std::condition_variable cv;
        bool busy = false, stop = false;
    };
    std::vector<Slot> slots(renderers.size());
    std::vector<std::thread> readers;
    for (size_t r = 0; r < renderers.size(); ++r)
        readers.emplace_back([&, r] {
            Slot& slot = slots[r];
            for (;;) {
                std::unique_lock<std::mutex> lock(slot.m);
                slot.cv.wait(lock, [&] { return slot.busy || slot.stop; });
                if (!slot.busy) return;
                lock.unlock();
                renderers[r]->host.MakeCurrent();
                renderers[r]->Read();
                renderers[r]->host.DoneCurrent();
                lock.lock();
                slot.busy = false;
                slot.cv.notify_all();
            }
        });
    for (int f = 0; f < kFrames; ++f) {
        const size_t r = size_t(f) % renderers.size();
        Slot& slot = slots[r];
        {
            std::unique_lock<std::mutex> lock(slot.m);
            slot.cv.wait(lock, [&] { return !slot.busy; });
        }
        renderers[r]->host.MakeCurrent();
        renderers[r]->Draw(f);
        glFlush();
        renderers[r]->host.DoneCurrent();
        std::lock_guard<std::mutex> lock(slot.m);
        slot.busy = true;
        slot.cv.notify_all();
    }
    for (Slot& slot : slots) {
        std::unique_lock<std::mutex> lock(slot.m);
        slot.cv.wait(lock, [&] { return !slot.busy; });
        slot.stop = true;
        slot.cv.notify_all();
    }
    for (std::thread& t : readers) t.join();
    if (encoder.joinable()) encoder.join();
    return benchtiming::Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 100) : 5;
    std::vector<std::unique_ptr<Renderer>> one, two;
    one.push_back(std::make_unique<Renderer>());
    for (int i = 0; i < 2; ++i) two.push_back(std::make_unique<Renderer>());
    for (auto* set : {&one, &two})
        for (auto& r : *set)
            if (!r->Start()) {
                std::printf("failed: no off-screen context\n");
                return 1;
            }
    Render(one);  // the shaders compiled before the first round
    Render(two);
    // Frames for the encoder: a few of the rendered ones.
    std::vector<std::vector<uint32_t>> frames;
    one[0]->host.MakeCurrent();
    for (int f = 0; f < kFrames; f += kFrames / 10) {
        one[0]->Frame(f);
        frames.push_back(one[0]->pixels);
    }
    one[0]->host.DoneCurrent();
    testsupport::TempDir dir;
    const std::string out = dir.File("movie.mp4");
    std::vector<double> times[2][3], ratios[2], handed[2];  // [beside the encoder][one, two, handed over]
    for (int round = 0; round < rounds; ++round)
        for (int encode = 0; encode < 2; ++encode) {
            times[encode][0].push_back(Render(one, encode ? &frames : nullptr, out));
            times[encode][1].push_back(Render(two, encode ? &frames : nullptr, out));
            times[encode][2].push_back(RenderHandedOver(two, encode ? &frames : nullptr, out));
            ratios[encode].push_back(times[encode][1].back() / times[encode][0].back());
            handed[encode].push_back(times[encode][2].back() / times[encode][0].back());
        }
    std::printf("%d frames of %dx%d drawn and read back on one display, alone and beside libx264; medians of %d "
                "rounds\n",
                kFrames, kWidth, kHeight, rounds);
    for (int encode = 0; encode < 2; ++encode) {
        const char* beside = encode ? "beside encoding" : "alone";
        std::printf("  one context %s:               %6.2f s\n", beside, benchtiming::Median(times[encode][0]));
        std::printf("  two contexts side by side %s: %6.2f s\n", beside, benchtiming::Median(times[encode][1]));
        std::printf("  time two contexts / one, %s: %.2f (rounds %s)\n", beside, benchtiming::Median(ratios[encode]),
                    benchtiming::RoundsText(ratios[encode]).c_str());
        std::printf("  two contexts drawn by one thread, read back by their own, %s: %6.2f s\n", beside,
                    benchtiming::Median(times[encode][2]));
        std::printf("  time of those / one context, %s: %.2f (rounds %s)\n", beside, benchtiming::Median(handed[encode]),
                    benchtiming::RoundsText(handed[encode]).c_str());
    }
    return 0;
}
