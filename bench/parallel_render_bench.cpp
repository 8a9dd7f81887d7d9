// Whether two renderers side by side beat one: the export benchmark's 300 frames of 1920x1080
// rendered off screen and read back by one renderer, and by two renderers at once, each taking
// every other frame, each in a process of its own (so each has its own OpenGL display, its own
// copy of the key frames' textures and its own software rasteriser threads, as two off-screen
// displays in one process would). Both kinds run alone and beside libx264 encoding the frames
// with the movie writer's settings in this process, as an export encodes beside its rendering.
// The figures are the medians of the rounds; each is printed against the least time the cores
// allow (the longer half alone, or both halves' processor time on every core).
//   parallel_render_bench [rounds]
#include "BenchTiming.h"
#include "bench/BenchEncoder.h"
#include "bench/BenchProject.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectContent.h"
#include "platform/media/MovieTimes.h"
#include "platform/threads/Cores.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

struct Times {
    double wall = 0, cpu = 0;
};

// Starts the session and opens the bench project written under root; false with a message.
bool OpenProject(headless::Session& session, const QString& root, bool write) {
    QString error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "failed: %s\n", error.toUtf8().constData());
        return false;
    }
    const core::FolderItem project(root + QStringLiteral("/bench.blp"));
    if (write && !benchproject::SaveTwoPictureMorph(project, kWidth, kHeight, kFrames)) {
        std::fprintf(stderr, "failed: the project was not saved\n");
        return false;
    }
    if (!session.Open(project, error)) {
        std::fprintf(stderr, "failed: the project (%s)\n", error.toUtf8().constData());
        return false;
    }
    session.MakeCurrent();
    return true;
}

// Renders and reads back frames first, first + step, ... into `picture`; `keep`, when given, gets
// the distinct frames the encoder is fed.
bool RenderFrames(int first, int step, Declares::EnginePicture& picture, std::vector<std::vector<uint32_t>>* keep) {
    clsMovie& movie = *Local::MORPH;
    bool ok = Declares::libMorphRenderStart(false, kWidth, kHeight, 1);
    for (int f = first; ok && f < kFrames; f += step) {
        const float position = float(double(f) / double(kFrames - 1));
        ok = movie.RenderOneFrameKernel(position, position, movie.PosFramePercent(f), true, true, true, true, true);
        ok = ok && Declares::libMorphRenderFrameRead(picture);
        if (keep && f % (kFrames / kDistinct) == 0) {
            const QImage& image = picture.Image();
            for (int y = 0; y < kHeight; ++y)
                std::memcpy((*keep)[size_t(f * kDistinct / kFrames)].data() + size_t(y) * kWidth,
                            image.constScanLine(y), size_t(kWidth) * 4);
        }
    }
    Declares::libMorphRenderEnd();
    return ok;
}

// The renderer process: says "ready" once its project is open, renders its frames when a byte
// arrives on standard input, and prints its wall and processor time.
int RendererProgram(const char* root, int first, int step) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    headless::Session session;
    if (!OpenProject(session, QString::fromUtf8(root), false)) return 1;
    Declares::EnginePicture picture(kWidth, kHeight);
    std::printf("ready\n");
    std::fflush(stdout);
    char go = 0;
    if (read(0, &go, 1) != 1) return 1;
    const auto start = Clock::now();
    const double cpuStart = benchtiming::ProcessCpuSeconds();
    const bool ok = RenderFrames(first, step, picture, nullptr);
    std::printf("%d %.6f %.6f\n", ok ? 1 : 0, Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart);
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// A renderer process started and waiting for the word to go.
class Renderer {
public:
    Renderer(const std::string& root, int first, int step) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string a = std::to_string(first), b = std::to_string(step);
        char* args[] = {const_cast<char*>("parallel_render_bench"), const_cast<char*>("--render"),
                        const_cast<char*>(root.c_str()), const_cast<char*>(a.c_str()), const_cast<char*>(b.c_str()),
                        nullptr};
        if (posix_spawn(&mPid, "/proc/self/exe", &actions, nullptr, args, environ) != 0) mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        mGo = in[1];
        mOut = fdopen(out[0], "r");
    }
    ~Renderer() {
        if (mOut) std::fclose(mOut);
        if (mGo >= 0) close(mGo);
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    bool Ready() {
        char line[64] = {};
        return mPid > 0 && mOut && std::fgets(line, sizeof line, mOut) && std::strcmp(line, "ready\n") == 0;
    }
    void Go() { (void)!write(mGo, "g", 1); }
    bool Result(Times& t) {
        int ok = 0;
        return std::fscanf(mOut, "%d %lf %lf", &ok, &t.wall, &t.cpu) == 3 && ok == 1;
    }

private:
    pid_t mPid = -1;
    int mGo = -1;
    FILE* mOut = nullptr;
};

// The frame of the movie's frame f among the distinct frames kept.
const uint32_t* FrameWords(const std::vector<std::vector<uint32_t>>& frames, int f) {
    return frames[size_t(f * kDistinct / kFrames)].data();
}

bool EncodeMovie(const std::vector<std::vector<uint32_t>>& frames, const std::string& out) {
    return benchencoder::EncodeH264([&](int f) { return FrameWords(frames, f); }, kFrames, kWidth, kHeight, kRate,
                                    media::MovieBitRate(kWidth, kHeight, kQuality, kRate), out);
}

// `count` renderers sharing the frames, beside the encoder when `encode`; the whole wall time, the
// renderers' processor time and, beside the encoder, the encoder's wall and processor time.
bool RunRound(const std::string& root, int count, bool encode, const std::vector<std::vector<uint32_t>>& frames,
              Times& whole, Times& render, Times& encoder) {
    std::vector<std::unique_ptr<Renderer>> renderers;
    for (int i = 0; i < count; ++i) renderers.push_back(std::make_unique<Renderer>(root, i, count));
    for (auto& r : renderers)
        if (!r->Ready()) return false;
    const auto start = Clock::now();
    const double cpuStart = benchtiming::ProcessCpuSeconds();
    for (auto& r : renderers) r->Go();
    bool ok = true;
    if (encode) {
        ok = EncodeMovie(frames, root + "/alone.mp4");
        encoder = {Seconds(start), benchtiming::ProcessCpuSeconds() - cpuStart};
    }
    render = {};
    for (auto& r : renderers) {
        Times t;
        ok = r->Result(t) && ok;
        render.wall = std::max(render.wall, t.wall);
        render.cpu += t.cpu;
    }
    whole = {Seconds(start), render.cpu + (encode ? encoder.cpu : 0)};
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 4 && std::strcmp(argv[1], "--render") == 0)
        return RendererProgram(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 100) : 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.Path());
    if (!benchproject::MakeExportHome(root)) return 1;
    headless::Session session;
    if (!OpenProject(session, root, true)) return 1;
    std::vector<std::vector<uint32_t>> frames(kDistinct, std::vector<uint32_t>(size_t(kWidth) * kHeight));
    Declares::EnginePicture picture(kWidth, kHeight);
    if (!RenderFrames(0, 1, picture, &frames)) {
        std::printf("failed: the first render\n");
        return 1;
    }
    const unsigned cores = threads::Cores();
    const std::string folder = root.toStdString();
    auto ui = std::make_shared<headless::ConsoleExportUi>();
    ui->quiet = true;
    Local::EXPORT->SetUi(ui);
    Local::PROF->ExportFormat(clsExport::kMovie);
    const core::FolderItem movieFile(root + QStringLiteral("/export.mp4"));
    std::vector<double> exportWall, exportRatio;
    // [renderers - 1][beside the encoder]
    std::vector<double> wall[2][2], cpu[2][2], encodeWall, encodeCpu, bound[2];
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        const double cpuStart = benchtiming::ProcessCpuSeconds();
        if (!EncodeMovie(frames, folder + "/alone.mp4")) return 1;
        encodeWall.push_back(Seconds(start));
        encodeCpu.push_back(benchtiming::ProcessCpuSeconds() - cpuStart);
        for (int encode = 0; encode < 2; ++encode)
            for (int n = 1; n <= 2; ++n) {
                Times whole, render, encoder;
                if (!RunRound(folder, n, encode == 1, frames, whole, render, encoder)) {
                    std::printf("failed: %d renderers%s\n", n, encode ? " beside the encoder" : "");
                    return 1;
                }
                wall[n - 1][encode].push_back(whole.wall);
                cpu[n - 1][encode].push_back(whole.cpu);
            }
        {
            // The export itself, rendering and encoding in this process through the movie writer.
            const auto exportStart = Clock::now();
            Local::EXPORT->ResultFrames(0, 0);
            Local::EXPORT->ExportHub(clsExport::kMovie, 0, 0, movieFile);
            exportWall.push_back(Seconds(exportStart));
            if (Local::EXPORT->ErrorCode() != clsExport::kSuccessful) {
                std::printf("failed: the export\n");
                return 1;
            }
        }
        // The least time the cores allow one renderer beside the encoder, as export_bench counts it.
        for (int n = 0; n < 2; ++n)
            bound[n].push_back(std::max({wall[n][0].back(), encodeWall.back(),
                                         (cpu[n][0].back() + encodeCpu.back()) / cores}));
    }
    using benchtiming::Median;
    std::printf("%d frames of %dx%d rendered and read back, one renderer against two side by side (every other "
                "frame each), alone and beside libx264 on %u cores; medians of %d rounds\n",
                kFrames, kWidth, kHeight, cores, rounds);
    std::printf("  encoding alone:                 %6.2f s  %5.1f cores busy\n", Median(encodeWall),
                Median(encodeCpu) / Median(encodeWall));
    for (int n = 0; n < 2; ++n) {
        std::printf("  %s renderer%s alone:            %6.2f s  %5.1f cores busy\n", n ? "two" : "one", n ? "s" : " ",
                    Median(wall[n][0]), Median(cpu[n][0]) / Median(wall[n][0]));
        std::printf("  %s renderer%s beside encoding:  %6.2f s  %5.1f cores busy\n", n ? "two" : "one", n ? "s" : " ",
                    Median(wall[n][1]), Median(cpu[n][1]) / Median(wall[n][1]));
    }
    std::vector<double> aloneRatio, besideRatio, boundRatio[2], boundOne;
    for (int r = 0; r < rounds; ++r) {
        aloneRatio.push_back(wall[1][0][size_t(r)] / wall[0][0][size_t(r)]);
        besideRatio.push_back(wall[1][1][size_t(r)] / wall[0][1][size_t(r)]);
        for (int n = 0; n < 2; ++n) boundRatio[n].push_back(wall[n][1][size_t(r)] / bound[n][size_t(r)]);
        boundOne.push_back(wall[1][1][size_t(r)] / bound[0][size_t(r)]);
        exportRatio.push_back(exportWall[size_t(r)] / bound[0][size_t(r)]);
    }
    std::printf("  time two renderers / one, alone: %.2f (rounds %s)\n", Median(aloneRatio), benchtiming::RoundsText(aloneRatio).c_str());
    std::printf("  time two renderers / one, beside encoding: %.2f (rounds %s)\n", Median(besideRatio),
                benchtiming::RoundsText(besideRatio).c_str());
    for (int n = 0; n < 2; ++n)
        std::printf("  %s beside encoding / the least the cores allow (its rendering alone, encoding alone, both "
                    "processor times on the %u cores): %.2f (rounds %s)\n",
                    n ? "two renderers" : "one renderer", cores, Median(boundRatio[n]), benchtiming::RoundsText(boundRatio[n]).c_str());
    std::printf("  two renderers beside encoding / the least the cores allow one renderer: %.2f (rounds %s)\n",
                Median(boundOne), benchtiming::RoundsText(boundOne).c_str());
    std::printf("  the export (one renderer, the movie writer beside it) / the least the cores allow one renderer: "
                "%.2f (rounds %s)\n",
                Median(exportRatio), benchtiming::RoundsText(exportRatio).c_str());
    std::printf("  seconds a round: export %s; one renderer beside encoding %s; two %s\n", benchtiming::RoundsText(exportWall).c_str(),
                benchtiming::RoundsText(wall[0][1]).c_str(), benchtiming::RoundsText(wall[1][1]).c_str());
    return 0;
}
