// Engine drawing on the main window's picture (Local.MainHandle): the picture as the engine's drawing
// target over its own pixels, kept while the picture stays, and drawing on it in canvas pixels with y
// downward.
#pragma once

#include "editor/bindings/EnginePicture.h"

#include <functional>

namespace Local {

// The main window's picture Local.MainImage as the engine's drawing target: an engine picture over
// the picture's own pixels (nothing is copied), made on first use and made anew when the picture has
// been replaced or resized. Its engine drawing state is released when the picture goes (the next call
// finds no picture, or another) and by ReleaseMainHandle. Null while there is no main picture.
Declares::EnginePicture* MainHandle();
// Lets the engine's drawing state of the main picture go (the main window's close, before the engine).
void ReleaseMainHandle();

}  // namespace Local

namespace UI {

// Runs `draw` with Local.MainHandle, the engine turned to the canvas's top-left origin around it.
// Nothing happens while there is no main picture. Errors of the engine binding pass to the caller.
void DrawOnMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw);
// The same without the bracket, for the engine's drawing that takes top-left rectangles through
// the view height it was given (ImageSetViewHeight): key frames drawn into the edit views.
void LendMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw);

}  // namespace UI
