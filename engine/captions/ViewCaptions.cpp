// The morph view's two captions: stored with their style, rendered once into a picture by the caption
// callbacks for the frame size they are laid out for, and drawn as one textured quad over each frame.
#include "engine/captions/ViewCaptions.h"

#include "engine/draw/Graph.h"
#include "engine/gl/Capabilities.h"
#include "engine/gl/Textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace {

bool ValidCaption(int32_t index) { return index == 0 || index == 1; }

}  // namespace

void ViewCaptions::SetCaption(int32_t index, const char* text, float xPos, float yPos, int32_t width, int32_t height,
                              const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                              int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                              int32_t SDSize) {
    if (!ValidCaption(index)) return;
    if (!text || !fontName) {
        ClearCaption(index);
        return;
    }
    if (!*text) return;
    MorphCaption& c = mCaption[index];
    CopyFontName(c.mFontName, fontName);
    c.mStyle = {TSize, TColor, BSize, BColor, Style, Alignment, SDAngle, SDColor, SDDistance, SDSize};
    const size_t length = std::strlen(text);
    c.mText = std::make_unique<char[]>(length + 1);
    std::memcpy(c.mText.get(), text, length + 1);
    c.mPos[0] = xPos;
    c.mPos[1] = yPos;
    CreateCaption(index, width, height);
}

void ViewCaptions::CreateCaption(int32_t index, int32_t width, int32_t height) {
    if (!ValidCaption(index) || width <= 0 || height <= 0 || !CaptionKernelsSet()) return;
    MorphCaption& c = mCaption[index];
    if (!c.mText || !c.mText[0]) return;
    const float W = float(width), H = float(height);
    // The requested position is kept apart from the box, so that a caption that cannot be made
    // again keeps drawing where its picture was made for.
    const float x = c.mPos[0] * W, y = c.mPos[1] * H;
    const float w = std::min(W - x, W), h = std::min(H - y, H);
    // The caption at its own size (measured size rounded up, plus one), premultiplied, as much of it as
    // the frame can show: no camera moves a caption, and the texture's filter reads a pixel beyond.
    // When it cannot be made the caption stays as it was, picture, box and texture.
    const CaptionView frame{0, 0, double(width), double(height), 2};
    CaptionPicture picture = RenderCaptionPicture(c.mText.get(), c.mFontName, c.mStyle, x, y, w, h, &frame);
    if (!picture.image) return;
    std::unique_ptr<MemImage> drawn = std::move(picture.image);
    const int32_t bw = drawn->mWidth, bh = drawn->mHeight;
    int32_t tw = bw, th = bh;
    if (HardwareSupportTextureAnySize) {
        if (tw > MaxTextureSize || th > MaxTextureSize) CalcBestWH(&tw, &th, MaxTextureSize, MaxTextureSize);
        tw = std::max(tw, 1);
        th = std::max(th, 1);
    } else {
        // At least twice the picture's size.
        tw = PowerOfTwoTextureSide(int64_t(bw) * 2, MaxTextureSize);
        th = PowerOfTwoTextureSide(int64_t(bh) * 2, MaxTextureSize);
    }
    c.mTexWidth = tw;
    c.mTexHeight = th;
    if (tw == bw && th == bh) {
        c.mImage = std::move(drawn);
    } else {
        c.mImage = std::make_unique<MemImage>(tw, th, 32);
        if (!c.mImage->mContext) {
            c.mImage.reset();
            return;
        }
        c.mImage->mContext->SetInterpolationQuality(gfx::Interpolation::High);
        c.mImage->mContext->DrawImage({0, 0, double(tw), double(th)}, drawn->FreshHandle());
    }
    // The box of the part drawn, in fractions of the frame.
    const float left = picture.left + float(picture.partX), top = y + float(picture.partY);
    c.mBox[0] = left / W;
    c.mBox[1] = top / H;
    c.mBox[2] = (left + float(bw)) / W;
    c.mBox[3] = (top + float(bh)) / H;
    SetCaptionTexture(index);
}

void ViewCaptions::ReCreateCaption(int32_t index, float xPos, float yPos, int32_t width, int32_t height) {
    if (!ValidCaption(index)) return;
    MorphCaption& c = mCaption[index];
    if (!c.mText || !c.mText[0]) return;
    c.mPos[0] = xPos;
    c.mPos[1] = yPos;
    CreateCaption(index, width, height);
}

bool ViewCaptions::SetCaptionTexture(int32_t index) {
    if (!ValidCaption(index)) return false;
    MorphCaption& c = mCaption[index];
    if (!c.mImage || !c.mImage->mBits || c.mImage->mWidth != c.mTexWidth || c.mImage->mHeight != c.mTexHeight)
        return false;
    return ::SetTextureKernel(textureID[18 + index], c.mTexWidth, c.mTexHeight, c.mImage->mBits, GL_LINEAR,
                              GL_MODULATE);
}

void ViewCaptions::ClearCaption(int32_t index) {
    if (ValidCaption(index)) mCaption[index].mImage.reset();
}

void ViewCaptions::RenderCaption(int32_t index, int32_t frameWidth, int32_t frameHeight) const {
    if (!ValidCaption(index) || !mCaption[index].mImage) return;
    const MorphCaption& c = mCaption[index];
    const float fw = float(frameWidth), fh = float(frameHeight);
    // No camera moves a caption.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, textureID[18 + index]);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(c.mBox[0] * fw, c.mBox[1] * fh);
    glTexCoord2f(0, 1);
    glVertex2f(c.mBox[0] * fw, c.mBox[3] * fh);
    glTexCoord2f(1, 1);
    glVertex2f(c.mBox[2] * fw, c.mBox[3] * fh);
    glTexCoord2f(1, 0);
    glVertex2f(c.mBox[2] * fw, c.mBox[1] * fh);
    glEnd();
    glPopMatrix();
}
