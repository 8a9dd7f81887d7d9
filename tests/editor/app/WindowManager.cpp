// Starting and ending openbox for the application tests that need a managed desktop.
#include "tests/editor/app/WindowManager.h"

#include <QRect>
#include <QStringList>
#include <QWidget>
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

bool ClickTitleBarClose(const QWidget& window) {
    // The frame's borders as openbox gives them: left, right, top (the title bar), bottom; on a busy
    // machine openbox may frame a window just shown a little later.
    QStringList parts;
    for (int i = 0; i < 60; ++i) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
        xprop.waitForFinished();
        const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
        parts = out.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() == 4 && parts[2].trimmed().toInt() > 0) break;
        QTest::qWait(50);
    }
    if (parts.size() != 4) return false;
    const int right = parts[1].trimmed().toInt(), top = parts[2].trimmed().toInt();
    if (top <= 0) return false;
    // The close button is the title bar's last, at its right end, as high as the bar is.
    const QRect client = window.geometry();
    const QPoint button(client.right() + right - top / 2, client.top() - top / 2);
    // A move waited for ("--sync") waits for the pointer to arrive, which it never does when it is
    // there already, as it is after the close of a window of the same place: it first goes just
    // below the button, unwaited.
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y() + top),
                              QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(button.x()),
                              QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

}  // namespace apptest
