// The system beep of the dialogs that refuse a value, counted so that a test can tell it happened.
#pragma once

#include <cstdint>

namespace Dialogs {

void Beep();
// The beeps since the program started.
int32_t BeepCount();

}  // namespace Dialogs
