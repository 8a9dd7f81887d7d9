// The image viewer's thumbnails: 300 generated 12-megapixel JPEGs each drawn into a 96 x 98 cell
// through the engine's thumbnail export, timed against libjpeg-turbo's djpeg decoding the same files
// at 1/8 scale to /dev/null (started with an argument vector, its start included).
#include "bench/BenchTiming.h"
#include "engine/Blendivore.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Frame size for the whole run: each JPEG is written at this size, and the engine must report the
// same size back or the file counts as failed.
constexpr int kWidth = 4000, kHeight = 3000;

using benchtiming::Clock;
using benchtiming::Seconds;

// A smooth picture like a photograph from per-column and per-row tables, shifted per file so that
// every file differs.
bool WritePhoto(const std::string& path, int seed) {
    // Three bytes per column and one per row, so the sines and cosines are worked out once per
    // column or row rather than for each of the 12 million pixels.
    std::vector<unsigned char> col(kWidth * 3), row(kHeight);
    for (int x = 0; x < kWidth; ++x) {
        const double f = x / double(kWidth) + seed * 0.013;
        col[size_t(3 * x)] = static_cast<unsigned char>(128 + 100 * std::sin(6.0 * f));
        col[size_t(3 * x + 1)] = static_cast<unsigned char>(128 + 90 * std::cos(2.5 * f + 0.7));
        col[size_t(3 * x + 2)] = static_cast<unsigned char>(128 + 80 * std::sin(23.0 * f));
    }
    for (int y = 0; y < kHeight; ++y) row[size_t(y)] = static_cast<unsigned char>(40 * std::cos(5.0 * y / kHeight + seed));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The standard handler ends the process on a fatal libjpeg error, so false is returned only
    // when the file cannot be opened or closed. It must be in place before the compressor is
    // created, which may already report through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first; the quality comes after because the defaults
    // would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> line(size_t(kWidth) * 3);
    for (int y = 0; y < kHeight; ++y) {
        // The last term adds 0 to 7 in a fine pattern over the smooth tables: for i = 1, y = 1 it
        // is 20 & 7 = 4.
        for (int i = 0; i < kWidth * 3; ++i) line[size_t(i)] = static_cast<unsigned char>(col[size_t(i)] + row[size_t(y)] + ((i * 7 + y * 13) & 7));
        JSAMPROW r = line.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

bool Djpeg(const std::string& path) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const char* argv[] = {"djpeg", "-scale", "1/8", "-outfile", "/dev/null", path.c_str(), nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        // Reached only if djpeg could not be started. _exit leaves the stdio buffers copied from
        // the parent unflushed, and 127 makes the parent return false.
        _exit(127);
    }
    int status = 0;
    // Waiting here keeps the runs one after another and puts each whole process inside the
    // measured time.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    // A writable array, since mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/viewer_thumb_bench.XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string dir = pattern;
    std::vector<std::string> files;
    const Clock::time_point made = Clock::now();
    for (int i = 0; i < count; ++i) {
        files.push_back(dir + "/photo" + std::to_string(i) + ".jpg");
        if (!WritePhoto(files.back(), i)) {
            std::fprintf(stderr, "cannot write %s\n", files.back().c_str());
            return 1;
        }
    }
    std::printf("viewer_thumb_bench: %d JPEGs of %dx%d (quality 85) written in %.1f s\n", count, kWidth, kHeight,
                Seconds(made));

    std::vector<uint32_t> cell(96 * 98);
    // Points into `cell`, which must outlive it; a row is 96 * 4 = 384 bytes. All files are drawn
    // into this one cell.
    BVDrawTarget target{reinterpret_cast<uint8_t*>(cell.data()), 96, 98, 96 * 4, nullptr};
    ImageSetViewHeight(98);
    int failed = 0;
    const Clock::time_point engineStart = Clock::now();
    for (const std::string& file : files) {
        const std::string url = "file://" + file;
        // Zeroed for each file, so a size left from the previous one cannot pass the check below.
        int32_t w = 0, h = 0;
        if (!ImageShowThumb(&target, 1, 1, 94, 68, url.c_str(), &w, &h) || w != kWidth || h != kHeight) ++failed;
    }
    const double engine = Seconds(engineStart);
    const Clock::time_point djpegStart = Clock::now();
    for (const std::string& file : files)
        if (!Djpeg(file)) ++failed;
    const double djpeg = Seconds(djpegStart);
    DrawTargetRelease(&target);
    std::filesystem::remove_all(dir);
    std::printf("engine thumbnails: %.1f ms per file\n", 1e3 * engine / count);
    std::printf("djpeg -scale 1/8:  %.1f ms per file\n", 1e3 * djpeg / count);
    // Below 1 the engine is faster: 3 s against 6 s prints 0.50. Failures from both loops share
    // one counter, and failed files still count in the times.
    std::printf("ratio engine / djpeg: %.2f%s\n", engine / djpeg, failed ? " (with failures)" : "");
    return failed ? 1 : 0;
}
