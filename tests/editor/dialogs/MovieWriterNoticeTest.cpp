// The movie-writer notice as a user meets it, off screen: its text names the encoders and the
// Debian packages, the link and the picture hand our help address, as one argument, to a recording
// opener and the notice stays open; and the whole window against its kept picture.
#include "editor/dialogs/frmMovieWriterNotice.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace dialogtest {
namespace {

// Replaces the program's desktop opener with a small shell script that logs its arguments, so a
// click on the notice can be checked without starting a browser. The fixture writes the script,
// points the global opener at it and puts the old one back afterwards. Because the script runs as
// a separate process, a test clicks first and then polls the log until the expected lines arrive.
// The remaining tests check the texts, the modal call and the layout.
class MovieWriterNotice : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        mLog = mEngine.File("opened.txt");
        mScript = mEngine.File("opener.sh");
        {
            // The inner block closes the stream before the script is run; Linux refuses to execute
            // a file that is still open for writing.
            std::ofstream script(mScript);
            // One line per call: the number of arguments, then each argument.
            script << "#!/bin/sh\necho \"$# $*\" >> '" << mLog << "'\n";
        }
        // A file made by ofstream has no execute permission, so it is added here.
        std::filesystem::permissions(mScript, std::filesystem::perms::owner_all);
        mSavedOpener = Local::DesktopOpener;
        Local::DesktopOpener = QString::fromStdString(mScript);
    }
    void TearDown() override {
        // The opener is a global, so leaving the script in place would affect later tests.
        Local::DesktopOpener = mSavedOpener;
        DialogFixture::TearDown();
    }
    // The opener's lines once `count` of them are there (it runs detached).
    QStringList Opened(int count) const {
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        while (clock.elapsed() < 10000) {
            QFile f(QString::fromStdString(mLog));
            // Until the first call has created the log, the open fails and the list stays empty.
            // The file is opened afresh on each round to see what was appended since.
            if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            if (lines.size() >= count) break;
            QThread::msleep(20);
        }
        // After ten seconds this returns whatever has arrived, even if fewer than count, so the
        // caller must check the size.
        return lines;
    }

    std::string mLog, mScript;
    QString mSavedOpener;
};

TEST_F(MovieWriterNotice, NamesTheEncodersAndTheirPackages) {
    frmMovieWriterNotice notice;
    EXPECT_EQ(notice.size(), QSize(426, 105));
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Movie Support"));
    const QString text = notice.lblHint->text();
    for (const char* word : {"H.264", "ProRes", "libx264-164", "libavcodec59"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word << " in " << text.toStdString();
    EXPECT_EQ(notice.lblLink->text(), frmMovieWriterNotice::kHelpAddress);
    EXPECT_TRUE(notice.lblLink->font().underline());
}

TEST_F(MovieWriterNotice, TheLinkAndThePictureOpenOurHelpSectionAsOneArgument) {
    frmMovieWriterNotice notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    QTest::mousePress(notice.lblLink, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(notice.lblLink, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mousePress(notice.imgDownload, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(notice.imgDownload, Qt::LeftButton, {}, QPoint(12, 12));
    // This press has no release: the third log line shows that pressing alone opens the address.
    QTest::mousePress(notice.lblLink, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_TRUE(notice.isVisible());
    const QStringList lines = Opened(3);
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        // The leading 1 is the script's argument count; an address split into two arguments would
        // start with 2.
        EXPECT_EQ(line, QStringLiteral("1 ") + frmMovieWriterNotice::kHelpAddress);
        EXPECT_TRUE(line.startsWith(QStringLiteral("1 https://"))) << line.toStdString();
    }
    EXPECT_TRUE(frmMovieWriterNotice::kHelpAddress.endsWith(QStringLiteral("#movies")));
}

TEST_F(MovieWriterNotice, ShowModalWaitsUntilTheNoticeIsClosed) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* n = qobject_cast<frmMovieWriterNotice*>(QApplication::activeModalWidget());
        ASSERT_TRUE(n);
        // The timer can fire only while ShowModal runs an event loop, so the flag would still be
        // false if the call returned at once.
        shown = true;
        n->close();
    });
    frmMovieWriterNotice::ShowModal(nullptr);
    EXPECT_TRUE(shown);
}

TEST_F(MovieWriterNotice, TheWindowMatchesItsGoldenPicture) {
    frmMovieWriterNotice notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    // The picture ends at 68 + 24 = 92, leaving 8 pixels before the link.
    EXPECT_EQ(At(&notice, notice.lblLink), QRect(100, 64, 274, 16));
    EXPECT_EQ(At(&notice, notice.imgDownload), QRect(68, 61, 24, 24));
    CompareWithGolden(&notice, QStringLiteral("MovieWriterNotice"));
}

}  // namespace
}  // namespace dialogtest
