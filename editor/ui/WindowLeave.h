// How a user leaves a window on a Linux desktop: Escape and the title bar's close button do what
// the window's own Cancel or Close does. Each window names that once; nothing else of it changes.
#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace UI {

// From now on Escape (one that no control of the window took) and every close of the shown window
// (the title bar's close button, QWidget::close()) run `leave` instead, which decides: it ends the
// window (done() or hide(), not close(), which Qt drops inside a close), or keeps it open, say
// when its save question was cancelled. An empty `leave` is the window's own close: Escape closes
// the window, and its closes go on as before, with the text field that holds the window's focus
// first left as a focus loss leaves it (such a window applies its fields as the user moves on). The window gets a title bar with a close button, and
// loses any flag that would hide it. Each time it is shown it is raised and takes the keyboard.
void LeaveLike(QWidget* window, std::function<void()> leave = {});
// The same with a click of `button` (the window's Cancel or Close) as the way out: a button that
// is hidden or disabled at the time keeps the window open, as the user could not click it either.
void LeaveLike(QWidget* window, QAbstractButton* button);

// Gives the window a title bar with a close button: Qt::WindowCloseButtonHint and
// Qt::WindowTitleHint on, Qt::FramelessWindowHint off. A shown window is shown again.
void AddCloseButton(QWidget* window);

}  // namespace UI
