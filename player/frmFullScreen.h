// The full-screen view frmFullScreen: a borderless black window over the whole screen whose canvas
// PS shows the frame centred, as large as fits without enlarging it. Space and Return play and
// pause; Escape, F11, F or any mouse press leaves the view.
#pragma once

#include <QWidget>

#include <cstdint>

namespace player {

class PlayerCanvas;
class frmMAIN;

class frmFullScreen : public QWidget {
    Q_OBJECT

public:
    explicit frmFullScreen(frmMAIN* main);

    // Event_Open: keeps the drawn size of the main window, then shows the view over its screen.
    void Open();
    // The key dispatch, by the code of the key's first character: 32 and 13 play or pause, 27 leaves.
    void CheckKey(const QString& key);
    // Gives the keyboard focus to the view itself.
    void TakeFocus();

    PlayerCanvas* PS = nullptr;
    int64_t OldShowW = 0;
    int64_t OldShowH = 0;

protected:
    // Event_Resized: the frame fitted to the window and centred in it.
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Leave();

    frmMAIN* mMain;
    bool mLeaving = false;
};

}  // namespace player
