// The player's menu bar MenuBar1: one File menu with the About item and the Quit item (Ctrl+Q).
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace player {

class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent = nullptr);

    QMenu* FileMenu = nullptr;
    // Handled by the main window; named "FileAbout".
    QAction* FileAbout = nullptr;
    // The platform's quit: every window is closed, the main window's closing work included.
    QAction* FileQuit = nullptr;
};

}  // namespace player
