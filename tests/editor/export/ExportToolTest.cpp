// export_project on the two-sequence project of 15 frames, in every format, checked by independent
// tools: identify for pictures and GIF frames, ffprobe for SWF and movies, the INI index of a player
// package; the backward pass; a stop after k frames; what is left after a stop or a failure; a
// project whose picture is gone, and one moved with its pictures; and the application folder of a
// tool installed in one.
#include "editor/export/clsExport.h"
#include "editor/foundation/ini/clsINI.h"
#include "tests/editor/export/ExportFixture.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SwfTags.h"
#include "tests/support/SystemReason.h"
#include "tests/support/UnwritableFolder.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace exporttest {
namespace {

using testsupport::RunCommand;

std::string Path(const core::FolderItem& file) { return file.NativePath().toStdString(); }

// ffprobe's answer for one stream entry, e.g. "codec_name".
std::string Probe(const core::FolderItem& file, const std::string& entries, bool countFrames = false) {
    std::vector<std::string> argv{"ffprobe", "-v", "error", "-select_streams", "v:0"};
    if (countFrames) argv.push_back("-count_frames");
    for (const std::string& a : {std::string("-show_entries"), entries, std::string("-of"),
                                 std::string("default=noprint_wrappers=1:nokey=1"), Path(file)})
        argv.push_back(a);
    std::string out = RunCommand(argv).out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

class ExportTool : public ExportSandbox {};

TEST_F(ExportTool, ImageSequencesHoldOneNumberedPictureAFrameAtTheMovieSize) {
    const core::FolderItem project = Project();
    for (const auto& [format, ext] : {std::pair{"images-png", "png"}, {"images-jpg", "jpg"}}) {
        SCOPED_TRACE(format);
        const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), Out(QStringLiteral("shot.") + ext).NativePath()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("Successful\n")));
        for (int n = 1; n <= kFrames; ++n) {
            const core::FolderItem frame = Out(QStringLiteral("shot%1.%2").arg(n, 2, 10, QLatin1Char('0')).arg(QLatin1String(ext)));
            const auto size = testsupport::IdentifySize(Path(frame));
            ASSERT_TRUE(size) << n;
            EXPECT_EQ(size->width, kWidth);
            EXPECT_EQ(size->height, kHeight);
        }
        EXPECT_FALSE(Out(QStringLiteral("shot16.") + ext).Exists());
    }
    // The still frames repeat the morph's ends; each sequence runs from its source to its target.
    const std::pair<int, QRgb> expected[] = {{1, qRgb(255, 0, 0)},   {3, qRgb(255, 0, 0)},     {5, qRgb(128, 0, 128)},
                                             {7, qRgb(0, 0, 255)},   {8, qRgb(0, 0, 255)},     {9, qRgb(0, 255, 0)},
                                             {12, qRgb(128, 255, 128)}, {15, qRgb(255, 255, 255)}};
    for (const auto& [n, colour] : expected) {
        const QRgb pixel = QImage(Out(QStringLiteral("shot%1.png").arg(n, 2, 10, QLatin1Char('0'))).NativePath()).pixel(32, 24);
        EXPECT_NEAR(qRed(pixel), qRed(colour), 3) << "frame " << n;
        EXPECT_NEAR(qGreen(pixel), qGreen(colour), 3) << "frame " << n;
        EXPECT_NEAR(qBlue(pixel), qBlue(colour), 3) << "frame " << n;
    }
}

// A caption belongs to its sequence: the sequence after one with a caption, with no caption of its
// own or with one whose text was emptied, is exported as it is in a project without captions.
TEST_F(ExportTool, ASequencesCaptionStaysOnItsOwnFrames) {
    const auto exported = [&](const QString& name) {
        const core::FolderItem project = Project();
        const ToolRun run = Run({project.NativePath(), QStringLiteral("images-png"), Out(name + QStringLiteral(".png")).NativePath()});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        std::vector<QImage> frames;
        for (int n = 1; n <= kFrames; ++n)
            frames.push_back(QImage(Out(name + QStringLiteral("%1.png").arg(n, 2, 10, QLatin1Char('0'))).NativePath())
                                 .convertToFormat(QImage::Format_ARGB32));
        return frames;
    };
    const auto caption = [](const QString& text) {
        auto c = std::make_shared<CaptionPack>();
        c->Name = QStringLiteral("DejaVu Sans");
        c->TSize = 14;
        c->TColor = int32_t(0xFFFFFF00u);
        c->Text = text;
        c->XPos = 0.1f;
        c->YPos = 0.2f;
        return c;
    };
    const std::vector<QImage> plain = exported(QStringLiteral("plain"));
    constexpr int kFirstSequenceFrames = 8;  // two still frames, the morph of 5 and one still frame
    const std::pair<const char*, std::shared_ptr<CaptionPack>> seconds[] = {{"none", nullptr},
                                                                             {"emptied", caption(QString())}};
    for (const auto& [name, second] : seconds) {
        SCOPED_TRACE(name);
        mSequenceCaptions = {caption(QStringLiteral("Hi")), second};
        const std::vector<QImage> frames = exported(QString::fromLatin1(name));
        for (int n = 0; n < kFrames; ++n) {
            ASSERT_FALSE(frames[size_t(n)].isNull()) << "frame " << n + 1;
            if (n < kFirstSequenceFrames)
                EXPECT_NE(frames[size_t(n)], plain[size_t(n)]) << "frame " << n + 1 << " shows its sequence's caption";
            else
                EXPECT_EQ(frames[size_t(n)], plain[size_t(n)]) << "frame " << n + 1 << " shows no caption";
        }
    }
}

// Frames are written on worker threads, so the run hears of a failed frame a few frames later:
// the error names the frame that could not be written, whichever frame the run had reached.
// The first sequence's camera closes in from a box half the frame's size to the whole frame over
// the sequence, its two still frames included: each of them shows the camera where it is then, in
// the pictures, the GIF and the SWF alike, and the sequence ends on the whole frame.
TEST_F(ExportTool, ACameraMovingOverStillFramesMovesInEveryFormat) {
    mFirstCamera = std::make_shared<CameraPack>();
    mFirstCamera->Reset();
    mFirstCamera->TSR[0].ScaleX = mFirstCamera->TSR[0].ScaleY = 0.5f;
    const core::FolderItem project = Project();
    const ToolRun still = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("f.png")).NativePath()});
    ASSERT_EQ(still.exitCode, 0) << still.err.toStdString();
    // The margin around the picture shrinks from frame to frame up to the morph.
    auto shown = [](const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                n += qAlpha(p) > 128 && std::max({qRed(p), qGreen(p), qBlue(p)}) > 128;
            }
        return n;
    };
    std::vector<QImage> frames;
    for (int i = 1; i <= kFrames; ++i)
        frames.push_back(QImage(Out(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0'))).NativePath())
                             .convertToFormat(QImage::Format_ARGB32));
    ASSERT_FALSE(frames[0].isNull()) << OutNames().join(u' ').toStdString();
    EXPECT_LT(shown(frames[0]), shown(frames[1]));
    EXPECT_LT(shown(frames[1]), shown(frames[2]));
    EXPECT_EQ(shown(frames[7]), kWidth * kHeight) << "the first sequence ends on the whole frame";

    const ToolRun gif = Run({project.NativePath(), QStringLiteral("gif"), Out(QStringLiteral("m.gif")).NativePath()});
    ASSERT_EQ(gif.exitCode, 0) << gif.err.toStdString();
    const auto gifFrames = RunCommand({"convert", Path(Out(QStringLiteral("m.gif"))), "-coalesce", "-format",
                                       "%[fx:mean]\n", "info:"});
    ASSERT_EQ(gifFrames.exitCode, 0) << gifFrames.err;
    const QStringList means = QString::fromStdString(gifFrames.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(means.size(), kFrames);
    EXPECT_NE(means[0].toStdString(), means[1].toStdString());
    EXPECT_NE(means[1].toStdString(), means[2].toStdString());

    const ToolRun swfRun = Run({project.NativePath(), QStringLiteral("swf"), Out(QStringLiteral("m.swf")).NativePath()});
    ASSERT_EQ(swfRun.exitCode, 0) << swfRun.err.toStdString();
    const auto swf = testsupport::ReadSwf(Path(Out(QStringLiteral("m.swf"))));
    ASSERT_TRUE(swf);
    const std::vector<int> pictures = swf->FramesWith(21);
    EXPECT_EQ(std::vector<int>(pictures.begin(), pictures.begin() + std::min<size_t>(pictures.size(), 4)),
              (std::vector<int>{0, 1, 2, 3}))
        << "every frame of the moving camera brings a picture";
}

// A name as long as the file system takes (255 bytes) is written under it in every format: the
// files written first under hidden names stay within the limit too.
TEST_F(ExportTool, ANameAsLongAsTheFileSystemTakesIsWritten) {
    const core::FolderItem project = Project();
    const auto name = [](int letters, const char* extension) {
        return QString(letters, QChar(0xE4)) + QLatin1String(extension);  // two bytes each in UTF-8
    };
    const struct {
        const char* format;
        QString chosen, written;
    } cases[] = {{"gif", name(125, ".gif"), name(125, ".gif")},
                 {"mp4", name(125, ".mp4"), name(125, ".mp4")},
                 {"html", name(124, ".html"), name(124, ".swf")},
                 {"images-png", name(124, ".png"), name(124, "15.png")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_LE(c.written.toUtf8().size(), 255);
        const ToolRun run = Run({project.NativePath(), QString::fromLatin1(c.format), Out(c.chosen).NativePath()});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(Out(c.written).Exists()) << OutNames().join(u' ').toStdString();
        for (const QString& n : OutNames()) QFile::remove(Out(n).NativePath());
    }
}

TEST_F(ExportTool, AFrameThatCannotBeWrittenIsTheOneTheErrorNames) {
    const core::FolderItem project = Project();
    for (const int blocked : {1, 5, kFrames}) {
        SCOPED_TRACE(blocked);
        for (const QString& name : OutNames()) QFile::remove(Out(name).NativePath());
        // A folder where the frame's file would go: the frame cannot be put there.
        const core::FolderItem frame = Out(QStringLiteral("cut%1.png").arg(blocked, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(QDir().mkpath(frame.NativePath()));
        const ToolRun run = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("cut.png")).NativePath()});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("\"%1\" failed").arg(frame.NativePath()))) << run.err.toStdString();
        QDir(frame.NativePath()).removeRecursively();
    }
}

TEST_F(ExportTool, TheBackwardPassRepeatsTheFramesInReverseOrder) {
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("r.png")).NativePath(),
                             QStringLiteral("--reverse")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (int n = 1; n <= 2 * kFrames; ++n) ASSERT_TRUE(Out(QStringLiteral("r%1.png").arg(n, 2, 10, QLatin1Char('0'))).Exists()) << n;
    EXPECT_FALSE(Out(QStringLiteral("r31.png")).Exists());
    for (int n = 1; n <= kFrames; ++n) {
        const QImage forward(Out(QStringLiteral("r%1.png").arg(n, 2, 10, QLatin1Char('0'))).NativePath());
        const QImage backward(Out(QStringLiteral("r%1.png").arg(2 * kFrames + 1 - n, 2, 10, QLatin1Char('0'))).NativePath());
        EXPECT_EQ(forward, backward) << "frame " << n;
    }
}

// As the export dialog starts its "Export Reverse Frames" from the movie's Auto Reverse, so does
// the tool: a project that plays back and forth gets the backward pass unless --forward says not.
TEST_F(ExportTool, AProjectPlayedBackAndForthGetsTheBackwardPassAsInTheDialog) {
    mAutoReverse = true;
    const core::FolderItem project = Project();
    const struct {
        QStringList options;
        int frames;
    } cases[] = {{{}, 2 * kFrames}, {{QStringLiteral("--reverse")}, 2 * kFrames}, {{QStringLiteral("--forward")}, kFrames}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        for (const QString& name : OutNames()) QFile::remove(Out(name).NativePath());
        const ToolRun run = Run(QStringList{project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("p.png")).NativePath()} +
                                c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(OutNames().size(), c.frames);
    }
    const ToolRun both = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("p.png")).NativePath(),
                              QStringLiteral("--reverse"), QStringLiteral("--forward")});
    EXPECT_EQ(both.exitCode, 1);
}

TEST_F(ExportTool, TheAnimatedGifHoldsEveryFrameAtTheSettingsRate) {
    ExportSettings("GIFRate=10\nLoopingGIF=1\n");
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("gif"), Out(QStringLiteral("m.gif")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto result = RunCommand({"identify", "-format", "%T %wx%h\n", Path(Out(QStringLiteral("m.gif")))});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string expected;
    for (int i = 0; i < kFrames; ++i) expected += "10 64x48\n";
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(OutNames(), QStringList{QStringLiteral("m.gif")});
}

TEST_F(ExportTool, TheSwfMovieHoldsAPictureAtEachNewMorphPosition) {
    ExportSettings("SWFRate=12\n");
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("swf"), Out(QStringLiteral("m.swf")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(Out(QStringLiteral("m.swf")).NativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto swf = testsupport::ReadSwf(Path(Out(QStringLiteral("m.swf"))));
    ASSERT_TRUE(swf);
    EXPECT_EQ(swf->frameCount, kFrames);
    EXPECT_EQ(swf->xMax, kWidth * 20);
    EXPECT_EQ(swf->yMax, kHeight * 20);
    EXPECT_DOUBLE_EQ(swf->frameRate, 12.0);
    // The still frames 1 and 2 repeat frame 0; every other frame of the run brings a picture.
    const std::vector<int> pictures = swf->FramesWith(21);
    EXPECT_EQ(pictures, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // ffprobe reads the movie's pictures as a video stream.
    EXPECT_EQ(Probe(Out(QStringLiteral("m.swf")), "stream=codec_name"), "mjpeg");
}

TEST_F(ExportTool, AnSwfLinkAddressThatCannotBeOpenedFromAMovieIsRefusedWithItsReason) {
    ExportSettings("BindURL=1\nFlashURL=javascript:alert(1)\n");
    for (const char* format : {"swf", "html"}) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("m.") + QLatin1String(format);
        const ToolRun run = Run({Project().NativePath(), QLatin1String(format), Out(name).NativePath()});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("\"javascript:alert(1)\" cannot be opened from a movie")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("Error\n")));
        EXPECT_FALSE(Out(name).Exists());
        EXPECT_FALSE(Out(QStringLiteral("m.swf")).Exists());
    }
    // A web address is carried.
    ExportSettings("BindURL=1\nFlashURL=https://example.org/a\n");
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("swf"), Out(QStringLiteral("m.swf")).NativePath()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

TEST_F(ExportTool, TheMp4MovieIsH264AtTheSettingsRate) {
    ExportSettings("MOVRate=15\nMOVQuality=50\n");
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("mp4"), Out(QStringLiteral("m.mp4")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const core::FolderItem movie = Out(QStringLiteral("m.mp4"));
    EXPECT_EQ(Probe(movie, "stream=codec_name,width,height,r_frame_rate,nb_read_frames", true), "h264\n64\n48\n15/1\n15");
    const std::string duration = Probe(movie, "format=duration");
    EXPECT_NEAR(std::stod(duration), 1.0, 0.01) << duration;
    EXPECT_EQ(OutNames(), QStringList{QStringLiteral("m.mp4")});
}

TEST_F(ExportTool, TheMoviesFramesAreTheRenderedFramesInOrder) {
    // The same frames as the image sequence's: each one rendered, read back and written, none
    // repeated or left black.
    ExportSettings("MOVRate=15\nMOVQuality=100\n");
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("mp4"), Out(QStringLiteral("f.mp4")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto frames = movieprobe::Frames(Path(Out(QStringLiteral("f.mp4"))), kWidth, kHeight);
    ASSERT_EQ(frames.size(), size_t(kFrames));
    const std::pair<int, QRgb> expected[] = {{1, qRgb(255, 0, 0)},   {3, qRgb(255, 0, 0)},     {5, qRgb(128, 0, 128)},
                                             {7, qRgb(0, 0, 255)},   {8, qRgb(0, 0, 255)},     {9, qRgb(0, 255, 0)},
                                             {12, qRgb(128, 255, 128)}, {15, qRgb(255, 255, 255)}};
    for (const auto& [n, colour] : expected) {
        const uint8_t* pixel = &frames[size_t(n - 1)][(size_t(24) * kWidth + 32) * 4];
        EXPECT_NEAR(pixel[0], qRed(colour), 8) << "frame " << n;
        EXPECT_NEAR(pixel[1], qGreen(colour), 8) << "frame " << n;
        EXPECT_NEAR(pixel[2], qBlue(colour), 8) << "frame " << n;
    }
}

// The sound layer becomes the movie's sound track and the player package's sound; one whose file is
// gone or holds no sound leaves the movie and the package silent, and the message says why.
TEST_F(ExportTool, TheSoundLayerBecomesTheMoviesSoundTrack) {
    mSound = true;
    const core::FolderItem gone = mSandbox.Documents().Child(QStringLiteral("gone.wav"));
    const core::FolderItem noise = mSandbox.Documents().Child(QStringLiteral("noise.wav"));
    profiletest::WriteFile(noise, "this is no sound at all");
    const struct {
        core::FolderItem file;
        QString reason;
    } cases[] = {{{}, {}}, {gone, QStringLiteral("No such file or directory")}, {noise, QStringLiteral("no sound that can be read")}};
    for (const auto& c : cases) {
        mSoundFile = c.file;
        const core::FolderItem project = Project();
        const bool heard = c.reason.isEmpty();
        for (const char* format : {"mp4", "swf", "player"}) {
            SCOPED_TRACE(std::string(format) + " " + c.reason.toStdString());
            const bool package = std::string(format) == "player";
            const core::FolderItem out = Out(QStringLiteral("s.") + QString::fromLatin1(package ? "app" : format));
            const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), out.NativePath()});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            if (package) {
                clsINI index(out.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).Child(QStringLiteral("list.ini")));
                EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Sound")).isEmpty(), !heard);
            } else {
                const auto audio = RunCommand({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                               "stream=codec_type", "-of", "default=noprint_wrappers=1:nokey=1", Path(out)});
                EXPECT_EQ(audio.out, heard ? "audio\n" : "") << audio.err;
            }
            if (heard) continue;
            EXPECT_TRUE(run.err.contains(QStringLiteral("The movie is made without it.")) &&
                        run.err.contains(c.file.NativePath() + QStringLiteral(": ") + c.reason))
                << run.err.toStdString();
        }
    }
}

TEST_F(ExportTool, ATransparentProjectsMovIsProRes4444WithAlpha) {
    ExportSettings("MOVRate=15\nMOVFormat=0,1\n");
    const ToolRun run = Run({Project(true).NativePath(), QStringLiteral("mov"), Out(QStringLiteral("t.mov")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::string probe = Probe(Out(QStringLiteral("t.mov")), "stream=codec_name,profile,pix_fmt,nb_read_frames", true);
    EXPECT_EQ(probe.substr(0, probe.find('\n')), "prores");
    EXPECT_NE(probe.find("4444"), std::string::npos) << probe;
    EXPECT_NE(probe.find("yuva444p"), std::string::npos) << probe;
    EXPECT_TRUE(probe.ends_with("\n15")) << probe;
}

TEST_F(ExportTool, ThePlayerPackageListsEveryFrame) {
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("player"), Out(QStringLiteral("p.app")).NativePath(),
                             QStringLiteral("--reverse")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const core::FolderItem resources = Out(QStringLiteral("p.app")).Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
    clsINI index(resources.Child(QStringLiteral("list.ini")));
    // A package never gets the backward pass.
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Total")), QStringLiteral("15"));
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Width")), QStringLiteral("64"));
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Height")), QStringLiteral("48"));
    for (int n = 1; n <= kFrames; ++n) {
        const QString name = index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame%1").arg(n));
        EXPECT_EQ(name, QStringLiteral("frame%1.jpg").arg(n, 5, 10, QLatin1Char('0')));
        const auto size = testsupport::IdentifySize(Path(resources.Child(name)));
        ASSERT_TRUE(size) << n;
        EXPECT_EQ(size->width, kWidth);
    }
    EXPECT_TRUE(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame16")).isEmpty());
}

TEST_F(ExportTool, AStopAfterKFramesWritesNothingLaterAndReportsCancelled) {
    const core::FolderItem project = Project();
    const ToolRun images = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("c.png")).NativePath(),
                                QStringLiteral("--cancel-after"), QStringLiteral("4")});
    EXPECT_EQ(images.exitCode, 2) << images.err.toStdString();
    EXPECT_TRUE(images.err.endsWith(QStringLiteral("Cancelled\n")));
    QStringList expected;
    for (int n = 1; n <= 4; ++n) expected << QStringLiteral("c%1.png").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(OutNames(), expected);
    for (const QString& n : expected) QFile::remove(Out(n).NativePath());

    // A single-file output and a package leave nothing at all; a file that was there stays.
    const core::FolderItem keep = Out(QStringLiteral("keep.txt"));
    profiletest::WriteFile(keep, "mine");
    for (const auto& [format, name] : {std::pair{"gif", "c.gif"}, {"swf", "c.swf"}, {"html", "c.html"}, {"mp4", "c.mp4"},
                                       {"player", "c.app"}}) {
        SCOPED_TRACE(format);
        const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), Out(QString::fromLatin1(name)).NativePath(),
                                 QStringLiteral("--cancel-after"), QStringLiteral("3")});
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(OutNames(), QStringList{QStringLiteral("keep.txt")});
    }
    EXPECT_EQ(profiletest::ReadFile(keep), QByteArray("mine"));

    // An earlier output of the name the run was given stays as it was when the run stops.
    for (const auto& [format, name] : {std::pair{"gif", "old.gif"}, {"swf", "old.swf"}, {"mp4", "old.mp4"}}) {
        SCOPED_TRACE(format);
        const core::FolderItem old = Out(QString::fromLatin1(name));
        profiletest::WriteFile(old, "earlier");
        const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), old.NativePath(),
                                 QStringLiteral("--cancel-after"), QStringLiteral("3")});
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(profiletest::ReadFile(old), QByteArray("earlier"));
        QFile::remove(old.NativePath());
    }
}

TEST_F(ExportTool, SigintStopsTheRunAfterTheFrameUnderWay) {
    // The tool holds after the third frame until the signal has arrived, so no frame races it.
    const core::FolderItem project = Project();
    const QStringList hold{QStringLiteral("--wait-after"), QStringLiteral("3")};
    const ToolRun run = RunInterrupted(QStringList{project.NativePath(), QStringLiteral("images-png"),
                                                   Out(QStringLiteral("i.png")).NativePath()} + hold);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Cancelled\n")));
    const QStringList names = OutNames();
    EXPECT_EQ(names, (QStringList{QStringLiteral("i01.png"), QStringLiteral("i02.png"), QStringLiteral("i03.png")}));
    // A single-file output leaves nothing.
    const ToolRun movie =
        RunInterrupted(QStringList{project.NativePath(), QStringLiteral("mp4"), Out(QStringLiteral("i.mp4")).NativePath()} + hold);
    EXPECT_EQ(movie.exitCode, 2) << movie.err.toStdString();
    EXPECT_EQ(OutNames(), names);
}

// An output whose folder is not there, or is a plain file: the tool names that folder with the
// system's reason, ends with 1 and writes nothing, in every format.
TEST_F(ExportTool, AnOutputFolderThatIsNotThereIsNamedWithItsReason) {
    const core::FolderItem project = Project();
    QFile plain(Out(QStringLiteral("plain")).NativePath());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write("not a folder") > 0);
    plain.close();
    const struct {
        const char* folder;
        int reason;
    } cases[] = {
        {"gone", ENOENT},
        {"gone/deeper", ENOENT},
        {"plain", ENOTDIR},
    };
    for (const auto& c : cases)
        for (const char* format : {"images-png", "gif", "mp4", "player"}) {
            SCOPED_TRACE(std::string(c.folder) + " " + format);
            const QString folder = Out(QString::fromLatin1(c.folder)).NativePath();
            const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), folder + QStringLiteral("/m")});
            EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(QStringLiteral("Error: %1: %2\n").arg(folder, testsupport::SystemReason(c.reason))))
                << run.err.toStdString();
            EXPECT_EQ(OutNames(), QStringList{QStringLiteral("plain")});
        }
}

// A writer that fails says, as the export dialog's message does, which file failed and on the next
// line that file with the system's reason; the tool ends with 1 and leaves nothing of the run.
TEST_F(ExportTool, AWriterThatFailsNamesTheFileAndTheSystemsReason) {
    const core::FolderItem project = Project();
    const QString locked = Out(QStringLiteral("locked")).NativePath(), small = Out(QStringLiteral("small")).NativePath();
    ASSERT_TRUE(QDir().mkpath(locked) && QDir().mkpath(small));
    const testsupport::UnwritableFolder lock(locked.toStdString());
    const testsupport::SmallDisk disk(small.toStdString(), 64 * 1024);
    if (disk.Ready()) {
        ASSERT_TRUE(disk.Fill());
    }
    // An immutable folder (root) refuses the operation, a folder without write permission the
    // permission.
    const int refused = geteuid() == 0 ? EPERM : EACCES;
    const struct {
        const char* what;
        QString folder;
        bool ready;
        int reason;
    } places[] = {
        {"a locked folder", locked, lock.Ready(), refused},
        {"a full disk", small, disk.Ready(), ENOSPC},
    };
    for (const auto& place : places)
        for (const auto& [format, name] : {std::pair{"images-png", "f.png"}, {"gif", "m.gif"}, {"swf", "m.swf"},
                                           {"html", "m.html"}, {"mp4", "m.mp4"}, {"player", "m.app"}}) {
            SCOPED_TRACE(std::string(format) + " into " + place.what);
            if (!place.ready) {
                std::cout << "[ SKIPPED  ] " << place.what << ": not to be had here" << std::endl;
                continue;
            }
            const QStringList before = QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const ToolRun run = Run({project.NativePath(), QString::fromLatin1(format), place.folder + QLatin1Char('/') + QLatin1String(name)});
            EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
            const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_GE(lines.size(), 2) << run.err.toStdString();
            EXPECT_EQ(lines.last(), QStringLiteral("Error"));
            // The message's one line before the outcome: the export that failed and why.
            const QString said = lines[lines.size() - 2];
            const QString head = QStringLiteral("error: The export to \""), failed = QStringLiteral("\" failed: ");
            const qsizetype close = said.indexOf(failed);
            ASSERT_TRUE(said.startsWith(head) && close > head.size()) << run.err.toStdString();
            const QString file = said.mid(head.size(), close - head.size());
            EXPECT_TRUE(file.startsWith(place.folder + QLatin1Char('/'))) << run.err.toStdString();
            EXPECT_TRUE(said.endsWith(testsupport::SystemReason(place.reason))) << run.err.toStdString();
            EXPECT_EQ(QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        }
}

TEST_F(ExportTool, AnExportThatCannotStartReportsErrorAndLeavesNothing) {
    const core::FolderItem project = Project();
    // A folder stands where the GIF is to go: the writer cannot make its file there.
    ASSERT_TRUE(QDir().mkpath(Out(QStringLiteral("taken.gif")).NativePath()));
    const ToolRun gif = Run({project.NativePath(), QStringLiteral("gif"), Out(QStringLiteral("taken.gif")).NativePath()});
    EXPECT_EQ(gif.exitCode, 1) << gif.err.toStdString();
    EXPECT_TRUE(gif.err.endsWith(QStringLiteral("Error\n")));
    EXPECT_TRUE(Out(QStringLiteral("taken.gif")).IsFolder());
    EXPECT_EQ(OutNames(), QStringList{QStringLiteral("taken.gif")});

    const ToolRun missing = Run({Out(QStringLiteral("none.blp")).NativePath(), QStringLiteral("mp4"),
                                 Out(QStringLiteral("m.mp4")).NativePath()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.blp")));
    const ToolRun range = Run({project.NativePath(), QStringLiteral("mp4"), Out(QStringLiteral("m.mp4")).NativePath(),
                               QStringLiteral("--from"), QStringLiteral("2"), QStringLiteral("--to"), QStringLiteral("3")});
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(OutNames(), QStringList{QStringLiteral("taken.gif")});
}

// A key frame's picture that is gone, or that has changed size since the project was saved: the
// tool asks nobody and opens no window (there is no display), names the picture by its whole path
// as the project names it and ends with 1; nothing is written.
TEST_F(ExportTool, APictureThatIsGoneOrChangedEndsTheRunWithItsName) {
    const struct {
        const char* picture;
        bool remove;  // else it is written again at another size
        const char* reason;
    } cases[] = {
        {"b1.png", true, "Error: picture %1 not found\n"},
        {"a0.png", false, "Error: picture %1 has changed size since the project was saved: (64x48) --> (32x24)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const core::FolderItem project = Project();
        const core::FolderItem picture = mSandbox.Documents().Child(QString::fromLatin1(c.picture));
        if (c.remove)
            ASSERT_TRUE(QFile::remove(picture.NativePath()));
        else
            ASSERT_TRUE(QImage(32, 24, QImage::Format_RGB32).save(picture.NativePath()));
        const ToolRun run = Run({project.NativePath(), QStringLiteral("gif"), Out(QStringLiteral("m.gif")).NativePath()});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QString::fromLatin1(c.reason).arg(picture.NativePath()))) << run.err.toStdString();
        EXPECT_EQ(OutNames(), QStringList{});
    }
}

// The project moved to another folder with its pictures, three beside it and one in its folder of
// copies ("two files"), none left where it was saved: the tool finds them there and writes the
// frames it wrote before the move.
TEST_F(ExportTool, AProjectMovedWithItsPicturesExportsAsBefore) {
    const core::FolderItem project = Project();
    const ToolRun before = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("before.png")).NativePath()});
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();
    const core::FolderItem moved = Out(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().mkpath(moved.Child(QStringLiteral("two files")).NativePath()));
    for (const char* file : {"two.blp", "a0.png", "b0.png", "a1.png", "two files/b1.png"})
        ASSERT_TRUE(QFile::rename(mSandbox.Documents().Child(QFileInfo(QString::fromLatin1(file)).fileName()).NativePath(),
                                  moved.Child(QString::fromLatin1(file)).NativePath()))
            << file;
    const ToolRun after = Run({moved.Child(QStringLiteral("two.blp")).NativePath(), QStringLiteral("images-png"),
                               Out(QStringLiteral("after.png")).NativePath()});
    ASSERT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_TRUE(after.err.endsWith(QStringLiteral("Successful\n"))) << after.err.toStdString();
    for (int n = 1; n <= kFrames; ++n) {
        SCOPED_TRACE(n);
        const QString number = QStringLiteral("%1.png").arg(n, 2, 10, QLatin1Char('0'));
        const QImage was(Out(QStringLiteral("before") + number).NativePath()), is(Out(QStringLiteral("after") + number).NativePath());
        ASSERT_FALSE(is.isNull());
        EXPECT_EQ(is, was);
    }
    EXPECT_FALSE(Out(QStringLiteral("after16.png")).Exists());
}

// A key frame's picture replaced by the same picture as a phone writes it (the pixels stored turned,
// the file's orientation turning them upright) exports as the upright picture did: the project's
// size check sees the upright size, and every frame is the same, the first the picture itself.
TEST_F(ExportTool, APhonesPhotoExportsAsThePictureStoredUpright) {
    const core::FolderItem project = Project();
    const std::string picture = Path(mSandbox.Documents().Child(QStringLiteral("a0.png")));
    fixtures::Pixels upright = fixtures::Gradient(kWidth, kHeight);
    const auto exported = [&](const std::vector<uint8_t>& file, const QString& name) {
        fixtures::WriteFile(picture, file);
        const ToolRun run = Run({project.NativePath(), QStringLiteral("images-png"), Out(name + QStringLiteral(".png")).NativePath()});
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << ": " << run.err.toStdString();
        std::vector<QImage> frames;
        for (int n = 1; n <= kFrames; ++n)
            frames.emplace_back(Out(QStringLiteral("%1%2.png").arg(name).arg(n, 2, 10, QLatin1Char('0'))).NativePath());
        return frames;
    };
    const std::vector<QImage> stored = exported(fixtures::MakeTiff(upright, fixtures::TiffVariant::Rgb), QStringLiteral("up"));
    ASSERT_EQ(stored[0].size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = stored[0].pixel(x, y);
            const uint8_t* want = upright.At(x, y);
            ASSERT_LE(std::abs(qRed(p) - want[0]) + std::abs(qGreen(p) - want[1]) + std::abs(qBlue(p) - want[2]), 3)
                << x << ", " << y;
        }
    for (int orientation = 2; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::vector<QImage> phone =
            exported(fixtures::MakeTiff(fixtures::StoredForOrientation(upright, orientation), fixtures::TiffVariant::Rgb,
                                        orientation),
                     QStringLiteral("o%1_").arg(orientation));
        for (int n = 0; n < kFrames; ++n) EXPECT_EQ(phone[size_t(n)], stored[size_t(n)]) << "frame " << n + 1;
    }

    // A JPEG as phones write them, on its side: the same within what JPEG changes.
    const auto jpeg = [&](int orientation) {
        return fixtures::WithExifOrientation(
            fixtures::MakeJpeg(fixtures::StoredForOrientation(upright, orientation), fixtures::JpegKind::Baseline, 95),
            orientation);
    };
    const std::vector<QImage> plain = exported(jpeg(1), QStringLiteral("j1_"));
    const std::vector<QImage> side = exported(jpeg(6), QStringLiteral("j6_"));
    for (int n = 0; n < kFrames; ++n) {
        ASSERT_EQ(side[size_t(n)].size(), plain[size_t(n)].size()) << "frame " << n + 1;
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb p = side[size_t(n)].pixel(x, y), q = plain[size_t(n)].pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        EXPECT_LE(worst, 16) << "frame " << n + 1;
    }
}

// A key frame's picture that is there but cannot be had (cut in half, a text under a picture's name,
// unreadable): the tool says so, names the picture and, on a line of its own, says why in the
// decoder's or the system's words, as the editor does; it ends with 1 and writes nothing.
TEST_F(ExportTool, APictureThatCannotBeReadEndsTheRunWithItsNameAndTheReason) {
    const auto half = [](const char* format) {
        QImage photo(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, format);
        return bytes.left(bytes.size() / 2);
    };
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
        bool locked;
    } cases[] = {
        {"a JPEG cut in half", half("JPEG"), QStringLiteral("Premature end of JPEG file"), false},
        {"a PNG cut in half", half("PNG"), QStringLiteral("the file ends before the picture does"), false},
        {"a text", QByteArray("not a picture\n"), QStringLiteral("not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"), false},
        // The engine's reader says it in the C library's words, in the user's language.
        {"an unreadable picture", half("PNG"), QString::fromLocal8Bit(std::strerror(EACCES)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const core::FolderItem project = Project();
        const core::FolderItem picture = mSandbox.Documents().Child(QStringLiteral("b1.png"));
        {
            QFile out(picture.NativePath());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(c.bytes) == c.bytes.size());
        }
        // Root reads it as a user would.
        std::optional<testsupport::BoundByFileModes> user;
        if (c.locked) {
            ASSERT_TRUE(QFile::setPermissions(picture.NativePath(), {}));
            user.emplace();
            if (QFile(picture.NativePath()).open(QIODevice::ReadOnly)) {
                std::cout << "[ SKIPPED  ] " << c.what << ": this user reads past file modes" << std::endl;
                continue;
            }
        }
        const ToolRun run = Run({project.NativePath(), QStringLiteral("gif"), Out(QStringLiteral("m.gif")).NativePath()});
        if (c.locked) QFile::setPermissions(picture.NativePath(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("Error: a key frame's picture cannot be loaded: ") +
                                     picture.NativePath() + QStringLiteral(": ") + c.reason + QStringLiteral("\n")))
            << run.err.toStdString();
        EXPECT_EQ(OutNames(), QStringList{});
    }
}

// A project the tool cannot open is told as the editor tells it: the editor's message naming the
// file and, on the same line, the system's reason when there is one, and exit 1; an
// unreadable project is read as a user's process would, root included. Nothing is written.
TEST_F(ExportTool, AProjectThatCannotBeOpenedIsToldAsTheEditorTellsIt) {
    const core::FolderItem locked = Out(QStringLiteral("locked.blp"));
    ASSERT_TRUE(QFile::copy(Project().NativePath(), locked.NativePath()));
    const core::FolderItem photo = Out(QStringLiteral("photo.blp"));
    ASSERT_TRUE(QImage(QSize(16, 12), QImage::Format_RGB32).save(photo.NativePath(), "JPEG"));
    const QString missing = Out(QStringLiteral("none.blp")).NativePath();
    const struct {
        const char* what;
        QString project;
        QString said;  // what standard error ends with
    } cases[] = {
        {"missing", missing, QStringLiteral("Error: The file \"%1\" does not exist.\n").arg(missing)},
        {"unreadable", locked.NativePath(),
         QStringLiteral("Error: The file \"%1\" cannot be opened: %2\n")
             .arg(locked.NativePath(), testsupport::SystemReason(EACCES))},
        {"a JPEG named as a project", photo.NativePath(),
         QStringLiteral("Error: The file \"%1\" is not a Blendivore project.\n").arg(photo.NativePath())},
    };
    ASSERT_TRUE(QFile::setPermissions(locked.NativePath(), {}));
    const testsupport::BoundByFileModes user;
    ASSERT_TRUE(user.Bound());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Run({c.project, QStringLiteral("gif"), Out(QStringLiteral("m.gif")).NativePath()});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(c.said)) << run.err.toStdString();
        EXPECT_FALSE(Out(QStringLiteral("m.gif")).Exists());
    }
    QFile::setPermissions(locked.NativePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// Installed in the bin/ folder of an application folder, beside the engine library, the tool reads
// that folder: its Resources/ and a mask in its Stuff/ that the build's application folder does not
// hold, which the project names by its place there; run from the build, the tool finds no such mask.
TEST_F(ExportTool, AnInstalledToolReadsItsOwnApplicationFolder) {
    const core::FolderItem app = mSandbox.App();
    profiletest::MakeFolder(app.Child(QStringLiteral("bin")));
    profiletest::MakeFolder(app.Child(QStringLiteral("Stuff/Mask")));
    const QString installed = app.Child(QStringLiteral("bin/export_project")).NativePath();
    ASSERT_TRUE(QFile::copy(QStringLiteral(BV_EXPORT_PROJECT), installed));
    ASSERT_TRUE(QFile::link(QStringLiteral(BV_ENGINE_LIBRARY), app.Child(QStringLiteral("bin/Blendivore.so")).NativePath()));
    if (!app.Child(QStringLiteral("Resources")).Exists()) {
        ASSERT_TRUE(QFile::link(QStringLiteral(BV_RESOURCES_DIR), app.Child(QStringLiteral("Resources")).NativePath()));
    }
    mMask = app.Child(QStringLiteral("Stuff/Mask/Only Here.png"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BV_RESOURCES_DIR "/../Stuff/Mask/Heart.png"), mMask.NativePath()));
    const core::FolderItem project = Project();
    ASSERT_TRUE(profiletest::ReadFile(project).contains("Stuff/Mask/Only Here.png"));

    const ToolRun own = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("own.png")).NativePath()},
                            installed);
    ASSERT_EQ(own.exitCode, 0) << own.err.toStdString();
    const ToolRun build = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("build.png")).NativePath()});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    // The first frame is the red picture; the heart leaves the corners dark.
    const QImage masked = QImage(Out(QStringLiteral("own01.png")).NativePath()).convertToFormat(QImage::Format_RGB32);
    const QImage plain = QImage(Out(QStringLiteral("build01.png")).NativePath()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(masked.size(), QSize(kWidth, kHeight));
    ASSERT_EQ(plain.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(masked.pixel(kWidth / 2, kHeight / 2), qRgb(255, 0, 0));
    EXPECT_LT(qGray(masked.pixel(1, 1)), 40) << "the installed tool left out its folder's mask";
    EXPECT_EQ(plain.pixel(1, 1), qRgb(255, 0, 0)) << "the build's tool found a mask its folder does not hold";
}

// A layer picture that is gone (a project shared or moved without it) leaves nothing in the frames:
// they are those of the project without the layer.
TEST_F(ExportTool, AMovieLayerWhosePictureIsGoneLeavesTheFramesAsWithoutIt) {
    const ToolRun plain = Run({Project().NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("plain.png")).NativePath()});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const core::FolderItem gone = mSandbox.Documents().Child(QStringLiteral("Layer Not There.png"));
    ASSERT_FALSE(gone.Exists());
    for (const char* layer : {"foreground", "mask"}) {
        SCOPED_TRACE(layer);
        const QString head = QString::fromLatin1(layer);
        mForeground = head == QStringLiteral("foreground") ? gone : core::FolderItem();
        mMask = head == QStringLiteral("mask") ? gone : core::FolderItem();
        const ToolRun run = Run({Project().NativePath(), QStringLiteral("images-png"), Out(head + QStringLiteral(".png")).NativePath()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (int n = 1; n <= kFrames; ++n) {
            const QString number = QStringLiteral("%1.png").arg(n, 2, 10, QLatin1Char('0'));
            const QImage frame = QImage(Out(head + number).NativePath()).convertToFormat(QImage::Format_ARGB32);
            const QImage without = QImage(Out(QStringLiteral("plain") + number).NativePath()).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(frame.isNull()) << n;
            EXPECT_EQ(frame, without) << "frame " << n << ": " << std::hex << frame.pixel(1, 1);
        }
    }
}

// Each sequence's layers are loaded into the same slots as the sequences come: a sequence whose
// foreground is gone shows none, not the one of the sequence before it.
TEST_F(ExportTool, ASequenceLayerWhosePictureIsGoneShowsNoneOfTheSequenceBefore) {
    const ToolRun plain = Run({Project().NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("plain.png")).NativePath()});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The first sequence's foreground: opaque yellow over the whole frame.
    QImage yellow(kWidth, kHeight, QImage::Format_RGB32);
    yellow.fill(qRgb(255, 255, 0));
    const core::FolderItem shown = mSandbox.Documents().Child(QStringLiteral("yellow.png"));
    ASSERT_TRUE(yellow.save(shown.NativePath()));
    mSequenceForegrounds = {shown, mSandbox.Documents().Child(QStringLiteral("Layer Not There.png"))};
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("l.png")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (int n = 1; n <= kFrames; ++n) {
        const QString number = QStringLiteral("%1.png").arg(n, 2, 10, QLatin1Char('0'));
        const QImage frame = QImage(Out(QStringLiteral("l") + number).NativePath()).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(frame.isNull()) << n;
        if (n <= 8) {
            EXPECT_EQ(frame.pixel(kWidth / 2, kHeight / 2), qRgb(255, 255, 0)) << "frame " << n;
        } else {
            const QImage without = QImage(Out(QStringLiteral("plain") + number).NativePath()).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(frame, without) << "frame " << n << ": " << std::hex << frame.pixel(kWidth / 2, kHeight / 2);
        }
    }
}

TEST_F(ExportTool, ALayeredProjectExportsItsLayersTogether) {
    mLayered = true;
    const core::FolderItem project = Project();
    const ToolRun run = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("l.png")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // As long as the longest layer: the first, of 8 frames.
    EXPECT_EQ(OutNames().size(), 8);
    EXPECT_TRUE(Out(QStringLiteral("l8.png")).Exists());
    const ToolRun range = Run({project.NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("m.png")).NativePath(),
                               QStringLiteral("--from"), QStringLiteral("2")});
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(OutNames().size(), 8);
}

TEST_F(ExportTool, ARangeExportsOnlyItsSequences) {
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("images-png"), Out(QStringLiteral("s.png")).NativePath(),
                             QStringLiteral("--from"), QStringLiteral("2"), QStringLiteral("--to"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(OutNames().size(), 7);
    EXPECT_TRUE(Out(QStringLiteral("s7.png")).Exists());
}

}  // namespace
}  // namespace exporttest

namespace exporttest {
namespace {

// The page's movie is made at the page's one quality setting, the SWF's picture quality, whatever the
// movie format's own quality (a setting the web page's options do not show). The encoder's settings
// are read from the movie, where x264 writes them.
TEST_F(ExportTool, TheWebPagesMovieTakesThePagesPictureQuality) {
    std::map<int, qint64> bitRates;
    for (const int quality : {5, 100}) {
        SCOPED_TRACE(quality);
        ExportSettings("MOVQuality=50\nQuality=" + QByteArray::number(quality) + "\n");
        const QString name = QStringLiteral("q%1").arg(quality);
        const ToolRun run = Run({Project().NativePath(), QStringLiteral("html"), Out(name + QStringLiteral(".html")).NativePath()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray movie = profiletest::ReadFile(Out(name + QStringLiteral(".mp4")));
        const QRegularExpressionMatch rate = QRegularExpression(QStringLiteral(" bitrate=(\\d+) ")).match(QString::fromLatin1(movie));
        ASSERT_TRUE(rate.hasMatch()) << "the movie names no bit rate of its encoder";
        bitRates[quality] = rate.captured(1).toLongLong();
    }
    // The bit rate grows with the quality plus one.
    EXPECT_NEAR(double(bitRates[100]) / double(bitRates[5]), 101.0 / 6.0, 2.0) << bitRates[5] << " " << bitRates[100];
}

TEST_F(ExportTool, TheHtmlPageStandsBesideItsSwfUnderTheMoviesName) {
    const core::FolderItem project = Project();
    const ToolRun run = Run({project.NativePath(), QStringLiteral("html"), Out(QStringLiteral("clip.html")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(OutNames(), (QStringList{QStringLiteral("clip.html"), QStringLiteral("clip.mp4"), QStringLiteral("clip.swf")}));
    EXPECT_EQ(profiletest::ReadFile(Out(QStringLiteral("clip.html"))),
              clsExport::HtmlPage(QStringLiteral("clip.swf"), kWidth, kHeight, QStringLiteral("clip.mp4")));
    EXPECT_TRUE(testsupport::ReadSwf(Path(Out(QStringLiteral("clip.swf")))));

    // A hostile name is written as it is, and the page refers to it only percent-encoded.
    const QString hostile = QStringLiteral("x\" onload=\"alert(1) <b>");
    const ToolRun bad = Run({project.NativePath(), QStringLiteral("html"), Out(hostile + QStringLiteral(".html")).NativePath()});
    ASSERT_EQ(bad.exitCode, 0) << bad.err.toStdString();
    const QByteArray page = profiletest::ReadFile(Out(hostile + QStringLiteral(".html")));
    EXPECT_TRUE(Out(hostile + QStringLiteral(".swf")).Exists());
    EXPECT_TRUE(Out(hostile + QStringLiteral(".mp4")).Exists());
    EXPECT_TRUE(page.contains("value=\"x%22%20onload%3D%22alert%281%29%20%3Cb%3E.swf\">")) << page.toStdString();
    EXPECT_TRUE(page.contains("src=\"x%22%20onload%3D%22alert%281%29%20%3Cb%3E.mp4\"")) << page.toStdString();
    EXPECT_EQ(page.count('"'),
              clsExport::HtmlPage(QStringLiteral("clip.swf"), kWidth, kHeight, QStringLiteral("clip.mp4")).count('"'));
}

}  // namespace
}  // namespace exporttest
