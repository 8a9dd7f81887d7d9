// What the parts of the editor built apart ask of each other, filled once the editor controller
// exists: the menu commands' editing entries (undo, deletion, the pick box, transforms), the main
// window's routing of menus, skin buttons and the edit views' mouse to the controller, and the
// dialogs the commands open.
#pragma once

namespace App {

void WireEditorParts();
// The main window's command table alone (App::Commands), part of WireEditorParts.
void WireEditorCommands();

}  // namespace App
