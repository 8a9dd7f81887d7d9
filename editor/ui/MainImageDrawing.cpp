// Local.MainHandle: an engine picture over Local.MainImage's pixels, checked against the picture at
// every use so that it never outlives the pixels it describes.
#include "editor/ui/MainImageDrawing.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"

#include <memory>

namespace Local {
namespace {

// Released only through ReleaseMainHandle or a changed picture, never by a static destructor that
// could run after the engine library has gone.
Declares::EnginePicture* gMainHandle = nullptr;

}  // namespace

Declares::EnginePicture* MainHandle() {
    QImage& main = Local::MainImage;
    if (main.isNull() || main.format() != QImage::Format_ARGB32_Premultiplied) {
        ReleaseMainHandle();
        return nullptr;
    }
    uchar* pixels = main.bits();  // the main picture's own pixels, parted from any copy that shared them
    if (gMainHandle) {
        const QImage& held = gMainHandle->Image();
        if (held.constBits() == pixels && held.width() == main.width() && held.height() == main.height() &&
            held.bytesPerLine() == main.bytesPerLine())
            return gMainHandle;
        ReleaseMainHandle();
    }
    // A picture over the same pixels that does not own them: the engine's target writes straight into
    // Local.MainImage.
    const QImage view(pixels, main.width(), main.height(), main.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    gMainHandle = new Declares::EnginePicture(view);
    return gMainHandle;
}

void ReleaseMainHandle() {
    std::unique_ptr<Declares::EnginePicture> held(gMainHandle);
    gMainHandle = nullptr;
}

}  // namespace Local

namespace UI {

void DrawOnMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw) {
    Declares::EnginePicture* picture = Local::MainHandle();
    if (!picture) return;
    // The engine's own origin is the bottom-left corner: turn it to the canvas's.
    Declares::libFaceGraphDrawBegin(*picture, picture->Image().height());
    struct End {
        Declares::EnginePicture& picture;
        ~End() {
            try {
                Declares::libFaceGraphDrawEnd(picture);
            } catch (...) {
                // The binding failed already; its error is the one the caller sees.
            }
        }
    } end{*picture};
    draw(*picture);
}

void LendMainImage(const std::function<void(Declares::EnginePicture& picture)>& draw) {
    Declares::EnginePicture* picture = Local::MainHandle();
    if (!picture) return;
    draw(*picture);
}

}  // namespace UI
