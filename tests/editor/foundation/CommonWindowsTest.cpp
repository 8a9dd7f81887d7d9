// Control and window helpers: swapping button positions, moving with and without resizing, the
// dark utility-panel look, the dark background view behind a window, and the two fixed answers.
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalPreview.h"
#include "editor/foundation/NeighbourServices.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Only x changes hands: ok goes from 378 to 490 and cancel from 490 to 378, while each keeps its
// own top, width and height. The right edges therefore do not line up with the old ones when the
// widths differ.
TEST(CommonControls, CheckButtonPosSwapsOnlyTheLeftEdges) {
    QWidget dialog;
    QPushButton ok(&dialog), cancel(&dialog);
    ok.setGeometry(378, 300, 80, 20);
    cancel.setGeometry(490, 310, 100, 24);
    Common::CheckButtonPos(&ok, &cancel);
    EXPECT_EQ(ok.geometry(), QRect(490, 300, 80, 20));
    EXPECT_EQ(cancel.geometry(), QRect(378, 310, 100, 24));
    Common::CheckButtonPos(&ok, nullptr);  // a missing button: nothing happens
    Common::CheckButtonPos(nullptr, &ok);
    EXPECT_EQ(ok.geometry(), QRect(490, 300, 80, 20));
}

// Width and height are judged separately, and a side of zero or less keeps its current length: 50
// by 0 on a 30 by 40 control gives 50 by 40. The position is taken as given, negative values
// included.
TEST(CommonControls, MoveResizesOnlyByPositiveSides) {
    QWidget parent;
    QWidget c(&parent);
    c.setGeometry(1, 2, 30, 40);
    Common::Move(&c, 10, 20, 0, -1);
    EXPECT_EQ(c.geometry(), QRect(10, 20, 30, 40));
    Common::Move(&c, -5, 7, 50, 0);
    EXPECT_EQ(c.geometry(), QRect(-5, 7, 50, 40));
    Common::Move(&c, 0, 0, 60, 70);
    EXPECT_EQ(c.geometry(), QRect(0, 0, 60, 70));
    Common::Move(nullptr, 1, 1, 1, 1);
}

TEST(CommonWindowStyles, HudStyleMakesADarkToolWindow) {
    for (bool resizable : {false, true}) {
        QWidget window;
        window.resize(300, 200);
        // The window is shown before it is styled because Qt hides a widget whose window flags
        // change. SetHUDStyle has to show it again, which the visibility check below verifies.
        window.show();
        Common::SetHUDStyle(&window, resizable);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowType(), Qt::Tool);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 80);
        EXPECT_GT(window.palette().color(QPalette::WindowText).lightness(), 180);
        // A window that cannot be resized has its minimum and maximum both pinned to the size it
        // had when styled, so the size must be set before the call.
        const bool fixed = window.minimumSize() == QSize(300, 200) && window.maximumSize() == QSize(300, 200);
        EXPECT_EQ(fixed, !resizable) << resizable;
    }
    Common::SetHUDStyle(nullptr, true);
}

TEST(CommonWindowStyles, HudScrollDarkensOneControl) {
    QWidget window;
    QWidget control(&window), other(&window);
    Common::SetHUDScroll(&control);
    EXPECT_LT(control.palette().color(QPalette::Base).lightness(), 80);
    // A palette passes down to children but not to siblings, so the other control still matching
    // the window shows that the change stayed on the one control.
    EXPECT_EQ(other.palette(), window.palette());
    Common::SetHUDScroll(nullptr);
}

// The view is found by its object name, so renaming it breaks the tests that use this helper. The
// result is null when the window has no such view.
QWidget* View(QWidget& window) { return window.findChild<QWidget*>(QStringLiteral("VibrancyView")); }

// The strip leaves the window its title bar, and with it the close button every window has.
TEST(CommonWindowStyles, VibrancyStripAcrossTheTopOfATitledWindow) {
    QWidget window;
    QWidget content(&window);
    // The content exists before the view does, so the view would be stacked on top of it unless it
    // is lowered to the first place among the children.
    content.setGeometry(10, 10, 50, 50);
    window.resize(400, 300);
    window.show();
    Common::VibrancyWindowStyle(&window, 60);
    QWidget* view = View(window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 400, 60));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.children().indexOf(view), 0) << "the view lies below the contents";
    // The view has to follow later resizes: its width becomes 500 while the strip height stays 60.
    window.resize(500, 300);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 500, 60));
    // Mouse events pass through the view to what lies beneath it, so a press on the strip can
    // reach the window and start a drag.
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(CommonWindowStyles, FramelessWindowMovesWhenItsBackgroundIsDragged) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Common::VibrancyWindowStyle(&window, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The start position is read only after styling and exposure, so a shift caused by either is
    // not counted as part of the drag.
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The move names no button as its cause but lists the left one as held, which is how Qt
    // describes a move during a drag. From (20, 20) to (50, 35) the window must travel by (30,
    // 15).
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 35), window.mapToGlobal(QPointF(50, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 35));
    EXPECT_EQ(window.pos(), start + QPoint(30, 15));
}

// A click, or a press that moves less than a drag needs, is no drag: the window stays, and after the
// release the pointer moves on without it.
TEST(CommonWindowStyles, AClickOnTheBackgroundLeavesTheWindowWhereItIs) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Common::VibrancyWindowStyle(&window, 40);
    const QPoint start = window.pos();
    const auto moveTo = [&](QPointF at, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
    };
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // No button is held here. If the press at (20, 20) were still remembered after the release,
    // the window would jump by (60, 10).
    moveTo(QPointF(80, 30), Qt::NoButton);
    EXPECT_EQ(window.pos(), start) << "a click moved the window";
    // One pixel less than Qt's drag distance, so with a distance of 10 the pointer moves 9.
    // Reading the distance from QApplication keeps the test valid where it is set differently.
    const int under = QApplication::startDragDistance() - 1;
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    moveTo(QPointF(20 + under, 20), Qt::LeftButton);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20 + under, 20));
    // This point is well beyond the drag distance, so only the forgotten press keeps the window in
    // place.
    moveTo(QPointF(90, 35), Qt::NoButton);
    EXPECT_EQ(window.pos(), start) << "a press that hardly moved moved the window";
}

TEST(CommonWindowStyles, VibrancyOverTheWholeWindowKeepsItsFrame) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    // A height of 0 stands for the whole window, and then the view follows both width and height
    // when the window is resized.
    Common::VibrancyWindowStyle(&window, 0);
    QWidget* view = View(window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 200, 100));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    window.resize(250, 120);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 250, 120));
}

// The new left edge is the negative width, -320, whatever the old one was, so the right edge meets
// the parent's left edge. Top and size stay.
TEST(LocalPreview, HidePreviewMovesItLeftByItsWidth) {
    QWidget main;
    QWidget preview(&main);
    preview.setGeometry(300, 40, 320, 240);
    Local::Neighbours.frmMAIN_P = &preview;
    Local::HidePreview();
    EXPECT_EQ(preview.geometry(), QRect(-320, 40, 320, 240));
    // Neighbours outlives this test but the preview is a local widget, so the pointer must be
    // cleared before the test ends.
    Local::Neighbours.frmMAIN_P = nullptr;
    Local::HidePreview();  // no preview surface: nothing happens
}

TEST(CommonSystem, FixedAnswers) {
    EXPECT_FALSE(Common::IsWindowsXP());
    EXPECT_TRUE(Common::WindowsLanguage().isEmpty());
}

}  // namespace
