// Opening and saving large projects beside their floor. Projects of 10, 100 and 1000 sequences (or
// the counts given) are built over the same 101 distinct 1920x1080 face photos (the portraits of
// tests/data/faces scaled up), each sequence's two key frames two photos in turn, written as XML
// with the photos inside and converted to binary by the program's own save, as project_tool does
// (its time and peak memory printed too). That making runs in a child process of its own, as
// project_tool is a program of its own, so that the opens are measured in a process that has held
// nothing but what an editor holds before an open. Each form of each project is then, in one run and for a
// few rounds: opened through the editor's own open (LiveProjectReader::Open into the live movie, the
// pictures into the engine on an off-screen context), saved from the live movie as the editor saves,
// and set against the floor: reading the file's bytes and decoding its distinct pictures, each once,
// on as many threads as the open decodes on. Each of them starts, as a click does, on a machine
// idle for a moment, as the window's opens below do. Then opened as the user waits for it: the program
// started in a child process as main() starts it, File > Open Project until the main window has
// painted the project's title, storyboard, edit views and preview (BenchWindowOpen.h). The
// sequences carry the zoom and view settings the editor saves with a sequence. Printed: the
// medians, open and save over the floor, the window's open over the reader's open and over the
// floor, and the peak memory of the open and of the save against the size of its decoded distinct
// pictures.
//   xvfb-run -a -s "-screen 0 1600x1000x24" project_open_bench [rounds [sequences ...]]
// (without an X server the window's open runs on Qt's off-screen platform)
//   project_open_bench --make FOLDER SEQUENCES   only writes FOLDER/project.xml and FOLDER/project.blp
//                                                (its photos in FOLDER/photos), to try in the editor
#include "BenchMemory.h"
#include "BenchTiming.h"
#include "BenchWindowOpen.h"
#include "engine/keyframe/ComingPictures.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/LiveProject.h"
#include "editor/model/PictureQuestions.h"
#include "editor/model/WindowlessPictureQuestions.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/project/file/ProjectContent.h"
#include "editor/project/file/ProjectFileFactory.h"
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kPictures = 101, kDots = 60;
// What the editor saves of a 1920x1080 picture fitted into its views (the two key frames', the
// preview's, in the window of a first start), and its magnifier's value.
constexpr float kFitScales[3] = {0.165625f, 0.165625f, 0.171296f};
constexpr int32_t kMagnifier = 10;
using benchtiming::Clock;
using benchtiming::Seconds;

// The photos, scaled up to fill 1920x1080 and cut to it, as JPEG files.
std::vector<core::FolderItem> MakePictures(const QString& folder) {
    QDir().mkpath(folder);
    QStringList names = QDir(QStringLiteral(BV_TEST_FACES_DIR "/portraits")).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    std::vector<core::FolderItem> out;
    for (const QString& name : names) {
        if (int(out.size()) == kPictures) break;
        const QImage photo(QStringLiteral(BV_TEST_FACES_DIR "/portraits/") + name);
        if (photo.isNull()) continue;
        const QImage big = photo.scaled(kWidth, kHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QImage cut = big.copy((big.width() - kWidth) / 2, (big.height() - kHeight) / 2, kWidth, kHeight);
        const core::FolderItem file(folder + QStringLiteral("/face-%1.jpg").arg(out.size(), 3, 10, QLatin1Char('0')));
        if (!cut.save(file.NativePath(), "JPEG", 90)) return {};
        out.push_back(file);
    }
    return out;
}

std::unique_ptr<FramePack> KeyFrame(const core::FolderItem& file, int seed) {
    auto f = std::make_unique<FramePack>();
    f->File = file;
    f->mSourceSize = {kWidth, kHeight};
    f->mCrop.Zone = {0, 0, float(kWidth), float(kHeight)};
    f->DotCount(kDots);
    for (int i = 0; i < kDots; ++i)
        f->PT[size_t(i)] = {float(300 + (i % 10) * 130 + seed % 7), float(100 + (i / 10) * 140 + seed % 5), 1, 0, 0, 0};
    return f;
}

// The views a sequence saved by the editor keeps: both key frames and the preview at best fit,
// each showing its whole picture.
void EditorViews(SequencePack& seq) {
    constexpr int32_t kBestFit = 11;
    seq.EditViewMode = {kBestFit, kBestFit, kBestFit};
    seq.EditViewScale = {kFitScales[0], kFitScales[1], kFitScales[2]};
    for (Local::RECTWH& zone : seq.EditZone) zone = {0, 0, kWidth, kHeight};
}

// Sequence k shows photos 2k and 2k + 1 (modulo their count).
ProjectContent Project(const std::vector<core::FolderItem>& pictures, int sequences) {
    ProjectContent p;
    p.Head.ID = HeadPack::kProjectID;
    p.Head.Version = HeadPack::kWrittenVersion;
    p.Movie.Width(kWidth);
    p.Movie.Height(kHeight);
    p.Movie.SeqTotal = sequences;
    p.Movie.mpMag = kMagnifier;
    for (int k = 0; k < sequences; ++k) {
        auto seq = std::make_unique<StoredSequence>();
        seq->Visible = true;
        seq->mFrames = 30;
        seq->Description = QStringLiteral("Sequence %1").arg(k + 1);
        EditorViews(*seq);
        for (int i = 0; i < 2; ++i) seq->Frames[size_t(i)] = KeyFrame(pictures[size_t((2 * k + i) % int(pictures.size()))], k);
        p.Sequences.push_back(std::move(seq));
    }
    return p;
}

// What the editor's Clear leaves before an open.
void ClearMovie() {
    Local::EFNo = {0, 0};
    Local::EF = {};
    Local::NowFramePack.reset();
    Local::MORPH->Clear();
    ExtractionFolders::RemoveInUse();
}

// The distinct photos the project's key frames show (an XML project carries the same files).
std::set<QString> DistinctPictures(const std::vector<core::FolderItem>& pictures, int sequences) {
    std::set<QString> files;
    for (int k = 0; k < sequences; ++k)
        for (int i = 0; i < 2; ++i) files.insert(pictures[size_t((2 * k + i) % int(pictures.size()))].NativePath());
    return files;
}

// The photos a made project's key frames show, in their order.
std::vector<core::FolderItem> MadePictures(const QString& base) {
    std::vector<core::FolderItem> out;
    const QDir folder(base + QStringLiteral("/photos"));
    for (const QString& name : folder.entryList({QStringLiteral("face-*.jpg")}, QDir::Files, QDir::Name))
        out.emplace_back(folder.filePath(name));
    return out;
}

// Runs this benchmark with --make BASE SEQUENCES in a process of its own. False when it could not be
// started or failed. It prints its own time and peak.
bool MakeInChild(const char* self, const QString& base, int sequences) {
    const std::string folder = base.toStdString(), count = std::to_string(sequences);
    std::string make = "--make";
    char* args[] = {const_cast<char*>(self), make.data(), const_cast<char*>(folder.c_str()), const_cast<char*>(count.c_str()), nullptr};
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads and decodes each picture once, on as many threads at once as an open decodes on; false
// when one failed.
bool DecodeAll(const std::set<QString>& pictures) {
    const std::vector<QString> files(pictures.begin(), pictures.end());
    const int threads = std::max(1, std::min<int>(int(comingpictures::kBatch), int(std::thread::hardware_concurrency())));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = next++; i < files.size() && !failed; i = next++) {
            std::vector<uint8_t> encoded;
            imageio::Decoded decoded;
            if (!imageio::ReadFileBytes(files[i].toStdString(), encoded) || !imageio::DecodePicture(encoded, decoded)) {
                std::printf("failed: decoding %s\n", files[i].toUtf8().constData());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return !failed;
}

struct Figures {
    std::vector<double> open, save, floor, peak, rise, savePeak, saveRise;
};

}  // namespace

int main(int argc, char** argv) {
    if (benchwindow::IsChild(argc, argv)) return benchwindow::RunChild(argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool make = argc == 4 && std::strcmp(argv[1], "--make") == 0;
    const int rounds = argc > 1 && !make ? std::clamp(std::atoi(argv[1]), 1, 20) : 3;
    std::vector<int> counts;
    for (int i = make ? 3 : 2; i < argc; ++i) counts.push_back(std::clamp(std::atoi(argv[i]), 1, 30000));
    if (counts.empty()) counts = {10, 100, 1000};

    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.Path());
    qputenv("XDG_DATA_HOME", root.toUtf8());
    QDir().mkpath(root + QStringLiteral("/Korvenix Blendivore"));
    headless::Session session;
    QString error;
    if (!session.Start(error)) {
        std::printf("failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    session.MakeCurrent();
    Model::SetQuestions(std::make_shared<WindowlessPictureQuestions>());
    const QString kept = make ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : QString();
    if (!make) std::printf("%d distinct %dx%d photos; medians of %d rounds\n", kPictures, kWidth, kHeight, rounds);
    // window s: the open through the main window; win/open: over the reader's open; win/fl: over
    // the floor. peak: the process's largest resident size during the open; rise: over what it held
    // before; pics: the decoded distinct pictures; over: the peak over them; save pk and save rise:
    // the same for the save, which starts with the open's pictures held.
    if (!make)
        std::printf("%-6s %-4s %9s %8s %8s %8s %8s %7s %7s %8s %7s %9s %9s %9s %9s %9s %9s\n", "seqs", "form", "bytes", "floor s",
                    "open s", "window s", "save s", "open/fl", "save/fl", "win/open", "win/fl", "peak MiB", "rise MiB",
                    "pics MiB", "over MiB", "save pk", "save rise");

    for (int count : counts) {
        const QString base = make ? kept : root + QStringLiteral("/p%1").arg(count);
        QDir().mkpath(base);
        const core::FolderItem xml(base + QStringLiteral("/project.xml"));
        const core::FolderItem blp(base + QStringLiteral("/project.blp"));
        if (!make) {
            if (!MakeInChild(argv[0], base, count)) {
                std::printf("failed: making the projects of %d sequences\n", count);
                return 1;
            }
        }
        const std::vector<core::FolderItem> pictures = make ? MakePictures(kept + QStringLiteral("/photos")) : MadePictures(base);
        if (int(pictures.size()) < kPictures) {
            std::printf("failed: fewer than %d photos under %s/portraits\n", kPictures, BV_TEST_FACES_DIR);
            return 1;
        }
        if (make && SaveProjectContent(xml, Project(pictures, count)) != ProjectError::None) {
            std::printf("failed: the XML project of %d sequences\n", count);
            return 1;
        }
        // The conversion project_tool makes: the XML project read as records and saved as binary.
        if (make) {
            benchmemory::ResetPeak();
            const double before = benchmemory::PeakMiB();
            const auto start = Clock::now();
            ProjectContent content;
            std::string why;
            if (OpenProjectContent(xml, content) != ProjectError::None || SaveProjectContent(blp, content, &why) != ProjectError::None) {
                std::printf("failed: converting %d sequences to binary: %s\n", count, why.c_str());
                return 1;
            }
            RemoveExtraction(content);
            std::printf("%-6d converted XML (%lld bytes) to binary in %.2f s, peak %.0f MiB (from %.0f)\n", count,
                        (long long)QFileInfo(xml.NativePath()).size(), Seconds(start), benchmemory::PeakMiB(), before);
            return 0;
        }
        for (const bool isXml : {false, true}) {
            const core::FolderItem& file = isXml ? xml : blp;
            const core::FolderItem saved(base + (isXml ? QStringLiteral("/saved.xml") : QStringLiteral("/saved.blp")));
            Figures f;
            double picturesMiB = 0;
            for (int round = 0; round < rounds; ++round) {
                ClearMovie();
                session.MakeCurrent();
                benchtiming::IdleAsBeforeAClick();
                benchmemory::ResetPeak();
                const double held = benchmemory::PeakMiB();
                auto start = Clock::now();
                LiveProjectReader reader(*Local::MORPH, 0);
                const QString failKey = reader.Open(file);
                f.open.push_back(Seconds(start));
                f.peak.push_back(benchmemory::PeakMiB());
                f.rise.push_back(benchmemory::PeakMiB() - held);
                if (!failKey.isEmpty()) {
                    std::printf("failed: opening %s: %s\n", file.NativePath().toUtf8().constData(), failKey.toUtf8().constData());
                    return 1;
                }
                clsMovie& movie = *Local::MORPH;
                const std::set<QString> distinct = DistinctPictures(pictures, count);

                benchtiming::IdleAsBeforeAClick();
                benchmemory::ResetPeak();
                const double beforeSave = benchmemory::PeakMiB();
                start = Clock::now();
                Local::NOWSEQ->PushSF();
                LiveProjectSource source(movie);
                WriteProjectKeepingFiles(*ProjectFileFactory::CreateFileIO(saved), saved, source);
                f.save.push_back(Seconds(start));
                f.savePeak.push_back(benchmemory::PeakMiB());
                f.saveRise.push_back(benchmemory::PeakMiB() - beforeSave);
                ClearMovie();

                // The floor: the file's bytes, and each distinct picture read and decoded once.
                benchtiming::IdleAsBeforeAClick();
                start = Clock::now();
                QFile in(file.NativePath());
                if (!in.open(QIODevice::ReadOnly) || in.readAll().size() != in.size()) return 1;
                if (!DecodeAll(distinct)) return 1;
                f.floor.push_back(Seconds(start));
                const double bytes = 4.0 * kWidth * kHeight * double(distinct.size());
                picturesMiB = bytes / (1024.0 * 1024.0);
            }
            const double floor = benchtiming::Median(f.floor), open = benchtiming::Median(f.open),
                         save = benchtiming::Median(f.save), peak = benchtiming::Median(f.peak),
                         rise = benchtiming::Median(f.rise), savePeak = benchtiming::Median(f.savePeak),
                         saveRise = benchtiming::Median(f.saveRise);
            // The same file opened as the user waits for it, in a process that has held nothing else.
            const std::vector<double> windowOpens =
                benchwindow::OpensInChild(argv[0], file.NativePath(), count, rounds, base + QStringLiteral("/window.txt"), platform);
            if (windowOpens.empty()) {
                std::printf("failed: opening %s through the main window\n", file.NativePath().toUtf8().constData());
                return 1;
            }
            const double window = benchtiming::Median(windowOpens);
            std::printf("%-6d %-4s %9lld %8.3f %8.3f %8.3f %8.3f %7.2f %7.2f %8.2f %7.2f %9.0f %9.0f %9.0f %9.0f %9.0f %9.0f\n",
                        count, isXml ? "xml" : "blp", (long long)QFileInfo(file.NativePath()).size(), floor, open, window, save,
                        open / floor, save / floor, window / open, window / floor, peak, rise, picturesMiB, peak - picturesMiB,
                        savePeak, saveRise);
            std::fflush(stdout);
        }
    }
    ClearMovie();
    return 0;
}
