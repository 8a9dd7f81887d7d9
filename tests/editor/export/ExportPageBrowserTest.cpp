// The HTML export's page in Debian's Chromium, opened from disk and served over http: the page is
// HTML5 in standards mode, its video plays the MP4 written beside it (H.264 in 4:2:0, AAC, the index
// first, the SWF's size, rate and length), and two screenshots of the video taken a second apart
// differ and each matches the MP4's frame for its play time.
#include "editor/export/clsExport.h"
#include "tests/editor/export/ExportFixture.h"
#include "tests/editor/export/PageCheck.h"
#include "tests/editor/export/PageShots.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/SwfTags.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace exporttest {
namespace {

constexpr int kPageWidth = 160, kPageHeight = 120, kRate = 5;

// Binds (listen) or connects a TCP socket to 127.0.0.1:port; true when that worked.
bool LocalPort(int port, bool listen) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto* a = reinterpret_cast<const sockaddr*>(&address);
    const bool ok = listen ? ::bind(fd, a, sizeof address) == 0 : ::connect(fd, a, sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A free local port from this test's range.
int FreePort() {
    for (int port = 8761; port <= 8769; ++port)
        if (LocalPort(port, true)) return port;
    return 0;
}

class ExportPageInBrowser : public ExportSandbox {};

TEST_F(ExportPageInBrowser, ThePagePlaysTheMovieFromDiskAndOverHttp) {
    mSound = true;
    ExportSettings("SWFRate=" + QByteArray::number(kRate) + "\nMOVQuality=100\n");
    // A name with blanks, quotes, an ampersand and letters beyond Latin-1's.
    const QString head = QStringLiteral("Klasse \"5b\" & Ölmühle Zeitraffer ž");
    const ToolRun run = Run({Project(false, true, kPageWidth, kPageHeight).NativePath(), QStringLiteral("html"),
                             Out(head + QStringLiteral(".html")).NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(OutNames(), (QStringList{head + QStringLiteral(".html"), head + QStringLiteral(".mp4"), head + QStringLiteral(".swf")}));

    // The MP4 as browsers take it, at the SWF's size, rate and length, with the sound.
    const std::string mp4 = Out(head + QStringLiteral(".mp4")).NativePath().toStdString();
    auto video = movieprobe::Stream(mp4, "v:0");
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["pix_fmt"], "yuv420p");
    EXPECT_EQ(video["width"], std::to_string(kPageWidth));
    EXPECT_EQ(video["height"], std::to_string(kPageHeight));
    EXPECT_EQ(video["r_frame_rate"], std::to_string(kRate) + "/1");
    EXPECT_EQ(movieprobe::Stream(mp4, "a:0")["codec_name"], "aac");
    const std::vector<std::string> boxes = movieprobe::TopBoxes(mp4);
    const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
    EXPECT_TRUE(moov != boxes.end() && moov < std::find(boxes.begin(), boxes.end(), "mdat"));
    const auto swf = testsupport::ReadSwf(Out(head + QStringLiteral(".swf")).NativePath().toStdString());
    ASSERT_TRUE(swf);
    EXPECT_DOUBLE_EQ(swf->frameRate, kRate);
    const auto frames = movieprobe::Frames(mp4, kPageWidth, kPageHeight);
    ASSERT_EQ(int(frames.size()), swf->frameCount);
    EXPECT_NEAR(movieprobe::Number(video["duration"]), double(swf->frameCount) / kRate, 0.01);

    const QByteArray page = profiletest::ReadFile(Out(head + QStringLiteral(".html")));
    EXPECT_EQ(Html5Fault(page), QString()) << page.toStdString();

    // Served over http from the export's folder.
    const int port = FreePort();
    ASSERT_NE(port, 0);
    QProcess server;
    server.setWorkingDirectory(QString::fromStdString(mOut.Path()));
    server.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                                             QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(server.waitForStarted());
    bool listening = false;
    for (int i = 0; i < 200 && !listening; ++i) {
        listening = LocalPort(port, false);
        if (!listening) QThread::msleep(25);
    }
    ASSERT_TRUE(listening);

    const QString pageName = QString::fromLatin1(QUrl::toPercentEncoding(head + QStringLiteral(".html")));
    const struct {
        const char* how;
        QString url;
    } opens[] = {
        {"from disk", QUrl::fromLocalFile(Out(head + QStringLiteral(".html")).NativePath()).toString(QUrl::FullyEncoded)},
        {"over http", QStringLiteral("http://127.0.0.1:%1/").arg(port) + pageName},
    };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.how);
        const testsupport::TempDir scratch;
        const std::vector<Shot> shots =
            ShootPage(open.url, QString::fromStdString(scratch.Path()), {QStringLiteral("1.2"), QStringLiteral("2.2")});
        ASSERT_EQ(shots.size(), 2u);
        for (const Shot& shot : shots) {
            const QJsonObject& s = shot.state;
            SCOPED_TRACE(QJsonDocument(s).toJson(QJsonDocument::Compact).toStdString());
            EXPECT_EQ(s.value(QStringLiteral("compat")).toString(), QStringLiteral("CSS1Compat"));  // standards mode
            EXPECT_EQ(s.value(QStringLiteral("charset")).toString(), QStringLiteral("UTF-8"));
            EXPECT_EQ(s.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
            EXPECT_EQ(s.value(QStringLiteral("error")).toInt(), 0);
            EXPECT_FALSE(s.value(QStringLiteral("paused")).toBool());
            EXPECT_EQ(s.value(QStringLiteral("videoWidth")).toInt(), kPageWidth);
            // The sound plays with the picture (muted until the user turns it up, as autoplay asks).
            EXPECT_GT(s.value(QStringLiteral("audioBytes")).toDouble(), 0);
            EXPECT_TRUE(s.value(QStringLiteral("muted")).toBool());
            ASSERT_EQ(shot.picture.size(), QSize(kPageWidth, kPageHeight));
            // The frame shown matches the MP4's frame at that play time.
            const auto [best, bestPsnr] = NearestFrame(shot.picture, frames);
            EXPECT_GE(bestPsnr, 30.0);
            const double from = s.value(QStringLiteral("currentTime")).toDouble(), to = s.value(QStringLiteral("timeAfter")).toDouble();
            EXPECT_GE(best, int(std::floor(from * kRate)) - 1);
            EXPECT_LE(best, int(std::floor(to * kRate)) + 1);
        }
        // The movie moves: the two pictures differ.
        EXPECT_LT(Psnr(shots[0].picture, std::vector<uint8_t>(shots[1].picture.constBits(),
                                                             shots[1].picture.constBits() + shots[1].picture.sizeInBytes())),
                  35.0);
    }
    server.terminate();
    server.waitForFinished();
}

// A movie bound to a web address is one link in the page, as the SWF is one button: the video, with
// no controls, inside a link to the address the SWF opens, and still playing. An address typed without
// its scheme is a web page there too, not a file beside the page.
TEST_F(ExportPageInBrowser, AMovieBoundToAWebAddressOpensItWhenClicked) {
    const struct {
        const char* typed;
        const char* opened;
    } cases[] = {
        {"https://example.org/a?x=1&y=2", "https://example.org/a?x=1&y=2"},
        {" www.example.org/a?x=1&y=2", "https://www.example.org/a?x=1&y=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ExportSettings("SWFRate=" + QByteArray::number(kRate) + "\nBindURL=1\nFlashURL=" + c.typed + "\n");
        const ToolRun run = Run({Project(false, true, kPageWidth, kPageHeight).NativePath(), QStringLiteral("html"),
                                 Out(QStringLiteral("linked.html")).NativePath()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray page = profiletest::ReadFile(Out(QStringLiteral("linked.html")));
        EXPECT_EQ(Html5Fault(page), QString()) << page.toStdString();
        const testsupport::TempDir scratch;
        const std::vector<Shot> shots =
            ShootPage(QUrl::fromLocalFile(Out(QStringLiteral("linked.html")).NativePath()).toString(QUrl::FullyEncoded),
                      QString::fromStdString(scratch.Path()), {QStringLiteral("1.2")});
        ASSERT_EQ(shots.size(), 1u);
        const QJsonObject& s = shots[0].state;
        SCOPED_TRACE(QJsonDocument(s).toJson(QJsonDocument::Compact).toStdString());
        // The address as the browser resolves it against the page.
        EXPECT_EQ(s.value(QStringLiteral("link")).toString().toStdString(), c.opened);
        EXPECT_FALSE(s.value(QStringLiteral("controls")).toBool());
        EXPECT_FALSE(s.value(QStringLiteral("paused")).toBool());
        EXPECT_EQ(s.value(QStringLiteral("error")).toInt(), 0);
    }
}

}  // namespace
}  // namespace exporttest
