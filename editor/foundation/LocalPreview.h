// Local's hiding of the main window's preview surface, out of sight to the left of the window.
#pragma once

namespace Local {

// Moves the preview surface (frmMAIN.P) left by its own width, keeping its size and top; nothing
// happens while there is no preview surface.
void HidePreview();

}  // namespace Local
