// KeyFrame on OpenGL: its texture picture uploaded to one of the morph view's texture names.
#include "engine/keyframe/KeyFrame.h"

#include "engine/gl/Textures.h"
#include "engine/keyframe/ComingPictures.h"
#include "engine/keyframe/TexturePictures.h"

#include <GL/gl.h>

namespace {

// How a key frame's texture is sampled and combined with the drawing colour.
constexpr int32_t kFilter = GL_LINEAR, kMode = GL_MODULATE;

bool Upload(KeyFrame& k, uint32_t name) {
    // The upload may make the picture's alpha opaque where it stands: halvings made from it beside
    // this thread end first.
    k.TakeHalvingAhead();
    texturepictures::Used(&k);
    if (!TextureNamesLive || !SetTextureKernel(name, k.mTextureWidth, k.mTextureHeight,
                                               k.mTextureImage->PixelsForUpload(), kFilter, kMode))
        return false;
    NoteTextureContent(name, k.mTextureSerial);
    return true;
}

}  // namespace

bool KeyFrame::TextureHolds(uint32_t name) const {
    return TextureNamesLive && mTextureSerial != 0 && TextureContent(name) == mTextureSerial;
}

bool KeyFrame::SetTextureParam(uint32_t name) {
    if (!mTextureImage && !CreateFrameImage()) return false;
    mTexture = name;
    // A texture that holds this very picture already (uploaded ahead, while an open waited for its
    // pictures) needs no second upload.
    if (TextureHolds(name)) {
        texturepictures::Used(this);
        BindTextureKernel(name, kFilter, kMode);
        return true;
    }
    return Upload(*this, name);
}

void KeyFrame::UploadWhileWaiting(uint32_t name) {
    comingpictures::WhileWaiting(this, [this, name] {
        if (TextureNamesLive && mTextureImage && !TextureHolds(name)) SetTextureParam(name);
    });
}

bool KeyFrame::ResetTextureParam() {
    if (!mTextureImage && !CreateFrameImage()) return false;
    if (mTexture == 0) return false;
    // A texture that still holds this very picture, as uploaded, needs no second upload.
    if (TextureHolds(mTexture)) {
        texturepictures::Used(this);
        return true;
    }
    return Upload(*this, mTexture);
}

bool KeyFrame::UseTexture() {
    if (mTexture == 0 || !mTextureImage) return CreateFrameImage();
    glBindTexture(GL_TEXTURE_2D, mTexture);
    return true;
}
