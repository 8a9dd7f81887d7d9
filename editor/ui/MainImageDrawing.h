// Engine drawing on the main window's picture (Local.MainHandle): the picture is lent to the engine
// for one drawing, in canvas pixels with y downward, and handed back with what was drawn.
#pragma once

#include "editor/bindings/EnginePicture.h"

#include <functional>

namespace UI {

// Runs `draw` with Local.MainImage as the engine's drawing target; its pixels are not copied.
// Nothing happens while there is no main picture. Errors of the engine binding pass to the
// caller, and the picture is handed back in every case. The engine's face drawing is bracketed
// so that its y runs downward (FaceGraphDrawBegin and End).
void DrawOnMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw);
// The same without the bracket, for the engine's drawing that takes top-left rectangles through
// the view height it was given (ImageSetViewHeight): key frames drawn into the edit views.
void LendMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw);

}  // namespace UI
