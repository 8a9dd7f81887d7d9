// Saving 1920x1080 rendered frames as PNG files through the still-frame export, against libpng at its
// default settings (zlib level 6, adaptive filters) writing the same pixels in the same process, and
// against ImageMagick's convert writing each frame from a PPM file (its time includes reading the
// PPM and starting the program): time and file size, in the same run.
#include "bench/BenchFrames.h"
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/morph/MorphView.h"
#include "tests/support/ExternalTools.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <png.h>

namespace {

// Each frame is built once in main, then handed to the three writers under the names e, l and m
// plus the frame index; kFrames drives every loop and also divides the totals, so the figures stay
// per frame if it is changed.
constexpr int kWidth = 1920, kHeight = 1080, kFrames = 10;
using benchtiming::Clock;
using benchtiming::Seconds;

// libpng at its defaults, taking the engine's opaque words as BGRX rows, into an open file. Nothing
// with a destructor lives in the frame that calls setjmp.
bool Compress(png_structp png, png_infop info, FILE* f, const uint32_t* words) {
    // The first pass gets 0 and goes on; a libpng error in a later call jumps back here with a
    // nonzero value and becomes a plain false. It has to come before the other libpng calls, since
    // the write struct is made with no error handler of its own.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // 72 / 0.0254 m is 2834.6, rounded to 2835 pixels a metre.
    const png_uint_32 ppm = 2835;  // 72 dots an inch
    png_set_pHYs(png, info, ppm, ppm, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // These two describe the input rows, not the file: blue comes first in memory and the fourth
    // byte of each pixel is dropped, so 7680 bytes of a row go in as 1920 RGB pixels.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(words + size_t(y) * kWidth));
    png_write_end(png, nullptr);
    return true;
}

bool LibpngWrite(const std::string& path, const uint32_t* words) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Runs only when both structs exist; a failure in either leaves ok false and still reaches the
    // clean-up below.
    const bool ok = info && Compress(png, info, f, words);
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even when compression failed, and so that a
    // failed final flush counts as a failed write.
    return std::fclose(f) == 0 && ok;
}

uint64_t Bytes(const testsupport::TempDir& dir, const char* prefix) {
    uint64_t total = 0;
    // file_size throws for a file that does not exist, so main calls this only after every write
    // has succeeded.
    for (int i = 0; i < kFrames; ++i) total += std::filesystem::file_size(dir.File(prefix + std::to_string(i) + ".png"));
    return total;
}

}  // namespace

int main() {
    gl::OffscreenGLHost host;
    if (!benchstart::StartMorphView(host, kWidth, kHeight)) return 1;
    testsupport::TempDir dir;
    std::vector<std::vector<uint32_t>> words;
    for (int i = 0; i < kFrames; ++i) {
        auto rgba = benchframes::Rgba(kWidth, kHeight, i);
        words.emplace_back(size_t(kWidth) * kHeight);
        benchframes::ToWords(rgba, words.back().data());
        std::vector<uint8_t> ppm;
        const std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
        ppm.assign(header.begin(), header.end());
        // Keeps three bytes of every four, dropping alpha, because P6 holds plain RGB triples.
        for (size_t p = 0; p < rgba.size(); p += 4) ppm.insert(ppm.end(), &rgba[p], &rgba[p] + 3);
        fixtures::WriteFile(dir.File("f" + std::to_string(i) + ".ppm"), ppm);
    }

    MorphSaveBMPStart(0);
    double engineSeconds = 0, libpngSeconds = 0;
    bool ok = true;
    for (int i = 0; i < kFrames; ++i) {
        // Copied before the clock starts, so filling the render image is not charged to the
        // engine.
        std::memcpy(MV->mRenderImage->mBits, words[size_t(i)].data(), words[size_t(i)].size() * 4);
        auto start = Clock::now();
        // Once ok is false the remaining writes are skipped; the shortened times are never
        // printed, because main returns first.
        ok = ok && MorphSaveBMPFrame(dir.FileURL("e" + std::to_string(i) + ".png").c_str(), 3, 72) == 1;
        engineSeconds += Seconds(start);
        start = Clock::now();
        ok = ok && LibpngWrite(dir.File("l" + std::to_string(i) + ".png"),
                               reinterpret_cast<const uint32_t*>(MV->mRenderImage->mBits));
        libpngSeconds += Seconds(start);
    }
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        const std::string n = std::to_string(i);
        ok = ok && testsupport::RunCommand({"convert", dir.File("f" + n + ".ppm"), dir.File("m" + n + ".png")}).exitCode == 0;
    }
    const double magickSeconds = Seconds(start);
    MorphEnd();
    if (!ok) {
        std::printf("a frame failed\n");
        return 1;
    }
    const uint64_t engineBytes = Bytes(dir, "e"), libpngBytes = Bytes(dir, "l"), magickBytes = Bytes(dir, "m");
    std::printf("%d photo-like frames of %dx%d saved as PNG\n", kFrames, kWidth, kHeight);
    // Totals become per-frame values: 0.5 s over 10 frames prints as 50.0 ms.
    auto row = [](const char* name, double seconds, uint64_t bytes) {
        std::printf("  %-28s %7.1f ms a frame  %6.0f KiB a frame\n", name, 1000 * seconds / kFrames,
                    bytes / 1024.0 / kFrames);
    };
    row("engine (MorphSaveBMPFrame):", engineSeconds, engineBytes);
    row("libpng defaults in process:", libpngSeconds, libpngBytes);
    row("ImageMagick convert:", magickSeconds, magickBytes);
    // Below 1 means the engine was faster, or its files smaller.
    std::printf("  time engine / libpng: %.2f, size engine / libpng: %.3f\n", engineSeconds / libpngSeconds,
                double(engineBytes) / double(libpngBytes));
    std::printf("  time engine / ImageMagick: %.2f, size engine / ImageMagick: %.3f\n", engineSeconds / magickSeconds,
                double(engineBytes) / double(magickBytes));
    return 0;
}
