// Windows that fit their screen: the room a window's inside has on its screen's available area (in
// device-independent pixels, so that a scaled screen gives less), and the fitting of a window's
// least size, size and place into that room, for screens smaller than a window was made for.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Common {

// The screen's available area (the window's screen, else the main one), in device-independent pixels.
QRect AvailableArea(const QWidget* window);
// What the window manager's frame adds around a window: the window's own when it has one, else that
// of another shown window, else a title bar's and a border's worth.
QMargins FrameAllowance(const QWidget* window);
// The window's frame on the screen: its own once the window manager has framed it, else where it
// will lie, the frame's corner at the window's place and its margins guessed.
QRect FramePlace(const QWidget* window);
// Moves the window so that its frame's corner goes to `corner`, framed or not yet.
void PlaceFrame(QWidget* window, QPoint corner);
// The largest inside a window can have with its frame inside the available area.
QSize ScreenRoom(const QWidget* window);
// The least size, no larger than the room.
QSize FitMinimum(const QSize& least, const QWidget* window);
// A window larger than the room takes its size (its least size lowered as far, also for a maximised
// window, which the window manager then fits whole); then it moves so that its frame lies on the
// available area. A window that fits where it is stays as it is, also
// before the window manager has framed it (its place is then its frame's corner, the frame guessed).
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
