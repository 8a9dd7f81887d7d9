// The face locator's four button arrays: Prev/Next and the four Apply/Append push buttons on the
// right, the zoom and undo icon buttons on the left; each element at its place, with its index handed
// to its array's one handler.
#pragma once

class frmFaceLocator;

namespace FaceLocatorButtons {

// Creates the elements on the window and connects them to its handlers.
void Create(frmFaceLocator& window);
// The language texts of the captions and tool tips.
void SetTexts(frmFaceLocator& window);

}  // namespace FaceLocatorButtons
