// The sequence length and morph type palettes as a user meets them, off screen: values typed and
// fields left, durations typed, set-to-all, reloads after a jump, the morph type's buttons and
// flags, the palettes' places kept in the settings, and both windows against their kept pictures.
// Lengths and types are read back from the model.
#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace dialogtest {
namespace {

// A duration as the palette shows it after loading or leaving a field: two decimals in the
// locale's notation, so 2 is "2.00" where the point is the decimal sign.
QString Dec(double v) { return QLocale().toString(v, 'f', 2); }
// A number as a user would type it, without padding. It uses the locale's decimal sign because the
// palette reads the typed text back.
QString Num(double v) { return QLocale().toString(v); }

class SequenceLength : public DialogFixture {
protected:
    // Every sequence starts with 20 morph frames and 5 held at each end, 30 in all, which most
    // expected totals and durations below rest on. The Flash rate differs from the others so that
    // a duration worked out with the wrong rate shows.
    void SetUp() override {
        DialogFixture::SetUp();
        MovieOf(3);
        for (auto& s : Movie().Seq) {
            s->Frames(20);
            s->StayFrames = {5, 5};
        }
        Local::PROF->FlashRate(12);  // the default rates: AVI 15, GIF 15, SWF 12, movie 15
    }
    // Closes the palette and lets the pending events run while the movie and settings of the base
    // fixture still exist.
    void TearDown() override {
        frmSeqLength::CloseOpen();
        QApplication::processEvents();
        DialogFixture::TearDown();
    }
    // Waits until the palette is the active window, since the tests check keyboard focus and what
    // happens when a field is left; neither works reliably in an inactive window.
    frmSeqLength& Open() {
        frmSeqLength::ShowPalette(nullptr);
        frmSeqLength* p = frmSeqLength::Instance();
        EXPECT_TRUE(p);
        p->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(p));
        return *p;
    }
    // Fields 3 to 6 hold the durations for AVI, GIF, SWF and movie, in this order.
    static std::array<QString, 4> Durations(const frmSeqLength& p) {
        return {p.txtFrame[3]->text(), p.txtFrame[4]->text(), p.txtFrame[5]->text(), p.txtFrame[6]->text()};
    }
    // The model's lengths in the order of fields 0 to 2: morph frames, then the frames held at the
    // start and at the end.
    static std::array<int, 3> Lengths(const clsSequence& s) { return {s.Frames(), s.StayFrames[0], s.StayFrames[1]}; }
    using Texts4 = std::array<QString, 4>;
    using Lengths3 = std::array<int, 3>;
};

TEST_F(SequenceLength, OpensOnTheCurrentSequenceWithItsTotalAndDurations) {
    frmSeqLength& p = Open();
    EXPECT_TRUE(Local::SeqLengthWindowLoaded);
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("20"));
    EXPECT_EQ(p.lblTotalFrames->text(), QStringLiteral("30"));
    // 30 frames last 30 / 15 = 2 seconds at three of the rates and 30 / 12 = 2.5 at the Flash
    // rate.
    EXPECT_EQ(Durations(p), (Texts4{Dec(2), Dec(2), Dec(2.5), Dec(2)}));
    EXPECT_EQ(p.lblDW[2]->text(), QStringLiteral("12 frames/s"));
    // The length command while it is open does nothing.
    frmSeqLength::ShowPalette(nullptr);
    EXPECT_EQ(frmSeqLength::Instance(), &p);
}

TEST_F(SequenceLength, AMorphCountOutOfRangeEmptiesTheDurationsBeepsAndKeepsTheFocus) {
    frmSeqLength& p = Open();
    TypeInto(p.txtFrame[0], QStringLiteral("1"));
    // With a morph count that cannot be used, the durations are emptied while the total keeps its
    // last good value, 30, instead of going to 1 + 10 = 11.
    EXPECT_EQ(Durations(p), (Texts4{"", "", "", ""}));
    EXPECT_EQ(p.lblTotalFrames->text(), QStringLiteral("30"));
    // Beeps are counted from here, because the counter is not reset between tests.
    const int beeps = Dialogs::BeepCount();
    p.txtFrame[1]->setFocus();
    QApplication::processEvents();
    // Leaving the field is refused: one beep, the focus back on it, the typed text left for
    // correction and the model untouched.
    EXPECT_EQ(Dialogs::BeepCount(), beeps + 1);
    EXPECT_TRUE(p.txtFrame[0]->hasFocus());
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(Lengths(*Local::NOWSEQ), (Lengths3{20, 5, 5}));
}

// Each row types into one field, reads the total while typing, then leaves the field and reads the
// text and the model. 12.7 is cut to 12, total 12 + 10 = 22; -30 counts as 30, total 40; an empty
// held length counts as 0, total 25; 999 gives 20 + 5 + 999 = 1024.
TEST_F(SequenceLength, LeftFieldsAreTruncatedMadePositiveAndApplied) {
    const struct {
        int field;
        QString typed, shownWhileTyping, shownAfter;
        std::array<int, 3> lengths;
    } table[] = {
        {0, Num(12.7), QStringLiteral("22"), QStringLiteral("12"), {12, 5, 5}},
        {0, QStringLiteral("-30"), QStringLiteral("40"), QStringLiteral("30"), {30, 5, 5}},
        {1, QString(), QStringLiteral("25"), QStringLiteral("0"), {20, 0, 5}},
        {2, QStringLiteral("999"), QStringLiteral("1024"), QStringLiteral("999"), {20, 5, 999}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed.toStdString());
        // The row before has changed the current sequence, so the lengths are put back before the
        // palette opens and loads them.
        for (auto& s : Movie().Seq) s->Frames(20), s->StayFrames = {5, 5};
        frmSeqLength& p = Open();
        TypeInto(p.txtFrame[size_t(row.field)], row.typed);
        EXPECT_EQ(p.lblTotalFrames->text(), row.shownWhileTyping);
        // Any other field will do to take the focus: the second when the first is tested,
        // otherwise the first.
        p.txtFrame[size_t(row.field == 0 ? 1 : 0)]->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(p.txtFrame[size_t(row.field)]->text(), row.shownAfter);
        EXPECT_EQ(Lengths(*Local::NOWSEQ), row.lengths);
        // The typed length belongs to the current sequence alone; its neighbour keeps its own.
        EXPECT_EQ(Lengths(*Movie().Seq[1]), (Lengths3{20, 5, 5}));
        // The palette must be closed for the next row, since ShowPalette leaves an open one as it
        // is and the old lengths would stay in its fields.
        frmSeqLength::CloseOpen();
        QApplication::processEvents();
    }
}

TEST_F(SequenceLength, ATypedDurationSetsTheMorphFramesWhenTheyStayInRange) {
    frmSeqLength& p = Open();
    TypeInto(p.txtFrame[4], QStringLiteral("3"));  // GIF at 15: 45 frames, 35 of them morph
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("35"));
    EXPECT_EQ(p.lblTotalFrames->text(), QStringLiteral("45"));
    // The new total of 45 runs through the other durations too: 45 / 12 = 3.75 for SWF. The field
    // being typed in keeps the plain "3" so the text does not change under the user; it becomes
    // two decimals when left.
    EXPECT_EQ(Durations(p), (Texts4{Dec(3), QStringLiteral("3"), Dec(3.75), Dec(3)}));
    p.txtFrame[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p.txtFrame[4]->text(), Dec(3));
    EXPECT_EQ(Lengths(*Local::NOWSEQ), (Lengths3{35, 5, 5}));

    // 0.5 s is 8 frames, morph -2: nothing changes; leaving shows the unchanged total's duration.
    TypeInto(p.txtFrame[4], Num(0.5));
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("35"));
    p.txtFrame[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p.txtFrame[4]->text(), Dec(3));
    EXPECT_EQ(Lengths(*Local::NOWSEQ), (Lengths3{35, 5, 5}));
}

TEST_F(SequenceLength, AFractionalRateShowsInItsUnitTextAndARateOf0HasNoDuration) {
    Local::PROF->AVIRate(29.97f);
    Local::PROF->GIFRate(0);
    Local::NOWSEQ->Frames(50);
    frmSeqLength& p = Open();
    // 50 + 10 = 60 frames at 29.97 last 2.002 seconds, shown with two decimals. The GIF field
    // stays empty, as nothing can be divided by its rate of 0.
    EXPECT_EQ(p.txtFrame[3]->text(), Dec(2));
    EXPECT_EQ(p.lblDW[0]->text(), Num(29.97) + QStringLiteral(" frames/s"));
    EXPECT_EQ(p.txtFrame[4]->text(), QString());
    // A duration typed for the rate of 0 changes nothing.
    TypeInto(p.txtFrame[4], QStringLiteral("2"));
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("50"));
    // A rate changed while the palette is open is not read again.
    Local::PROF->AVIRate(15);
    TypeAndLeave(p.txtFrame[0], QStringLiteral("50"), p.txtFrame[1]);
    // Typing the same count makes the palette work out its durations again. At the new rate of 15
    // the 60 frames would show 4 seconds; the 2 shows that it still uses the rate read when it
    // opened.
    EXPECT_EQ(p.txtFrame[3]->text(), Dec(2));
}

TEST_F(SequenceLength, SetToAllGivesTheRowToEverySequenceAfterItsRangeCheck) {
    frmSeqLength& p = Open();
    TypeInto(p.txtFrame[1], QStringLiteral("3"));
    // The button leaves the focus in the field, so the click cannot rely on the field having been
    // left: it has to read, check and apply the typed text itself.
    QTest::mouseClick(p.cmdSetAll[1], Qt::LeftButton);
    EXPECT_TRUE(p.txtFrame[1]->hasFocus());  // the button takes no focus
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->StayFrames[0], 3) << i;
    // The button hands out its own row's value; the morph frames of the other sequences stay.
    EXPECT_EQ(Movie().Seq[1]->Frames(), 20);

    // Out of range: a beep, the focus on the field, no sequence changed.
    const int beeps = Dialogs::BeepCount();
    TypeInto(p.txtFrame[0], QStringLiteral("1000"));
    p.txtFrame[2]->setFocus();  // leaving beeps once and brings the focus back
    QApplication::processEvents();
    QTest::mouseClick(p.cmdSetAll[0], Qt::LeftButton);
    // Two beeps: one from the attempt to leave the field with 1000 in it, one from the button,
    // which makes the same check.
    EXPECT_EQ(Dialogs::BeepCount(), beeps + 2);
    EXPECT_TRUE(p.txtFrame[0]->hasFocus());
    // The 3 comes from the first part of the test. The refused 1000 has reached no sequence, not
    // even the current one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lengths(*Movie().Seq[size_t(i)]), (Lengths3{20, 3, 5})) << i;
    // The button treats a negative number as leaving the field does: -7 is applied as 7.
    TypeInto(p.txtFrame[0], QStringLiteral("-7"));
    QTest::mouseClick(p.cmdSetAll[0], Qt::LeftButton);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lengths(*Movie().Seq[size_t(i)]), (Lengths3{7, 3, 5})) << i;
}

TEST_F(SequenceLength, AJumpReloadsThePaletteAndClosingKeepsItsPlace) {
    Movie().Seq[2]->Frames(44);
    frmSeqLength& p = Open();
    Movie().SeqSwitchOnly(2);
    // The switch changes the current sequence in the model; this call makes the open palette load
    // it. 44 morph frames and the 10 held ones give the total of 54.
    frmSeqLength::ReloadOpen();
    EXPECT_EQ(p.txtFrame[0]->text(), QStringLiteral("44"));
    EXPECT_EQ(p.lblTotalFrames->text(), QStringLiteral("54"));
    p.move(100, 200);
    frmSeqLength::CloseOpen();
    QApplication::processEvents();
    EXPECT_FALSE(Local::SeqLengthWindowLoaded);
    EXPECT_FALSE(frmSeqLength::Instance());
    // The place is written to the settings when the palette closes, as "x,y", and the next opening
    // reads it from there.
    EXPECT_EQ(mSandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("SeqLengthWindowPos")),
              QStringLiteral("100,200"));
    frmSeqLength& again = Open();
    EXPECT_EQ(again.pos(), QPoint(100, 200));
}

TEST_F(SequenceLength, TheWindowMatchesItsGoldenPicture) {
    frmSeqLength& p = Open();
    // The captions' column is as wide as its longest English text needs; the window and everything
    // right of the captions move by as much.
    const int grown = p.width() - 325;
    EXPECT_GT(grown, 0);  // the pinned font's "QuickTime or MPEG-4 Movie" is wider than the caption the window had
    EXPECT_EQ(p.height(), 252);
    for (const QLabel* caption : p.lblCap) EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    const struct {
        const char* name;
        int x, y, w, h;
    } table[] = {{"txtFrame$0", 148 + grown, 14, 42, 19},  {"cmdSetAll$2", 202 + grown, 63, 22, 22},
                 {"lblTotalFrames", 148 + grown, 92, 42, 19}, {"txtFrame$6", 148 + grown, 220, 42, 19},
                 {"lblDW$3", 195 + grown, 222, 125, 16},   {"lblCap$8", 40, 222, 104 + grown, 16},
                 {"lblCap$3", 20, 94, 124 + grown, 16}};
    for (const auto& row : table) {
        // Controls in an array are found by object names made of the array's name, a $ and the
        // index.
        auto* w = p.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_TRUE(w) << row.name;
        EXPECT_EQ(At(&p, w), QRect(row.x, row.y, row.w, row.h)) << row.name;
    }
    CompareWithGolden(&p, QStringLiteral("SequenceLength"), true);
}

class MorphType : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        MovieOf(2);
    }
    // As for the length palette, it has to be gone before the base fixture takes the movie down.
    void TearDown() override {
        frmMorphType::CloseOpen();
        QApplication::processEvents();
        DialogFixture::TearDown();
    }
    frmMorphType& Open() {
        frmMorphType::ShowPalette(nullptr);
        frmMorphType* p = frmMorphType::Instance();
        EXPECT_TRUE(p);
        return *p;
    }
    // The index of the selected type, or -1 when none is selected. More than one selected button
    // fails the test here, so callers need to check just the index.
    int Selected(const frmMorphType& p) const {
        int found = -1;
        for (int k = 0; k < 7; ++k)
            if (p.optType[size_t(k)]->isChecked()) {
                EXPECT_EQ(found, -1) << "two types selected";
                found = k;
            }
        return found;
    }
};

TEST_F(MorphType, ShowsTheStoredTypeAndWritesEachClickAtOnce) {
    // The stored word holds the type in its low part and two flags above it: 1027 is 1024 + 3,
    // type 3 with the second box ticked. The first box stands for 512.
    Local::NOWSEQ->MorphType1(1027);
    frmMorphType& p = Open();
    EXPECT_TRUE(Local::SeqMorphTypeWindowLoaded);
    EXPECT_EQ(Selected(p), 3);
    EXPECT_FALSE(p.chkOption[0]->isChecked());
    EXPECT_TRUE(p.chkOption[1]->isChecked());
    // Filling the buttons from the model must not write back to it.
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 1027);
    // The journal, the host's calls and the changed mark are cleared after opening, so what is
    // found below comes from the click alone.
    ClearJournal();
    mEditHost->calls.clear();
    Edit().EditChange = false;
    const size_t undoSteps = Edit().Undo.Steps().size();
    // Clicks at the left end, half way down the button. By default mouseClick aims at the centre,
    // which in these wide buttons can lie beyond the text, where Qt does not take the click. The
    // word becomes 1027 + 512 = 1539.
    QTest::mouseClick(p.chkOption[0], Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 1539);
    const std::string journal = Journal();
    // The word goes to the engine, the mid points are made again, then the preview is drawn.
    const size_t type = journal.find("MorphSetType"), gen = journal.find("MorphGen");
    ASSERT_NE(type, std::string::npos) << journal;
    ASSERT_NE(gen, std::string::npos) << journal;
    EXPECT_LT(type, gen) << journal;
    EXPECT_EQ(JournalInt(JournalCalls("MorphSetType").front(), 0), 1539);
    // The preview may be drawn by either host, so their calls are added up and one is enough.
    EXPECT_GE(mEditHost->renders + int(mHost->calls.size()), 1) << journal;

    QTest::mouseClick(p.chkOption[0], Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(p.chkOption[1], Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(p.optType[6], Qt::LeftButton, {}, QPoint(8, 10));
    // Both flags are cleared first, so the word is the bare type, 6; a flag left behind would show
    // as 518 or 1030.
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 6);
    EXPECT_EQ(Selected(p), 6);
    QTest::mouseClick(p.optType[2], Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 2);
    QTest::mouseClick(p.optType[2], Qt::LeftButton, {}, QPoint(8, 10));  // a click on the selected type keeps it
    EXPECT_EQ(Selected(p), 2);
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 2);
    // The type is saved with the project: the project is marked changed (a save question on its
    // account), with no undo step.
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_EQ(Edit().Undo.Steps().size(), undoSteps);
}

// 9 is beyond the types 0 to 6 and 0x7000 sets bits that belong to no control; 512 is a real flag,
// so the first box is ticked. No type button can be selected for such a word.
TEST_F(MorphType, ADamagedTypeSelectsNothingAndTheFirstClickWritesAValidValue) {
    Local::NOWSEQ->MorphType1(0x7000 | 512 | 9);
    frmMorphType& p = Open();
    EXPECT_EQ(Selected(p), -1);
    EXPECT_TRUE(p.chkOption[0]->isChecked());
    EXPECT_FALSE(p.chkOption[1]->isChecked());
    EXPECT_FALSE(Local::NoAutoChange);
    // Opening the palette does not repair the word; it stays as stored until the user clicks.
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 0x7000 | 512 | 9);
    QTest::mouseClick(p.chkOption[1], Qt::LeftButton, {}, QPoint(8, 10));
    // The new word is built from the controls and not by changing a bit of the old one: the stray
    // bits and the 9 are gone, the two flags stay, and with no type selected the type part is 0.
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 512 | 1024);
}

TEST_F(MorphType, AJumpReloadsWithoutWritingAndThePlaceIsKept) {
    Movie().Seq[0]->MorphType1(1027);
    Movie().Seq[1]->MorphType1(2);
    frmMorphType& p = Open();
    p.move(100, 200);
    Movie().SeqSwitchOnly(1);
    // Loading the second sequence unticks the box the first one had ticked and selects another
    // type. None of this may count as a click, or a sequence would get the other's word.
    frmMorphType::ReloadOpen();
    EXPECT_EQ(Selected(p), 2);
    EXPECT_FALSE(p.chkOption[1]->isChecked());
    EXPECT_EQ(Movie().Seq[0]->MorphType(), 1027);
    EXPECT_EQ(Movie().Seq[1]->MorphType(), 2);
    frmMorphType::ShowPalette(nullptr);  // open: left as it is
    EXPECT_EQ(frmMorphType::Instance(), &p);
    EXPECT_EQ(p.pos(), QPoint(100, 200));
    frmMorphType::CloseOpen();
    QApplication::processEvents();
    EXPECT_FALSE(Local::SeqMorphTypeWindowLoaded);
    EXPECT_EQ(mSandbox.EntryOnDisk(QStringLiteral("Edit"), QStringLiteral("SeqMorphTypeWindowPos")),
              QStringLiteral("100,200"));
    EXPECT_EQ(Open().pos(), QPoint(100, 200));
}

TEST_F(MorphType, TheWindowMatchesItsGoldenPicture) {
    // Type 3 with the second flag, so the picture shows a selected type as well as a ticked and an
    // unticked box.
    Local::NOWSEQ->MorphType1(1027);
    frmMorphType& p = Open();
    EXPECT_EQ(p.size(), QSize(302, 306));
    EXPECT_EQ(At(&p, p.optType[6]), QRect(32, 178, 238, 20));
    EXPECT_EQ(At(&p, p.chkOption[1]), QRect(32, 256, 238, 20));
    EXPECT_EQ(At(&p, p.fraMT[1]), QRect(20, 210, 262, 76));
    CompareWithGolden(&p, QStringLiteral("MorphType"));
}

}  // namespace
}  // namespace dialogtest

namespace dialogtest {
namespace {

// A new user's way through both palettes: lengthen the sequence, change its morph type, play it.
class NewUser : public DialogFixture {
protected:
    // Closes both palettes, whichever the test got to, before the base fixture is taken down.
    void TearDown() override {
        frmSeqLength::CloseOpen();
        frmMorphType::CloseOpen();
        QApplication::processEvents();
        DialogFixture::TearDown();
    }
};

TEST_F(NewUser, LengthensASequenceChangesItsMorphTypeAndPlaysIt) {
    MovieOf(1);
    Local::NOWSEQ->Frames(20);
    Movie().CalcFrames();
    frmSeqLength::ShowPalette(nullptr);
    frmSeqLength& lengths = *frmSeqLength::Instance();
    TypeAndLeave(lengths.txtFrame[0], QStringLiteral("40"), lengths.txtFrame[1]);
    TypeAndLeave(lengths.txtFrame[2], QStringLiteral("10"), lengths.txtFrame[0]);
    EXPECT_EQ(lengths.lblTotalFrames->text(), QStringLiteral("50"));
    EXPECT_EQ(Local::NOWSEQ->FullFrames(), 50);
    // The test does not call CalcFrames() after typing, so leaving a field must also bring the
    // movie's total up to date: 40 + 10 = 50.
    EXPECT_EQ(Movie().Frames(), 50);

    frmMorphType::ShowPalette(nullptr);
    frmMorphType& types = *frmMorphType::Instance();
    QTest::mouseClick(types.optType[1], Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 1);

    // Played once through: every tick draws a frame, the last one stops.
    Movie().AutoLoop = false;
    Movie().AutoReverse = false;
    Movie().PosFrame(0);
    Movie().PlayStart();
    int frames = 0;
    // A tick that leaves the position unchanged is the end of play. Starting from 0, 49 ticks move
    // to frame 49 and the 50th stays there; it is counted before the check, which makes 50. The
    // limit of 200 keeps a movie that never stops from hanging the test.
    while (frames < 200) {
        const int32_t before = Movie().PosFrame();
        Movie().Playing();
        ++frames;
        if (Movie().PosFrame() == before) break;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(Movie().PosFrame(), 49);
    EXPECT_EQ(Local::NOWSEQ->MorphType(), 1);
}

}  // namespace
}  // namespace dialogtest
