// The splash and the about box: a window kept above the others that shows a picture at a screen
// position. It follows a drag with the grip point fixed. The start-up splash is borderless and
// closed by the start-up alone; the about box (ShowAsAbout) has a title bar, and its close button,
// Escape and a click that ends where it began close it.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // At (left, top) in screen pixels, w x h, above other windows.
    SplashWindow(int32_t left, int32_t top, int32_t w, int32_t h);

    QImage Pict;              // the picture shown, drawn on by the version line
    bool ShowAsAbout = false;
    int32_t downx = 0, downy = 0;        // the pointer's screen position at the press
    int32_t downleft = 0, downtop = 0;   // the window's place at the press

    // Shows the window with its picture; Update shows the picture again after it was drawn on.
    void UpdateShow();
    // Makes the shown window the about box, titled `title`.
    void BecomeAbout(const QString& title);
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
