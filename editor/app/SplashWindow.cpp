// The overlay reads the pointer's screen position from the framework, not from the event.
#include "editor/app/SplashWindow.h"

#include "editor/foundation/CommonInput.h"
#include "editor/ui/WindowLeave.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

SplashWindow::SplashWindow(int32_t left, int32_t top, int32_t w, int32_t h)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // close() deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Blendivore splash"));
    // Moves without a pressed button must arrive too, for the pointer reset in mouseMoveEvent.
    setMouseTracking(true);
    setGeometry(left, top, w, h);
    setFixedSize(w, h);
}

void SplashWindow::UpdateShow() {
    show();
    raise();
    // Paints at once instead of queueing, so the picture appears even while start-up is not
    // handling events.
    repaint();
}

void SplashWindow::Update() { repaint(); }

void SplashWindow::BecomeAbout(const QString& title) {
    ShowAsAbout = true;
    setWindowTitle(title);
    // Changing the flags of a shown window hides it, so UpdateShow has to come after this.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    UI::LeaveLike(this);
    UpdateShow();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.drawImage(0, 0, Pict);
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = QCursor::pos();
    downx = p.x();
    downy = p.y();
    downleft = x();
    downtop = y();
}

void SplashWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = QCursor::pos();
        // Keeps the pointer at the same spot of the window: pressed at x 500 with the window at
        // 200, a pointer at 530 gives 230.
        move(p.x() + downleft - downx, p.y() + downtop - downy);
    } else {
        Common::MouseNormal();
    }
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = QCursor::pos();
    // Only the about window closes on a click; a release away from the press point ends a drag and
    // leaves it open.
    if (ShowAsAbout && p.x() == downx && p.y() == downy) close();
}
