// The splash and about overlay: its place on the screen, the version line drawn the same however
// often, dragging it, and closing the about box with a click; and the start-up's small decisions
// and the hiding of the menu items this system does not offer.
#include "editor/app/MenuVisibility.h"
#include "editor/app/SplashWindow.h"
#include "editor/app/StartupSteps.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Each test starts with a splash made by CallBack::LoadSplash and picked up from Local::frmSplash.
// The resources folder must be set before that call and is reset afterwards, so the setting does
// not reach later tests. The pointer helpers drive the overlay with synthetic events in global
// coordinates.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
        CallBack::LoadSplash();
        splash = Local::frmSplash;
        // A fatal failure here makes gtest skip the test body, so the tests may use splash
        // unchecked at their start. TearDown still runs, with a null pointer.
        ASSERT_TRUE(splash);
    }
    void TearDown() override {
        // A test may have closed the overlay itself, and by now it may be deleted.
        if (splash) splash->close();
        QApplication::processEvents();
        Local::ResourcesFolder(core::FolderItem());
    }

    // A press and release at global points, the pointer put there first (the overlay reads it).
    void Press(QPoint at) {
        QCursor::setPos(at);
        // The local position is worked out from the global one at the moment of sending, because
        // the overlay moves during a drag. sendEvent delivers at once, so the overlay has reacted
        // when the helper returns.
        QMouseEvent e(QEvent::MouseButtonPress, splash->mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(splash, &e);
    }
    void Drag(QPoint to) {
        QCursor::setPos(to);
        // A move carries no button of its own; the held left button is in the buttons state, which
        // is what marks it as a drag.
        QMouseEvent e(QEvent::MouseMove, splash->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(splash, &e);
    }
    void Release(QPoint at) {
        QCursor::setPos(at);
        // By the time of a release the button is no longer held, so it is named as the cause but
        // missing from the state.
        QMouseEvent e(QEvent::MouseButtonRelease, splash->mapFromGlobal(at), at, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(splash, &e);
    }
    void WaitForCursorAt(QPoint at) {
        for (int i = 0; i < 50 && QCursor::pos() != at; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Becomes null by itself when the overlay is deleted, so a test can tell a deleted overlay
    // from a living one.
    QPointer<SplashWindow> splash;
};

TEST(SplashPlace, TheOverlayIsCentredWithTheHalfDifferenceTruncated) {
    // The negative odd differences matter: 557 - 560 = -3 gives -1, where rounding down would give
    // -2, and 559 - 560 = -1 gives 0.
    const struct {
        int screen, picture, offset;
    } cases[] = {{1280, 560, 360}, {1024, 560, 232}, {561, 560, 0}, {559, 560, 0}, {557, 560, -1}, {800, 801, 0}};
    for (const auto& c : cases) EXPECT_EQ(CallBack::CentredOffset(c.screen, c.picture), c.offset) << c.screen;
}

TEST(StartupDecisions, TheSplashWaitAndTheScreenCheck) {
    EXPECT_EQ(CallBack::SplashWaitSeconds(0.5f), 2.0f);
    // 2.99 and 3.0 pin the boundary: below three the wait is two seconds, from three on it is one.
    EXPECT_EQ(CallBack::SplashWaitSeconds(2.99f), 2.0f);
    EXPECT_EQ(CallBack::SplashWaitSeconds(3.0f), 1.0f);
    EXPECT_EQ(CallBack::SplashWaitSeconds(7.0f), 1.0f);
    EXPECT_TRUE(CallBack::ScreenWideEnough(800));
    EXPECT_FALSE(CallBack::ScreenWideEnough(799));
}

TEST(StartupDecisions, AWindowIsOutOfSightWhenItsCornerIsOnNoScreen) {
    const QList<QRect> one{QRect(0, 0, 1600, 1000)};
    // The second screen lies left of the main one and covers x from -1280 to -1, so a negative
    // corner can be in sight.
    const QList<QRect> two{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1600, 1000)};
    const struct {
        QRect frame;
        const QList<QRect>* screens;
        bool out;
    } cases[] = {
        {QRect(-900, 0, 800, 600), &one, true},   // parked
        {QRect(-719, 0, 800, 600), &one, true},   // parked, then pulled part of the way in
        {QRect(100, 40, 800, 600), &one, false},  // where the user left it
        {QRect(1500, 900, 800, 600), &one, false},
        {QRect(1600, 0, 800, 600), &one, true},
        {QRect(-719, 0, 800, 600), &two, false},  // on the screen left of the main one
    };
    // Only the top left corner decides. The frame at -719 reaches to x = 80 and so shows a strip
    // on the single screen, yet counts as out; the one at 1500,900 hangs over the edge, yet counts
    // as in. A screen 1600 wide ends at x = 1599, so 1600 is out.
    for (const auto& c : cases)
        EXPECT_EQ(CallBack::OutOfSight(c.frame, *c.screens), c.out) << c.frame.x() << "," << c.frame.y();
}

TEST_F(SplashTest, TheSplashPictureIsShownCentredOnTheMainScreen) {
    EXPECT_GE(splash->width(), 514);
    EXPECT_GE(splash->height(), 302);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash->x(), (screen.width() - splash->width()) / 2);
    EXPECT_EQ(splash->y(), (screen.height() - splash->height()) / 2);
    // Until a version line is drawn, the overlay's picture equals the shared clean one.
    EXPECT_EQ(splash->Pict, CallBack::SplashPicture);
}

TEST_F(SplashTest, TheVersionLineIsDrawnTheSameHoweverOftenAndAnEmptyOneDrawsNothing) {
    CallBack::DrawLayeredSplashBox(QStringLiteral("Version 1.0"));
    const QImage once = splash->Pict;
    EXPECT_NE(once, CallBack::SplashPicture) << "no version line drawn";
    // Only the line's neighbourhood changes: below its box the picture is the clean one.
    EXPECT_EQ(once.copy(0, 150, once.width(), 100), CallBack::SplashPicture.copy(0, 150, once.width(), 100));
    // Drawing must start again from the clean picture. Text laid over the earlier text would blend
    // its soft edges twice, and the images could differ.
    CallBack::DrawLayeredSplashBox(QStringLiteral("Version 1.0"));
    EXPECT_EQ(splash->Pict, once);
    CallBack::DrawLayeredSplashBox(QString());
    EXPECT_EQ(splash->Pict, CallBack::SplashPicture);
}

TEST_F(SplashTest, WithoutAnOverlayTheVersionLineIsRefused) {
    splash->close();
    QApplication::processEvents();
    // Deferred deletions are not carried out by a plain processEvents call in a test without a
    // running event loop, so they are dispatched explicitly. Without this the overlay could still
    // exist below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Local::frmSplash);
    EXPECT_THROW(CallBack::DrawLayeredSplashBox(QStringLiteral("Version 1.0")), std::logic_error);
}

TEST_F(SplashTest, TheStartUpSplashFollowsADragAndAClickDoesNotCloseIt) {
    splash->UpdateShow();
    // The overlay is a window of its own, so its geometry is in global coordinates, as the helpers
    // expect.
    const QPoint grip = splash->geometry().center();
    const QPoint place = splash->pos();
    Press(grip);
    Drag(grip + QPoint(30, -20));
    EXPECT_EQ(splash->pos(), place + QPoint(30, -20));
    Release(grip + QPoint(30, -20));
    // Press and release on one pixel is the gesture that closes the about box; here ShowAsAbout
    // has not been set, so the overlay must stay.
    Press(splash->geometry().center());
    Release(splash->geometry().center());
    QApplication::processEvents();
    EXPECT_TRUE(splash && splash->isVisible());
}

TEST_F(SplashTest, TheAboutBoxClosesOnAClickThatEndsWhereItBegan) {
    splash->ShowAsAbout = true;
    splash->UpdateShow();
    QPoint grip = splash->geometry().center();
    // A drag that ends elsewhere leaves it open at its new place.
    Press(grip);
    Drag(grip + QPoint(15, 15));
    Release(grip + QPoint(15, 15));
    QApplication::processEvents();
    ASSERT_TRUE(splash && splash->isVisible());
    // A drag back to the pixel where it began closes it.
    grip = splash->geometry().center();
    Press(grip);
    Drag(grip + QPoint(-10, 5));
    Drag(grip);
    Release(grip);
    QApplication::processEvents();
    // Closing may leave the object alive but hidden or delete it; both count as closed.
    EXPECT_TRUE(!splash || !splash->isVisible());
}

TEST(MenuVisibility, TheItemsNotOfferedAreHiddenAndEveryOtherKeepsItsPlace) {
    QMenuBar bar;
    std::vector<QMenu*> menus;
    for (int m = 0; m < 10; ++m) {
        QMenu* menu = bar.addMenu(QStringLiteral("Menu%1").arg(m));
        menus.push_back(menu);
        // The first menu needs 22 entries and the last one 8, so that the places to be hidden
        // exist and some entries follow them.
        const int items = m == 0 ? 22 : m == 9 ? 8 : 4;
        for (int i = 0; i < items; ++i) {
            if ((m == 0 && (i == 16 || i == 20)) || (m == 9 && (i == 3 || i == 6)))
                menu->addSeparator();
            else
                menu->addAction(QStringLiteral("item %1").arg(i));
        }
    }
    // The result is the number of entries hidden: five in the first menu (15 to 19, the separator
    // at 16 included) and three in the last (1, 2 and 4).
    EXPECT_EQ(App::MenuCheckVisible(&bar), 8);
    for (int m = 0; m < 10; ++m) {
        const QList<QAction*> items = menus[size_t(m)]->actions();
        for (int i = 0; i < items.size(); ++i) {
            const bool hidden = (m == 0 && i >= 15 && i <= 19) || (m == 9 && (i == 1 || i == 2 || i == 4));
            EXPECT_EQ(items[i]->isVisible(), !hidden) << "menu " << m << " item " << i;
        }
    }
    // Hidden entries stay in the action list. Removing them would shift this one from 21 to 16 and
    // break code that finds entries by position.
    EXPECT_EQ(menus[0]->actions()[21]->text(), QStringLiteral("item 21"));
}

TEST(MenuVisibility, AShortMenuBarStopsAtTheFirstMissingItem) {
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("File"));
    for (int i = 0; i < 18; ++i) file->addAction(QStringLiteral("item %1").arg(i));
    // File 15 is there, Help is not: the walk stops after hiding File 15.
    EXPECT_EQ(App::MenuCheckVisible(&bar), 1);
    EXPECT_FALSE(file->actions()[15]->isVisible());
    EXPECT_TRUE(file->actions()[16]->isVisible());
    // A null menu bar is accepted and hides nothing.
    EXPECT_EQ(App::MenuCheckVisible(nullptr), 0);
}

}  // namespace
