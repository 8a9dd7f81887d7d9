// The export tests' project and tool runs.
#include "tests/editor/export/ExportFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/support/OwnTool.h"
#include "tests/support/fixtures/WaveFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/types.h>

namespace exporttest {

// Builds small two-sequence projects on disk and runs the export tool on them as a separate
// process. SetUp opens a sandboxed profile, creates the documents folder and writes default export
// settings, which the later steps rely on. Project reads the fixture's member options, so a test
// sets them before calling it, then hands the returned file to Run or RunInterrupted. Out and
// OutNames give access to the output directory that both share.
void ExportSandbox::SetUp() {
    Local::PROF = mSandbox.Open();
    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
    ExportSettings("JPEGQuality=75\n");
}

void ExportSandbox::TearDown() { Local::PROF.reset(); }

void ExportSandbox::ExportSettings(const QByteArray& lines) { mSandbox.WriteSettings("[Export]\n" + lines); }

core::FolderItem ExportSandbox::ToneWave() {
    // One second of a 440 Hz tone, 16-bit mono at 22050 Hz.
    const std::string wave = fixtures::WaveBytes(fixtures::SquareTone(22050, 22050, 8000), 1, 22050);
    const core::FolderItem sound = mSandbox.Documents().Child(QStringLiteral("tone.wav"));
    profiletest::WriteFile(sound, QByteArray::fromStdString(wave));
    return sound;
}

// Writes the pictures and the project file under fixed names in the documents folder, so a second
// call in the same test overwrites the first project.
core::FolderItem ExportSandbox::Project(bool transparent, bool dots, int width, int height) {
    auto picture = [&](const QString& name, QRgb colour) {
        QImage image(width, height, QImage::Format_ARGB32);
        // ARGB32 is not premultiplied, so half-transparent red is stored as (255, 0, 0) with alpha
        // 128, while the opaque case keeps the alpha of 255 that qRgb sets.
        image.fill(transparent ? qRgba(qRed(colour), qGreen(colour), qBlue(colour), 128) : colour);
        const core::FolderItem file = mSandbox.Documents().Child(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        return file;
    };
    auto frame = [&](const core::FolderItem& file) {
        auto f = std::make_unique<FramePack>();
        f->File = file;
        f->mSourceSize = {width, height};
        f->mCrop.Zone = {0, 0, float(width), float(height)};
        if (!dots) return f;
        // The positions are fixed and do not scale with width and height: they sit at the quarter
        // points of a 64 by 48 picture. Both frames of a sequence get the same four, so the dots
        // do not move between them.
        f->DotCount(4);
        f->PT[0] = {16, 12, 1, 0, 0, 0};
        f->PT[1] = {48, 12, 1, 0, 0, 0};
        f->PT[2] = {16, 36, 1, 0, 0, 0};
        f->PT[3] = {48, 36, 1, 0, 0, 0};
        return f;
    };
    ProjectContent p;
    p.Head.ID = HeadPack::kProjectID;
    p.Head.Version = HeadPack::kWrittenVersion;
    p.Movie.ProjectType = mLayered ? 1 : 0;
    p.Movie.Width(width);
    p.Movie.Height(height);
    p.Movie.SeqTotal = 2;
    p.Movie.AutoReverse = mAutoReverse;
    if (mSound) {
        // The tone is written to disk only when the test supplied no sound of its own.
        const core::FolderItem sound = mSoundFile.IsNull() ? ToneWave() : mSoundFile;
        p.Movie.mStuff[6] = std::make_shared<StuffPack>();
        p.Movie.mStuff[6]->File = sound;
        p.Movie.mStuff[6]->On = true;
    }
    if (!mMask.IsNull()) {
        p.Movie.mStuff[1] = std::make_shared<StuffPack>();
        p.Movie.mStuff[1]->File = mMask;
        p.Movie.mStuff[1]->On = true;
    }
    if (!mForeground.IsNull()) {
        p.Movie.mStuff[2] = std::make_shared<StuffPack>();
        p.Movie.mStuff[2]->File = mForeground;
        p.Movie.mStuff[2]->Para1 = 100;
        p.Movie.mStuff[2]->On = true;
    }
    // Each pair holds the first and last picture of one sequence: red to blue, then green to
    // white.
    const std::pair<QRgb, QRgb> colours[2] = {{qRgb(255, 0, 0), qRgb(0, 0, 255)}, {qRgb(0, 255, 0), qRgb(255, 255, 255)}};
    const int frames[2] = {5, 7};
    const std::array<int32_t, 2> stays[2] = {{2, 1}, {0, 0}};
    for (int s = 0; s < 2; ++s) {
        auto seq = std::make_unique<StoredSequence>();
        seq->Visible = true;
        seq->mFrames = frames[s];
        seq->StayFrames = stays[s];
        seq->mCaption = mSequenceCaptions[size_t(s)];
        if (s == 0) seq->mCamera = mFirstCamera;
        if (!mSequenceForegrounds[size_t(s)].IsNull()) {
            auto foreground = std::make_shared<StuffPack>();
            foreground->File = mSequenceForegrounds[size_t(s)];
            foreground->Para1 = 100;
            foreground->On = true;
            seq->mSeqStuff[2] = foreground;
        }
        seq->Frames[0] = frame(picture(QStringLiteral("a%1.png").arg(s), colours[s].first));
        seq->Frames[1] = frame(picture(QStringLiteral("b%1.png").arg(s), colours[s].second));
        p.Sequences.push_back(std::move(seq));
    }
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("two.blp"));
    // EXPECT is used because ASSERT needs a function returning void; after a failed save the path
    // is still returned and the test goes on.
    EXPECT_EQ(SaveProjectContent(file, p), ProjectError::None);
    return file;
}

QProcessEnvironment ExportSandbox::ToolEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool gets the same sandboxed data directory as the test, on top of a copy of the test's
    // own environment.
    env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
    // The tool starts Qt off screen by itself.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
    return env;
}

ToolRun ExportSandbox::Run(const QStringList& args, const QString& program) {
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(program.isEmpty() ? QStringLiteral(BV_EXPORT_PROJECT) : program, args, ToolEnvironment());
    ToolRun run;
    // A tool that did not finish yields a default ToolRun with empty err, so its partial output is
    // not passed on.
    if (!tool.finished) return run;
    run.exitCode = tool.exitCode;
    run.err = QString::fromUtf8(tool.err);
    return run;
}

// Interrupts the tool with SIGINT once it reports that it is waiting, and returns its exit code
// and error output. Up to three attempts are made, but only a crash of the leak tracer leads to
// another one.
ToolRun ExportSandbox::RunInterrupted(const QStringList& args) {
    ToolRun run;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QProcess tool;
        tool.setProcessEnvironment(ToolEnvironment());
        tool.setReadChannel(QProcess::StandardError);
        tool.start(QStringLiteral(BV_EXPORT_PROJECT), args);
        QByteArray err;
        bool sent = false;
        // The limit of 120 seconds applies to each wait for output, not to the whole run. The loop
        // also ends when the process exits.
        while (tool.state() != QProcess::NotRunning && tool.waitForReadyRead(120000)) {
            err += tool.readAllStandardError();
            // Searching all the text gathered so far finds the word even when it arrives split
            // over two reads, and the flag keeps the signal to one per attempt.
            if (!sent && err.contains("waiting")) {
                ::kill(pid_t(tool.processId()), SIGINT);
                sent = true;
            }
        }
        // Clearing the result drops what an earlier attempt left, so a timeout returns a default
        // ToolRun. The QProcess destructor then kills the tool that is still running.
        run = {};
        if (tool.state() != QProcess::NotRunning && !tool.waitForFinished(120000)) return run;
        // Death by a signal has no meaningful exit code, so it is reported as -1, which differs
        // from a tool that handled SIGINT and exited by itself.
        run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        // Output that came in after the last read is collected before the text is searched for a
        // tracer crash.
        err += tool.readAllStandardError();
        run.err = QString::fromUtf8(err);
        if (run.exitCode == 0 || !testsupport::LeakTracerCrashed(err)) break;
    }
    return run;
}

core::FolderItem ExportSandbox::Out(const QString& name) const {
    return core::FolderItem(QString::fromStdString(mOut.Path())).Child(name);
}

// Hidden entries and directories are listed too, so leftovers of an export show up as well as its
// results. Sorting by name lets a test compare against a fixed list.
QStringList ExportSandbox::OutNames() const {
    return QDir(QString::fromStdString(mOut.Path())).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                             QDir::Name);
}

}  // namespace exporttest
