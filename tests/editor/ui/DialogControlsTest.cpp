// The dialogs' control subclasses: the push button that opens 20 pixels high, the text field that
// selects its whole text when it takes the focus (the window told after the selection), and the
// combo box that reports each real change of its text once.
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/ui/UiPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Puts the dialogs' controls into a real window and works them with clicks, keys and calls. A test
// makes its controls as children of the window, sets them up and then calls Open(), which shows
// them together and waits until the window is active, as keyboard focus needs. The controls are
// locals of the test and so go before the window that is their parent.
class DialogControlsTest : public ::testing::Test {
protected:
    void Open() {
        mWindow.resize(300, 200);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        mWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    }

    QWidget mWindow;
};

TEST_F(DialogControlsTest, APushButtonLaidOut23PixelsHighOpens20PixelsHigh) {
    PushButtonCP button(QStringLiteral("OK"), &mWindow);
    button.setGeometry(10, 10, 80, 23);
    Open();
    EXPECT_EQ(button.height(), 20);
    EXPECT_EQ(button.width(), 80);
    button.resize(80, 30);  // later heights are the dialog's
    // Hidden and shown again, the button must keep 30: the height of 20 is set at the first
    // opening only.
    button.hide();
    button.show();
    EXPECT_EQ(button.height(), 30);

    // In a layout too.
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* laidOut = new PushButtonCP(QStringLiteral("Cancel"));
    // The layout hands the button to the dialog, which deletes it.
    layout->addWidget(laidOut);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(laidOut->height(), 20);
}

TEST_F(DialogControlsTest, AClickIntoTheFieldSelectsAllItsTextAndTheNextClickPlacesTheCaret) {
    TextFieldAS other(&mWindow);
    TextFieldAS field(&mWindow);
    other.setGeometry(10, 10, 200, 24);
    field.setGeometry(10, 50, 200, 24);
    field.setText(QStringLiteral("frames 120"));
    Open();
    // The focus starts elsewhere, so that the click is what brings it to the field.
    other.setFocus();
    ASSERT_TRUE(other.hasFocus());
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(4, 12));
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.selectedText(), QStringLiteral("frames 120")) << "no caret placed by the first click";
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(4, 12));
    EXPECT_FALSE(field.hasSelectedText());
    // The click at x = 4 falls at the start of the text, hence caret position 0.
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST_F(DialogControlsTest, TabbingIntoTheFieldSelectsItsTextBeforeTheWindowHearsOfIt) {
    TextFieldAS other(&mWindow);
    TextFieldAS field(&mWindow);
    field.setText(QStringLiteral("7.5"));
    QStringList selectedWhenTold;
    int lost = 0;
    // Notes the selection at the moment of the signal; a field that selected only afterwards would
    // add an empty text here.
    QObject::connect(&field, &TextFieldAS::GotFocus, [&] { selectedWhenTold << field.selectedText(); });
    QObject::connect(&field, &TextFieldAS::LostFocus, [&] { ++lost; });
    Open();
    other.setFocus();
    // Tab follows the order in which the controls were made, from `other` to `field`.
    QTest::keyClick(&other, Qt::Key_Tab);
    ASSERT_TRUE(field.hasFocus());
    EXPECT_EQ(selectedWhenTold, QStringList({QStringLiteral("7.5")}));
    // Cleared so that the selection checked at the end can only come from the new focus.
    field.deselect();
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_EQ(lost, 1);
    // Focus given from code selects it again.
    field.setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(field.selectedText(), QStringLiteral("7.5"));
    EXPECT_EQ(selectedWhenTold.size(), 2);
}

TEST_F(DialogControlsTest, TheComboBoxReportsEachRealChangeOfItsTextOnce) {
    ComboVB box(&mWindow);
    box.setEditable(true);
    box.addItems({QStringLiteral("12"), QStringLiteral("Large"), QStringLiteral("24")});
    // Adding the items makes the first one current; the text is emptied before the spy starts so
    // that counting begins from empty.
    box.setEditText(QString());
    Open();
    QSignalSpy change(&box, &ComboVB::Change);
    box.setEditText(QString());
    EXPECT_EQ(change.count(), 0) << "empty again is no change";
    box.setCurrentIndex(1);
    EXPECT_EQ(change.count(), 1);
    // Raised by hand, as when the user picks the row that is already shown: the signal comes but
    // the text is the same.
    emit box.textActivated(QStringLiteral("Large"));  // the same row chosen again
    EXPECT_EQ(change.count(), 1);
    box.setEditText(QStringLiteral("LARGE"));
    EXPECT_EQ(change.count(), 1) << "letter case alone is no change";
    // Takes the last letter from "LARGE", a real change, and the text is reported in its new case.
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(box.LastReported(), QStringLiteral("LARG"));
}

}  // namespace
