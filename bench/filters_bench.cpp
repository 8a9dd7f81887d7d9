// Each of the 22 filter kinds run by FilterHub over a 1920x1080 frame (one block a chain, the
// premultiplication both ways included), beside ImageMagick's convert doing the nearest equivalent
// effect on the same picture in the same run: once limited to one thread like ours, once with all.
// ImageMagick's time is its run on the picture minus its run that only loads it (median of each).
// Arguments, when given, are the numbers of the kinds to run (all when none).
#include "bench/BenchTiming.h"
#include "engine/filters/Filter.h"
#include "tests/support/fixtures/PngFixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kOurRuns = 5, kTheirRuns = 3;
using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

// A photograph-like frame: smooth colour fields with a little grain.
fixtures::Pixels Frame() {
    fixtures::Pixels p{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4)};
    uint32_t seed = 2024;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, v = double(y) / kHeight;
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 29) - 4;
            auto channel = [&](double value) { return uint8_t(std::clamp(int(value) + grain, 0, 255)); };
            uint8_t* px = p.At(x, y);
            px[0] = channel(128 + 110 * std::sin(6.0 * u + 2.0 * v));
            px[1] = channel(128 + 100 * std::sin(4.0 * v - 3.0 * u * v));
            px[2] = channel(128 + 90 * std::cos(5.0 * (u + v)));
            px[3] = 255;
        }
    return p;
}

struct Kind {
    int kind;
    const char* name;
    int value;
    std::vector<std::string> magick;  // convert's operation; empty when it has none like it
};

// ImageMagick runs convert with the arguments; single-threaded when asked. Milliseconds, or -1.
double RunConvert(const std::vector<std::string>& args, bool oneThread) {
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        if (oneThread) setenv("MAGICK_THREAD_LIMIT", "1", 1);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return MillisecondsSince(start);
}

double MagickMilliseconds(const std::string& picture, const std::vector<std::string>& operation, bool oneThread) {
    std::vector<double> load, work;
    std::vector<std::string> args = {"convert", picture};
    args.insert(args.end(), operation.begin(), operation.end());
    args.push_back("null:");
    for (int i = 0; i < kTheirRuns; ++i) {
        const double l = RunConvert({"convert", picture, "null:"}, oneThread);
        const double w = RunConvert(args, oneThread);
        if (l < 0 || w < 0) return -1;
        load.push_back(l);
        work.push_back(w);
    }
    return std::max(0.0, Median(work) - Median(load));
}

// A box of side n as two one-dimensional kernels, across then down (ImageMagick runs them in turn).
std::string BoxKernels(int n) {
    std::string ones;
    for (int i = 0; i < n; ++i) ones += i ? ",1" : "1";
    const std::string side = std::to_string(n);
    return side + "x1:" + ones + ";1x" + side + ":" + ones;
}

}  // namespace

// With arguments, only the kinds they name (numbers 1 to 22) are run.
int main(int argc, char** argv) {
    std::vector<int> only;
    for (int i = 1; i < argc; ++i) only.push_back(std::atoi(argv[i]));
    const fixtures::Pixels frame = Frame();
    std::vector<uint32_t> words(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = 0xFF000000u | uint32_t(frame.rgba[i * 4]) << 16 | uint32_t(frame.rgba[i * 4 + 1]) << 8 |
                   frame.rgba[i * 4 + 2];

    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / "bv-filters-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const std::string png = dir + "/frame.png", mpc = dir + "/frame.mpc";
    fixtures::WriteFile(png, fixtures::MakeSamplePng(frame));
    // ImageMagick's own cache format, so that loading costs it as little as possible.
    const bool haveMagick = RunConvert({"convert", png, mpc}, false) >= 0;

    const std::vector<Kind> kinds = {
        {1, "brightness", 20, {"-evaluate", "Add", "7.843%"}},
        {2, "contrast", 50, {"-function", "Polynomial", "2.25,-0.625"}},
        {3, "red balance", 40, {"-channel", "R", "-evaluate", "Add", "15.69%", "+channel"}},
        {4, "green balance", 40, {"-channel", "G", "-evaluate", "Add", "15.69%", "+channel"}},
        {5, "blue balance", 40, {"-channel", "B", "-evaluate", "Add", "15.69%", "+channel"}},
        {6, "hue", 90, {"-modulate", "100,100,150"}},
        {7, "saturation", 40, {"-modulate", "100,140,100"}},
        {8, "negative", 0, {"-negate"}},
        {9, "grey", 0, {"-grayscale", "Rec601Luma"}},
        {10, "smooth", 0, {"-define", "convolve:scale=!", "-morphology", "Convolve", "3x3:0,1,0 1,4,1 0,1,0"}},
        {11, "box blur", 8, {"-define", "convolve:scale=!", "-morphology", "Convolve", BoxKernels(17)}},
        {12, "Gaussian blur", 16, {"-blur", "0x4.806"}},
        {13, "zoom blur", 16, {}},
        {14, "radial blur", 30, {"-rotational-blur", "30"}},
        {15, "sharpen", 8, {"-define", "convolve:scale=!", "-morphology", "Convolve", "3x3:-1,-1,-1 -1,17,-1 -1,-1,-1"}},
        {16, "emboss", 45, {"-shade", "45x30"}},
        {17, "mosaic", 16, {"-scale", "6.25%", "-scale", "1600%"}},
        {18, "oil paint", 4, {"-paint", "4"}},
        {19, "splash", 16, {"-spread", "8"}},
        {20, "cylinder", 0, {}},
        {21, "whirl", 120, {"-swirl", "120"}},
        {22, "pinch", 50, {"-implode", "0.5"}},
    };

    std::printf("filters_bench: %dx%d frame, our kinds single-threaded, median of %d runs; ImageMagick median of %d\n",
                kWidth, kHeight, kOurRuns, kTheirRuns);
    std::printf("  (ImageMagick's 'all' column uses its %u threads)\n", std::thread::hardware_concurrency());
    std::printf("  %-2s %-14s %5s %9s | %-38s %9s %9s %7s\n", "k", "kind", "value", "ours ms", "ImageMagick", "1 thread",
                "all", "ratio");
    std::vector<uint32_t> work(words.size());
    for (const Kind& k : kinds) {
        if (!only.empty() && std::find(only.begin(), only.end(), k.kind) == only.end()) continue;
        FILTER chain{};
        chain.count = 1;
        chain.block[0] = {uint8_t(k.kind), 1, int16_t(k.value)};
        std::vector<double> ours;
        for (int i = 0; i < kOurRuns; ++i) {
            work = words;
            auto start = Clock::now();
            FilterHub(reinterpret_cast<uint8_t*>(work.data()), kWidth, kHeight, &chain);
            ours.push_back(MillisecondsSince(start));
        }
        volatile uint32_t sink = work[work.size() / 2];
        (void)sink;
        const double o = Median(ours);
        std::string op;
        for (const std::string& a : k.magick) op += (op.empty() ? "" : " ") + (a.size() > 24 ? a.substr(0, 21) + "..." : a);
        if (!haveMagick || k.magick.empty()) {
            std::printf("  %-2d %-14s %5d %9.1f | %-38s %9s %9s %7s\n", k.kind, k.name, k.value, o,
                        k.magick.empty() ? "(no like effect)" : "(convert missing)", "-", "-", "-");
            continue;
        }
        const double one = MagickMilliseconds(mpc, k.magick, true), all = MagickMilliseconds(mpc, k.magick, false);
        std::printf("  %-2d %-14s %5d %9.1f | %-38s %9.1f %9.1f %7.2f\n", k.kind, k.name, k.value, o, op.c_str(), one,
                    all, one > 0 ? o / one : 0.0);
    }
    std::printf("  ratio: ours / ImageMagick on one thread (below 1: ours is faster)\n");
    std::filesystem::remove_all(dir, ec);
    return 0;
}
