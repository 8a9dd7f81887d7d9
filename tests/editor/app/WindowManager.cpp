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

namespace {

// The window's place on the screen as the X server has it now (xwininfo's absolute upper-left
// corner and size); invalid when it cannot be read.
QRect ServerGeometry(const QWidget& window) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    xwininfo.waitForFinished();
    int x = 0, y = 0, w = -1, h = -1, found = 0;
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        if (key == QLatin1String("Absolute upper-left X")) x = value.toInt(), ++found;
        else if (key == QLatin1String("Absolute upper-left Y")) y = value.toInt(), ++found;
        else if (key == QLatin1String("Width")) w = value.toInt(), ++found;
        else if (key == QLatin1String("Height")) h = value.toInt(), ++found;
    }
    return found == 4 ? QRect(x, y, w, h) : QRect();
}

}  // namespace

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
    // Where the window is on the screen, as the X server has it: the toolkit learns of a move by the
    // window manager only later, and on a busy machine openbox may still be placing a window just
    // shown. The place counts once two looks a little apart agree.
    QRect client;
    for (int i = 0; i < 40; ++i) {
        const QRect now = ServerGeometry(window);
        if (now.isValid() && now == client) break;
        client = now;
        QTest::qWait(50);
    }
    if (!client.isValid()) client = window.geometry();
    // The close button is the title bar's last, at its right end, as high as the bar is.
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
