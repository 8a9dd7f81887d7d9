// Loading a 24-megapixel Jpeg the way the engine does (read, decode straight into the pixels a
// MemImage takes over), timed against libjpeg-turbo's own djpeg decoding the same file to /dev/null;
// and the same file as a phone writes it on its side (EXIF orientation 6), turned upright on load,
// against the file without the orientation.
#include "bench/BenchTiming.h"
#include "engine/image/MemImage.h"
#include "platform/imageio/PictureDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 7;

using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

// Processor time (user and system) of this process so far, in milliseconds.
double CpuMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Milliseconds(const timeval& tv) { return tv.tv_sec * 1e3 + tv.tv_usec / 1e3; }

// Broad colour waves along each axis, mixed per pixel with a little sensor noise: a smooth picture
// like a photograph, made from per-column and per-row tables so that writing it stays quick.
struct PhotoWaves {
    std::vector<double> a1, a2, a3, b1, b2, b3;
    PhotoWaves() {
        for (int x = 0; x < kWidth; ++x) {
            double f = x / double(kWidth);
            a1.push_back(std::sin(6.0 * f));
            a2.push_back(std::cos(2.5 * f + 0.7));
            a3.push_back(std::sin(23.0 * f) * std::cos(4.0 * f));
        }
        for (int y = 0; y < kHeight; ++y) {
            double f = y / double(kHeight);
            b1.push_back(std::cos(1.5 * f));
            b2.push_back(std::sin(17.0 * f));
            b3.push_back(std::cos(5.0 * f - 1.0));
        }
    }
};

void PhotoRow(const PhotoWaves& w, int y, std::vector<JSAMPLE>& row, uint32_t& seed) {
    for (int x = 0; x < kWidth; ++x) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        int noise = int(seed % 13) - 6;
        double r = 130 + 70 * w.a1[x] * w.b1[y] + 30 * w.b2[y];
        double g = 120 + 60 * w.a2[x] * w.b3[y] + 25 * w.a3[x] * w.b1[y];
        double b = 110 + 80 * w.a3[x] * w.b2[y] + 20 * w.a1[x];
        row[size_t(x) * 3] = JSAMPLE(std::clamp(int(r) + noise, 0, 255));
        row[size_t(x) * 3 + 1] = JSAMPLE(std::clamp(int(g) + noise, 0, 255));
        row[size_t(x) * 3 + 2] = JSAMPLE(std::clamp(int(b) + noise, 0, 255));
    }
}

struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Writes the test picture at quality 90 (baseline, 4:2:0). Nothing with a destructor lives in
// the frame that calls setjmp.
bool CompressPhoto(jpeg_compress_struct& cinfo, ErrorManager& err, FILE* f, const PhotoWaves& waves,
                   std::vector<JSAMPLE>& row) {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = Fail;
    if (setjmp(err.jump)) return false;
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    uint32_t seed = 12345;
    while (cinfo.next_scanline < cinfo.image_height) {
        PhotoRow(waves, int(cinfo.next_scanline), row, seed);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

bool WritePhotoJpeg(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    PhotoWaves waves;
    std::vector<JSAMPLE> row(size_t(kWidth) * 3);
    bool ok = CompressPhoto(cinfo, err, f, waves, row);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0 && ok;
}

struct Times {
    double read = 0, decode = 0, adopt = 0, total = 0;  // wall clock
    double cpu = 0;                                     // user + system
};

// The file again with an EXIF block after SOI whose one entry is the orientation (6: the picture is
// turned a quarter clockwise to stand upright).
bool WriteOnItsSide(const std::string& from, const std::string& to) {
    std::vector<uint8_t> jpeg;
    if (!imageio::ReadFileBytes(from, jpeg) || jpeg.size() < 2) return false;
    const std::vector<uint8_t> app1 = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                                       1,    0,    0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    FILE* f = std::fopen(to.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), f) == jpeg.size();
    return std::fclose(f) == 0 && written;
}

// The engine's way: read the file, decode it, and make its pixels a MemImage's.
bool LoadLikeTheEngine(const std::string& path, Times& t) {
    double cpuStart = CpuMilliseconds();
    Clock::time_point start = Clock::now();
    std::vector<uint8_t> bytes;
    if (!imageio::ReadFileBytes(path, bytes)) return false;
    t.read = MillisecondsSince(start);

    Clock::time_point decodeStart = Clock::now();
    imageio::Decoded picture;
    if (!imageio::DecodePicture(bytes, picture)) return false;
    t.decode = MillisecondsSince(decodeStart);

    Clock::time_point adoptStart = Clock::now();
    const int w = cairo_image_surface_get_width(picture.surface.get());
    const int h = cairo_image_surface_get_height(picture.surface.get());
    MemImage image;
    if (!image.Adopt(std::move(picture.surface)) || !image.mContext) return false;
    t.adopt = MillisecondsSince(adoptStart);
    t.total = MillisecondsSince(start);
    t.cpu = CpuMilliseconds() - cpuStart;
    // A pixel from the middle, so the work cannot be skipped.
    volatile uint8_t sink = image.mBits[(size_t(h / 2) * w + w / 2) * 4];
    (void)sink;
    return true;
}

// djpeg decoding the file to /dev/null, started with an argument vector; the times include its start.
bool RunDjpeg(const std::string& path, Times& t) {
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        const char* argv[] = {"djpeg", "-outfile", "/dev/null", path.c_str(), nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    t.total = MillisecondsSince(start);
    t.cpu = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main() {
    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / "bv-jpeg-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    std::string path = dir + "/photo.jpg", side = dir + "/side.jpg";
    int result = 0;
    if (!WritePhotoJpeg(path) || !WriteOnItsSide(path, side)) {
        std::fprintf(stderr, "cannot write the test picture\n");
        result = 1;
    } else {
        std::printf("decode_jpeg_bench: %dx%d quality 90 4:2:0, %.1f MB, median of %d runs\n", kWidth, kHeight,
                    double(std::filesystem::file_size(path, ec)) / 1e6, kRuns);
        std::vector<Times> ours, djpeg, turned;
        for (int i = 0; i < kRuns; ++i) {
            Times o, d, t;
            if (!LoadLikeTheEngine(path, o) || !RunDjpeg(path, d) || !LoadLikeTheEngine(side, t)) {
                std::fprintf(stderr, "run %d failed\n", i);
                result = 1;
                break;
            }
            ours.push_back(o);
            djpeg.push_back(d);
            turned.push_back(t);
        }
        if (result == 0) {
            auto median = [](const std::vector<Times>& runs, double Times::*field) {
                std::vector<double> v;
                for (const Times& t : runs) v.push_back(t.*field);
                return Median(v);
            };
            double o = median(ours, &Times::total), j = median(djpeg, &Times::total);
            double oc = median(ours, &Times::cpu), jc = median(djpeg, &Times::cpu);
            std::printf("  engine load  %7.1f ms (processor %.1f ms): read %.1f, decode %.1f, MemImage %.1f\n", o, oc,
                        median(ours, &Times::read), median(ours, &Times::decode), median(ours, &Times::adopt));
            std::printf("  djpeg        %7.1f ms (processor %.1f ms)\n", j, jc);
            std::printf("  ratio ours/djpeg: %.2f (processor time %.2f)\n", o / j, oc / jc);
            const double t = median(turned, &Times::total), tc = median(turned, &Times::cpu);
            std::printf("  on its side  %7.1f ms (processor %.1f ms): decode and turn %.1f\n", t, tc,
                        median(turned, &Times::decode));
            std::printf("  ratio on its side/upright: %.2f (processor time %.2f)\n", t / o, tc / oc);
        }
    }
    std::filesystem::remove_all(dir, ec);
    return result;
}
