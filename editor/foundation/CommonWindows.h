// Common's helpers for controls and windows: swapping and moving controls, the dark utility-panel
// look of floating windows, and two answers about the operating system.
#pragma once

#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace Common {

// Exchanges the horizontal positions of the two buttons; tops and sizes stay. A missing button
// changes nothing.
void CheckButtonPos(QPushButton* button1, QPushButton* button2);
// Sets the control's left and top; the width only when above 0, the height only when above 0.
void Move(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);

// The colours of the dark look.
QPalette DarkPalette();
// Makes the window a dark utility panel with a title bar and a close button; a window that is not
// resizable keeps its present size.
void SetHUDStyle(QWidget* window, bool resizable);
// Puts a dark background view behind the window's contents. With a height above 0 the view is a
// strip of that height across the top, and the window loses its frame and moves when its
// background is dragged; otherwise the view covers the whole window. The view follows the
// window's size and is never removed.
void VibrancyWindowStyle(QWidget* window, int32_t height);
// Gives a control the dark look; a missing control is ignored.
void SetHUDScroll(QWidget* control);

// Always False.
bool IsWindowsXP();
// Always the empty text: the language tables then settle on a language of their own.
QString WindowsLanguage();

}  // namespace Common
