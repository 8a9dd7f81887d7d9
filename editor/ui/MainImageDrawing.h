// Engine drawing on the main window's picture (Local.MainHandle): the picture is lent to the engine
// for one drawing, in canvas pixels with y downward, and handed back with what was drawn.
#pragma once

#include "editor/bindings/EnginePicture.h"

#include <functional>

namespace UI {

// Runs `draw` with Local.MainImage as the engine's drawing target; its pixels are not copied.
// Nothing happens while there is no main picture. Errors of the engine binding pass to the
// caller, and the picture is handed back in every case.
void DrawOnMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw);

}  // namespace UI
