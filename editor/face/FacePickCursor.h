// The pointer over a pick box's canvas: the standard arrow, or the box's own cursor for the part
// under the pointer.
#pragma once

#include <cstdint>

class QWidget;

namespace Face {

// `cursor` as FacePickBox::CheckInPickBox answers it.
void ShowPickBoxCursor(QWidget* canvas, int32_t cursor);

}  // namespace Face
