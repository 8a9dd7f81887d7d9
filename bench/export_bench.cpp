// Exporting 300 frames of 1920x1080 through the exporter (render, read back, encode, write) as a PNG
// image sequence, a JPEG image sequence and an H.264 MPEG-4 movie, beside the two halves of that work
// alone in the same run: the engine rendering and reading back the same 300 frames, and encoding 300
// frames of that size with all cores (the picture writers on a thread a core; libx264 in this process
// with the movie writer's settings: profile Main, every frame a key frame, the same bit rate and
// buffer, 15 frames a second). With encoding beside rendering, an export should cost little more than
// the longer of the two. Each round runs the two halves right before the export, so that all three
// meet the machine in the same state; the figures are the medians of the rounds. The cores each keeps
// busy and the processor times show where the two halves compete for the machine, and the least time
// those processor times allow on the cores the bench may run on (its affinity, as taskset gives it).
// On a shared machine the cores other programs kept busy meanwhile are printed too: the least time
// counts on every core of the affinity, which a busy machine does not leave.
// Each round then exports once more beside each of two loads the bench starts and stops itself, a
// busy thread on every core at the normal priority: in this process, and as another program in a
// session of its own (as a parallel build started from a terminal beside the editor); the ratio of
// each such export to the one alone shows how much of the machine the export keeps when others want it too. Rendering alone runs
// beside each load as well: an export cannot finish before its frames are rendered, so that ratio is
// the floor of the export's beside the same load.
//   export_bench [png|jpg|mp4 [rounds [threads|program|none]]]
#include "BenchTiming.h"
#include "bench/BenchEncoder.h"
#include "bench/BenchOthers.h"
#include "bench/BenchProject.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectContent.h"
#include "platform/imageio/OutputFile.h"
#include "platform/imageio/PictureWriters.h"
#include "platform/media/MovieTimes.h"
#include "platform/threads/Cores.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kDistinct = 30, kRate = 15, kQuality = 50;
using benchtiming::Clock;
using benchtiming::Seconds;

// The wall and processor times of the rounds of one kind of work, and the cores other programs
// kept busy meanwhile.
struct Timed {
    std::vector<double> seconds, cpu, others;
    void Add(double wall, double processor, double othersBusy = 0) {
        seconds.push_back(wall);
        cpu.push_back(processor);
        others.push_back(othersBusy);
    }
    double Others() const { return benchtiming::Median(others); }
    double Median() const { return benchtiming::Median(seconds); }
    double Cpu() const { return benchtiming::Median(cpu); }
    double CoresBusy() const { return Cpu() / Median(); }
};

// The frame of the movie's frame f among the distinct frames kept.
const uint32_t* FrameWords(const std::vector<std::vector<uint32_t>>& frames, int f) {
    return frames[size_t(f * kDistinct / kFrames)].data();
}

// The still writer on every core it is given: frame f written by thread f % cores, each into a file of its own.
bool EncodeStills(const std::vector<std::vector<uint32_t>>& frames, const std::string& folder, bool png, int quality) {
    const int count = int(threads::Cores());
    std::atomic<bool> ok{true};
    std::vector<std::thread> workers;
    for (int t = 0; t < count; ++t)
        workers.emplace_back([&, t] {
            for (int f = t; f < kFrames && ok; f += count) {
                const PixelView view{reinterpret_cast<const uint8_t*>(FrameWords(frames, f)), kWidth, kHeight, kWidth * 4,
                                     false};
                OutputFile file;
                const bool written = file.Open(folder + "/" + std::to_string(f) + (png ? ".png" : ".jpg")) &&
                                     (png ? picturewriter::WritePng(view, 72, file)
                                          : picturewriter::WriteJpeg(view, quality, 72, file)) &&
                                     file.Commit();
                if (!written) ok = false;
            }
        });
    for (std::thread& w : workers) w.join();
    return ok;
}

// Busy threads that spin until told to stop.
void Spin(const std::atomic<bool>& stop, uint64_t seed, std::atomic<uint64_t>& sink) {
    uint64_t x = seed;
    while (!stop.load(std::memory_order_relaxed))
        for (int i = 0; i < 4096; ++i) x = x * 6364136223846793005ull + 1442695040888963407ull;
    sink.fetch_add(x, std::memory_order_relaxed);
}

// A busy thread on every core for as long as it lives, at the priority a program gets by default:
// in this process, or as another program in a session of its own, as a build started from a terminal
// runs beside the editor (the kernel then shares the machine between the two sessions first).
class BusyLoad {
public:
    BusyLoad(unsigned threads, bool program) {
        if (program) {
            const std::string count = std::to_string(threads);
            char* args[] = {const_cast<char*>("export_bench"), const_cast<char*>("--busy"), const_cast<char*>(count.c_str()),
                            nullptr};
            posix_spawnattr_t attributes;
            posix_spawnattr_init(&attributes);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
            if (posix_spawn(&mProgram, "/proc/self/exe", nullptr, &attributes, args, environ) != 0) mProgram = -1;
            posix_spawnattr_destroy(&attributes);
            return;
        }
        for (unsigned t = 0; t < threads; ++t) mThreads.emplace_back([this, t] { Spin(mStop, t + 1, mSink); });
    }
    ~BusyLoad() {
        if (mProgram > 0) {
            kill(mProgram, SIGKILL);
            waitpid(mProgram, nullptr, 0);
        }
        mStop = true;
        for (std::thread& t : mThreads) t.join();
    }
    bool Started() const { return mProgram != -1; }
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

private:
    pid_t mProgram = 0;
    std::atomic<bool> mStop{false};
    std::atomic<uint64_t> mSink{0};
    std::vector<std::thread> mThreads;
};

// The load as a program of its own: `threads` busy threads until it is killed, and never longer than
// the bench that started it.
int BusyProgram(int threads) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) return 0;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> sink{0};
    std::vector<std::thread> spinning;
    for (int t = 0; t < std::max(1, threads); ++t) spinning.emplace_back([&, t] { Spin(stop, uint64_t(t) + 1, sink); });
    for (std::thread& t : spinning) t.join();
    return 0;
}

bool EncodeMovie(const std::vector<std::vector<uint32_t>>& frames, const std::string& out, int64_t bitRate) {
    return benchencoder::EncodeH264([&](int f) { return FrameWords(frames, f); }, kFrames, kWidth, kHeight, kRate,
                                    bitRate, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--busy") == 0) return BusyProgram(std::atoi(argv[2]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.Path());
    if (!benchproject::MakeExportHome(root)) return 1;
    headless::Session session;
    QString error;
    if (!session.Start(error)) {
        std::printf("failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    const core::FolderItem project(root + QStringLiteral("/bench.blp"));
    if (!benchproject::SaveTwoPictureMorph(project, kWidth, kHeight, kFrames) || !session.Open(project, error)) {
        std::printf("failed: the project (%s)\n", error.toUtf8().constData());
        return 1;
    }
    session.MakeCurrent();
    clsMovie& movie = *Local::MORPH;

    // Rendering alone: every frame rendered off screen and read back at full size straight into a
    // picture, as the movie writer and the still writers read it; the first run keeps the distinct
    // frames the encoders are given.
    std::vector<std::vector<uint32_t>> frames(kDistinct, std::vector<uint32_t>(size_t(kWidth) * kHeight));
    Declares::EnginePicture picture(kWidth, kHeight);
    bool ok = true;
    bool kept = false;
    auto renderAlone = [&](Timed& timed) {
        const benchothers::Others others;
        const auto start = Clock::now();
        const double cpuStart = benchtiming::ProcessCpuSeconds();
        ok = ok && Declares::libMorphRenderStart(false, kWidth, kHeight, 1);
        for (int f = 0; ok && f < kFrames; ++f) {
            const float position = float(double(f) / double(kFrames - 1));
            ok = movie.RenderOneFrameKernel(position, position, movie.PosFramePercent(f), true, true, true, true, true);
            ok = ok && Declares::libMorphRenderFrameRead(picture);
            if (!kept && f % (kFrames / kDistinct) == 0) {
                const QImage& image = picture.Image();
                for (int y = 0; y < kHeight; ++y)
                    std::memcpy(frames[size_t(f * kDistinct / kFrames)].data() + size_t(y) * kWidth, image.constScanLine(y),
                                size_t(kWidth) * 4);
            }
        }
        Declares::libMorphRenderEnd();
        kept = true;
        timed.Add(Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart, others.CoresBusy());
    };
    const unsigned cores = threads::Cores();
    const int64_t bitRate = media::MovieBitRate(kWidth, kHeight, kQuality, kRate);
    auto ui = std::make_shared<headless::ConsoleExportUi>();
    ui->quiet = true;
    Local::EXPORT->SetUi(ui);
    // A kind named on the command line ("png", "jpg", "mp4") runs alone, for as many rounds as a
    // second argument asks (three unless told).
    const std::string only = argc > 1 ? argv[1] : "";
    const int rounds = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 100) : 3;
    // The loads beside which each round exports once more: "threads", "program", "none" or (unless
    // told) both.
    const std::string loadKind = argc > 3 ? argv[3] : "";
    const int loads = loadKind == "threads" ? 1 : loadKind == "program" ? 2 : loadKind == "none" ? 0 : 3;
    std::printf("%d frames of %dx%d exported, beside rendering alone and encoding alone on %u threads, each run "
                "right before the export; medians of %d rounds\n",
                kFrames, kWidth, kHeight, cores, rounds);
    struct Row {
        const char* name;
        int32_t format;
        const char* file;
    };
    const Row rows[] = {{"PNG image sequence", clsExport::kImages, "png/frame.png"},
                        {"JPEG image sequence", clsExport::kImages, "jpg/frame.jpg"},
                        {"H.264 MPEG-4", clsExport::kMovie, "movie/export.mp4"}};
    for (const Row& row : rows) {
        if (!only.empty() && std::filesystem::path(row.file).extension() != "." + only) continue;
        const std::string folder = std::filesystem::path(dir.File(row.file)).parent_path().string();
        std::filesystem::create_directories(folder + "/alone");
        const bool png = std::strstr(row.file, ".png") != nullptr;
        Timed render, encode, exported;
        Timed loaded[2];        // beside busy threads in this process, beside a busy program
        Timed renderLoaded[2];  // rendering alone beside the same loads
        std::vector<double> ratios, boundRatios, leftRatios, loadRatios[2], renderLoadRatios[2];
        for (int round = 0; round < rounds; ++round) {
            renderAlone(render);
            const benchothers::Others encodeOthers;
            auto start = Clock::now();
            double cpuStart = benchtiming::ProcessCpuSeconds();
            const bool encodeOk = row.format == clsExport::kMovie ? EncodeMovie(frames, folder + "/alone/alone.raw", bitRate)
                                                                  : EncodeStills(frames, folder + "/alone", png, 75);
            encode.Add(Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart, encodeOthers.CoresBusy());

            Local::PROF->ExportFormat(row.format);
            const core::FolderItem out(QString::fromStdString(dir.File(row.file)));
            const benchothers::Others exportOthers;
            start = Clock::now();
            cpuStart = benchtiming::ProcessCpuSeconds();
            Local::EXPORT->ResultFrames(0, 0);
            Local::EXPORT->ExportHub(row.format, 0, 0, out);
            exported.Add(Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart, exportOthers.CoresBusy());
            if (!ok || !encodeOk || Local::EXPORT->ErrorCode() != clsExport::kSuccessful) {
                std::printf("failed: render %d, encoding alone %d, export outcome %d\n", ok, encodeOk,
                            Local::EXPORT->ErrorCode());
                return 1;
            }
            ratios.push_back(exported.seconds.back() / std::max(render.seconds.back(), encode.seconds.back()));
            // The least the export can take: the longer half alone, or both halves' processor time
            // spread over every core, whichever is more.
            const double bound = std::max({render.seconds.back(), encode.seconds.back(),
                                           (render.cpu.back() + encode.cpu.back()) / cores});
            boundRatios.push_back(exported.seconds.back() / bound);
            // On a shared machine: the same least time on the cores other programs left the export.
            const double left = std::max(1.0, double(cores) - exported.others.back());
            leftRatios.push_back(exported.seconds.back() /
                                 std::max({render.seconds.back(), encode.seconds.back(),
                                           (render.cpu.back() + encode.cpu.back()) / left}));

            for (int kind = 0; kind < 2; ++kind) {
                if (!(loads & (1 << kind))) continue;
                {
                    BusyLoad load(cores, kind == 1);
                    if (!load.Started()) {
                        std::printf("failed: the busy program did not start\n");
                        return 1;
                    }
                    start = Clock::now();
                    cpuStart = benchtiming::ProcessCpuSeconds();
                    Local::EXPORT->ResultFrames(0, 0);
                    Local::EXPORT->ExportHub(row.format, 0, 0, out);
                    loaded[kind].Add(Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart);
                    renderAlone(renderLoaded[kind]);
                }
                if (!ok || Local::EXPORT->ErrorCode() != clsExport::kSuccessful) {
                    std::printf("failed: beside the load, render %d, export outcome %d\n", ok, Local::EXPORT->ErrorCode());
                    return 1;
                }
                loadRatios[kind].push_back(loaded[kind].seconds.back() / exported.seconds.back());
                renderLoadRatios[kind].push_back(renderLoaded[kind].seconds.back() / render.seconds.back());
            }
        }
        uint64_t bytes = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.is_regular_file()) bytes += e.file_size();
        std::printf("  %s\n", row.name);
        std::printf("    export (render + encode): %7.2f s  %6.1f frames/s  %4.1f cores busy  %9.0f KiB\n",
                    exported.Median(), kFrames / exported.Median(), exported.CoresBusy(), double(bytes) / 1024.0);
        std::printf("    rendering alone:          %7.2f s  %6.1f frames/s  %4.1f cores busy\n", render.Median(),
                    kFrames / render.Median(), render.CoresBusy());
        std::printf("    encoding alone:           %7.2f s  %6.1f frames/s  %4.1f cores busy\n", encode.Median(),
                    kFrames / encode.Median(), encode.CoresBusy());
        std::printf("    processor time: export %.1f s, rendering alone and encoding alone %.1f s\n", exported.Cpu(),
                    render.Cpu() + encode.Cpu());
        std::printf("    time export / the longer of rendering and encoding alone: %.2f (rounds %s)\n",
                    benchtiming::Median(ratios), benchtiming::RoundsText(ratios).c_str());
        // The processor time of both halves spread over every core is the least the export can take
        // beside the longer half alone: however the two share the cores, the ratio above is no lower.
        const double longer = std::max(render.Median(), encode.Median());
        std::printf("    least time the cores allow (both halves' processor time on the %u cores) / the longer alone: "
                    "%.2f\n",
                    cores, std::max(1.0, (render.Cpu() + encode.Cpu()) / cores / longer));
        std::printf("    time export / the least the cores allow (max of the longer half alone and both halves' "
                    "processor time on the %u cores): %.2f (rounds %s)\n",
                    cores, benchtiming::Median(boundRatios), benchtiming::RoundsText(boundRatios).c_str());
        std::printf("    time export / the least the cores other programs left the export allow (as above, on the cores "
                    "they left): %.2f (rounds %s)\n",
                    benchtiming::Median(leftRatios), benchtiming::RoundsText(leftRatios).c_str());
        std::printf("    cores other programs kept busy of the %u: during the export %.1f, rendering alone %.1f, encoding "
                    "alone %.1f\n",
                    cores, exported.Others(), render.Others(), encode.Others());
        const char* beside[2] = {"busy threads in this process", "a busy program in its own session"};
        for (int kind = 0; kind < 2; ++kind) {
            if (loaded[kind].seconds.empty()) continue;
            std::printf("    export beside %s (%u threads): %7.2f s  %6.1f frames/s (rounds %s s)\n", beside[kind], cores,
                        loaded[kind].Median(), kFrames / loaded[kind].Median(), benchtiming::RoundsText(loaded[kind].seconds).c_str());
            std::printf("    time export beside %s / export alone: %.2f (rounds %s)\n", beside[kind],
                        benchtiming::Median(loadRatios[kind]), benchtiming::RoundsText(loadRatios[kind]).c_str());
            // The export cannot finish before its frames are rendered: rendering them alone beside the
            // same load is the floor of the line above.
            std::printf("    time rendering alone beside %s / rendering alone: %.2f (rounds %s)\n", beside[kind],
                        benchtiming::Median(renderLoadRatios[kind]), benchtiming::RoundsText(renderLoadRatios[kind]).c_str());
        }
        if (!loaded[1].seconds.empty()) {
            // Two sessions that both want every core get half the machine each: the export's processor
            // time alone, spread over half the cores, is the least it can take beside the busy program.
            const double floor = std::max(1.0, exported.Cpu() / (cores / 2.0) / exported.Median());
            std::printf("    least time beside a busy program in its own session (the export's processor time on "
                        "half the cores) / export alone: %.2f\n",
                        floor);
        }
        std::fflush(stdout);
    }
    return 0;
}
