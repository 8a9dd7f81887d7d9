// Common's busy cursor, the sampled state of the modifier keys, the mouse capture of the main
// window's skinned controls, and moving the mouse pointer.
#pragma once

#include <cstdint>

namespace Common {

// The Ctrl, Shift and Alt keys as the last CheckKeyMode found them (Ctrl also stands for the
// Command key, Alt for the Option key).
extern bool CtrlKey;
extern bool ShiftKey;
extern bool AltKey;
// The skinned control (Resource.UI_CONT) that holds the mouse; 91 when none does. 0 at start; the
// main window sets 91 when it opens.
extern int32_t CaptureID;
constexpr int32_t kNoCapture = 91;

// The application-wide busy cursor, and back to the windows' own cursors.
void MouseWait();
void MouseNormal();
// Reads the keyboard's present modifier state into CtrlKey, ShiftKey and AltKey.
void CheckKeyMode();
void SetCaptureTo(int32_t control);
void ReleaseCapture();
// Moves the mouse pointer to the screen point (x, y).
void SetCursorTo(int32_t x, int32_t y);

}  // namespace Common
