// Painting a frame: the picture's area 0, 0, PW, PH scaled to ShowW x ShowH at the canvas's
// top-left corner. While the frame at the position is not in memory, the frame painted last stays
// (the frame store keeps it): the canvas is never left blank by a frame that is loading or cannot be
// shown.
#include "player/PlayerCanvas.h"

#include "player/PlayerLocal.h"

#include <QMouseEvent>
#include <QPainter>

namespace player {

PlayerCanvas::PlayerCanvas(QWidget* parent) : QWidget(parent) {}

void PlayerCanvas::paintEvent(QPaintEvent*) {
    Local::pica.SetShown(Local::CurrentPos);
    const QImage* picture = Local::pica.At(Local::pica.Shown());
    if (!picture) return;
    QPainter painter(this);
    const QRect target(0, 0, int(Local::ShowW), int(Local::ShowH));
    const QRect source(0, 0, int(Local::PW), int(Local::PH));
    if (target.size() != source.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *picture, source);
}

void PlayerCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown();
}

}  // namespace player
