// The segment: the two key frames the morph view warps, and their textures 2 (source) and 3 (target).
#include "engine/keyframe/KeyFrame.h"

#include "engine/morph/MorphView.h"

void MorphView::LoadKeyFramesToGLTexture() {
    if (mKeyFrame[0]) mKeyFrame[0]->SetTextureParam(textureID[2]);
    if (mKeyFrame[1]) mKeyFrame[1]->SetTextureParam(textureID[3]);
}
