// KeyFrame on OpenGL: its texture picture uploaded to one of the morph view's texture names.
#include "engine/keyframe/KeyFrame.h"

#include "engine/gl/Textures.h"
#include "engine/keyframe/TexturePictures.h"

#include <GL/gl.h>

namespace {

bool Upload(KeyFrame& k, uint32_t name) {
    texturepictures::Used(&k);
    return TextureNamesLive && SetTextureKernel(name, k.mTextureWidth, k.mTextureHeight,
                                                k.mTextureImage->PixelsForUpload(), GL_LINEAR, GL_MODULATE);
}

}  // namespace

bool KeyFrame::SetTextureParam(uint32_t name) {
    if (!mTextureImage && !CreateFrameImage()) return false;
    mTexture = name;
    return Upload(*this, name);
}

bool KeyFrame::ResetTextureParam() {
    if (!mTextureImage && !CreateFrameImage()) return false;
    return mTexture != 0 && Upload(*this, mTexture);
}

bool KeyFrame::UseTexture() {
    if (mTexture == 0 || !mTextureImage) return CreateFrameImage();
    glBindTexture(GL_TEXTURE_2D, mTexture);
    return true;
}
