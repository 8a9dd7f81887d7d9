/*
 * Keeps the one hook table that callers fill and read, built on first use.
 */
#include "editor/edit/EditCommandHooks.h"

namespace Edit {

EditCommandHooks& CommandHooks() {
    static EditCommandHooks hooks;
    return hooks;
}

}  // namespace Edit
