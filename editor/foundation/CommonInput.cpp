// Cursor and key state through QGuiApplication.
#include "editor/foundation/CommonInput.h"

#include <QCursor>
#include <QGuiApplication>

namespace Common {

// Key flags and capture are plain globals: the flags stay as CheckKeyMode last sampled them, and
// the capture is just a stored number.
bool CtrlKey = false;
bool ShiftKey = false;
bool AltKey = false;
int32_t CaptureID = 0;

void MouseWait() {
    // Changing the cursor already in force, not stacking another, keeps repeated calls from adding
    // entries.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// Empties the whole override stack, so cursors that other code pushed go too.
void MouseNormal() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void CheckKeyMode() {
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    CtrlKey = keys.testFlag(Qt::ControlModifier);
    ShiftKey = keys.testFlag(Qt::ShiftModifier);
    AltKey = keys.testFlag(Qt::AltModifier);
}

void SetCaptureTo(int32_t control) { CaptureID = control; }

void ReleaseCapture() { CaptureID = kNoCapture; }

void SetCursorTo(int32_t x, int32_t y) { QCursor::setPos(x, y); }

}  // namespace Common
