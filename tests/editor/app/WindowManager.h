// A window manager on the test's X server (openbox), for tests whose windows must take the keyboard
// as on a desktop: started before the editor, up once it names itself on the root window.
#pragma once

#include <QProcess>
#include <QString>
#include <QTest>

namespace apptest {

class WindowManager {
public:
    ~WindowManager() { Stop(); }

    // False when openbox does not start or does not come to manage the screen.
    bool Start() {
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

    void Stop() {
        if (mProcess.state() == QProcess::NotRunning) return;
        mProcess.terminate();
        mProcess.waitForFinished();
    }

private:
    QProcess mProcess;
};

}  // namespace apptest
