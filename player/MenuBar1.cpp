// The menus' items, built once; Quit closes the windows, which ends the player. The Play items carry
// their keys as shortcuts of the main window and show every one of them beside their text.
#include "player/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>

namespace player {

namespace {

// An item of the Play menu with its keys; the text shows them all after a tab, where a menu shows an
// item's shortcut.
QAction* PlayItem(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& keys) {
    QAction* item = menu->addAction(text + QLatin1Char('\t') + ShownKeys(keys));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

}  // namespace

QString ShownKeys(const QList<QKeySequence>& keys) {
    QStringList shown;
    for (const QKeySequence& key : keys)
        if (!(key[0].keyboardModifiers() & Qt::KeypadModifier) && key[0].key() != Qt::Key_Enter)
            shown << key.toString(QKeySequence::NativeText);
    return shown.join(QStringLiteral(", "));
}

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

    PlayMenu = addMenu(QStringLiteral("&Play"));
    PlayMenu->setObjectName(QStringLiteral("PlayMenu"));
    PlayPause = PlayItem(PlayMenu, "PlayPause", QStringLiteral("Play or Pause"),
                         {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PreviousFrame = PlayItem(PlayMenu, "PreviousFrame", QStringLiteral("Previous Frame"), {QKeySequence(Qt::Key_Left)});
    NextFrame = PlayItem(PlayMenu, "NextFrame", QStringLiteral("Next Frame"), {QKeySequence(Qt::Key_Right)});
    FirstFrame = PlayItem(PlayMenu, "FirstFrame", QStringLiteral("First Frame"), {QKeySequence(Qt::Key_Home)});
    LastFrame = PlayItem(PlayMenu, "LastFrame", QStringLiteral("Last Frame"), {QKeySequence(Qt::Key_End)});
    PlayMenu->addSeparator();
    FullScreen = PlayItem(PlayMenu, "FullScreen", QStringLiteral("Full Screen"),
                          {QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F)});
    LeaveFullScreen =
        PlayItem(PlayMenu, "LeaveFullScreen", QStringLiteral("Leave Full Screen"), {QKeySequence(Qt::Key_Escape)});
}

}  // namespace player
