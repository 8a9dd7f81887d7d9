// The dialog push button's height at open.
#include "editor/ui/PushButtonCP.h"

#include <QShowEvent>

PushButtonCP::PushButtonCP(QWidget* parent) : QPushButton(parent) {}

PushButtonCP::PushButtonCP(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QSize PushButtonCP::sizeHint() const { return QSize(QPushButton::sizeHint().width(), kHeight); }

void PushButtonCP::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    // Only the first show sets the height; a dialog that is hidden and shown again keeps whatever
    // height it has given the button since then.
    if (mOpened) return;
    mOpened = true;
    resize(width(), kHeight);
}
