// For tests of modal boxes and dialogs: runs a step on the first shown top-level widget of a kind
// as soon as it appears, while the code under test waits in the widget's own event loop.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Each time the event loop runs, looks for a visible top-level T; the first found gets `step`.
// Gives up after `tries` looks, so that a box that never appears fails the test instead of
// hanging it (the box under test then stays open and the test's own checks fail).
template <typename T> void WhenShown(std::function<void(T*)> step, int tries = 2000) {
    auto timer = new QTimer(qApp);
    auto left = std::make_shared<int>(tries);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step, left] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(t);
                return;
            }
        }
        if (--*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
