// The caption dialog's controls as a user meets them: what opening shows, each control writing its
// field of the working copy with its limits, the colour swatches, and opening writing nothing.
#include "tests/editor/dialogs/CaptionFixture.h"

#include "editor/bindings/DeclaresCaption.h"
#include "editor/dialogs/CaptionRules.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace captiontest {
namespace {

// A field's text as the user's locale shows it: its decimal sign in place of the point.
QString Shown(const char* text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// The number given to Open picks whose caption is edited: 0 the current key frame's, 1 the
// sequence's, 2 the movie's. Tests read the dialog's working copy, mEditCaption, to see what a
// control wrote.
class CaptionFields : public CaptionBench {
protected:
    void SetUp() override {
        CaptionBench::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check Frames would run on a half-built bench.
        if (HasFatalFailure()) return;
        Frames();
    }
    // Leaving the box is part of the entry: the limits are checked on the text after the focus has
    // gone.
    static void TypeInto(ComboVB& box, const QString& text) { TypeAndLeave(box, text); }
};

TEST_F(CaptionFields, ATargetWithoutACaptionOpensWithTheNewCaption) {
    for (int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        auto dialog = Open(target);
        const CaptionPack& c = *dialog->mEditCaption;
        EXPECT_EQ(c.Operator_Compare(CaptionRules::NewCaption().get()), 0);
        // No old caption is recorded, although the working copy is already filled with the new
        // caption's values.
        EXPECT_EQ(dialog->OldCaption, nullptr);
        EXPECT_EQ(dialog->cboSize[0]->currentText(), QStringLiteral("24"));
        EXPECT_EQ(dialog->cboSize[2]->currentText(), QStringLiteral("135"));
        EXPECT_TRUE(dialog->chkStyle[0]->isChecked());
        EXPECT_TRUE(dialog->optAlign[0]->isChecked());
        EXPECT_EQ(dialog->txtPos[1]->text(), Shown("0.700"));
        EXPECT_EQ(dialog->txtPos[0]->text(), Shown("0.000"));
        EXPECT_FALSE(dialog->chkStyle[3]->isEnabled());
        EXPECT_FALSE(dialog->chkStyle[4]->isEnabled());
        // The tooltip splits the stored colour 0xC0000000 into channels: the top byte 0xC0 is
        // alpha 192, the other three are 0.
        EXPECT_EQ(dialog->pColor[2]->toolTip(), QStringLiteral("R:0 G:0 B:0 A:192"));
        EXPECT_EQ(dialog->cboSize[0]->count(), 16);
        // "Arial" is no installed family name here: no row, the name kept.
        if (dialog->lstFont->findItems(QStringLiteral("Arial"), Qt::MatchFixedString).isEmpty()) {
            EXPECT_TRUE(dialog->lstFont->selectedItems().isEmpty());
            EXPECT_EQ(c.Name, QStringLiteral("Arial"));
        }
        dialog->cmdCancel->click();
    }
}

TEST_F(CaptionFields, TheWindowShowsItsTextsAndTitleByTarget) {
    // The index counts from zero and the title from one, so index 1 reads "Image 2".
    Local::EDIT->EditIndex(1);
    auto frame = Open(0);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Caption of Image 2"));
    EXPECT_EQ(frame->size(), QSize(734, 452));
    EXPECT_EQ(frame->fraCaption[1]->title(), QStringLiteral("Shadow"));
    EXPECT_EQ(frame->lblFont[12]->text(), QStringLiteral("Distance:"));
    EXPECT_EQ(frame->optAlign[2]->text(), QStringLiteral("Right"));
    // Centred over the 1024 x 768 main window.
    EXPECT_EQ(frame->pos(), QPoint((1024 - 734) / 2, (768 - 452) / 2));
    frame->cmdCancel->click();
    // The dialog is a temporary here and is destroyed at the end of the statement, before the next
    // one opens.
    EXPECT_EQ(Open(1)->windowTitle(), QStringLiteral("Sequence Caption"));
    EXPECT_EQ(Open(2)->windowTitle(), QStringLiteral("Movie Caption"));
}

TEST_F(CaptionFields, SizeEntriesAreLimitedAndShownLimitedOnLeaving) {
    auto dialog = Open(2);
    // Each case names a box, the text typed and the value expected in the field. Box 0 is held to
    // 1 to 1000 and text that is no number gives 1. Box 2 is an angle that keeps the remainder by
    // 360 with its sign: 400 gives 40, -400 gives -40, 720 gives 0. Box 4 stops at 32 and box 1 at
    // 0 from below.
    struct Case {
        int box;
        const char* typed;
        int32_t stored;
    } cases[] = {{0, "0", 1},     {0, "2000", 1000}, {0, "abc", 1},  {2, "400", 40}, {2, "-400", -40},
                 {2, "720", 0},   {4, "50", 32},     {1, "-3", 0},   {3, "7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        TypeInto(*dialog->cboSize[size_t(c.box)], QString::fromLatin1(c.typed));
        EXPECT_EQ(CaptionRules::SizeField(*dialog->mEditCaption, c.box), c.stored);
        // The box must show the limited value too, not the text typed: after "2000" it reads 1000.
        EXPECT_EQ(dialog->cboSize[size_t(c.box)]->currentText(), QString::number(c.stored));
    }
    // Each box its own field: the shadow distance box wrote only the distance.
    EXPECT_EQ(dialog->mEditCaption->SDDistance, 7);
    // Still the 32 from the earlier case for box 4, so the later entries in boxes 1 and 3 left it
    // alone.
    EXPECT_EQ(dialog->mEditCaption->SDSize, 32);
    dialog->cmdCancel->click();
}

TEST_F(CaptionFields, ATypedPositionIsStoredUnlimitedOnLeaving) {
    auto dialog = Open(2);
    TypeAndLeave(*dialog->txtPos[0], QStringLiteral("0.5"));
    // Exact comparison is fine here, since 0.5, -1.25 and 2.5 have exact binary values.
    EXPECT_EQ(dialog->mEditCaption->XPos, 0.5f);
    EXPECT_EQ(dialog->txtPos[0]->text(), Shown("0.5"));
    TypeAndLeave(*dialog->txtPos[1], QStringLiteral("-1.25"));
    EXPECT_EQ(dialog->mEditCaption->YPos, -1.25f);
    // Only a sign, digits and a point are read: nothing typed makes a position infinite or NaN.
    const std::pair<QString, float> junk[] = {{QStringLiteral("inf"), 0.0f},   {QStringLiteral("nan"), 0.0f},
                                              {QStringLiteral("1e999"), 1.0f}, {QStringLiteral("--3"), 0.0f},
                                              {QString(300, u'9'), 0.0f},      {QString(40, u'9'), 0.0f},
                                              {QStringLiteral("2.5e"), 2.5f}};
    // Reading stops at the first character that does not fit, so "1e999" gives 1 and "2.5e" gives
    // 2.5, while "--3" has no digit after its sign and gives 0. Forty nines are about 1e40, above
    // the largest float of about 3.4e38, and give 0 instead of infinity.
    for (const auto& [typed, stored] : junk) {
        TypeAndLeave(*dialog->txtPos[1], typed);
        EXPECT_EQ(dialog->mEditCaption->YPos, stored) << typed.toStdString();
    }
    dialog->cmdCancel->click();
}

TEST_F(CaptionFields, StoredFieldsShowInTheirControls) {
    auto stored = CaptionRules::NewCaption();
    stored->Name = QStringLiteral("No Such Font Family");
    // 6 is 4 + 2: the low part 2 picks the third option, and the 4 is the vertical flag no option
    // shows.
    stored->Alignment = 6;
    stored->Style = 8 | 2 | 32;
    stored->Text = QStringLiteral("Hello");
    // Has to be set before Open, which fills the working copy and the controls from it.
    Local::MORPH->Caption(stored);
    auto dialog = Open(2);
    EXPECT_TRUE(dialog->lstFont->selectedItems().isEmpty());
    EXPECT_TRUE(dialog->optAlign[2]->isChecked());
    EXPECT_TRUE(dialog->chkStyle[4]->isChecked());
    EXPECT_TRUE(dialog->chkStyle[3]->isChecked());
    EXPECT_TRUE(dialog->chkStyle[1]->isChecked());
    EXPECT_FALSE(dialog->chkStyle[0]->isChecked());
    EXPECT_EQ(dialog->txtText->toPlainText(), QStringLiteral("Hello"));
    // Filling the controls wrote nothing.
    EXPECT_EQ(dialog->mEditCaption->Operator_Compare(stored.get()), 0);
    EXPECT_EQ(dialog->mEditCaption->Name, QStringLiteral("No Such Font Family"));
    EXPECT_NE(dialog->mEditCaption, stored) << "a working copy";

    // Bold keeps the strikeout bit and drops the bits above it; an option keeps the vertical flag.
    dialog->chkStyle[0]->click();
    // The style was 8 + 2 + 32 = 42. The click adds 1 and the 32 is dropped, leaving 11.
    EXPECT_EQ(dialog->mEditCaption->Style, 1 | 2 | 8);
    dialog->optAlign[1]->click();
    // The low part changes from 2 to 1 and the vertical 4 stays, so 6 becomes 5.
    EXPECT_EQ(dialog->mEditCaption->Alignment, 5);
    // A font row chosen writes its name.
    ASSERT_GT(dialog->lstFont->count(), 0);
    dialog->lstFont->setCurrentRow(0);
    EXPECT_EQ(dialog->mEditCaption->Name, dialog->lstFont->item(0)->text());
    EXPECT_EQ(stored->Style, 8 | 2 | 32) << "the target's record is never written before OK";
    dialog->cmdCancel->click();
}

TEST_F(CaptionFields, AnAlignmentWithoutAnOptionShowsNoneAndIsKept) {
    auto stored = CaptionRules::NewCaption();
    // The options cover the low values 0, 1 and 2, so 3 matches none of them.
    stored->Alignment = 3;
    stored->Text = QStringLiteral("x");
    Local::NOWSEQ->Caption(stored);
    auto dialog = Open(1);
    for (QRadioButton* option : dialog->optAlign) EXPECT_FALSE(option->isChecked());
    // Changing another field must not write the alignment back from the options, none of which is
    // checked; the 3 survives until the user picks one.
    dialog->chkStyle[1]->click();
    EXPECT_EQ(dialog->mEditCaption->Alignment, 3);
    dialog->optAlign[0]->click();
    EXPECT_EQ(dialog->mEditCaption->Alignment, 0);
    dialog->cmdCancel->click();
}

TEST_F(CaptionFields, TheDefaultFontNameDrawsWithItsMetricTwin) {
    // The stored "Arial" of a new caption draws with the family fontconfig gives for it.
    const QFont font = Declares::CaptionFont("Arial", 24, 1);
    // QFontInfo reports the family actually used for drawing, where QFont would only repeat the
    // name asked for. The check therefore needs Liberation Sans to be installed.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(font).bold());
}

TEST_F(CaptionFields, TheColourChooserSetsASwatchAndItsCancelChangesNothing) {
    auto dialog = Open(2);
    // Taken after opening, so the draws made while the dialog was filled do not count.
    const int draws = dialog->Draws();
    // Cancel in the chooser.
    QTimer::singleShot(0, [] {
        QWidget* chooser = QApplication::activeModalWidget();
        ASSERT_NE(chooser, nullptr);
        QTest::keyClick(chooser, Qt::Key_Escape);
    });
    QTest::mouseClick(dialog->pColor[2], Qt::LeftButton, {}, QPoint(30, 10));
    // The colour fields are signed, so a value with a high alpha is negative; the cast allows
    // comparing it with the plain hexadecimal form.
    EXPECT_EQ(uint32_t(dialog->mEditCaption->SDColor), 0xC0000000u);
    EXPECT_EQ(dialog->Draws(), draws) << "no redraw";
    EXPECT_FALSE(Local::ChooseCancel == false && dialog->mEditCaption->SDColor != int32_t(0xC0000000u));

    // OK in the chooser with red typed into its first field: the text colour becomes opaque red.
    QTimer::singleShot(0, [] {
        QWidget* chooser = QApplication::activeModalWidget();
        ASSERT_NE(chooser, nullptr);
        auto* red = chooser->findChild<QLineEdit*>(QStringLiteral("txtColor$0"));
        auto* green = chooser->findChild<QLineEdit*>(QStringLiteral("txtColor$1"));
        auto* blue = chooser->findChild<QLineEdit*>(QStringLiteral("txtColor$2"));
        // Selecting everything first makes the typed number replace the old one instead of adding
        // to it, and Tab leaves the field as a user would. All three channels are typed, so the
        // result does not depend on the colour the chooser opened with.
        for (auto [field, text] : {std::pair{red, "255"}, std::pair{green, "0"}, std::pair{blue, "0"}}) {
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(text));
            QTest::keyClick(field, Qt::Key_Tab);
        }
        auto* ok = chooser->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    QTest::mouseClick(dialog->pColor[0], Qt::LeftButton, {}, QPoint(30, 10));
    // In the order alpha, red, green, blue this is 255, 255, 0, 0, the same numbers the tooltip
    // shows.
    EXPECT_EQ(uint32_t(dialog->mEditCaption->TColor), 0xFFFF0000u);
    EXPECT_EQ(dialog->pColor[0]->toolTip(), QStringLiteral("R:255 G:0 B:0 A:255"));
    EXPECT_GT(dialog->Draws(), draws);
    dialog->cmdCancel->click();
}

TEST_F(CaptionFields, TypingTextRedrawsAtEveryKeystroke) {
    auto dialog = Open(2);
    const int draws = dialog->Draws();
    dialog->txtText->setFocus();
    QTest::keyClicks(dialog->txtText, QStringLiteral("Hi"));
    EXPECT_EQ(dialog->mEditCaption->Text, QStringLiteral("Hi"));
    // Two keys, two redraws: a redraw put off until the field is left, or one too many per key,
    // would fail here.
    EXPECT_EQ(dialog->Draws(), draws + 2);
    dialog->cmdCancel->click();
}

}  // namespace
}  // namespace captiontest
