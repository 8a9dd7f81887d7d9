// Writing 100 frames of 640x480 as an animated GIF (10 frames a second, looping) from PNG files,
// against ImageMagick's convert on the same files in the same run: time, file size, and the quality
// of each (peak signal-to-noise ratio of the decoded frames against the originals).
#include "bench/BenchFrames.h"
#include "bench/BenchTiming.h"
#include "engine/Blendivore.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes the same 100 PNG files to a GIF twice, first through the engine's start, frame and end
// calls and then through one convert command, and prints time, size and PSNR for both. The source
// pixels stay in memory as RGBA, so that each GIF can be decoded and measured against them
// afterwards. Making the PNG files and measuring the quality both fall outside the timed
// stretches.
constexpr int kWidth = 640, kHeight = 480, kFrames = 100;
using benchtiming::Clock;
using benchtiming::Seconds;

// PSNR over all frames, decoded by ImageMagick (each frame composed over the ones before).
double Psnr(const std::string& gif, const std::vector<std::vector<uint8_t>>& frames) {
    // Coalescing turns partial GIF frames into full pictures, and the raw output packs them end to
    // end at three bytes a pixel, so frame f starts at byte f * 921600.
    auto r = testsupport::RunCommand({"convert", gif, "-coalesce", "-depth", "8", "rgb:-"});
    const size_t frameBytes = size_t(kWidth) * kHeight * 3;
    // A failed or short decode gives 0, so 0 dB in the output means that nothing was compared.
    if (r.exitCode != 0 || r.out.size() != frameBytes * frames.size()) return 0;
    double squares = 0;
    for (size_t f = 0; f < frames.size(); ++f)
        for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i)
            for (int c = 0; c < 3; ++c) {
                // The decoded side steps by 3 bytes and the original by 4, which leaves alpha out.
                // The cast keeps bytes above 127 from turning negative where char is signed.
                double d = double(uint8_t(r.out[f * frameBytes + i * 3 + size_t(c)])) - frames[f][i * 4 + size_t(c)];
                squares += d * d;
            }
    double mse = squares / (double(frameBytes) * frames.size());
    // A mean squared error of 65.025 gives 65025 / 65.025 = 1000, or 30 dB; higher is closer to
    // the originals.
    return 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace

int main() {
    testsupport::TempDir dir;
    std::vector<std::vector<uint8_t>> frames;
    std::vector<std::string> names;
    for (int i = 0; i < kFrames; ++i) {
        frames.push_back(benchframes::Rgba(kWidth, kHeight, i));
        char name[32];
        std::snprintf(name, sizeof name, "f%03d.png", i);
        names.push_back(name);
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng({kWidth, kHeight, frames.back()}));
    }

    auto start = Clock::now();
    bool ok = ImagePackGIFStart(dir.FileURL("engine.gif").c_str(), kWidth, kHeight, kFrames, 1, 10) == 1;
    // Once a call fails, ok short-circuits the remaining frames and the end call.
    for (const std::string& n : names) ok = ok && ImagePackGIFFrame(dir.FileURL(n).c_str(), 0) == 1;
    ok = ok && ImagePackGIFEnd() == 1;
    const double engineSeconds = Seconds(start);

    // convert counts the delay in hundredths of a second, so 10 is 0.1 s a frame, and loop 0
    // repeats without end.
    std::vector<std::string> argv = {"convert", "-delay", "10", "-loop", "0"};
    for (const std::string& n : names) argv.push_back(dir.File(n));
    argv.push_back(dir.File("convert.gif"));
    start = Clock::now();
    // This time includes starting the convert process, while the engine runs inside this one.
    const bool refOk = testsupport::RunCommand(argv).exitCode == 0;
    const double convertSeconds = Seconds(start);
    // Checked before the sizes are read, because file_size throws when the file does not exist.
    if (!ok || !refOk) {
        std::printf("failed: engine %d, convert %d\n", ok, refOk);
        return 1;
    }
    const auto engineBytes = std::filesystem::file_size(dir.File("engine.gif"));
    const auto convertBytes = std::filesystem::file_size(dir.File("convert.gif"));
    std::printf("%d frames of %dx%d to an animated GIF\n", kFrames, kWidth, kHeight);
    std::printf("  engine (libimagequant + giflib): %7.2f s  %9.0f KiB  PSNR %.2f dB\n", engineSeconds,
                engineBytes / 1024.0, Psnr(dir.File("engine.gif"), frames));
    std::printf("  ImageMagick convert:             %7.2f s  %9.0f KiB  PSNR %.2f dB\n", convertSeconds,
                convertBytes / 1024.0, Psnr(dir.File("convert.gif"), frames));
    // Below 1 means that the engine was faster, or its file smaller.
    std::printf("  time engine / convert: %.2f   size engine / convert: %.2f\n", engineSeconds / convertSeconds,
                double(engineBytes) / double(convertBytes));
    return 0;
}
