// Painting a frame: the whole picture stretched to ShowW x ShowH at the canvas's top-left corner, so
// that a picture of another size than the package's frame size is drawn at that size, as the packer's
// movies stretch it. The frame painted is the one the display last moved to (the frame store's shown
// frame): while the frame at the position is not in memory, the frame painted last stays (the frame
// store keeps it), so the canvas is never left blank by a frame that is loading or cannot be shown.
#include "player/PlayerCanvas.h"

#include "player/PlayerLocal.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace player {

PlayerCanvas::PlayerCanvas(QWidget* parent) : QWidget(parent) {}

void PlayerCanvas::paintEvent(QPaintEvent*) {
    // The frame on show until the display moves on (a window uncovered, or the canvas the full-screen
    // view hands back, paints it again); the frame at the position before any.
    if (Local::pica.Shown() == 0) Local::pica.SetShown(Local::CurrentPos);
    const QImage* picture = Local::pica.At(Local::pica.Shown());
    if (!picture) return;
    QPainter painter(this);
    const QRect target(0, 0, int(Local::ShowW), int(Local::ShowH));
    const QRect source = picture->rect();
    if (target.size() != source.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *picture, source);
}

void PlayerCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown();
}

void PlayerCanvas::focusInEvent(QFocusEvent* event) { event->accept(); }

void PlayerCanvas::focusOutEvent(QFocusEvent* event) { event->accept(); }

}  // namespace player
