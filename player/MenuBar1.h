// The player's menu bar MenuBar1: the File menu with the About item and the Quit item (Ctrl+Q), and
// the Play menu whose items name the keys that drive playback and the full-screen view.
#pragma once

#include <QKeySequence>
#include <QList>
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

    // The Play menu, handled by the main window. Each item's keys act in the main window; the slider
    // and the buttons with the focus keep their own keys (frmMAIN::KeepsOwnKey).
    QMenu* PlayMenu = nullptr;
    QAction* PlayPause = nullptr;       // Space, Return (and the keypad's Enter)
    QAction* PreviousFrame = nullptr;   // Left
    QAction* NextFrame = nullptr;       // Right
    QAction* FirstFrame = nullptr;      // Home
    QAction* LastFrame = nullptr;       // End
    QAction* FullScreen = nullptr;      // F11, F
    QAction* LeaveFullScreen = nullptr; // Escape
};

// The keys of an item as its menu shows them, in the desktop's words, apart by commas; keys of the
// keypad are left out where the main keyboard has the same.
QString ShownKeys(const QList<QKeySequence>& keys);

}  // namespace player
