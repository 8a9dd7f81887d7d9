// Busy cursor, key state, mouse capture and pointer moves, and the three waits: with events, without
// events, and until the mouse button is up.
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonWaits.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(CommonCursor, WaitThenNormalClearsTheApplicationCursor) {
    Common::MouseWait();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so a second push would need a second restore. The
    // single MouseNormal below must be enough.
    Common::MouseWait();  // twice: still one application cursor
    Common::MouseNormal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A cursor someone else set is cleared too: windows show their own cursors again.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    // With two cursors stacked, restoring only once would leave the cross cursor in force.
    // MouseNormal has to empty the stack.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    Common::MouseNormal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CommonKeys, CheckKeyModeSamplesTheModifiers) {
    QWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyPress(w.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    // The three key flags are a sample and change only with a call like this one, so each key
    // event in the test is followed by a new call before the flags are read.
    Common::CheckKeyMode();
    EXPECT_TRUE(Common::ShiftKey);
    EXPECT_FALSE(Common::CtrlKey);
    EXPECT_FALSE(Common::AltKey);
    QTest::keyRelease(w.windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    // One key press carries both modifiers, so Ctrl and Alt are expected together although no Alt
    // key is pressed.
    QTest::keyPress(w.windowHandle(), Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
    Common::CheckKeyMode();
    EXPECT_FALSE(Common::ShiftKey);
    EXPECT_TRUE(Common::CtrlKey);
    EXPECT_TRUE(Common::AltKey);
    // Releasing with no modifiers clears the state Qt holds for the whole application, which later
    // tests would otherwise inherit.
    QTest::keyRelease(w.windowHandle(), Qt::Key_Control, Qt::NoModifier);
    Common::CheckKeyMode();
    EXPECT_FALSE(Common::CtrlKey || Common::ShiftKey || Common::AltKey);
}

TEST(CommonCapture, CaptureAndRelease) {
    Common::SetCaptureTo(75);
    EXPECT_EQ(Common::CaptureID, 75);
    Common::ReleaseCapture();
    EXPECT_EQ(Common::CaptureID, Common::kNoCapture);
    EXPECT_EQ(Common::kNoCapture, 91);
}

TEST(CommonCursor, SetCursorToMovesThePointer) {
    Common::SetCursorTo(123, 45);
    EXPECT_EQ(QCursor::pos(), QPoint(123, 45));
}

TEST(CommonWaits, WaitOfZeroStillProcessesPendingEvents) {
    bool ran = false;
    // A queued call runs only when events are processed, so the flag tells whether the wait did
    // so.
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    Common::Wait(0);
    EXPECT_TRUE(ran);
}

TEST(CommonWaits, WaitRunsTimersThatFallDue) {
    bool fired = false;
    QTimer::singleShot(20, [&fired] { fired = true; });
    // The 300 ms leave ample room for the timer due after 20 ms.
    Common::Wait(0.3f);
    EXPECT_TRUE(fired);
    bool cleaned = false;
    QMetaObject::invokeMethod(qApp, [&cleaned] { cleaned = true; }, Qt::QueuedConnection);
    Common::CleanUI();
    EXPECT_TRUE(cleaned);
}

TEST(CommonWaits, WaitTimeProcessesNoEvents) {
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    Common::WaitTime(0.02f);
    EXPECT_FALSE(ran);
    // The call was pending, not lost. It also has to run before the test returns, because it
    // writes to a local variable by reference.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

// Once the application quits, a nested event loop returns at once: the waits go on processing
// events and leave none of their timers behind (they would fire, each alone, long after).
TEST(CommonWaits, WaitsAfterTheApplicationQuitKeepProcessingAndLeaveNoTimers) {
    QObject* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    QCoreApplication::exit(0);
    // Qt makes single-shot timer objects children of the dispatcher, so a timer left behind by the
    // wait would raise this count.
    const qsizetype before = dispatcher->children().size();
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    Common::Wait(0.05f);
    const qsizetype after = dispatcher->children().size();
    // A turn of the application's own loop lets nested loops run again for the tests after this.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // The zero timer ends this loop on its first turn; without it exec would not return.
    QCoreApplication::exec();
    EXPECT_TRUE(ran);
    // Fewer is allowed, since timers from earlier may end during the wait.
    EXPECT_LE(after, before);
}

class MouseWaits : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow.resize(100, 100);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override {
        // The button state belongs to the application, not the window. A button left down would
        // make the next test's wait see it as held, and TearDown runs even after a failed
        // assertion.
        if (QApplication::mouseButtons() != Qt::NoButton) QTest::mouseRelease(mWindow.windowHandle(), Qt::LeftButton);
    }
    QWidget mWindow;
};

TEST_F(MouseWaits, ButtonUpAnswersTrueAtOnce) {
    EXPECT_TRUE(Common::WaitToMouseUp(0));
    EXPECT_TRUE(Common::WaitToMouseUp(5));
}

TEST_F(MouseWaits, ButtonHeldAnswersFalseWhenTheTimeRunsOut) {
    QTest::mousePress(mWindow.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Makes sure the simulated press has arrived: otherwise the waits would answer true for want
    // of a held button.
    ASSERT_NE(QApplication::mouseButtons(), Qt::NoButton);
    EXPECT_FALSE(Common::WaitToMouseUp(0));
    EXPECT_FALSE(Common::WaitToMouseUp(0.05f));
}

TEST_F(MouseWaits, ReleaseDuringTheWaitAnswersTrue) {
    QTest::mousePress(mWindow.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_NE(QApplication::mouseButtons(), Qt::NoButton);
    QWindow* handle = mWindow.windowHandle();
    // The release comes from a timer, so it can happen only if the wait processes events. It falls
    // due after 30 ms, far inside the limit of 10 seconds.
    QTimer::singleShot(30, [handle] { QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); });
    EXPECT_TRUE(Common::WaitToMouseUp(10));
}

}  // namespace
