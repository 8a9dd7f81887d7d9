// Saving 1920x1080 rendered frames as JPEG files at quality 75 through the still-frame export, against
// libjpeg-turbo's own compressor in the same process writing the same pixels (the engine's words, as
// BGRX rows) at the same quality, baseline 4:2:0, into files of its own in the same run: the floor.
#include "bench/BenchFrames.h"
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/morph/MorphView.h"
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

#include <jpeglib.h>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 30;
using benchtiming::Clock;
using benchtiming::Seconds;

struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr cinfo) { longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1); }

// libjpeg-turbo compressing the words into an open file as a plain libjpeg program would. Nothing with a
// destructor lives in the frame that calls setjmp.
bool Compress(jpeg_compress_struct& cinfo, ErrorManager& err, FILE* f, const uint32_t* words) {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = Fail;
    if (setjmp(err.jump)) return false;
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    cinfo.density_unit = 1;
    cinfo.X_density = cinfo.Y_density = 72;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(words + size_t(cinfo.next_scanline) * kWidth));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

bool LibjpegWrite(const std::string& path, const uint32_t* words) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    const bool ok = Compress(cinfo, err, f, words);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0 && ok;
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
    double libjpegSeconds = 0;
    for (int i = 0; i < kFrames; ++i) {
        // The same pixels in the output image, as the engine's frames were, so both read warm memory.
        std::memcpy(MV->mRenderImage->mBits, words[size_t(i)].data(), words[size_t(i)].size() * 4);
        auto start = Clock::now();
        ok = ok && LibjpegWrite(dir.File("c" + std::to_string(i) + ".jpg"),
                                reinterpret_cast<const uint32_t*>(MV->mRenderImage->mBits));
        libjpegSeconds += Seconds(start);
    }
    MorphEnd();
    if (!ok) {
        std::printf("a frame failed\n");
        return 1;
    }
    uint64_t engineBytes = 0, libjpegBytes = 0;
    for (int i = 0; i < kFrames; ++i) {
        engineBytes += std::filesystem::file_size(dir.File("e" + std::to_string(i) + ".jpg"));
        libjpegBytes += std::filesystem::file_size(dir.File("c" + std::to_string(i) + ".jpg"));
    }
    std::printf("%d frames of %dx%d saved as JPEG, quality 75\n", kFrames, kWidth, kHeight);
    std::printf("  engine (MorphSaveBMPFrame): %6.1f ms a frame  %6.0f KiB a frame\n", 1000 * engineSeconds / kFrames,
                engineBytes / 1024.0 / kFrames);
    std::printf("  libjpeg-turbo in process:   %6.1f ms a frame  %6.0f KiB a frame\n", 1000 * libjpegSeconds / kFrames,
                libjpegBytes / 1024.0 / kFrames);
    std::printf("  time engine / libjpeg-turbo: %.2f\n", engineSeconds / libjpegSeconds);
    return 0;
}
