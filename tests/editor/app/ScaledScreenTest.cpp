// The running editor on a screen whose scale leaves it less room than the skin was drawn for (run
// at QT_SCALE_FACTOR=2 on 1600x1000, an area of 800x500 device-independent pixels) under openbox:
// the main window's least size fits the screen's available area, and the window as it opens, and
// maximised, lies whole on the screen with every control of its skin inside it.
#include "editor/app/frmMain.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/WindowManager.h"

#include <QDialog>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <iostream>

namespace apptest {
namespace {

QString Text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

class ScaledScreen : public ProgramWiring {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Start()) << "openbox does not manage the screen";
        ProgramWiring::SetUp();
    }
    void TearDown() override {
        ProgramWiring::TearDown();
        manager.Stop();
    }

    // The window's frame, its menu bar, its preview and every shown skin control lie on the area.
    QStringList Outside(const QString& where) {
        frmMain* window = startup->MainWindow();
        const QRect area = window->screen()->availableGeometry();
        // A frame whose parts are an odd number of screen pixels is given in device-independent
        // pixels rounded each on its own: at twice the scale its sum may come one over.
        const int rounding = window->devicePixelRatio() > 1 ? 1 : 0;
        const QRect room = area.adjusted(-rounding, -rounding, rounding, rounding);
        QStringList faults;
        const auto check = [&](const QString& what, const QRect& r) {
            if (!room.contains(r)) faults << where + QStringLiteral(": %1 at %2 leaves the area %3").arg(what, Text(r), Text(area));
        };
        check(QStringLiteral("the window with its title bar"), window->frameGeometry());
        const QMenuBar* bar = window->menuBar();
        check(QStringLiteral("the menu bar"), QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
        int shown = 0;
        for (const auto& control : Local::uiCont) {
            if (!control || !control->Visible || control->Width <= 0 || control->Height <= 0) continue;
            ++shown;
            check(QStringLiteral("skin control %1 (%2)").arg(control->ID).arg(control->ContStr),
                  QRect(window->PB->mapToGlobal(QPoint(control->Left, control->Top)), QSize(control->Width, control->Height)));
        }
        if (shown == 0) faults << where + QStringLiteral(": no skin control was shown");
        if (window->P->isVisible() && window->P->x() >= 0)
            check(QStringLiteral("the preview"), QRect(window->P->mapToGlobal(QPoint(0, 0)), window->P->size()));
        if (window->txtFrames->isVisible())
            check(QStringLiteral("the frame counter"), QRect(window->txtFrames->mapToGlobal(QPoint(0, 0)), window->txtFrames->size()));
        return faults;
    }

    WindowManager manager;
};

TEST_F(ScaledScreen, TheMainWindowFitsTheAvailableAreaAsItOpensAndMaximised) {
    StartWithTwoPictures();
    frmMain* window = startup->MainWindow();
    RunEventsFor(500);
    const QRect area = window->screen()->availableGeometry();
    std::cout << "[ SCREEN   ] available " << Text(area).toStdString() << " at scale " << window->devicePixelRatio()
              << ", window " << Text(window->frameGeometry()).toStdString() << ", inside " << Text(window->geometry()).toStdString()
              << std::endl;
    // the least size with the frame round it
    const QMargins frame(window->x() - window->frameGeometry().x(), window->y() - window->frameGeometry().y(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(frame);
    EXPECT_LE(least.width(), area.width()) << "least size " << least.width() << "x" << least.height();
    EXPECT_LE(least.height(), area.height()) << "least size " << least.width() << "x" << least.height();

    QStringList faults = Outside(QStringLiteral("as opened"));
    window->showMaximized();
    for (int i = 0; i < 50 && !window->isMaximized(); ++i) RunEventsFor(20);
    RunEventsFor(500);
    EXPECT_TRUE(window->isMaximized());
    std::cout << "[ SCREEN   ] maximised " << Text(window->frameGeometry()).toStdString() << ", inside "
              << Text(window->geometry()).toStdString() << std::endl;
    faults << Outside(QStringLiteral("maximised"));
    window->showNormal();
    RunEventsFor(500);
    faults << Outside(QStringLiteral("restored"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A window that opens maximised because the screen has no room for it (as the crop window does for a
// tall picture) lies whole on the area: its least size gives way to the room as an ordinary
// window's does.
TEST_F(ScaledScreen, AWindowMaximisedForWantOfRoomLiesWholeOnTheArea) {
    StartWithTwoPictures();
    frmMain* main = startup->MainWindow();
    RunEventsFor(300);
    QDialog dialog(main);
    const QRect area = main->screen()->availableGeometry();
    dialog.setMinimumSize(area.width() * 2 / 3, area.height() + 69);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.show();
    for (int i = 0; i < 50 && !(dialog.isMaximized() && dialog.frameGeometry() != dialog.geometry()); ++i) RunEventsFor(20);
    RunEventsFor(300);
    const int rounding = main->devicePixelRatio() > 1 ? 1 : 0;
    EXPECT_TRUE(area.adjusted(-rounding, -rounding, rounding, rounding).contains(dialog.frameGeometry()))
        << "the maximised window at " << Text(dialog.frameGeometry()).toStdString() << " leaves the area "
        << Text(area).toStdString();
    dialog.close();
}

}  // namespace
}  // namespace apptest
