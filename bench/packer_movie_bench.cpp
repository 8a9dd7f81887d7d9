// The image packer's movie writer: 300 picture files of 1920x1080 (JPEG) packed one a frame into an
// H.264 MPEG-4 movie the way the packer's run does it (each file read by the engine, drawn over the
// movie picture and encoded), against the ffmpeg program encoding the same files with the same
// settings (libx264, profile Main, every frame a key frame, the same average bit rate and buffer,
// 15 frames a second, BT.709 limited range, time scale 600) in the same run.
#include "bench/BenchFrames.h"
#include "bench/BenchTiming.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/media/MovieTimes.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFiles = 300, kRate = 15, kQuality = 50;
using benchtiming::Clock;
using benchtiming::Seconds;

std::string Name(const std::string& folder, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "/p%03d.jpg", i);
    return folder + name;
}

}  // namespace

int main() {
    testsupport::TempDir dir;
    const std::string pictures = dir.File("pictures");
    QDir().mkpath(QString::fromStdString(pictures));
    for (int i = 0; i < kFiles; ++i) {
        std::vector<uint8_t> rgba = benchframes::Rgba(kWidth, kHeight, i);
        const QImage image(rgba.data(), kWidth, kHeight, kWidth * 4, QImage::Format_RGBA8888);
        if (!image.save(QString::fromStdString(Name(pictures, i)), "JPEG", 90)) {
            std::fprintf(stderr, "packer_movie_bench: the pictures cannot be written\n");
            return 1;
        }
    }

    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    const core::FolderItem root(QString::fromStdString(dir.File("profile")));
    Local::PROF = std::make_shared<clsProfile>(ProfilePlaces{root, root.Child(QStringLiteral("data")), root},
                                               clsProfile::NothingMade{});
    Local::PROF->MOVFormat(1);
    Local::PROF->MOVOptions(false);
    Local::PROF->MOVRate(kRate);

    // The packer's run, as PackQT drives it.
    const core::FolderItem movie(QString::fromStdString(dir.File("packed.mp4")));
    const auto start = Clock::now();
    bool ok = Declares::libImagePackMOVStart(movie, kWidth, kHeight, kFiles, kRate, kQuality) == 1;
    for (int i = 0; ok && i < kFiles; ++i) {
        Declares::avfExportPosition = i;
        ok = Declares::libImagePackMOVFrame(core::FolderItem(QString::fromStdString(Name(pictures, i))));
    }
    ok = Declares::libImagePackMOVEnd(movie, !ok) && ok;
    const double packer = Seconds(start);
    if (!ok) {
        std::fprintf(stderr, "packer_movie_bench: the packer's movie failed: %s\n",
                     Declares::MovieWriterError().toStdString().c_str());
        return 1;
    }

    const int64_t rate = media::MovieBitRate(kWidth, kHeight, kQuality, kRate);
    const std::string reference = dir.File("ffmpeg.mp4");
    const auto ffmpegStart = Clock::now();
    const testsupport::CommandResult r = testsupport::RunCommand(
        {"ffmpeg", "-v", "error", "-y", "-framerate", std::to_string(kRate), "-i", pictures + "/p%03d.jpg", "-vf",
         "scale=flags=bicubic:out_color_matrix=bt709:out_range=tv", "-c:v", "libx264", "-profile:v", "main", "-g", "1",
         "-bf", "0", "-b:v", std::to_string(rate), "-maxrate", std::to_string(rate), "-bufsize",
         std::to_string(2 * rate / kRate), "-pix_fmt", "yuv420p", "-colorspace", "bt709", "-color_range", "tv",
         "-threads", "0", "-video_track_timescale", "600", reference});
    const double ffmpeg = Seconds(ffmpegStart);
    if (r.exitCode != 0) {
        std::fprintf(stderr, "packer_movie_bench: ffmpeg failed: %s\n", r.err.c_str());
        return 1;
    }
    std::printf("packer_movie_bench: %d JPEG files of %dx%d packed as H.264 MPEG-4, %d a second\n", kFiles, kWidth,
                kHeight, kRate);
    std::printf("  packer:  %7.2f s  %6.1f frames/s  %9.0f KiB\n", packer, kFiles / packer,
                double(std::filesystem::file_size(movie.NativePath().toStdString())) / 1024.0);
    std::printf("  ffmpeg:  %7.2f s  %6.1f frames/s  %9.0f KiB\n", ffmpeg, kFiles / ffmpeg,
                double(std::filesystem::file_size(reference)) / 1024.0);
    std::printf("  time packer / ffmpeg: %.2f\n", packer / ffmpeg);
    Local::PROF.reset();
    return 0;
}
