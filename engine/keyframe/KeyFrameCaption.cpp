// KeyFrame: the caption laid over the frame, drawn through the editor's caption callbacks.
#include "engine/keyframe/KeyFrame.h"

void KeyFrame::SetCaption(const char* text, float x, float y, const char* fontName, const CaptionStyle& style) {
    if (!text || !fontName) {
        mCaptionText.clear();
        return;
    }
    CopyFontName(mCaptionName, fontName);
    mCaption = style;
    if (*text) mCaptionText = text;  // an empty text keeps the caption set before
    mCaptionXPos = x;
    mCaptionYPos = y;
}

bool KeyFrame::CreateFrameCaptionImage(MemImage& image) {
    // Without the editor's callbacks there is no text to draw, and the frame goes without it.
    if (mCaptionText.empty() || !CaptionKernelsSet()) return true;
    if (!image.mContext) return false;
    const float fw = float(mFrameWidth), fh = float(mFrameHeight);
    const float x0 = mCaptionXPos * fw, y0 = mCaptionYPos * fh;
    const float aw = fw - x0, ah = fh - y0;
    std::unique_ptr<MemImage> caption = RenderCaptionImage(mCaptionText.c_str(), mCaptionName, mCaption, x0, y0, aw, ah);
    if (!caption) return false;
    const float left = AlignCaption(mCaption.Alignment, x0, aw, caption->mWidth);
    const double bw = caption->mWidth, bh = caption->mHeight;
    image.mContext->DrawImage({left, double(image.mHeight) - (y0 + bh), bw, bh}, caption->Handle());
    image.RefreshHandle();
    return true;
}
