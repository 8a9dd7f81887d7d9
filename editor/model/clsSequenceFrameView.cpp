// A sequence's frames for the views: a key frame's thumbnail drawn into a picture, a key frame's
// size, the engine's frame view made ready for every frame of the sequence, and the preview size
// handed to the engine. The engine has no printing here.
#include "editor/model/clsSequence.h"

#include "editor/bindings/DeclaresMorph.h"

void clsSequence::ShowFrame(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frame) {
    const std::shared_ptr<clsFrame>& f = SF.at(size_t(frame));
    if (f) f->ShowFrameThumb(picture, x, y, w, h);
}

bool clsSequence::GetFrameSize(int32_t frame, int32_t& width, int32_t& height) const {
    const std::shared_ptr<clsFrame>& f = SF.at(size_t(frame));
    if (!f) return false;
    width = f->FrameWidth();
    height = f->FrameHeight();
    return true;
}

void clsSequence::InitFrameView() { Declares::libMorphInitFrameView(FullFrames()); }

void clsSequence::SetPreviewSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                                 int32_t frameHeight, int32_t viewWidth, int32_t viewHeight) {
    mPreviewSize = {viewWidth, viewHeight};
    Declares::libMorphSetSize(left, top, right, bottom, frameWidth, frameHeight, viewWidth, viewHeight, 0);
}

bool clsSequence::PrintFrameView(Declares::EnginePicture&, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }
