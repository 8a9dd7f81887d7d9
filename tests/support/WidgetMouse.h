// Mouse input sent straight to a widget, as Qt delivers it: one event, and a left-button drag in
// even steps. Points are in the widget's own pixels.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace testsupport {

inline void SendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// A move to `from` with no button held, the press, four drag steps to `to` and the release there.
inline void DragMouse(QWidget& target, QPoint from, QPoint to) {
    SendMouse(target, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i)
        SendMouse(target, QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::NoButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

}  // namespace testsupport
