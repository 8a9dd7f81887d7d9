// The segment: the two key frames the morph view warps, and their textures 2 (source) and 3 (target).
#include "KeyFrame.h"

#include "MorphView.h"

extern "C" void MorphSegment(int64_t source, int64_t target) {
    if (!MV) return;
    KeyFrame* from = KeyFrameFromHandle(source);
    KeyFrame* to = KeyFrameFromHandle(target);
    kf[0] = from;
    kf[1] = to;
    MV->SetKeyFrame(0, from);
    MV->SetKeyFrame(1, to);
    if (from) from->SetTextureParam(textureID[2]);
    if (to) to->SetTextureParam(textureID[3]);
}

void MorphView::LoadKeyFramesToGLTexture() {
    if (mKeyFrame[0]) mKeyFrame[0]->SetTextureParam(textureID[2]);
    if (mKeyFrame[1]) mKeyFrame[1]->SetTextureParam(textureID[3]);
}
