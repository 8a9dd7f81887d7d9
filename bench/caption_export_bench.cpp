// A 480x600 movie of 30 frames exported as an animated GIF by export_project, its sequence captioned
// at the caption window's largest sizes (text 1000; then with border 100, shadow distance 100 and
// shadow size 32), beside the same export with the window's default 24-point caption in the same
// run: the time of each, its ratio to the 24-point export's, and the difference of their peak
// resident sizes. Each export runs as a program of its own, so that its peak is its own; the
// figures are the medians of the rounds.
//   caption_export_bench [rounds]
#include "BenchTiming.h"
#include "bench/BenchProject.h"
#include "editor/dialogs/CaptionRules.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QDir>
#include <QGuiApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 600, kFrames = 30;

struct Caption {
    const char* name;
    int32_t TSize, BSize, SDDistance, SDSize;
};

// The 24-point caption the window starts with, and the window's largest sizes.
constexpr Caption kReference{"24-point caption", 24, 0, 3, 3};
constexpr Caption kLarge[] = {
    {"text 1000", CaptionPack::kMostTextSize, 0, 3, 3},
    {"text 1000, border 100, shadow 100 / 32", CaptionPack::kMostTextSize, CaptionPack::kMostBorderSize,
     CaptionPack::kMostShadowDistance, CaptionPack::kMostShadowSize},
};

bool WriteProject(const QString& root, const Caption& c, const QString& file) {
    std::unique_ptr<FramePack> keys[2];
    for (int i = 0; i < 2; ++i) {
        const core::FolderItem picture(root + QStringLiteral("/key%1.png").arg(i));
        if (!benchproject::Picture(kWidth, kHeight, i, 0).save(picture.NativePath())) return false;
        keys[i] = benchproject::WholeFrame(picture, kWidth, kHeight, i, 0);
    }
    ProjectContent p = benchproject::OneSequence(kWidth, kHeight, kFrames, std::move(keys[0]), std::move(keys[1]));
    auto caption = CaptionRules::NewCaption();
    caption->Text = QStringLiteral("Anna & Ben");
    caption->TSize = c.TSize;
    caption->BSize = c.BSize;
    caption->SDDistance = c.SDDistance;
    caption->SDSize = c.SDSize;
    p.Sequences[0]->mCaption = caption;
    std::string why;
    if (SaveProjectContent(core::FolderItem(file), p, &why) == ProjectError::None) return true;
    std::printf("%s\n", why.c_str());
    return false;
}

struct Run {
    bool ok = false;
    double seconds = 0, peakMiB = 0;
};

// export_project PROJECT gif OUT --quiet as a program of its own: its wall time and peak resident size.
Run Export(const std::string& project, const std::string& out) {
    std::vector<std::string> words{BV_EXPORT_PROJECT, project, "gif", out, "--quiet"};
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    Run run;
    const auto start = benchtiming::Clock::now();
    // Its progress and outcome are not this bench's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &quiet, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.seconds = benchtiming::Seconds(start);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 50) : 3;
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.Path());
    // The tool reads this user's settings: a scratch folder of its own.
    qputenv("XDG_DATA_HOME", root.toUtf8());
    // The projects are written by the program's own save, which needs the session's settings.
    headless::Session session;
    QString error;
    if (!session.Start(error)) {
        std::printf("failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    std::vector<Caption> all{kReference};
    all.insert(all.end(), std::begin(kLarge), std::end(kLarge));
    std::vector<std::string> projects;
    for (size_t i = 0; i < all.size(); ++i) {
        const QString file = root + QStringLiteral("/caption%1.blp").arg(i);
        if (!WriteProject(root, all[i], file)) {
            std::printf("failed: the project of the %s\n", all[i].name);
            return 1;
        }
        projects.push_back(file.toStdString());
    }
    std::printf("%dx%d, %d frames exported as GIF by export_project; medians of %d rounds\n", kWidth, kHeight, kFrames,
                rounds);
    std::vector<std::vector<double>> seconds(all.size()), peaks(all.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < all.size(); ++i) {
            const Run run = Export(projects[i], dir.File("out" + std::to_string(i) + ".gif"));
            if (!run.ok) {
                std::printf("failed: the export with the %s\n", all[i].name);
                return 1;
            }
            seconds[i].push_back(run.seconds);
            peaks[i].push_back(run.peakMiB);
        }
    const double refSeconds = benchtiming::Median(seconds[0]), refPeak = benchtiming::Median(peaks[0]);
    std::printf("  %-40s %7.2f s  peak %7.1f MiB\n", all[0].name, refSeconds, refPeak);
    for (size_t i = 1; i < all.size(); ++i) {
        const double s = benchtiming::Median(seconds[i]), peak = benchtiming::Median(peaks[i]);
        std::printf("  %-40s %7.2f s  peak %7.1f MiB  time x%.2f of the 24-point export, peak %+.1f MiB\n", all[i].name,
                    s, peak, s / refSeconds, peak - refPeak);
    }
    return 0;
}
