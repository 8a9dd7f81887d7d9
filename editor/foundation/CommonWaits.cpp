// Waits on a monotonic clock.
#include "editor/foundation/CommonWaits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Common {

namespace {

// Milliseconds left of the wait, 0 once it has passed.
qint64 Remaining(const QElapsedTimer& clock, float seconds) {
    const double left = double(seconds) * 1000.0 - double(clock.nsecsElapsed()) / 1e6;
    return left > 0 ? qint64(std::ceil(left)) : 0;
}

// Runs the event loop for at most `ms` milliseconds. Once the application is quitting, a nested
// loop returns at once: the pending events are then processed instead, and the timer goes with the
// wait rather than outliving it (the waits above would leave one behind at every turn).
void RunEventsFor(qint64 ms) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(ms));
    if (loop.exec() < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms));
}

}  // namespace

void Wait(float seconds) {
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents();
    for (qint64 left = Remaining(clock, seconds); left > 0; left = Remaining(clock, seconds)) RunEventsFor(left);
}

void WaitTime(float seconds) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = Remaining(clock, seconds); left > 0; left = Remaining(clock, seconds))
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

bool WaitToMouseUp(float seconds) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) return true;
        const qint64 left = Remaining(clock, seconds);
        if (left <= 0) return false;
        RunEventsFor(std::min<qint64>(left, 10));
    }
}

void CleanUI() { Wait(0.1f); }

}  // namespace Common
