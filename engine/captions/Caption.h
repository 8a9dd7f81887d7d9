// Captions through the editor's two callbacks: the registered kernels, the caption picture they fill
// (measured, rendered at zoom 1 and premultiplied here), its placement, and the text drawing state
// that the draw callback may set on a drawing context.
#pragma once

#include "engine/Blendivore.h"
#include "engine/image/MemImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern BVCaptionCalcKernel rbCaptionCalcKernel;
extern BVCaptionDrawKernel rbCaptionDrawKernel;

// The style values of one caption, named as the caption record names them.
struct CaptionStyle {
    int32_t TSize = 0;       // points
    uint32_t TColor = 0;     // 0xAARRGGBB
    int32_t BSize = 0;       // border width; below 1 no border
    uint32_t BColor = 0;
    int32_t Style = 0;       // 1 bold, 2 italic, 4 underline
    int32_t Alignment = 0;   // 1 centre, 2 right, else left
    int32_t SDAngle = 0;     // degrees
    uint32_t SDColor = 0;    // alpha 0: no shadow
    int32_t SDDistance = 0;
    int32_t SDSize = 0;      // blur
};

bool CaptionKernelsSet();

// A caption's font name is kept in a field of this many bytes, cut to fit and NUL-terminated.
constexpr size_t kFontNameSize = 32;
void CopyFontName(char (&to)[kFontNameSize], const char* from);

// What of a caption a target can show: left, top, right, bottom in the caption box's own pixels (its
// target's top-left coordinates at zoom 1), and how many pixels past those edges the target's drawing
// still reads (its filter's reach).
struct CaptionView {
    double left = 0, top = 0, right = 0, bottom = 0;
    int32_t reach = 2;
};

// A caption's picture: the part of its whole picture (the measured size rounded up, plus one pixel
// each way) that a view can show, premultiplied, from column partX and row partY of the whole on.
struct CaptionPicture {
    std::unique_ptr<MemImage> image;
    int32_t wholeWidth = 0, wholeHeight = 0;
    int32_t partX = 0, partY = 0;
    float left = 0;  // the whole picture's left edge, aligned in its box; its top is the box's
};

// Measures the caption for the box (x, y, w, h: top left and room, w also the wrap width) and has the
// part of it that `view` shows (all of it without a view) drawn at zoom 1 into a new 32-bit picture.
// The part is drawn with room around it for the shadow's blur and then cut, so that every pixel of it
// is the pixel of the whole picture. No image without callbacks, or when the measure is unusable or
// the picture cannot be made.
CaptionPicture RenderCaptionPicture(const char* text, const char* fontName, const CaptionStyle& style, float x, float y,
                                    float w, float h, const CaptionView* view = nullptr);

// Draws the caption's picture where DrawImage would draw the whole picture into r, every pixel as it
// would be: a part is laid, for the drawing only, into memory the whole picture's size that holds
// nothing but the part (the untouched rest is never mapped), so that the scaling filter meets each
// pixel where it met it in the whole picture.
void DrawCaptionPicture(gfx::Context& target, const gfx::Rect& r, CaptionPicture& picture);

// The left edge of a caption picture `pictureWidth` wide placed in a box from `x`, `w` wide.
float AlignCaption(int32_t alignment, float x, float w, int32_t pictureWidth);

enum class TextDrawingMode { Fill, Stroke };

// What the caption setters leave on a drawing context, kept with it for as long as it lives. Line width
// and joins go on the context itself.
struct TextDrawState {
    TextDrawingMode mode = TextDrawingMode::Fill;
    bool shadow = false;
    double shadowDX = 0, shadowDY = 0;  // offset, y upward
    double shadowBlur = 0;
    gfx::RGBA shadowColour{0, 0, 0, 0};
};

// The state set on the context so far; null while nothing has been set.
const TextDrawState* TextDrawStateOf(gfx::Context* context);

// What the exports of this part forward to.
namespace captions {
void SetCaptionDrawKernel(BVCaptionCalcKernel measure, BVCaptionDrawKernel draw);
void CaptionDraw(BVDrawTarget* context, float zoom, const char* text, float* x, float* y, float* w, float* h,
                 const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor, int32_t Style,
                 int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize);
void CaptionDrawSetShadow(BVDrawTarget* context, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize);
void CaptionDrawSetBorder(BVDrawTarget* context, int32_t width);
void SetTextMode(BVDrawTarget* context);
}  // namespace captions
