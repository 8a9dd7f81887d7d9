/*
 * Holds the single hook table, created empty on the first call.
 */
#include "editor/app/EditorHooks.h"

namespace App {

EditorHooks& Hooks() {
    static EditorHooks hooks;
    return hooks;
}

}  // namespace App
