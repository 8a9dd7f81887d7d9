// Waiting in a test for what the event loop brings about: Qt's QTRY_ macros return from the test on
// a failure without telling Google Test, so the test would pass; this answers whether it came.
#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace testsupport {

// Runs the event loop until `condition` holds or `ms` milliseconds have passed; whether it holds.
inline bool Eventually(const std::function<bool()>& condition, int ms = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace testsupport
