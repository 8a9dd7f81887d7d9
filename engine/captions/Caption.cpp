// The caption kernel: registration of the editor's callbacks, the caption picture they fill, caption
// drawing on a caller's target, and the shadow, border and text-mode setters.
#include "engine/captions/Caption.h"

#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

BVCaptionCalcKernel rbCaptionCalcKernel = nullptr;
BVCaptionDrawKernel rbCaptionDrawKernel = nullptr;

namespace {

// A callback's number truncated to whole pixels; false when it is not a number an int32 holds.
bool Truncated(float v, int32_t& out) {
    if (!std::isfinite(v) || std::fabs(v) >= 2147483520.0f) return false;
    out = int32_t(v);
    return true;
}

cairo_user_data_key_t textStateKey;

TextDrawState* TextStateFor(gfx::Context& context) {
    auto* state = static_cast<TextDrawState*>(cairo_get_user_data(context.Cairo(), &textStateKey));
    if (state) return state;
    state = new TextDrawState;
    auto release = [](void* p) { delete static_cast<TextDrawState*>(p); };
    if (cairo_set_user_data(context.Cairo(), &textStateKey, state, release) != CAIRO_STATUS_SUCCESS) {
        delete state;
        return nullptr;
    }
    return state;
}

}  // namespace

bool CaptionKernelsSet() { return rbCaptionCalcKernel && rbCaptionDrawKernel; }

void CopyFontName(char (&to)[kFontNameSize], const char* from) {
    const size_t n = std::min(std::strlen(from), kFontNameSize - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

std::unique_ptr<MemImage> RenderCaptionImage(const char* text, const char* fontName, const CaptionStyle& s, float x,
                                             float y, float w, float h) {
    if (!CaptionKernelsSet()) return nullptr;
    float mx = x, my = y, mw = w, mh = h;
    rbCaptionCalcKernel(text, &mx, &my, &mw, &mh, fontName, s.TSize, s.BSize, s.Style, s.Alignment, s.SDAngle,
                        s.SDDistance, s.SDSize);
    int32_t bw, bh, originX, originY;
    if (!Truncated(std::ceil(mw), bw) || !Truncated(std::ceil(mh), bh) || !Truncated(mx, originX) ||
        !Truncated(my, originY) || bw >= imageio::kMaxPictureSide || bh >= imageio::kMaxPictureSide)
        return nullptr;
    int32_t ox, oy;
    if (!Truncated(float(originX) - x, ox) || !Truncated(float(originY) - y, oy)) return nullptr;
    // One pixel more than the rounded-up size each way keeps the text inside the picture.
    auto image = std::make_unique<MemImage>(bw + 1, bh + 1, 32);
    if (!image->mContext) return nullptr;
    rbCaptionDrawKernel(reinterpret_cast<uint32_t*>(image->mBits), ox, oy, image->mWidth, image->mHeight, w, text,
                        fontName, s.TSize, s.TColor, s.BSize, s.BColor, s.Style, s.SDAngle, s.SDColor, s.SDDistance,
                        s.SDSize);
    ConvertRGBAtoPRGBA(image->mBits, image->mWidth * image->mHeight);
    return image;
}

float AlignCaption(int32_t alignment, float x, float w, int32_t pictureWidth) {
    if (alignment == 1) return x + (w - float(pictureWidth)) / 2;
    if (alignment == 2) return x + w - float(pictureWidth);
    return x;
}

const TextDrawState* TextDrawStateOf(gfx::Context* context) {
    return context ? static_cast<const TextDrawState*>(cairo_get_user_data(context->Cairo(), &textStateKey)) : nullptr;
}

void captions::SetCaptionDrawKernel(BVCaptionCalcKernel measure, BVCaptionDrawKernel draw) {
    rbCaptionCalcKernel = measure;
    rbCaptionDrawKernel = draw;
}

void captions::CaptionDraw(BVDrawTarget* context, float zoom, const char* text, float* x, float* y, float* w, float* h,
                           const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                           int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                           int32_t SDSize) {
    if (!ContextForTarget(context) || !x || !y || !w || !h || !CaptionKernelsSet()) return;
    const CaptionStyle style{TSize, TColor, BSize, BColor, Style, Alignment, SDAngle, SDColor, SDDistance, SDSize};
    std::unique_ptr<MemImage> image = RenderCaptionImage(text, fontName, style, *x, *y, *w, *h);
    // The callbacks may have used the target themselves: take its context afresh.
    gfx::Context* target = ContextForTarget(context);
    if (!image || !target) return;
    // Rendered at zoom 1 and scaled as a picture.
    const float left = AlignCaption(Alignment, *x, *w, image->mWidth);
    *x = left * zoom;
    *y = *y * zoom;
    *w = float(image->mWidth) * zoom;
    *h = float(image->mHeight) * zoom;
    target->DrawImage({*x, double(CurrentViewHeight) - (*y + *h), *w, *h}, image->Handle());
}

void captions::CaptionDrawSetShadow(BVDrawTarget* context, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                                    int32_t SDSize) {
    // An angle of 0 casts the shadow to the left.
    const double r = (180.0 + SDAngle) * std::numbers::pi / 180.0;
    const float dx = float(SDDistance * std::cos(r)), dy = float(SDDistance * std::sin(r));
    if ((SDColor >> 24) == 0) return;
    gfx::Context* c = ContextForTarget(context);
    TextDrawState* state = c ? TextStateFor(*c) : nullptr;
    if (!state) return;
    state->mode = TextDrawingMode::Fill;
    state->shadow = true;
    state->shadowDX = dx;
    state->shadowDY = dy;
    state->shadowBlur = SDSize;
    state->shadowColour = gfx::ColourFromWord(SDColor);
}

void captions::CaptionDrawSetBorder(BVDrawTarget* context, int32_t width) {
    gfx::Context* c = ContextForTarget(context);
    TextDrawState* state = c ? TextStateFor(*c) : nullptr;
    if (!state) return;
    state->mode = TextDrawingMode::Stroke;
    if (width != 0) {
        c->SetLineWidth(width);
        cairo_set_line_join(c->Cairo(), CAIRO_LINE_JOIN_ROUND);
    }
}

void captions::SetTextMode(BVDrawTarget* context) {
    gfx::Context* c = ContextForTarget(context);
    TextDrawState* state = c ? TextStateFor(*c) : nullptr;
    if (!state) return;
    state->shadow = true;
    state->shadowDX = -15;
    state->shadowDY = 20;
    state->shadowBlur = 15;
    state->shadowColour = {1, 0, 0, 0.6};
}
