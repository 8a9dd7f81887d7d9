#include "editor/app/EditorCommands.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"

namespace App {

EditorCommands& Commands() {
    static EditorCommands commands;
    return commands;
}

int32_t CheckInEditWin(int32_t x, int32_t y) {
    if (Commands().CheckInEditWin) return Commands().CheckInEditWin(x, y);
    if (!Local::EDIT) return 0;
    for (int32_t i = 0; i < 2; ++i) {
        const Local::RECTWH& r = Local::EDIT->EFWin[size_t(i)];
        if (x > r.x && x < r.x + r.w && y > r.y && y < r.y + r.h) return i + 1;
    }
    return 0;
}

}  // namespace App
