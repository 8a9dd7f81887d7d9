// Exporting 300 frames of 1920x1080 to an H.264 MPEG-4 movie through the exporter (render, read
// back, encode, write), beside the two halves of that work alone in the same run: the engine
// rendering and reading back the same 300 frames, and the ffmpeg program encoding 300 frames of that
// size with the same settings (libx264, profile Main, every frame a key frame, the same bit rate and
// buffer, 15 frames a second). The export should cost little more than the two together.
#include "BenchTiming.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectRecords.h"
#include "platform/media/MovieTimes.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kDistinct = 30, kRate = 15, kQuality = 50;
using benchtiming::Clock;
using benchtiming::Seconds;

QImage Picture(int seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, kWidth, kHeight);
    g.setColorAt(0, QColor::fromHsv(seed * 70 % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((seed * 70 + 150) % 360, 180, 90));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 60; ++i)
        p.fillRect((i * 97 + seed * 31) % kWidth, (i * 53 + seed * 17) % kHeight, 120, 80, QColor::fromHsv(i * 13 % 360, 220, 200));
    return image;
}

std::unique_ptr<FramePack> KeyFrame(const core::FolderItem& file, int seed) {
    auto f = std::make_unique<FramePack>();
    f->File = file;
    f->mSourceSize = {kWidth, kHeight};
    f->mCrop.Zone = {0, 0, float(kWidth), float(kHeight)};
    f->DotCount(100);
    for (int i = 0; i < 100; ++i)
        f->PT[size_t(i)] = {float(100 + (i % 10) * 170 + seed * 12), float(80 + (i / 10) * 95 - seed * 8), 1, 0, 0, 0};
    return f;
}

bool FfmpegEncode(const std::vector<std::vector<uint32_t>>& frames, const std::string& out, int64_t bitRate) {
    const std::string rate = std::to_string(bitRate);
    const std::string buffer = std::to_string(2 * bitRate / kRate);
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "rawvideo", "-pix_fmt", "bgra",
                                     "-s", std::to_string(kWidth) + "x" + std::to_string(kHeight), "-framerate",
                                     std::to_string(kRate), "-i", "pipe:0", "-c:v", "libx264", "-profile:v", "main",
                                     "-g", "1", "-bf", "0", "-b:v", rate, "-maxrate", rate, "-bufsize", buffer,
                                     "-pix_fmt", "yuv420p", "-video_track_timescale", "600", "-f", "mp4", out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    bool ok = spawned == 0;
    for (int n = 0; ok && n < kFrames; ++n) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(frames[size_t(n * kDistinct / kFrames)].data());
        size_t left = frames[0].size() * 4;
        while (ok && left > 0) {
            const ssize_t w = write(pipeFds[1], bytes, left);
            ok = w > 0;
            if (ok) {
                bytes += w;
                left -= size_t(w);
            }
        }
    }
    close(pipeFds[1]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.Path());
    qputenv("XDG_DATA_HOME", root.toUtf8());
    QDir().mkpath(root + QStringLiteral("/Korvenix Blendivore"));
    {
        QFile ini(root + QStringLiteral("/Korvenix Blendivore/Blendivore.ini"));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Export]\nMOVRate=15\nMOVQuality=50\nMOVFormat=1,0\n");
    }
    headless::Session session;
    QString error;
    if (!session.Start(error)) {
        std::printf("failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    ProjectContent p;
    p.Head.ID = HeadPack::kProjectID;
    p.Head.Version = HeadPack::kWrittenVersion;
    p.Movie.Width(kWidth);
    p.Movie.Height(kHeight);
    p.Movie.SeqTotal = 1;
    auto seq = std::make_unique<StoredSequence>();
    seq->Visible = true;
    seq->mFrames = kFrames;
    for (int i = 0; i < 2; ++i) {
        const core::FolderItem file(root + QStringLiteral("/key%1.png").arg(i));
        Picture(i).save(file.NativePath());
        seq->Frames[size_t(i)] = KeyFrame(file, i);
    }
    p.Sequences.push_back(std::move(seq));
    const core::FolderItem project(root + QStringLiteral("/bench.blp"));
    if (SaveProjectRecords(project, p) != ProjectError::None || !session.Open(project, error)) {
        std::printf("failed: the project (%s)\n", error.toUtf8().constData());
        return 1;
    }
    session.MakeCurrent();
    clsMovie& movie = *Local::MORPH;

    // Rendering alone: every frame rendered off screen and read back at full size.
    std::vector<std::vector<uint32_t>> frames(kDistinct, std::vector<uint32_t>(size_t(kWidth) * kHeight));
    Declares::EnginePicture picture(kWidth, kHeight);
    auto start = Clock::now();
    bool ok = Declares::libMorphRenderStart(false, kWidth, kHeight, 1);
    for (int f = 0; ok && f < kFrames; ++f) {
        const float position = float(double(f) / double(kFrames - 1));
        ok = movie.RenderOneFrameKernel(position, position, movie.PosFramePercent(f), true, true, true, true, true);
        Declares::libImageSetViewHeight(kHeight);
        Declares::libMorphRenderFrameShow(picture, 0, 0, kWidth, kHeight);
        if (f % (kFrames / kDistinct) == 0) {
            const QImage& image = picture.Image();
            for (int y = 0; y < kHeight; ++y)
                std::memcpy(frames[size_t(f * kDistinct / kFrames)].data() + size_t(y) * kWidth, image.constScanLine(y),
                            size_t(kWidth) * 4);
        }
    }
    Declares::libMorphRenderEnd();
    const double renderSeconds = Seconds(start);

    // ffmpeg alone on frames of the movie.
    const int64_t bitRate = media::MovieBitRate(kWidth, kHeight, kQuality, kRate);
    start = Clock::now();
    const bool ffmpegOk = FfmpegEncode(frames, dir.File("ffmpeg.mp4"), bitRate);
    const double ffmpegSeconds = Seconds(start);

    // The export.
    auto ui = std::make_shared<headless::ConsoleExportUi>();
    ui->quiet = true;
    Local::EXPORT->SetUi(ui);
    Local::PROF->ExportFormat(clsExport::kMovie);
    const core::FolderItem out(root + QStringLiteral("/export.mp4"));
    start = Clock::now();
    Local::EXPORT->ResultFrames(0, 0);
    Local::EXPORT->ExportHub(clsExport::kMovie, 0, 0, out);
    const double exportSeconds = Seconds(start);

    if (!ok || !ffmpegOk || Local::EXPORT->ErrorCode() != clsExport::kSuccessful) {
        std::printf("failed: render %d, ffmpeg %d, export outcome %d\n", ok, ffmpegOk, Local::EXPORT->ErrorCode());
        return 1;
    }
    std::printf("%d frames of %dx%d exported to H.264 MPEG-4, %lld bits a second\n", kFrames, kWidth, kHeight,
                static_cast<long long>(bitRate));
    std::printf("  export (render + encode): %7.2f s  %6.1f frames/s  %9.0f KiB\n", exportSeconds, kFrames / exportSeconds,
                double(std::filesystem::file_size(out.NativePath().toStdString())) / 1024.0);
    std::printf("  rendering alone:          %7.2f s  %6.1f frames/s\n", renderSeconds, kFrames / renderSeconds);
    std::printf("  ffmpeg alone:             %7.2f s  %6.1f frames/s\n", ffmpegSeconds, kFrames / ffmpegSeconds);
    std::printf("  time export / (rendering + ffmpeg): %.2f\n", exportSeconds / (renderSeconds + ffmpegSeconds));
    std::printf("  time export / ffmpeg: %.2f\n", exportSeconds / ffmpegSeconds);
    return 0;
}
