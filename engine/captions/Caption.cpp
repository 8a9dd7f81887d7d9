// The caption kernel: registration of the editor's callbacks, the caption picture they fill, caption
// drawing on a caller's target, and the shadow, border and text-mode setters.
#include "engine/captions/Caption.h"

#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

namespace {

// The columns [from, to) of a whole picture `size` wide that a view from `low` to `high` (in the
// picture's own pixels) shows, `reach` more each way, within the picture; at least one.
void Span(double low, double high, int32_t reach, int32_t size, int32_t& from, int32_t& to) {
    const double a = std::floor(low) - reach, b = std::ceil(high) + reach;
    from = int32_t(std::clamp(a, 0.0, double(size - 1)));
    to = int32_t(std::clamp(b, double(from + 1), double(size)));
}

}  // namespace

CaptionPicture RenderCaptionPicture(const char* text, const char* fontName, const CaptionStyle& s, float x, float y,
                                    float w, float h, const CaptionView* view) {
    CaptionPicture picture;
    if (!CaptionKernelsSet()) return picture;
    float mx = x, my = y, mw = w, mh = h;
    rbCaptionCalcKernel(text, &mx, &my, &mw, &mh, fontName, s.TSize, s.BSize, s.Style, s.Alignment, s.SDAngle,
                        s.SDDistance, s.SDSize);
    int32_t bw, bh, originX, originY;
    if (!Truncated(std::ceil(mw), bw) || !Truncated(std::ceil(mh), bh) || !Truncated(mx, originX) ||
        !Truncated(my, originY) || bw < 0 || bh < 0 || bw >= imageio::kMaxPictureSide ||
        bh >= imageio::kMaxPictureSide)
        return picture;
    int32_t ox, oy;
    if (!Truncated(float(originX) - x, ox) || !Truncated(float(originY) - y, oy)) return picture;
    // One pixel more than the rounded-up size each way keeps the text inside the picture.
    const int32_t wholeWidth = bw + 1, wholeHeight = bh + 1;
    picture.wholeWidth = wholeWidth;
    picture.wholeHeight = wholeHeight;
    picture.left = AlignCaption(s.Alignment, x, w, wholeWidth);
    // The part the view shows, and around it the room the shadow's blur reads from.
    int32_t x0 = 0, x1 = wholeWidth, y0 = 0, y1 = wholeHeight;
    if (view) {
        Span(view->left - double(picture.left), view->right - double(picture.left), view->reach, wholeWidth, x0, x1);
        Span(view->top - double(y), view->bottom - double(y), view->reach, wholeHeight, y0, y1);
    }
    const int32_t blur = std::max(s.SDSize, 0) + 1;
    const int32_t dx0 = std::max(x0 - blur, 0), dx1 = std::min(x1 + blur, wholeWidth);
    const int32_t dy0 = std::max(y0 - blur, 0), dy1 = std::min(y1 + blur, wholeHeight);
    auto drawn = std::make_unique<MemImage>(dx1 - dx0, dy1 - dy0, 32);
    if (!drawn->mContext) return picture;
    rbCaptionDrawKernel(reinterpret_cast<uint32_t*>(drawn->mBits), ox - dx0, oy - dy0, drawn->mWidth, drawn->mHeight,
                        w, text, fontName, s.TSize, s.TColor, s.BSize, s.BColor, s.Style, s.SDAngle, s.SDColor,
                        s.SDDistance, s.SDSize);
    if (dx0 == x0 && dx1 == x1 && dy0 == y0 && dy1 == y1) {
        picture.image = std::move(drawn);
    } else {
        auto part = std::make_unique<MemImage>(x1 - x0, y1 - y0, 32);
        if (!part->mContext) return picture;
        const size_t row = size_t(part->mWidth) * 4;
        for (int32_t r = 0; r < part->mHeight; ++r)
            std::memcpy(part->mBits + size_t(r) * row,
                        drawn->mBits + (size_t(r + y0 - dy0) * size_t(drawn->mWidth) + size_t(x0 - dx0)) * 4, row);
        picture.image = std::move(part);
    }
    picture.partX = x0;
    picture.partY = y0;
    ConvertRGBAtoPRGBA(picture.image->mBits, picture.image->mWidth * picture.image->mHeight);
    return picture;
}

void DrawCaptionPicture(gfx::Context& target, const gfx::Rect& r, CaptionPicture& picture) {
    MemImage* part = picture.image.get();
    if (!part || !part->mBits) return;
    if (picture.partX == 0 && picture.partY == 0 && part->mWidth == picture.wholeWidth &&
        part->mHeight == picture.wholeHeight) {
        target.DrawImage(r, part->Handle());
        return;
    }
    // Zeroed memory fresh from the kernel: only the pages the part is copied into, and those the
    // drawing reads (the target's share, within the part), are ever mapped.
    const size_t row = size_t(picture.wholeWidth) * 4, partRow = size_t(part->mWidth) * 4;
    std::unique_ptr<uint8_t, decltype(&std::free)> whole(
        static_cast<uint8_t*>(std::calloc(size_t(picture.wholeHeight), row)), &std::free);
    if (!whole) {
        // Without that much address room, the part alone where it lies in r (the filter may then
        // round a pixel differently).
        const double sx = r.w / picture.wholeWidth, sy = r.h / picture.wholeHeight;
        target.DrawImage({r.x + picture.partX * sx, r.y + r.h - (picture.partY + part->mHeight) * sy,
                          part->mWidth * sx, part->mHeight * sy},
                         part->Handle());
        return;
    }
    for (int32_t y = 0; y < part->mHeight; ++y)
        std::memcpy(whole.get() + size_t(y + picture.partY) * row + size_t(picture.partX) * 4,
                    part->mBits + size_t(y) * partRow, partRow);
    gfx::ImageRef view = gfx::ImageOverPixels(whole.get(), picture.wholeWidth, picture.wholeHeight, int(row), false);
    if (view) target.DrawImage(r, view);
    gfx::ImageRelease(view);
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
    // What the target shows, in the caption's pixels at zoom 1: its surface, counted from the top of a
    // view CurrentViewHeight high; the scaling filter reads a few pixels beyond.
    CaptionView view;
    const bool seen = zoom > 0 && std::isfinite(zoom);
    if (gfx::Context* shown = ContextForTarget(context); shown && seen) {
        view.left = 0;
        view.right = double(shown->Width()) / zoom;
        view.top = double(CurrentViewHeight - shown->Height()) / zoom;
        view.bottom = double(CurrentViewHeight) / zoom;
        view.reach = int32_t(std::ceil(std::min(2.0 / zoom, 1e6))) + 2;
    }
    CaptionPicture picture = RenderCaptionPicture(text, fontName, style, *x, *y, *w, *h, seen ? &view : nullptr);
    // The callbacks may have used the target themselves: take its context afresh.
    gfx::Context* target = ContextForTarget(context);
    if (!picture.image || !target) return;
    // Rendered at zoom 1 and scaled as a picture; the box is the whole picture's.
    *x = picture.left * zoom;
    *y = *y * zoom;
    *w = float(picture.wholeWidth) * zoom;
    *h = float(picture.wholeHeight) * zoom;
    DrawCaptionPicture(*target, {*x, double(CurrentViewHeight) - (*y + *h), *w, *h}, picture);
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
