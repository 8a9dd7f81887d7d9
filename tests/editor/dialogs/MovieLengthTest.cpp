// The movie length dialog as a user meets it, off screen: the durations of the movie's length at
// the four rates, a duration or a count typed, fields left, OK and Cancel, with the movie's length
// read back from the model; and the whole window against its kept picture.
#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <memory>

namespace dialogtest {
namespace {

// Drives the real dialog with simulated keys and clicks against a movie of 30 frames, using rates
// of 15 and 12 so that the expected durations can be worked out by hand. Each test opens the
// dialog through the fixture, or through ShowModal, types into its fields and compares their
// texts. The movie's own frame count is then read back to see whether the edit reached the model.
// Expected texts go through the current locale, so the tests also hold where the decimal sign is a
// comma.
QString Dec(double v) { return QLocale().toString(v, 'f', 2); }
QString Num(double v) { return QLocale().toString(v); }

class MovieLength : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        MovieOf(1);
        Local::NOWSEQ->Frames(30);
        // The movie's total is brought up to date from the sequence's new count here; the
        // assertion below stops the test if the starting point is not 30.
        Movie().CalcFrames();
        ASSERT_EQ(Movie().Frames(), 30);
        Local::PROF->AVIRate(15);
        Local::PROF->GIFRate(12);
        Local::PROF->FlashRate(12);
        Local::PROF->MOVRate(15);
    }
    void TearDown() override {
        // The dialog goes first, while the movie and settings set up by the base fixture still
        // exist.
        mDialog.reset();
        DialogFixture::TearDown();
    }
    frmMovieLength& Open() {
        mDialog = std::make_unique<frmMovieLength>();
        mDialog->show();
        mDialog->activateWindow();
        // Focus changes and hasFocus need an active window. This is EXPECT rather than ASSERT
        // because ASSERT returns without a value, which a function returning a reference can't do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(mDialog.get()));
        return *mDialog;
    }
    // Field 0 holds the frame count, so the durations start at field 1. Fields 1 and 4 run at 15
    // frames/s here, fields 2 and 3 at 12.
    std::array<QString, 4> Durations() const {
        return {mDialog->txtFrame[1]->text(), mDialog->txtFrame[2]->text(), mDialog->txtFrame[3]->text(),
                mDialog->txtFrame[4]->text()};
    }
    using Texts4 = std::array<QString, 4>;
    std::unique_ptr<frmMovieLength> mDialog;
};

TEST_F(MovieLength, OpensWithTheDurationsOfTheMovieAtTheFourRates) {
    frmMovieLength& d = Open();
    EXPECT_EQ(d.txtFrame[0]->text(), QStringLiteral("30"));
    EXPECT_EQ(Durations(), (Texts4{Dec(2), Dec(2.5), Dec(2.5), Dec(2)}));
    // The rate labels have no entry for the count field, so label 1 belongs to duration field 2.
    EXPECT_EQ(d.lblDW[1]->text(), QStringLiteral("12 frames/s"));
    EXPECT_EQ(d.MinFrames, Movie().MinFramesCanBe());
    EXPECT_EQ(d.MaxFrames, Movie().MaxFramesCanBe());
}

TEST_F(MovieLength, ATypedDurationSetsTheCountAndTheOtherDurations) {
    frmMovieLength& d = Open();
    // 1.5 s at 15 frames/s is 22.5 frames, which rounds to 23. The other fields follow from 23,
    // while the field being typed in keeps the user's text until it is left; then it becomes 23 /
    // 15 = 1.53.
    TypeInto(d.txtFrame[1], Num(1.5));
    EXPECT_EQ(d.txtFrame[0]->text(), QStringLiteral("23"));
    EXPECT_EQ(Durations(), (Texts4{Num(1.5), Dec(23.0 / 12), Dec(23.0 / 12), Dec(23.0 / 15)}));
    TypeAndLeave(d.txtFrame[1], Num(1.5), d.txtFrame[2]);
    EXPECT_EQ(d.txtFrame[1]->text(), Dec(1.53));
    // 0.03 s is no frame: nothing changes.
    TypeInto(d.txtFrame[3], Num(0.03));
    EXPECT_EQ(d.txtFrame[0]->text(), QStringLiteral("23"));
    EXPECT_EQ(d.txtFrame[1]->text(), Dec(1.53));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // OK applies the count of 23, which the rejected 0.03 left alone.
    EXPECT_EQ(Movie().Frames(), 23);
}

TEST_F(MovieLength, ACountIsTruncatedWhenLeftAndOneOutOfRangeBeepsAndStays) {
    frmMovieLength& d = Open();
    TypeInto(d.txtFrame[0], Num(30.7));
    // The durations divide the count's plain number, read with a decimal point.
    const double plain = QLocale().decimalPoint() == QStringLiteral(".") ? 30.7 : 30;
    EXPECT_EQ(d.txtFrame[1]->text(), Dec(plain / 15));
    TypeAndLeave(d.txtFrame[0], Num(30.7), d.txtFrame[1]);
    EXPECT_EQ(d.txtFrame[0]->text(), QStringLiteral("30"));
    EXPECT_EQ(d.txtFrame[1]->text(), Dec(2));

    const QString tooMany = QString::number(d.MaxFrames + 1);
    const int beeps = Dialogs::BeepCount();
    TypeInto(d.txtFrame[0], tooMany);
    // A count outside the range has no durations, so all four are blanked while the user is still
    // typing.
    EXPECT_EQ(Durations(), (Texts4{"", "", "", ""}));
    d.txtFrame[2]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Dialogs::BeepCount(), beeps + 1);
    EXPECT_TRUE(d.txtFrame[0]->hasFocus());
    EXPECT_EQ(d.txtFrame[0]->text(), tooMany);
    // Return meets the same range check as leaving the field: a second beep, the window stays open
    // and the movie keeps its 30 frames.
    QTest::keyClick(d.txtFrame[0], Qt::Key_Return);
    EXPECT_EQ(Dialogs::BeepCount(), beeps + 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Movie().Frames(), 30);
}

TEST_F(MovieLength, ARateOf0HasNoDurationAndItsFieldChangesNothing) {
    // Set before Open because the durations are filled in on opening. A zero rate must give an
    // empty text, not a division by zero.
    Local::PROF->GIFRate(0);
    frmMovieLength& d = Open();
    EXPECT_EQ(d.txtFrame[2]->text(), QString());
    TypeInto(d.txtFrame[2], QStringLiteral("4"));
    EXPECT_EQ(d.txtFrame[0]->text(), QStringLiteral("30"));
    EXPECT_EQ(d.txtFrame[1]->text(), Dec(2));
}

TEST_F(MovieLength, CancelEscapeAndTheCloseBoxChangeNothing) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Each pass replaces the previous dialog, while the movie is shared by all three, so a
        // count applied by one way of closing would show up here.
        frmMovieLength& d = Open();
        TypeAndLeave(d.txtFrame[0], QStringLiteral("60"), d.txtFrame[1]);
        if (way == 0) QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        if (way == 1) QTest::keyClick(&d, Qt::Key_Escape);
        if (way == 2) d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Movie().Frames(), 30);
    }
}

TEST_F(MovieLength, ShowModalAppliesOkToTheMovie) {
    // ShowModal blocks in its own event loop, so the typing is queued beforehand and runs once the
    // dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmMovieLength*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        // OK on the right after the exchange, both kept to the right edge of a window grown to its captions
        const int grown = d->width() - 333;
        EXPECT_EQ(d->cmdOK->x(), 235 + grown);
        EXPECT_EQ(d->cmdCancel->x(), 145 + grown);
        d->txtFrame[0]->setFocus();
        d->txtFrame[0]->selectAll();
        QTest::keyClicks(d->txtFrame[0], QStringLiteral("45"));
        QTest::keyClick(d->txtFrame[0], Qt::Key_Return);
    });
    frmMovieLength::ShowModal(nullptr);
    EXPECT_EQ(Movie().Frames(), 45);
}

TEST_F(MovieLength, TheWindowMatchesItsGoldenPicture) {
    frmMovieLength& d = Open();
    const int grown = d.width() - 333;
    EXPECT_GT(grown, 0);  // the pinned font's "QuickTime or MPEG-4 Movie" is wider than the caption the window had
    EXPECT_EQ(d.height(), 214);
    for (const QLabel* caption : d.lblCap) EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    // Only the caption column widens. The caption ends at 40 + 104 + grown = 144 + grown, 4 pixels
    // before the field, and the field and rate label move right by the same amount.
    EXPECT_EQ(At(&d, d.txtFrame[4]), QRect(148 + grown, 144, 42, 19));
    EXPECT_EQ(At(&d, d.lblDW[3]), QRect(195 + grown, 146, 130, 16));
    EXPECT_EQ(At(&d, d.lblCap[5]), QRect(40, 146, 104 + grown, 16));
    CompareWithGolden(&d, QStringLiteral("MovieLength"), true);
}

}  // namespace
}  // namespace dialogtest
