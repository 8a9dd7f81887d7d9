// Starting and ending openbox for the application tests that need a managed desktop.
#include "tests/editor/app/WindowManager.h"

#include <QStringList>
#include <QTest>

namespace apptest {

bool WindowManager::Start() {
    mProcess.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!mProcess.waitForStarted()) return false;
    for (int i = 0; i < 200; ++i) {
        QProcess probe;
        probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        probe.waitForFinished();
        if (probe.readAllStandardOutput().contains("window id")) return true;
        QTest::qWait(25);
    }
    return false;
}

void WindowManager::Stop() {
    if (mProcess.state() == QProcess::NotRunning) return;
    mProcess.terminate();
    mProcess.waitForFinished();
}

}  // namespace apptest
