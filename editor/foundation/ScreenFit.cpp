// Fitting windows into the available area of their screen.
#include "editor/foundation/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Common {

namespace {

QMargins MarginsOf(const QWidget& w) {
    const QRect frame = w.frameGeometry(), inside = w.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

bool Framed(const QWidget& w) { return !MarginsOf(w).isNull(); }

bool Fitted(const QWidget& w) {
    if (!w.isWindow() || w.isFullScreen()) return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

}  // namespace

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameAllowance(const QWidget* window) {
    if (window && window->isVisible() && Framed(*window)) return MarginsOf(*window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowType() == Qt::Window && Framed(*other))
            return MarginsOf(*other);
    const int border = qApp->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = qApp->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, title + border, border, border};
}

QRect FramePlace(const QWidget* window) {
    // Until the window manager has framed the window its place is where the frame's corner will go.
    return Framed(*window) ? window->frameGeometry() : QRect(window->pos(), window->size().grownBy(FrameAllowance(window)));
}

QSize ScreenRoom(const QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins m = FrameAllowance(window);
    return {std::max(area.width() - m.left() - m.right(), 1), std::max(area.height() - m.top() - m.bottom(), 1)};
}

QSize FitMinimum(const QSize& least, const QWidget* window) { return least.boundedTo(ScreenRoom(window)); }

void FitOnScreen(QWidget* window) {
    if (!window || !Fitted(*window)) return;
    const QSize room = ScreenRoom(window);
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    // A maximised window is given the area by the window manager, which its least size must allow.
    if (window->isMaximized()) return;
    if (window->width() > room.width() || window->height() > room.height()) window->resize(window->size().boundedTo(room));
    const QRect area = AvailableArea(window);
    // A window that fits where it was put, framed or not yet, is left there.
    const QRect frame = FramePlace(window);
    // A window parked out of sight on purpose (the main window during start-up) stays there.
    bool seen = false;
    for (const QScreen* screen : QGuiApplication::screens()) seen = seen || screen->geometry().intersects(frame);
    if (!seen) return;
    const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) PlaceFrame(window, {left, top});
}

void PlaceFrame(QWidget* window, QPoint corner) {
    // A window made but not yet framed is moved by its inside; before it is made, and once framed,
    // by its frame's corner.
    if (!Framed(*window) && window->testAttribute(Qt::WA_WState_Created)) {
        const QMargins m = FrameAllowance(window);
        corner += QPoint(m.left(), m.top());
    }
    window->move(corner);
}

bool ScreenFitting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (Fitted(*w)) {
            FitOnScreen(w);
            // The frame the window manager puts round it is known once it is mapped.
            QPointer<QWidget> later = w;
            QTimer::singleShot(0, w, [later] {
                if (later && later->isVisible()) FitOnScreen(later);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace Common
