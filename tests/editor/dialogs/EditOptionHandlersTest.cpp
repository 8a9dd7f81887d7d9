// The options window's handlers replayed off screen as the user meets them: dot-style presses,
// colours through the chooser, number fields left or still focused on OK and Apply, sliders, the
// grid fields, Reset, Cancel and OK.
#include "editor/dialogs/OptionApply.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/dialogs/OptionTable.h"
#include "editor/ui/FieldNote.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/EditOptionFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <vector>

namespace dialogtest {
namespace {

using EditOptionHandlers = EditOptionFixture;

TEST_F(EditOptionHandlers, DotPressesPickTheStyleUnderThePointer) {
    Open();
    // Both sides of the column edges. The results fit (x - 1) / 13: 13 is still style 0, 14 is
    // style 1, 117 is style 8 and 118 is style 9.
    const struct {
        int x, style;
    } table[] = {{0, 0}, {13, 0}, {14, 1}, {117, 8}, {118, 9}, {131, 9}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.x);
        // Starts from a style other than the expected one, because a press on the chosen style
        // does nothing and would not turn Apply on.
        W->DotStyle[1] = c.style == 0 ? 5 : 0;
        W->cmdApply->setEnabled(false);
        PressDot(1, c.x);
        EXPECT_EQ(W->DotStyle[1], c.style);
        EXPECT_TRUE(W->cmdApply->isEnabled());
    }
    // A press on the chosen style changes nothing.
    W->cmdApply->setEnabled(false);
    // A copy of the picture, to show that the preview is not altered; x 120 falls on style 9,
    // which the last row has just chosen.
    const QImage before = *W->pDot[1]->Buffer();
    PressDot(1, 120);
    EXPECT_EQ(W->DotStyle[1], 9);
    EXPECT_FALSE(W->cmdApply->isEnabled());
    EXPECT_EQ(*W->pDot[1]->Buffer(), before);
}

TEST_F(EditOptionHandlers, TheChooserSetsTheSwatchEvenToTheSameColour) {
    Open();
    // This is the colour the swatch already has. OK in the chooser counts as a change all the
    // same, so Apply turns on.
    ClickSwatch(0, ChooseOk(0xC000FF00u));
    EXPECT_EQ(W->DotColor[0], 0xC000FF00u);
    EXPECT_TRUE(W->cmdApply->isEnabled());

    W->cmdApply->setEnabled(false);
    // Taken before both answers: Cancel must leave the swatch alone, and the picture is compared
    // after the OK that follows.
    const QImage dot = *W->pDot[2]->Buffer();
    ClickSwatch(2, ChooseCancel());
    EXPECT_EQ(W->DotColor[2], 0xFFFFFFFFu);
    EXPECT_FALSE(W->cmdApply->isEnabled());

    ClickSwatch(2, ChooseOk(0xFF0000FFu));
    EXPECT_EQ(W->DotColor[2], 0xFF0000FFu);
    EXPECT_EQ(W->pColor[2]->toolTip(), QStringLiteral("R:0 G:0 B:255 A:255"));
    EXPECT_NE(*W->pDot[2]->Buffer(), dot);  // the selected dot's preview redrawn in blue
    // The neighbour's picture is kept to show that a new grid colour redraws nothing on swatch 9.
    const QImage swatch9 = *W->pColor[9]->Buffer();
    ClickSwatch(8, ChooseOk(0xFF102030u));
    EXPECT_EQ(W->DotColor[8], 0xFF102030u);
    EXPECT_EQ(*W->pColor[9]->Buffer(), swatch9);
    // Nothing reached the settings yet.
    EXPECT_EQ(Local::PROF->DotColor(2), 0xFFFFFFFFu);
    // Track colour 5 is what swatch 8 edits, three below the swatch's own number.
    EXPECT_EQ(Local::PROF->TrackColor(5), 0xFF828282u);
}

// What each setting behind a field holds.
int32_t Stored(int field) {
    const clsProfile& p = *Local::PROF;
    // The cases follow the index of txtOption, so a field that moves there has to move here too.
    // Field 11 is the default case.
    switch (field) {
    case 0: return p.CustomSize().x;
    case 1: return p.CustomSize().y;
    case 2: return p.DefaultFrames();
    case 3: return p.PreviewRate();
    case 4: return p.WarningSize().x;
    case 5: return p.WarningSize().y;
    case 6: return p.FrameShowSize().x;
    case 7: return p.FrameShowSize().y;
    case 8: return p.MemoryReserve();
    case 9: return p.GridEvery();
    case 10: return p.GridSubdivisions();
    default: return p.AutoSaveEvery();
    }
}

// Every field, typed in range, below, above, with letters and empty, then left and OK pressed: a
// number it takes is shown and is what OK stores; any other text keeps the user in the field with
// its range said there, and OK writes nothing and leaves the window open.
TEST_F(EditOptionHandlers, EachFieldTakesItsRangeAndSaysItWhereTyped) {
    // Below and above lie mostly just outside the range, to catch a limit that is off by one. The
    // upper ends of the first two rows are the 4096 and 2160 set by the fixture.
    const struct {
        int field;
        const char* inRange;
        const char* below;
        const char* above;
        const char* note;
    } fields[] = {
        {0, "1920", "0", "4097", "Type a whole number from 1 to 4096."},
        {1, "1080", "0", "2161", "Type a whole number from 1 to 2160."},
        {2, "30", "1", "1000", "Type a whole number from 2 to 999."},
        {3, "24", "0", "61", "Type a whole number from 1 to 60."},
        {4, "2000", "63", "32768", "Type a whole number from 64 to 32767."},
        {5, "1500", "63", "99999", "Type a whole number from 64 to 32767."},
        {6, "200", "63", "513", "Type a whole number from 64 to 512."},
        {7, "300", "63", "513", "Type a whole number from 64 to 512."},
        {8, "256", "63", "513", "Type a whole number from 64 to 512."},
        {9, "40", "0", "1001", "Type a whole number from 1 to 1000."},
        {10, "4", "0", "101", "Type a whole number from 1 to 100."},
        {11, "5", "0", "11", "Type a whole number from 1 to 10."},
    };
    for (const auto& f : fields) {
        // The number in range comes first, so the refused texts after it are tried against a
        // setting that already holds it. "12.5" is among them because a field takes whole numbers
        // only.
        for (const char* typed : {f.inRange, f.below, f.above, "abc", "", "12.5"}) {
            const QString text = QString::fromLatin1(typed);
            SCOPED_TRACE(std::to_string(f.field) + " '" + typed + "'");
            // Read anew for each text, since the accepted one has changed it: for field 0 the
            // later rounds must leave 1920 in place.
            const int32_t before = Stored(f.field);
            Open();
            TextFieldAS* field = W->txtOption[size_t(f.field)];
            const QString shown = FieldAfter(f.field, text);
            QTest::mouseClick(W->cmdOK, Qt::LeftButton);
            // This compares the pointers, which is enough because `typed` is a copy of the one in
            // the row.
            if (typed == f.inRange) {
                EXPECT_EQ(shown, text);
                EXPECT_TRUE(UI::FieldNoteOf(field).isEmpty());
                EXPECT_FALSE(W->isVisible());
                EXPECT_EQ(Stored(f.field), text.toInt());
                continue;
            }
            EXPECT_EQ(shown, text);  // nothing changed behind the user's back
            EXPECT_EQ(QApplication::focusWidget(), field);
            // The refused text comes back selected, so the user's next key replaces it.
            EXPECT_EQ(field->selectedText(), text);
            EXPECT_EQ(UI::FieldNoteOf(field), QString::fromLatin1(f.note));
            EXPECT_EQ(field->toolTip(), QString::fromLatin1(f.note));
            EXPECT_TRUE(W->isVisible());
            EXPECT_EQ(Stored(f.field), before);
        }
    }
}

// The note comes up under the field, and goes once the field takes a number.
TEST_F(EditOptionHandlers, ARefusedFieldShowsItsNoteUntilItTakesANumber) {
    Open();
    W->tabPage->setCurrentIndex(2);
    TextFieldAS* frames = W->txtOption[2];
    TypeField(2, QStringLiteral("5000"));
    // Gives the event loop a turn before asking for the tip on screen.
    QApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Type a whole number from 2 to 999."));
    EXPECT_EQ(QApplication::focusWidget(), frames);
    // Another field refusing its text is not checked until OK.
    W->txtOption[0]->setText(QStringLiteral("abc"));
    // Blanks around a number are accepted and dropped from the field.
    EXPECT_EQ(FieldAfter(2, QStringLiteral(" 45 ")), QStringLiteral("45"));
    EXPECT_TRUE(UI::FieldNoteOf(frames).isEmpty());
    EXPECT_TRUE(frames->toolTip().isEmpty());
    // OK with the custom width still refused shows it and stores nothing.
    const int32_t frames0 = Local::PROF->DefaultFrames();
    // Another tab is brought to the front so that OK has to go back to the refused field's tab by
    // itself.
    W->tabPage->setCurrentIndex(0);
    QTest::mouseClick(W->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(W->tabPage->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), W->txtOption[0]);
    // The 45 was accepted by its own field, yet it is not stored: one refused field holds back all
    // of them.
    EXPECT_EQ(Local::PROF->DefaultFrames(), frames0);
    // Cancel still closes the window with a field refused.
    QTest::mouseClick(W->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(W->isVisible());
}

// A stored number its field does not take (from an older version) shows as the number the field
// takes, and that is what OK stores.
TEST_F(EditOptionHandlers, AStoredNumberOutOfRangeShowsAsTheNumberTaken) {
    // Set through the settings, past the window, since the field itself would refuse 99999.
    Local::PROF->WarningSize({99999, 768});
    Open();
    EXPECT_EQ(W->txtOption[4]->text(), QStringLiteral("32767"));
    QTest::mouseClick(W->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(W->isVisible());
    // The user touched nothing, but OK stores what the field shows, so the setting comes back into
    // its range.
    EXPECT_EQ(int32_t(Local::PROF->WarningSize().x), 32767);
}

// Every field shows the whole of the largest number it takes.
TEST_F(EditOptionHandlers, EachFieldShowsTheLargestNumberItTakes) {
    Open();
    for (int i = 0; i < EditOptions::kFields; ++i) {
        TextFieldAS* field = W->txtOption[size_t(i)];
        // The rule depends on the largest movie size, so the limits are passed in rather than
        // fixed in the table.
        const EditOptions::FieldRule rule = EditOptions::FieldRuleOf(i, Local::MAX_WIDTH, Local::MAX_HEIGHT);
        // Checked with an assertion because the next line reads the value, which must not be done
        // when there is none.
        ASSERT_TRUE(rule.max.has_value()) << i;
        const QString widest = QString::number(*rule.max);
        // The frame's width is asked of the style. With a frame of 2 pixels, 4 + 2 * 2 = 8 of the
        // field's width are lost to the text.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        // QLineEdit keeps 2 pixels on each side of its text inside the frame.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(widest) + 4 + 2 * frame, field->width())
            << i << " " << widest.toStdString();
    }
}

TEST_F(EditOptionHandlers, TheThumbnailFieldsAndSliderMoveTogether) {
    Open();
    // Typing the height alone moves the slider, and the slider carries the number to the width
    // field.
    EXPECT_EQ(FieldAfter(7, QStringLiteral("300")), QStringLiteral("300"));
    EXPECT_EQ(W->scrOption[0]->value(), 300);
    EXPECT_EQ(W->txtOption[6]->text(), QStringLiteral("300"));
    // Dragging the knob: each step reaches both fields at once.
    W->scrOption[0]->setFocus();
    // An arrow key moves the slider by 1 and a page key by 16: 300 becomes 301, then 301 - 16 =
    // 285.
    QTest::keyClick(W->scrOption[0], Qt::Key_Right);
    EXPECT_EQ(W->txtOption[6]->text(), QStringLiteral("301"));
    EXPECT_EQ(W->txtOption[7]->text(), QStringLiteral("301"));
    QTest::keyClick(W->scrOption[0], Qt::Key_PageDown);
    EXPECT_EQ(W->txtOption[6]->text(), QStringLiteral("285"));
    // The other sliders feed their one field; none turns Apply on.
    W->tabPage->setCurrentIndex(3);
    // Setting the value from code sends the slider's change signal just as a drag does, so the
    // field follows.
    W->scrOption[2]->setValue(200);
    W->scrOption[3]->setValue(6);
    EXPECT_EQ(W->txtOption[8]->text(), QStringLiteral("200"));
    EXPECT_EQ(W->txtOption[11]->text(), QStringLiteral("6"));
    // This is why tests that move a slider call cmdApply_Action rather than click the button.
    EXPECT_FALSE(W->cmdApply->isEnabled());
}

TEST_F(EditOptionHandlers, GridFieldsTurnApplyOnOnlyWhileTheGridIsDrawn) {
    Open();
    // The fixture has hidden the grid, so a new spacing changes nothing that can be seen and Apply
    // stays off.
    FieldAfter(9, QStringLiteral("50"));
    EXPECT_FALSE(W->cmdApply->isEnabled());
    // Switched while the window is open, so the window has to look at the flag when a field
    // changes, not once at its opening. TearDown restores it.
    Local::ShowGrid = true;
    FieldAfter(10, QStringLiteral("5"));
    EXPECT_TRUE(W->cmdApply->isEnabled());
}

TEST_F(EditOptionHandlers, CheckBoxesTurnApplyOnForTheCycleAndTheFilterPreview) {
    Open();
    const struct {
        int box, tab;
        bool enables;
    } table[] = {{1, 1, false}, {2, 1, false}, {4, 3, false}, {5, 3, false}, {0, 0, true}, {3, 1, true}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.box);
        // Turned off for every row, or a box that does turn it on would hide the result of the
        // next.
        W->cmdApply->setEnabled(false);
        // A click sent by the mouse needs its box on screen, so the box's tab comes to the front
        // first.
        W->tabPage->setCurrentIndex(c.tab);
        // The point lies near the left edge, on the tick. The middle of a box wider than its label
        // can miss the part that takes clicks.
        QTest::mouseClick(W->chkOption[size_t(c.box)], Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_EQ(W->cmdApply->isEnabled(), c.enables);
    }
    // Box 0 was clicked once, and its state has to reach the window's own flag as well.
    EXPECT_TRUE(W->DotMultiColor);
}

TEST_F(EditOptionHandlers, TheTabKeyFollowsEachTabsOrder) {
    Open();
    // The order is not always that of the indexes: the third tab goes to the height limit, field
    // 5, before the width limit, field 4, and the second tab starts and ends on a slider.
    const std::vector<QWidget*> orders[4] = {
        {W->chkOption[0], W->txtOption[9], W->txtOption[10]},
        {W->scrOption[1], W->txtOption[3], W->chkOption[1], W->chkOption[2], W->chkOption[3], W->txtOption[6],
         W->txtOption[7], W->scrOption[0]},
        {W->txtOption[0], W->txtOption[1], W->txtOption[5], W->txtOption[4], W->txtOption[2], W->cboSize},
        {W->chkOption[4], W->txtOption[8], W->scrOption[2], W->scrOption[3], W->txtOption[11], W->chkOption[5]},
    };
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        W->tabPage->setCurrentIndex(tab);
        const auto& order = orders[tab];
        order.front()->setFocus();
        QApplication::processEvents();
        for (size_t i = 1; i < order.size(); ++i) {
            // The key goes to whatever holds the focus, so one wrong step usually shows in the
            // steps after it too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
        }
    }
}

// OK and Apply with the user still in a field: its number is what they store, the autosave
// interval's too; a text it refuses stops them, and nothing is written.
TEST_F(EditOptionHandlers, OkAndApplyStoreWhatTheFocusedFieldShows) {
    // A known interval inside the range, so that the refused 99 below can be told from a stored
    // number.
    Local::PROF->AutoSaveEvery(3);
    const int32_t frames = Local::PROF->DefaultFrames();
    Open();
    W->tabPage->setCurrentIndex(2);
    TypeInto(W->txtOption[2], QStringLiteral("0"));
    // Return acts as OK without moving the focus, so the field is not left first and OK itself has
    // to check its text.
    QTest::keyClick(W->txtOption[2], Qt::Key_Return);
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), W->txtOption[2]);
    EXPECT_EQ(Local::PROF->DefaultFrames(), frames);
    // The refused text is overwritten in the same window: after a refusal the user can correct it
    // and go on.
    TypeInto(W->txtOption[2], QStringLiteral("40"));
    QTest::keyClick(W->txtOption[2], Qt::Key_Return);
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(Local::PROF->DefaultFrames(), 40);

    Open();
    W->tabPage->setCurrentIndex(3);
    TypeInto(W->txtOption[11], QStringLiteral("99"));
    QTest::keyClick(W->txtOption[11], Qt::Key_Return);
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(Local::PROF->AutoSaveEvery(), 3);
    TypeInto(W->txtOption[11], QStringLiteral("7"));
    QTest::keyClick(W->txtOption[11], Qt::Key_Return);
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(Local::PROF->AutoSaveEvery(), 7);

    Open();
    W->tabPage->setCurrentIndex(2);
    TypeInto(W->txtOption[2], QStringLiteral("5000"));
    // Turned on by hand, because the test wants to see that a refused Apply leaves the button on
    // and a successful one turns it off.
    W->cmdApply->setEnabled(true);
    W->cmdApply_Action();  // as the button does, with the field still holding the focus
    EXPECT_EQ(Local::PROF->DefaultFrames(), 40);
    EXPECT_EQ(W->txtOption[2]->text(), QStringLiteral("5000"));
    EXPECT_TRUE(W->cmdApply->isEnabled());
    TypeInto(W->txtOption[2], QStringLiteral("999"));
    W->cmdApply_Action();
    // 999 is the upper end of the range and still counts as inside it.
    EXPECT_EQ(Local::PROF->DefaultFrames(), 999);
    EXPECT_FALSE(W->cmdApply->isEnabled());
    EXPECT_TRUE(W->isVisible());
}

TEST_F(EditOptionHandlers, OkKeepsAThumbnailSizeTheUserLeftAlone) {
    // Two unequal sides, which the single slider cannot show. Opening the window and pressing OK
    // must not make them equal.
    Local::PROF->FrameShowSize({200, 150});
    Open();
    QTest::mouseClick(W->cmdOK, Qt::LeftButton);
    EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().x), 200);
    EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().y), 150);
    // A height in range typed and still focused is stored as typed, the width kept.
    Open();
    W->tabPage->setCurrentIndex(1);
    // Typed but not left. Leaving the field would copy 180 to the width as well, as the thumbnail
    // test above shows.
    TypeInto(W->txtOption[7], QStringLiteral("180"));
    // The handler is called directly so that the focus stays where it is while Apply reads the
    // field.
    W->cmdApply_Action();
    EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().x), 200);
    EXPECT_EQ(int32_t(Local::PROF->FrameShowSize().y), 180);
}

TEST_F(EditOptionHandlers, ResetThenCancelWritesNothing) {
    // All three values differ from those Reset sets, 0, 15 and on, so that a Reset reaching the
    // settings would be seen.
    Local::PROF->DotStyle(0, 4);
    Local::PROF->PreviewRate(30);
    Local::PROF->AutoLoopAndReverse(false);
    // Writes these values to the file before its bytes are kept for the comparison at the end.
    Restart();
    const QByteArray file = profiletest::ReadFile(mSandbox.SettingsFile());
    const EditOptions::OptionValues before = EditOptions::ReadOptions(*Local::PROF);
    Open();
    QTest::mouseClick(W->cmdReset, Qt::LeftButton);
    EXPECT_TRUE(W->cmdApply->isEnabled());
    // Reset has changed the controls at this point; the settings are looked at only after Cancel.
    EXPECT_EQ(W->DotStyle[0], 0);
    EXPECT_EQ(W->txtOption[3]->text(), QStringLiteral("15"));
    QTest::mouseClick(W->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(W->isVisible());
    const EditOptions::OptionValues after = EditOptions::ReadOptions(*Local::PROF);
    // The settings in memory are compared first, the file after the restart below, since either
    // could have been changed.
    EXPECT_EQ(after.dotStyle, before.dotStyle);
    EXPECT_EQ(after.previewRate, 30);
    EXPECT_FALSE(after.autoLoop);
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 0u);
    Restart();
    EXPECT_EQ(Local::PROF->PreviewRate(), 30);
    // The write-back in Restart has produced the same bytes, so no other option has changed
    // either.
    EXPECT_EQ(profiletest::ReadFile(mSandbox.SettingsFile()), file);
}

TEST_F(EditOptionHandlers, ResetThenOkWritesTheResetValuesAndKeepsGridBackgroundAndAutosave) {
    // The reference holds for the whole test because there is no restart in it, which would
    // replace the object.
    clsProfile& p = *Local::PROF;
    // Each value set from here on differs from what Reset gives, so that neither a restored nor a
    // kept setting can pass by chance.
    p.DotStyle(1, 3);
    p.DotColor(0, 0xFF123456u);
    p.MultiColor(true);
    p.TrackColor(3, 0xFF00FF00u);
    p.TrackColor(6, 0xFF0000FFu);
    p.GridEvery(40);
    p.GridSubdivisions(4);
    p.CustomSize({640, 480});
    p.DefaultFrames(30);
    p.PreviewRate(25);
    p.WarningSize({3000, 2000});
    p.FrameShowSize({300, 200});
    p.DefaultSize(5);
    p.AutoLoopAndReverse(false);
    p.ForceSoftware(true);
    p.DontPreviewFilter(true);
    p.MemoryProtect(false);
    p.MemoryReserve(400);
    p.AutoRecover(false);
    p.AutoSaveEvery(7);
    Open();
    QTest::mouseClick(W->cmdReset, Qt::LeftButton);
    // Reset changes only the window; it is OK that carries the values into the settings.
    QTest::mouseClick(W->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(p.DotStyle(1), 0);
    EXPECT_EQ(p.DotColor(0), 0xC000FF00u);
    EXPECT_FALSE(p.MultiColor());
    EXPECT_EQ(p.TrackColor(3), 0xC0FF0000u);
    EXPECT_EQ(p.TrackColor(5), 0xFF828282u);
    // Reset's custom size is 256 by 256, not the 100 by 100 that an empty settings file gives in
    // the restart table of the Apply tests.
    EXPECT_EQ(int32_t(p.CustomSize().x), 256);
    EXPECT_EQ(int32_t(p.CustomSize().y), 256);
    EXPECT_EQ(p.DefaultFrames(), 15);
    EXPECT_EQ(p.PreviewRate(), 15);
    EXPECT_EQ(int32_t(p.WarningSize().x), 1024);
    EXPECT_EQ(int32_t(p.WarningSize().y), 768);
    EXPECT_EQ(int32_t(p.FrameShowSize().x), 160);
    EXPECT_EQ(int32_t(p.FrameShowSize().y), 160);
    EXPECT_EQ(p.DefaultSize(), 0);
    EXPECT_TRUE(p.AutoLoopAndReverse());
    EXPECT_FALSE(p.ForceSoftware());
    EXPECT_FALSE(p.DontPreviewFilter());
    EXPECT_TRUE(p.MemoryProtect());
    EXPECT_EQ(p.MemoryReserve(), 128);
    // Kept.
    EXPECT_EQ(p.TrackColor(6), 0xFF0000FFu);
    EXPECT_EQ(p.GridEvery(), 40);
    EXPECT_EQ(p.GridSubdivisions(), 4);
    EXPECT_FALSE(p.AutoRecover());
    EXPECT_EQ(p.AutoSaveEvery(), 7);
}

TEST_F(EditOptionHandlers, TheCloseBoxAndEscapeWriteNothing) {
    Open();
    ClickSwatch(1, ChooseOk(0xFF00FFFFu));
    // The chosen colour lives in the window until Apply or OK, so closing drops it and the default
    // is still stored.
    W->close();
    EXPECT_EQ(Local::PROF->DotColor(1), 0xC0FF0000u);
    Open();
    ClickSwatch(1, ChooseOk(0xFF00FFFFu));
    // Sent to the window itself, not to a field, as the second way of leaving without OK.
    QTest::keyClick(W.get(), Qt::Key_Escape);
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(Local::PROF->DotColor(1), 0xC0FF0000u);
    // The journal was not cleared between the two closings, so this covers both.
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 0u);
}

}  // namespace
}  // namespace dialogtest
