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
    // As much of the caption as the frame shows: the camera moves the frame's picture, never more of it.
    const CaptionView shown{0, 0, double(image.mWidth), double(image.mHeight), 2};
    CaptionPicture caption = RenderCaptionPicture(mCaptionText.c_str(), mCaptionName, mCaption, x0, y0, aw, ah, &shown);
    if (!caption.image) return false;
    const double bw = caption.wholeWidth, bh = caption.wholeHeight;
    DrawCaptionPicture(*image.mContext, {caption.left, double(image.mHeight) - (y0 + bh), bw, bh}, caption);
    image.RefreshHandle();
    return true;
}
