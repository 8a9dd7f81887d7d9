// The File menu's two items, built once; Quit closes the windows, which ends the player.
#include "player/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace player {

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
    FileMenu = addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileAbout = FileMenu->addAction(QStringLiteral("About Blendivore Player"));
    FileAbout->setObjectName(QStringLiteral("FileAbout"));
    FileAbout->setMenuRole(QAction::AboutRole);
    FileQuit = FileMenu->addAction(QStringLiteral("&Quit"));
    FileQuit->setObjectName(QStringLiteral("FileQuit"));
    FileQuit->setMenuRole(QAction::QuitRole);
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(FileQuit, &QAction::triggered, [] { QApplication::closeAllWindows(); });
}

}  // namespace player
