// The packer's web page as it is handed on: the MP4 beside it (H.264 in 4:2:0 with AAC, the SWF's
// size, rate and length) holds the frames the packer's own movie makes of the same pictures, one
// of another size included; opened from disk in Debian's headless Chromium, two shots a second apart
// differ and each matches the MP4's frame for its play time. The movies beside a chosen page are
// asked about before the run, and No leaves them as they were.
#include "tests/editor/dialogs/packer/PackerRunFixture.h"

#include "editor/export/clsExport.h"
#include "tests/editor/export/PageCheck.h"
#include "tests/editor/export/PageShots.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/SwfTags.h"
#include "tests/support/TempDir.h"

#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace packertest {
namespace {

constexpr int kWidth = 160, kHeight = 120, kRate = 2;

class PackerPage : public PackerRun {};

TEST_F(PackerPage, ThePackedPagePlaysTheMovieThePackerMakesInTheBrowser) {
    Local::PROF->FlashRate(kRate);
    Local::PROF->MOVRate(kRate);
    frmPacker& w = Window();
    // Six colours, the second picture wider than the page: it is fitted as the movie fits it.
    const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow, Qt::magenta, Qt::cyan};
    std::vector<core::FolderItem> files;
    for (int i = 0; i < 6; ++i)
        files.push_back(Picture(QStringLiteral("P%1.png").arg(i), i == 1 ? 200 : kWidth, i == 1 ? 100 : kHeight, colours[i]));
    Add(files);
    mOpenAnswers = {Tone(QStringLiteral("tone.wav"))};
    QTest::mouseClick(w.cmdSound, Qt::LeftButton);
    const QString head = QStringLiteral("Klasse \"5b\" & Ölmühle");
    Pack(w, kHTML, mOut.Child(head + QStringLiteral(".html")));
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    EXPECT_TRUE(mUi->questions.isEmpty());
    ASSERT_EQ(Hidden(), (QStringList{head + QStringLiteral(".html"), head + QStringLiteral(".mp4"), head + QStringLiteral(".swf")}));
    ASSERT_EQ(mUi->opened.size(), 1u);
    EXPECT_EQ(mUi->opened[0], mOut.Child(head + QStringLiteral(".html")));

    const QByteArray page = profiletest::ReadFile(mOut.Child(head + QStringLiteral(".html")));
    EXPECT_EQ(page, clsExport::HtmlPage(head + QStringLiteral(".swf"), kWidth, kHeight, head + QStringLiteral(".mp4"),
                                        Local::PROF->FlashLooping(), clsExport::PageLanguage(Local::PROF->Language())));
    EXPECT_EQ(exporttest::Html5Fault(page), QString());

    // The MP4 as browsers take it, at the SWF's size, rate and length, with the sound.
    const std::string mp4 = Out(head + QStringLiteral(".mp4"));
    auto video = movieprobe::Stream(mp4, "v:0");
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["pix_fmt"], "yuv420p");
    EXPECT_EQ(video["width"], std::to_string(kWidth));
    EXPECT_EQ(video["height"], std::to_string(kHeight));
    EXPECT_EQ(video["r_frame_rate"], std::to_string(kRate) + "/1");
    EXPECT_EQ(movieprobe::Stream(mp4, "a:0")["codec_name"], "aac");
    const auto swf = testsupport::ReadSwf(Out(head + QStringLiteral(".swf")));
    ASSERT_TRUE(swf);
    EXPECT_DOUBLE_EQ(swf->frameRate, kRate);
    EXPECT_EQ(swf->frameCount, 6);
    const auto frames = movieprobe::Frames(mp4, kWidth, kHeight);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_NEAR(movieprobe::Number(video["duration"]), 6.0 / kRate, 0.01);

    // The same pictures packed as a movie: frame for frame the page's.
    Pack(w, kMovie, mOut.Child(QStringLiteral("same.mp4")));
    const auto same = movieprobe::Frames(Out(QStringLiteral("same.mp4")), kWidth, kHeight);
    ASSERT_EQ(same.size(), frames.size());
    for (size_t n = 0; n < frames.size(); ++n) {
        const QImage picture(frames[n].data(), kWidth, kHeight, QImage::Format_RGBA8888);
        EXPECT_GE(exporttest::Psnr(picture, same[n]), 40.0) << "frame " << n;
    }

    const testsupport::TempDir scratch;
    const std::vector<exporttest::Shot> shots =
        exporttest::ShootPage(QUrl::fromLocalFile(mOut.Child(head + QStringLiteral(".html")).NativePath()).toString(QUrl::FullyEncoded),
                              QString::fromStdString(scratch.Path()), {QStringLiteral("1.2"), QStringLiteral("2.2")});
    ASSERT_EQ(shots.size(), 2u);
    for (const exporttest::Shot& shot : shots) {
        const QJsonObject& s = shot.state;
        SCOPED_TRACE(QJsonDocument(s).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(s.value(QStringLiteral("error")).toInt(), 0);
        EXPECT_FALSE(s.value(QStringLiteral("paused")).toBool());
        EXPECT_EQ(s.value(QStringLiteral("videoWidth")).toInt(), kWidth);
        EXPECT_GT(s.value(QStringLiteral("audioBytes")).toDouble(), 0);
        ASSERT_EQ(shot.picture.size(), QSize(kWidth, kHeight));
        const auto [best, psnr] = exporttest::NearestFrame(shot.picture, frames);
        EXPECT_GE(psnr, 30.0);
        const double from = s.value(QStringLiteral("currentTime")).toDouble(), to = s.value(QStringLiteral("timeAfter")).toDouble();
        EXPECT_GE(best, int(std::floor(from * kRate)) - 1);
        EXPECT_LE(best, int(std::floor(to * kRate)) + 1);
    }
    EXPECT_LT(exporttest::Psnr(shots[0].picture,
                               std::vector<uint8_t>(shots[1].picture.constBits(),
                                                    shots[1].picture.constBits() + shots[1].picture.sizeInBytes())),
              35.0);
}

TEST_F(PackerPage, TheMoviesBesideAChosenPageAreAskedAboutBeforeTheRun) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Yes" : "No");
        QDir(mOut.NativePath()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(mOut.NativePath()));
        for (const char* name : {"X.swf", "X.mp4"}) {
            QFile f(mOut.Child(QString::fromLatin1(name)).NativePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("older");
        }
        mUi->questions.clear();
        mUi->suggested.clear();
        mUi->opened.clear();
        mUi->replaceAnswers = {replace};
        frmPacker& w = Listed(QStringLiteral("AB"));
        // No goes back to the output dialog, which is then cancelled.
        Pack(w, kHTML, mOut.Child(QStringLiteral("X.html")));
        ASSERT_EQ(mUi->questions.size(), 1);
        EXPECT_TRUE(mUi->questions[0].contains(QStringLiteral("X.swf\nX.mp4"))) << mUi->questions[0].toStdString();
        EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
        if (!replace) {
            EXPECT_EQ(mUi->suggested, (QStringList{QStringLiteral("pack.html"), QStringLiteral("X.html")}));
            EXPECT_EQ(Hidden(), (QStringList{QStringLiteral("X.mp4"), QStringLiteral("X.swf")}));
            for (const char* name : {"X.swf", "X.mp4"})
                EXPECT_EQ(profiletest::ReadFile(mOut.Child(QString::fromLatin1(name))), QByteArray("older")) << name;
            EXPECT_TRUE(mUi->opened.empty());
        } else {
            EXPECT_EQ(Hidden(), (QStringList{QStringLiteral("X.html"), QStringLiteral("X.mp4"), QStringLiteral("X.swf")}));
            EXPECT_TRUE(testsupport::ReadSwf(Out(QStringLiteral("X.swf"))));
            EXPECT_EQ(movieprobe::Stream(Out(QStringLiteral("X.mp4")), "v:0")["codec_name"], "h264");
            EXPECT_EQ(mUi->opened.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace packertest
