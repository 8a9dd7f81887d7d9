// The editor controller (clsEdit) attached to the main window: its host over the window's preview
// surface, timers and pointer, the skin's layout pass fed the window's size and handing its
// rectangles to the controller, and the window's layout and preview going through the controller.
#pragma once

namespace App {

// Fills the hooks MakeEditor (after the skin: the host, the skin's neighbours, Local.EDIT and the
// controls' entries), MakeExporter (Local.EXPORT), ChangeFormSize and Preview. The program calls it
// before the start-up.
void AttachEditController();

}  // namespace App
