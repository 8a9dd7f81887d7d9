// The morph view's two captions over the frame: 0 the sequence's, 1 the movie's (any other index is
// ignored). The text is rendered once by the caption callbacks for the frame size it is laid out for;
// its box is kept as fractions of that size, so the one textured quad scales with the frame it is
// drawn on.
#pragma once

#include "engine/captions/Caption.h"
#include "engine/image/MemImage.h"

#include <cstdint>
#include <memory>

class ViewCaptions {
public:
    struct MorphCaption {
        char mFontName[kFontNameSize] = {};
        CaptionStyle mStyle;
        std::unique_ptr<char[]> mText;  // none until a caption with text is set
        float mPos[2] = {};             // the requested top left, fractions of the frame (top-left origin)
        float mBox[4] = {};             // the picture's left, top, right, bottom as fractions of its frame
        int32_t mTexWidth = 0, mTexHeight = 0;
        std::unique_ptr<MemImage> mImage;  // premultiplied, top row first; textureID[18 + index]
    };
    MorphCaption mCaption[2];
    void SetCaption(int32_t index, const char* text, float xPos, float yPos, int32_t width, int32_t height,
                    const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                    int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                    int32_t SDSize);
    void CreateCaption(int32_t index, int32_t width, int32_t height);
    void ReCreateCaption(int32_t index, float xPos, float yPos, int32_t width, int32_t height);
    bool SetCaptionTexture(int32_t index);
    void ClearCaption(int32_t index);
    // Draws the caption over a frame of frameWidth x frameHeight with no camera applied; blending and
    // texturing as the caller set them.
    void RenderCaption(int32_t index, int32_t frameWidth, int32_t frameHeight) const;
};
