// The player on a long package: 1,000 frames of 1920x1080 JPEG at speed 100 with Auto Loop, on the
// off-screen platform, in a child process: frames per second sustained over the whole run and its
// peak memory; beside it, in another child, the same JPEG files decoded alone one after another with
// the same decoder (the floor for a player that decodes on its one thread), and the ratio.
#include "bench/BenchTiming.h"
#include "editor/foundation/ini/clsINI.h"
#include "player/PackageIndex.h"
#include "player/PlayerLocal.h"
#include "player/frmMAIN.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFrames = 1000, kWidth = 1920, kHeight = 1080;

using benchtiming::Clock;

// A smooth, photograph-like field larger than a frame; each frame is a window of it that drifts, with
// the frame number drawn in, so that no two files are alike.
bool WriteFrames(const QString& res) {
    QImage base(kWidth + 400, kHeight + 300, QImage::Format_RGB32);
    for (int y = 0; y < base.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(base.scanLine(y));
        for (int x = 0; x < base.width(); ++x) {
            const double u = double(x) / base.width(), v = double(y) / base.height();
            row[x] = qRgb(int(128 + 110 * std::sin(6.0 * u + 2.0 * v)), int(128 + 100 * std::sin(4.0 * v - 3.0 * u * v)),
                          int(128 + 90 * std::cos(5.0 * (u + v))));
        }
    }
    for (int i = 0; i < kFrames; ++i) {
        QImage frame = base.copy((i * 7) % 400, (i * 3) % 300, kWidth, kHeight);
        QPainter painter(&frame);
        painter.fillRect(40 + i % 800, 40, 200, 120, QColor((i * 37) % 256, 80, 200));
        painter.end();
        if (!frame.save(res + QStringLiteral("/frame%1.jpg").arg(i + 1, 5, 10, QLatin1Char('0')), "JPEG", 85)) return false;
    }
    return true;
}

bool WriteIndex(const QString& res) {
    clsINI index(core::FolderItem(res + QStringLiteral("/list.ini")));
    bool ok = index.ContentDirect("MORPH", "Name", "Bench");
    ok = ok && index.ValueDirect64("MORPH", "Total", kFrames);
    ok = ok && index.ValueDirect64("MORPH", "Width", kWidth);
    ok = ok && index.ValueDirect64("MORPH", "Height", kHeight);
    for (int i = 1; ok && i <= kFrames; ++i)
        ok = index.ContentDirect("MORPH", QStringLiteral("Frame%1").arg(i), QStringLiteral("frame%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    ok = ok && index.ValueDirect64("SETTINGS", "AutoLoop", 1);
    ok = ok && index.ValueDirect64("SETTINGS", "Speed", 100);
    return ok && index.Save();
}

// What a child measured, sent back through a pipe.
struct Result {
    double seconds = 0;
    int frames = 0;
    double slowestMs = 0;
};

// The player: every frame of the package shown once, from frame 1 round to frame 1 again.
Result PlayPackage(const QString& package, int argc, char** argv) {
    QApplication app(argc, argv);
    player::frmMAIN window(package + QStringLiteral("/BlendivorePlayer"));
    Result r;
    if (!window.Event_Open()) return r;
    int64_t last = player::Local::CurrentPos;
    Clock::time_point start = Clock::now(), previous = start;
    QObject::connect(window.tmrDisplay, &QTimer::timeout, &app, [&] {
        if (player::Local::CurrentPos == last) return;
        last = player::Local::CurrentPos;
        const Clock::time_point now = Clock::now();
        if (r.frames == 0) start = previous = now;
        else r.slowestMs = std::max(r.slowestMs, std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
        if (++r.frames == kFrames + 1) app.quit();
    });
    app.exec();
    r.frames -= 1;  // the first step starts the clock
    r.seconds = std::chrono::duration<double>(previous - start).count();
    return r;
}

// The same files decoded alone, each dropped when the next is read.
Result DecodeAlone(const QString& res) {
    Result r;
    Clock::time_point start = Clock::now(), previous = start;
    for (int i = 1; i <= kFrames; ++i) {
        QImageReader reader(res + QStringLiteral("/frame%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        QImage frame = reader.read();
        if (frame.isNull()) return Result{};
        frame.convertTo(QImage::Format_RGB32);
        const Clock::time_point now = Clock::now();
        r.slowestMs = std::max(r.slowestMs, std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
        ++r.frames;
    }
    r.seconds = benchtiming::Seconds(start);
    return r;
}

// Runs the work in a child process; its result, and its peak resident memory in MiB.
template <typename F> bool InChild(F work, Result& result, double& peakMiB) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(pipeFds[0]);
        const Result r = work();
        const ssize_t written = write(pipeFds[1], &r, sizeof r);
        _exit(written == ssize_t(sizeof r) ? 0 : 1);
    }
    close(pipeFds[1]);
    const ssize_t got = read(pipeFds[0], &result, sizeof result);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakMiB = double(usage.ru_maxrss) / 1024.0;
    return got == ssize_t(sizeof result) && WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    // One 1440 x 900 screen: the frames are drawn fitted to it, as on a laptop.
    const QString screens = dir.path() + QStringLiteral("/screens.json");
    {
        QFile f(screens);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(R"({"screens": [{"name": "Main", "x": 0, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96,)"
                R"( "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    const QString package = dir.path() + QStringLiteral("/Bench.app");
    const QString res = package + QStringLiteral("/Contents/Resources");
    if (!QDir().mkpath(res)) return 1;
    std::printf("player_bench: writing %d frames of %dx%d JPEG (quality 85)...\n", kFrames, kWidth, kHeight);
    std::fflush(stdout);
    {
        if (!WriteFrames(res) || !WriteIndex(res)) {
            std::fprintf(stderr, "cannot write the package\n");
            return 1;
        }
    }
    Result player, decode;
    double playerPeak = 0, decodePeak = 0;
    if (!InChild([&] { return DecodeAlone(res); }, decode, decodePeak) ||
        !InChild([&] { return PlayPackage(package, argc, argv); }, player, playerPeak)) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double playerFps = player.frames / player.seconds, decodeFps = decode.frames / decode.seconds;
    std::printf("  player, speed 100, loop   %6.1f frames/s over %d frames, slowest step %.1f ms, peak memory %.0f MiB"
                " (frame budget %lld MiB)\n",
                playerFps, player.frames, player.slowestMs, playerPeak,
                static_cast<long long>(player::FrameStore::kDefaultBudget >> 20));
    std::printf("  decoding alone            %6.1f frames/s over %d frames, slowest %.1f ms, peak memory %.0f MiB\n",
                decodeFps, decode.frames, decode.slowestMs, decodePeak);
    std::printf("  ratio player/decoding: %.2f of the frame rate; all %d frames held would take %.0f MiB\n",
                playerFps / decodeFps, kFrames, double(kFrames) * kWidth * kHeight * 4 / 1048576.0);
    // Speed 100 is a display tick every 10 ms: the player shows no more than 100 frames a second,
    // however fast the frames are decoded.
    const double ceiling = 1000.0 / player::DisplayPeriod(100);
    std::printf("  speed 100 shows at most %.0f frames/s: player/(the smaller of decoding and that) %.2f\n", ceiling,
                playerFps / std::min(decodeFps, ceiling));
    return 0;
}
