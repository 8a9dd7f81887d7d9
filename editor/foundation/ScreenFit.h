// Windows that fit their screen: the room a window's inside has on its screen's available area (in
// device-independent pixels, so that a scaled screen gives less), and the fitting of a window's
// least size, size and place into that room, for screens smaller than a window was made for.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace Common {

// The screen's available area (the window's screen, else the main one), in device-independent pixels.
QRect AvailableArea(const QWidget* window);
// What the window manager's frame adds around a window: the window's own when it has one, else that
// of another shown window, else a title bar's and a border's worth.
QMargins FrameAllowance(const QWidget* window);
// The largest inside a window can have with its frame inside the available area.
QSize ScreenRoom(const QWidget* window);
// The least size, no larger than the room.
QSize FitMinimum(const QSize& least, const QWidget* window);
// A window larger than the room takes its size (its least size lowered as far); then it moves so
// that its frame lies on the available area. A window that fits where it is stays as it is.
void FitOnScreen(QWidget* window);

// Fits every window of the program as it is shown (menus, tips and other pop-ups aside), and the
// main window again as it is maximised or restored.
class ScreenFitting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace Common
