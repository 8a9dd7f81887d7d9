/*
 * Holds the single command table, created on first use, and routes the edit-view test through it.
 */
#include "editor/app/EditorCommands.h"

#include "editor/ui/UINeighbours.h"

namespace App {

EditorCommands& Commands() {
    static EditorCommands commands;
    return commands;
}

int32_t CheckInEditWin(int32_t x, int32_t y) { return UI::Need(Commands().CheckInEditWin, "CheckInEditWin")(x, y); }

}  // namespace App
