// Painting a frame: the picture's area 0, 0, PW, PH scaled to ShowW x ShowH at the canvas's
// top-left corner. While the frame at the position is not in memory, the frame painted last stays:
// the canvas is never left blank by a frame that is loading or cannot be shown.
#include "player/PlayerCanvas.h"

#include "player/PlayerLocal.h"

#include <QMouseEvent>
#include <QPainter>

namespace player {

namespace {

// Shared with the frames: no copy of the pixels is made.
QImage& LastPainted() {
    static QImage picture;
    return picture;
}

}  // namespace

void PlayerCanvas::Forget() { LastPainted() = QImage(); }

PlayerCanvas::PlayerCanvas(QWidget* parent) : QWidget(parent) {}

void PlayerCanvas::paintEvent(QPaintEvent*) {
    const QImage* current = Local::pica.At(Local::CurrentPos);
    if (current) LastPainted() = *current;
    const QImage& picture = LastPainted();
    if (picture.isNull()) return;
    QPainter painter(this);
    const QRect target(0, 0, int(Local::ShowW), int(Local::ShowH));
    const QRect source(0, 0, int(Local::PW), int(Local::PH));
    if (target.size() != source.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture, source);
}

void PlayerCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown();
}

}  // namespace player
