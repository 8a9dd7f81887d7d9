// The segment: the two key frames the morph view warps, and their textures (SegmentTextureName).
#include "engine/keyframe/KeyFrame.h"

#include "engine/morph/MorphView.h"

void MorphView::LoadKeyFramesToGLTexture() {
    if (mKeyFrame[0]) mKeyFrame[0]->SetTextureParam(SegmentTextureName(0));
    if (mKeyFrame[1]) mKeyFrame[1]->SetTextureParam(SegmentTextureName(1));
}
