// Common's helpers for controls and windows: swapping and moving controls, the dark utility-panel
// look of floating windows, and two answers about the operating system.
#pragma once

#include "editor/foundation/ReadablePalette.h"

#include <QAbstractButton>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace Common {

// Exchanges the horizontal positions of the two buttons; tops and sizes stay. A missing button
// changes nothing.
void CheckButtonPos(QPushButton* button1, QPushButton* button2);
// Sets the control's left and top; the width only when above 0, the height only when above 0.
void Move(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);

// Makes the window a dark utility panel with a title bar and a close button; a window that is not
// resizable keeps its present size. Its check boxes and radio buttons take the marks of the dark look.
void SetHUDStyle(QWidget* window, bool resizable);
// Puts a dark background view behind the window's contents. With a height above 0 the view is a
// strip of that height across the top, and the window moves when its background is dragged;
// otherwise the view covers the whole window. The window keeps its frame and title bar. The view
// follows the window's size and is never removed.
void VibrancyWindowStyle(QWidget* window, int32_t height);
// Gives a control the dark look; a missing control is ignored.
void SetHUDScroll(QWidget* control);

// Texts must fit: widens the control to the width its text needs in its font, when it is narrower.
void GrowToText(QWidget* control);
// Texts must fit: a check box or radio button whose text needs more than its width has the text
// broken at its spaces onto as many lines as it takes, and grows downwards to hold them, and its
// parent with it. A word longer than the width keeps a line of its own.
void WrapToWidth(QAbstractButton* control);
// A window with a column of captions to the left of its controls: when a caption's text needs more
// room than lies between its left edge and `column` (the left edge of the controls beside the
// captions), every child from `column` rightwards moves right and the window grows by as much.
void FitCaptionColumn(QWidget* window, const std::vector<QWidget*>& captions, int32_t column);

// Always False.
bool IsWindowsXP();
// Always the empty text: the language tables then settle on a language of their own.
QString WindowsLanguage();

}  // namespace Common
