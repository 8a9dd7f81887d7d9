// Lending Local.MainImage to the engine: the global lets go of its pixels while the engine's
// target holds them, so that the engine draws into them without a copy.
#include "editor/ui/MainImageDrawing.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"

#include <utility>

namespace UI {

void LendMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw) {
    if (Local::MainImage.isNull()) return;
    Declares::EnginePicture picture(std::exchange(Local::MainImage, QImage()));
    struct GiveBack {
        Declares::EnginePicture& picture;
        ~GiveBack() { Local::MainImage = picture.Image(); }
    } giveBack{picture};
    draw(picture);
}

void DrawOnMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw) {
    LendMainImage([&](Declares::EnginePicture& picture) {
        // The engine's own origin is the bottom-left corner: turn it to the canvas's.
        Declares::libFaceGraphDrawBegin(picture, picture.Image().height());
        draw(picture);
        Declares::libFaceGraphDrawEnd(picture);
    });
}

}  // namespace UI
