// The packer's output size as the fields show it: a table of typed sizes and what Pack does with
// each (the files read by ffprobe), an odd movie size told before the run, and pictures of another
// size fitted the same way by every writer; the progress a run shows and the time it has left.
#include "tests/editor/dialogs/packer/PackerRunFixture.h"

#include "editor/dialogs/packer/PackerRunRules.h"
#include "editor/foundation/ini/clsINI.h"
#include "editor/ui/TextFieldAS.h"
#include "player/PackageIndex.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace packertest {
namespace {

class PackerSize : public PackerRun {
protected:
    // Types the text into the field as a user does, replacing what it holds, and leaves it for the
    // Pack button.
    void Type(TextFieldAS* field, const QString& text) {
        field->setFocus();
        QApplication::processEvents();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Width x height of the first video stream, by ffprobe.
    std::string Probed(const QString& name) const {
        const auto r = RunCommand({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height",
                                   "-of", "csv=p=0:s=x", Out(name)});
        return r.exitCode == 0 ? r.out : "unreadable: " + r.err;
    }
    // The first frame's pixel at (x, y) as FFmpeg decodes it, 0xRRGGBB.
    uint32_t PixelOf(const QString& name, int width, int height, int x, int y) const {
        const auto r = RunCommand({"ffmpeg", "-v", "error", "-i", Out(name), "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                                   "rgb24", "-"});
        if (r.exitCode != 0 || r.out.size() < size_t(width * height * 3)) return 0xFFFFFFFFu;
        const auto* p = reinterpret_cast<const uint8_t*>(r.out.data()) + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

// The fields' texts as Pack meets them, the movie's row: refused with the field and the range
// named (the focus given to that field, no output asked for, nothing written), or written at the
// size shown; an odd H.264 side is told first with the size that will be written.
TEST_F(PackerSize, PackWritesTheSizeTheFieldsShowOrSaysWhichFieldIsWrong) {
    const struct {
        const char* width;
        const char* height;
        const char* refusal;  // the message, or null: written
        const char* probed;   // what ffprobe reads of the written movie
    } cases[] = {
        {"1", "4", "The width \"1\" is not a whole number from 2 to 8192.", nullptr},
        {"2", "4", nullptr, "2x4\n"},
        {"321", "4", nullptr, "322x4\n"},
        {"8192", "4", nullptr, "8192x4\n"},
        {"8193", "4", "The width \"8193\" is not a whole number from 2 to 8192.", nullptr},
        {"640.7", "4", "The width \"640.7\" is not a whole number from 2 to 8192.", nullptr},
        {"abc", "4", "The width \"abc\" is not a whole number from 2 to 8192.", nullptr},
        {"300px", "4", "The width \"300px\" is not a whole number from 2 to 8192.", nullptr},
        {"64", "8193", "The height \"8193\" is not a whole number from 2 to 8192.", nullptr},
        {"64", "", "The height \"\" is not a whole number from 2 to 8192.", nullptr},
        {" 64 ", "48", nullptr, "64x48\n"},
    };
    frmPacker& w = Listed(QStringLiteral("A"));
    mAnswerYes = true;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        mErrors.clear();
        mQuestions.clear();
        mUi->titles.clear();
        Type(w.txtSize[0], QString::fromLatin1(c.width));
        Type(w.txtSize[1], QString::fromLatin1(c.height));
        const QString name = QStringLiteral("s%1.mp4").arg(++n);
        Pack(w, kMovie, mOut.Child(name));
        EXPECT_EQ(w.txtSize[0]->text(), QString::fromLatin1(c.width)) << "the fields keep what was typed";
        if (c.refusal) {
            EXPECT_EQ(mErrors, QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_TRUE(mUi->titles.isEmpty()) << "no output is asked for";
            EXPECT_FALSE(mOut.Child(name).Exists());
            EXPECT_TRUE(w.txtSize[QString::fromLatin1(c.refusal).contains(QStringLiteral("width")) ? 0 : 1]->hasFocus());
            EXPECT_FALSE(w.lblDone->text().contains(name)) << "the last run's note stays as it was";
            continue;
        }
        EXPECT_TRUE(mErrors.isEmpty()) << mErrors.join(u'|').toStdString();
        EXPECT_EQ(Probed(name), c.probed);
        EXPECT_EQ(w.lblDone->text(), QStringLiteral("Finished: %1 written").arg(name));
        EXPECT_EQ(mQuestions.size(), std::string(c.width) == "321" ? 1 : 0);
    }
}

// An odd side of an H.264 movie is told before anything is asked or written, with the size that
// would be written; No writes nothing. A GIF keeps the odd size without a question.
TEST_F(PackerSize, AnOddMovieSizeIsToldBeforeTheRunAndAGifKeepsIt) {
    frmPacker& w = Listed(QStringLiteral("AB"));
    Type(w.txtSize[0], QStringLiteral("321"));
    Type(w.txtSize[1], QStringLiteral("241"));
    mAnswerYes = false;
    Pack(w, kMovie, mOut.Child(QStringLiteral("odd.mp4")));
    EXPECT_EQ(mQuestions, QStringList{QStringLiteral("322 x 242 will be written: H.264 needs even sizes. Go on?")});
    EXPECT_TRUE(mUi->titles.isEmpty());
    EXPECT_FALSE(mOut.Child(QStringLiteral("odd.mp4")).Exists());
    mQuestions.clear();
    Pack(w, kGIF, mOut.Child(QStringLiteral("odd.gif")));
    EXPECT_TRUE(mQuestions.isEmpty());
    const auto size = testsupport::IdentifySize(Out(QStringLiteral("odd.gif")));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 321);
    EXPECT_EQ(size->height, 241);
}

// A 32 x 16 picture, red on its left half and blue on its right, in a 64 x 64 output: the GIF and
// the movie stretch it over the whole frame, and the package records the output's size as the
// frame size its player draws every picture at.
TEST_F(PackerSize, EveryWriterFitsAPictureOfAnotherSizeToTheOutput) {
    frmPacker& w = Window();
    QImage halves(32, 16, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(16, 0, 16, 16, Qt::blue);
    const core::FolderItem picture = Doc(QStringLiteral("halves.png"));
    ASSERT_TRUE(halves.save(picture.NativePath()));
    Add({picture});
    Type(w.txtSize[0], QStringLiteral("64"));
    Type(w.txtSize[1], QStringLiteral("64"));
    for (const char* name : {"fit.gif", "fit.mp4"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        Pack(w, file.endsWith(QStringLiteral(".gif")) ? kGIF : kMovie, mOut.Child(file));
        ASSERT_EQ(Probed(file), "64x64\n");
        const auto near = [](uint32_t got, uint32_t want) {
            for (int shift : {16, 8, 0})
                if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 48) return false;
            return true;
        };
        // Left half red, right half blue, down to the bottom row.
        EXPECT_TRUE(near(PixelOf(file, 64, 64, 8, 60), 0xFF0000)) << std::hex << PixelOf(file, 64, 64, 8, 60);
        EXPECT_TRUE(near(PixelOf(file, 64, 64, 56, 60), 0x0000FF)) << std::hex << PixelOf(file, 64, 64, 56, 60);
        EXPECT_TRUE(near(PixelOf(file, 64, 64, 56, 4), 0x0000FF)) << std::hex << PixelOf(file, 64, 64, 56, 4);
    }
    const core::FolderItem bundle = mOut.Child(QStringLiteral("fit.app"));
    Pack(w, kPlayer, bundle);
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'|').toStdString();
    clsINI index(bundle.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).Child(QStringLiteral("list.ini")));
    const player::PackageHead head = player::ReadHead(index);
    EXPECT_EQ(head.PW, 64);
    EXPECT_EQ(head.PH, 64);
    EXPECT_EQ(index.ContentDirect(QStringLiteral("MORPH"), QStringLiteral("Frame1")), QStringLiteral("halves.png"));
}

// During a run the note over the preview says which picture of how many is being packed and, from
// the second on, the time left by the pace so far.
TEST_F(PackerSize, ARunShowsThePictureOfHowManyAndTheTimeLeft) {
    frmPacker& w = Listed(QStringLiteral("ABCD"));
    QStringList seen;
    mUi->onEvents = [&] {
        if (w.StartPack && w.lblDone->isVisibleTo(&w)) seen << w.lblDone->text();
    };
    Pack(w, kMovie, mOut.Child(QStringLiteral("p.mp4")));
    mUi->onEvents = nullptr;
    ASSERT_EQ(seen.size(), 4) << seen.join(u'|').toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("Picture 1 of 4"));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Picture %1 of 4, about [1-9][0-9]* s left$").arg(i + 1)).match(seen[i]).hasMatch())
            << seen[i].toStdString();
    EXPECT_EQ(w.lblDone->text(), QStringLiteral("Finished: p.mp4 written"));
}

// The time left: the rows still to come at the pace of those done, rounded up to whole seconds,
// never "0 s" while rows remain; nothing before the first row is done.
TEST(PackerTimeLeft, RowsToComeAtThePaceOfThoseDone) {
    const struct {
        int64_t elapsedMs;
        int32_t done, total;
        std::optional<int64_t> seconds;
    } cases[] = {{0, 0, 4, std::nullopt}, {5000, 0, 4, std::nullopt}, {1000, 1, 4, 3}, {1500, 2, 5, 3},
                 {0, 1, 4, 1},            {10, 3, 4, 1},               {60000, 1, 50, 2940}, {9000, 3, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Packer::SecondsLeft(c.elapsedMs, c.done, c.total), c.seconds)
            << c.elapsedMs << " ms, " << c.done << " of " << c.total;
}

}  // namespace
}  // namespace packertest
