// Saving 1920x1080 rendered frames as JPEG files at quality 75 through the still-frame export, against
// libjpeg-turbo's cjpeg writing the same frames at the same quality from PPM files in the same run
// (cjpeg's time includes reading its PPM and starting the program, once per frame).
#include "bench/BenchFrames.h"
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/morph/MorphView.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 30;
using benchtiming::Clock;
using benchtiming::Seconds;

}  // namespace

int main() {
    testsupport::OffscreenGLHost host;
    if (!benchstart::StartMorphView(host, kWidth, kHeight)) return 1;
    testsupport::TempDir dir;
    std::vector<std::vector<uint32_t>> words;
    for (int i = 0; i < kFrames; ++i) {
        auto rgba = benchframes::Rgba(kWidth, kHeight, i);
        words.emplace_back(size_t(kWidth) * kHeight);
        benchframes::ToWords(rgba, words.back().data());
        std::vector<uint8_t> ppm;
        std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
        ppm.assign(header.begin(), header.end());
        for (size_t p = 0; p < rgba.size(); p += 4) ppm.insert(ppm.end(), &rgba[p], &rgba[p] + 3);
        fixtures::WriteFile(dir.File("f" + std::to_string(i) + ".ppm"), ppm);
    }

    MorphSaveSetQuality(75);
    MorphSaveBMPStart(0);
    double engineSeconds = 0;
    bool ok = true;
    for (int i = 0; i < kFrames; ++i) {
        std::memcpy(MV->mRenderImage->mBits, words[size_t(i)].data(), words[size_t(i)].size() * 4);
        auto start = Clock::now();
        ok = ok && MorphSaveBMPFrame(dir.FileURL("e" + std::to_string(i) + ".jpg").c_str(), 1, 72) == 1;
        engineSeconds += Seconds(start);
    }
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        std::string n = std::to_string(i);
        ok = ok && testsupport::RunCommand({"cjpeg", "-quality", "75", "-outfile", dir.File("c" + n + ".jpg"),
                                            dir.File("f" + n + ".ppm")})
                           .exitCode == 0;
    }
    const double cjpegSeconds = Seconds(start);
    MorphEnd();
    if (!ok) {
        std::printf("a frame failed\n");
        return 1;
    }
    uint64_t engineBytes = 0, cjpegBytes = 0;
    for (int i = 0; i < kFrames; ++i) {
        engineBytes += std::filesystem::file_size(dir.File("e" + std::to_string(i) + ".jpg"));
        cjpegBytes += std::filesystem::file_size(dir.File("c" + std::to_string(i) + ".jpg"));
    }
    std::printf("%d frames of %dx%d saved as JPEG, quality 75\n", kFrames, kWidth, kHeight);
    std::printf("  engine (MorphSaveBMPFrame): %6.1f ms a frame  %6.0f KiB a frame\n", 1000 * engineSeconds / kFrames,
                engineBytes / 1024.0 / kFrames);
    std::printf("  cjpeg:                      %6.1f ms a frame  %6.0f KiB a frame\n", 1000 * cjpegSeconds / kFrames,
                cjpegBytes / 1024.0 / kFrames);
    std::printf("  time engine / cjpeg: %.2f\n", engineSeconds / cjpegSeconds);
    return 0;
}
