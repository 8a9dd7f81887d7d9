// The dialogs' beep.
#include "editor/dialogs/DialogBeep.h"

#include <QApplication>

namespace Dialogs {
namespace {
int32_t gBeeps = 0;
}

void Beep() {
    ++gBeeps;
    QApplication::beep();
}

int32_t BeepCount() { return gBeeps; }

}  // namespace Dialogs
