// The main window's input attached to the editor: the skinned controls' entries of the window (the
// button dispatch, the canvas's layout, the frame-count label's numbers, the tools and project type), the preview
// surface's mouse, the inline fields, the description field of the storyboard, and File > Exit.
#pragma once

class frmMain;

namespace App {

void AttachInput(frmMain& window);
// The skinned controls' entries of the window alone: the button dispatch, the frame-count label's
// numbers (the field offers what its Return reads back), the tools and the project type.
void FillControlNeighbours();

}  // namespace App
