// The label's press and release reports.
#include "editor/ui/PressLabel.h"

#include <QMouseEvent>

// Reports a press or release at its position cut to whole pixels, then either leaves the event to
// QLabel or accepts it, which keeps it from the parent.
void PressLabel::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(int(event->position().x()), int(event->position().y()));
    if (mPassOn)
        QLabel::mousePressEvent(event);
    else
        event->accept();
}

void PressLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(int(event->position().x()), int(event->position().y()));
    if (mPassOn)
        QLabel::mouseReleaseEvent(event);
    else
        event->accept();
}
