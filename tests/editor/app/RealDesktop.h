// The running editor on a desktop: openbox manages the test's X server, and the user's hands are
// the X server's own pointer and keyboard (xdotool), on the program's main window, its menus as they
// open and the title bar openbox puts on the window.
#pragma once

#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/WindowManager.h"

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>


namespace apptest {

class RealDesktop : public ProgramWiring {
protected:
    void SetUp() override;

    // xdotool with these arguments; whether it ran.
    static bool XDo(const QStringList& arguments);
    // The pointer moved to point p of widget w, then a click of `button` (1 left, 4 and 5 the
    // wheel's notches up and down) `count` times.
    static void XClick(QWidget& w, QPoint p, int button = 1, int count = 1);
    // Keys pressed and released in turn as xdotool names them, apart by spaces ("ctrl+w", "Escape Escape").
    static void XKeys(const char* keys);
    // A click at canvas point p of the main window, as ClickCanvas takes its points.
    void XClickCanvas(QPoint p, int button = 1, int count = 1);

    // Item `index` of the item array `name` chosen as a user chooses it: the menu bar's title
    // clicked, the submenus on the way opened, and the item clicked once the opening has enabled it.
    // False, with the menus left by Escape, when the item is greyed as its menu shows it.
    bool XChoose(const char* name, int32_t index);
    // Whether the item is enabled as its menu shows it, opened from the menu bar and left by Escape.
    bool XEnabled(const char* name, int32_t index);
    // The title the window manager shows for the main window (the title bar's text).
    QString ShownTitle() const;
    // The close button of the title bar openbox draws around the main window, clicked.
    void XCloseByTitleBar();

private:
    // Opens the menus down to the one holding `item`; that menu, or null.
    class QMenu* OpenMenusTo(class QAction* item);

    WindowManager mManager;
};

}  // namespace apptest
