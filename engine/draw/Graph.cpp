// Drawing state, colour words, premultiplication, dot pictures, the transparency checkerboard,
// sub-image drawing and the face tools' dashed lines.
#include "engine/draw/Graph.h"

#include "engine/draw/DrawTarget.h"
#include "engine/image/PowerImage.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Cores.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>

// Holds the drawing settings shared by the editor's tools and the pixel work behind them.
// DotStyleMake cuts cells from a sheet, tints them through CreateColoredImage and leaves them in
// global slots, which GraphInit and GraphQuit empty. Colours arrive as 0xAARRGGBB words and are
// split into fractions by the four getters. Both sub-image draws get their geometry from
// SubImagePlacement; the banded one spreads the rows over threads, but falls back to the plain one
// when the context has its own transform or clip. Face lines and rectangles belong between
// FaceGraphDrawBegin and FaceGraphDrawEnd.
gfx::ImageRef DotStyle[5] = {};
gfx::ImageRef DotMultiColorStyle[8] = {};
DotSizeT DotSize;
int32_t DotMultiColor = 0;
uint32_t TrackColor[7] = {};
int32_t GridEvery = 0;
int32_t GridSubdivisions = 0;
// Each thread has its own copy, starting at 0, so ImageSetViewHeight must be called on the thread
// that draws.
thread_local int32_t CurrentViewHeight = 0;

namespace {

// Nulling each slot keeps a second call, such as GraphInit after GraphQuit, from releasing the
// same picture twice.
void ReleaseSlots(gfx::ImageRef* slots, int count) {
    for (int i = 0; i < count; ++i) {
        gfx::ImageRelease(slots[i]);
        slots[i] = nullptr;
    }
}

// These words carry no alpha; DotStyleMake takes it from colours[0].
constexpr uint32_t kMultiColors[8] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x000000};

int Clamp255(int v) { return std::clamp(v, 0, 255); }

}  // namespace

int32_t draw::GraphInit(void) {
    ReleaseSlots(DotStyle, 5);
    ReleaseSlots(DotMultiColorStyle, 8);
    return 1;
}

void draw::GraphQuit(void) {
    ReleaseSlots(DotStyle, 5);
    ReleaseSlots(DotMultiColorStyle, 8);
}

// Both arrays need five entries. A null array or an unreadable sheet returns 0 before anything is
// touched, so the earlier pictures and sizes stay in use.
int32_t draw::DotStyleMake(const int32_t* styles, const uint32_t* colours, int32_t multiColor, const uint8_t* sheet,
                           int32_t byteCount) {
    if (!styles || !colours) return 0;
    auto picture = std::make_unique<PowerImage>(byteCount, sheet);
    if (picture->mFailed) return 0;
    // The sheet has two rows of square cells, so half its height is the cell side: 64 high gives
    // 32, and style 3 then starts at x = 96.
    double side = double(picture->mHeight / 2);
    DotSize = {side, side};
    DotMultiColor = (multiColor & 1) ? 1 : 0;
    int cell = int(side);
    for (int i = 0; i < 5; ++i) {
        gfx::ImageRelease(DotStyle[i]);
        // Slot 2 is cut from the second row, the others from the first.
        gfx::Rect r{side * styles[i], i == 2 ? side : 0.0, side, side};
        gfx::ImageRef cut = gfx::ImageCreateWithImageInRect(picture->mImage, r);
        // With zero offsets the colour only multiplies: a white sheet pixel takes it exactly, a
        // black one stays black.
        DotStyle[i] =
            draw::CreateColoredImage(cut, cell, cell, 0, 0, 0, GetRedValue(colours[i]), GetGreenValue(colours[i]),
                                     GetBlueValue(colours[i]), GetAlphaValue(colours[i]));
        gfx::ImageRelease(cut);
    }
    if (DotMultiColor) {
        // All eight pictures are tinted from one cell, the one slot 0 uses.
        gfx::Rect r{side * styles[0], 0.0, side, side};
        for (int j = 0; j < 8; ++j) {
            gfx::ImageRelease(DotMultiColorStyle[j]);
            gfx::ImageRef cut = gfx::ImageCreateWithImageInRect(picture->mImage, r);
            uint32_t c = kMultiColors[j];
            DotMultiColorStyle[j] = draw::CreateColoredImage(cut, cell, cell, 0, 0, 0, GetRedValue(c), GetGreenValue(c),
                                                             GetBlueValue(c), GetAlphaValue(colours[0]));
            gfx::ImageRelease(cut);
        }
    }
    return 1;
}

void draw::SetTrColor(int32_t index, uint32_t colour) {
    if (index >= 0 && index < 7) TrackColor[index] = colour;
}

void draw::SetGridStyle(int32_t every, int32_t subdivisions) {
    GridEvery = every;
    GridSubdivisions = subdivisions;
}

void draw::ImageSetViewHeight(int32_t height) { CurrentViewHeight = height; }

// Shrinks a size in proportion to fit both limits and never enlarges it. For 4000 x 3000 within
// 1024 x 512, the width step gives 1024 x 768 and the height step 682 x 512; the second step can
// only narrow, so the first limit still holds. Division truncates, so a very thin picture can
// reach 0 on one side, which the caller must handle. The products are 64-bit to avoid overflow.
void draw::CalcBestWH(int32_t* width, int32_t* height, int32_t maxWidth, int32_t maxHeight) {
    if (!width || !height) return;
    int64_t w = *width, h = *height;
    if (w > maxWidth) {
        h = h * maxWidth / w;
        w = maxWidth;
    }
    if (h > maxHeight) {
        w = w * maxHeight / h;
        h = maxHeight;
    }
    *width = int32_t(w);
    *height = int32_t(h);
}

float draw::GetRedValue(uint32_t colour) { return float((colour >> 16) & 0xFF) / 255.0f; }
float draw::GetGreenValue(uint32_t colour) { return float((colour >> 8) & 0xFF) / 255.0f; }
float draw::GetBlueValue(uint32_t colour) { return float(colour & 0xFF) / 255.0f; }
float draw::GetAlphaValue(uint32_t colour) { return float((colour >> 24) & 0xFF) / 255.0f; }

void CGContextSetLineColor(gfx::Context* context, uint32_t colour) {
    if (context)
        context->SetStrokeColor(
            {GetRedValue(colour), GetGreenValue(colour), GetBlueValue(colour), GetAlphaValue(colour)});
}

// Alpha is the fourth byte; the other three are treated alike, so their order does not matter.
// Division truncates: 200 at alpha 128 becomes 100. Run it once per picture, as a second run would
// darken translucent pixels again.
void draw::ConvertRGBAtoPRGBA(uint8_t* pixels, int32_t pixelCount) {
    if (!pixels) return;
    for (int32_t i = 0; i < pixelCount; ++i, pixels += 4) {
        unsigned a = pixels[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) pixels[c] = uint8_t(a == 0 ? 0 : pixels[c] * a / 255);
    }
}

// Undoes the premultiplication only approximately: 100 at alpha 128 comes back as 199, not 200. At
// alpha 0 the colour is already lost, and skipping it also avoids dividing by zero.
void draw::ConvertPRGBAtoRGBA(uint8_t* pixels, int32_t pixelCount) {
    if (!pixels) return;
    for (int32_t i = 0; i < pixelCount; ++i, pixels += 4) {
        unsigned a = pixels[3];
        if (a == 0 || a == 255) continue;
        // Valid premultiplied data has every colour byte at most alpha; clamp what is not.
        for (int c = 0; c < 3; ++c) pixels[c] = uint8_t(std::min(255u, pixels[c] * 255u / a));
    }
}

namespace {

// The part of the image a sub-image draw takes (whole pixels, inside the image) and where it goes;
// false when nothing of the image is inside the source rectangle.
bool SubImagePlacement(gfx::ImageRef image, float dx, float dy, float dw, float dh, float sx, float sy, float sw,
                       float sh, gfx::Rect& part, gfx::Rect& dest) {
    const gfx::Rect bounds{0, 0, double(gfx::ImageWidth(image)), double(gfx::ImageHeight(image))};
    const gfx::Rect source{sx, sy, sw, sh};
    // A source wholly inside keeps the requested destination; only the part is widened to whole
    // pixels.
    if (bounds.Contains(source)) {
        part = source.Integral().Intersection(bounds);
        dest = {dx, dy, dw, dh};
        return !part.IsEmpty();
    }
    const gfx::Rect k = bounds.Intersection(source);
    if (k.IsEmpty() || sw == 0 || sh == 0) return false;
    part = k.Integral().Intersection(bounds);
    // Source y runs down and destination y runs up, hence the bottom edge is measured back from dy
    // + dh. For a 100 x 100 image, a source at -50, -50 sized 100 x 100 and a destination at 0, 0
    // sized 200 x 200, the overlap is 50 x 50 and lands at x = 100, y = 0, sized 100 x 100.
    dest = {dx + (k.MinX() - sx) / sw * dw, (dy + dh) - (k.MaxY() - sy) / sh * dh, k.w / sw * dw, k.h / sh * dh};
    return !part.IsEmpty();
}

// Whether the context draws as a new one over its pixels does: the same transform, and no clip.
bool InFirstState(gfx::Context& context) {
    // A throwaway context over the same pixels supplies the values to compare with, so nothing
    // here depends on how CreateBitmap sets them up. If it cannot be made, the answer is false and
    // the caller takes the plain path.
    const std::unique_ptr<gfx::Context> fresh = gfx::Context::CreateBitmap(
        context.Data(), context.Width(), context.Height(), context.BytesPerRow(), context.IsOpaque());
    if (!fresh) return false;
    cairo_matrix_t own, first;
    cairo_get_matrix(context.Cairo(), &own);
    cairo_get_matrix(fresh->Cairo(), &first);
    if (own.xx != first.xx || own.yx != first.yx || own.xy != first.xy || own.yy != first.yy || own.x0 != first.x0 ||
        own.y0 != first.y0)
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
    cairo_clip_extents(context.Cairo(), &x1, &y1, &x2, &y2);
    cairo_clip_extents(fresh->Cairo(), &fx1, &fy1, &fx2, &fy2);
    return x1 == fx1 && y1 == fy1 && x2 == fx2 && y2 == fy2;
}

}  // namespace

void CGContextDrawSubImage(gfx::Context* context, gfx::ImageRef image, float dx, float dy, float dw, float dh,
                           float sx, float sy, float sw, float sh) {
    if (!context || !image) return;
    gfx::Rect part, dest;
    if (!SubImagePlacement(image, dx, dy, dw, dh, sx, sy, sw, sh, part, dest)) return;
    gfx::ImageRef cut = gfx::ImageCreateWithImageInRect(image, part);
    context->DrawImage(dest, cut);
    gfx::ImageRelease(cut);
}

// Returns true also when there is nothing to draw. False means the view of the image or some band
// could not be made; other bands may already be in the pixels by then.
bool CGContextDrawSubImageInBands(gfx::Context& context, gfx::Rect clip, gfx::Interpolation quality,
                                  gfx::ImageRef image, float dx, float dy, float dw, float dh, float sx, float sy,
                                  float sw, float sh) {
    if (!image) return true;
    gfx::Rect part, dest;
    if (!SubImagePlacement(image, dx, dy, dw, dh, sx, sy, sw, sh, part, dest)) return true;
    clip = clip.Integral().Intersection({0, 0, double(context.Width()), double(context.Height())});
    if (clip.IsEmpty()) return true;
    // Band contexts start fresh and would lose a transform or clip set by the caller, so such a
    // context draws in one piece itself, with its state saved around the added clip and quality.
    if (!InFirstState(context)) {
        context.SaveGState();
        context.ClipToRect(clip);
        context.SetInterpolationQuality(quality);
        CGContextDrawSubImage(&context, image, dx, dy, dw, dh, sx, sy, sw, sh);
        context.RestoreGState();
        return true;
    }
    // The part is drawn from the image's pixels where they lie, not from a copy of them.
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* const pixels =
        cairo_image_surface_get_data(image) + int64_t(part.y) * stride + int64_t(part.x) * 4;
    // Cairo leaves the fourth byte of RGB24 undefined, so the view must be marked opaque or that
    // byte would be read as alpha.
    const bool opaque = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24;
    const gfx::ImageRef over = gfx::ImageOverPixels(pixels, int(part.w), int(part.h), stride, opaque);
    if (!over) return false;
    // What the caller drew before lies in the pixels before the bands draw over them.
    cairo_surface_flush(cairo_get_target(context.Cairo()));
    // Bands of a few rows each, several a core, so that the cores finish together.
    const int rows = int(clip.h);
    // At most one band per row, so none is empty: 100 rows on 8 cores make 32 bands of 3 or 4
    // rows.
    const int bands = std::min(rows, int(4 * threads::Cores()));
    std::atomic<bool> drawn{true};
    threads::RunInSlices(bands, bands, [&](int from, int to) {
        for (int b = from; b < to; ++b) {
            // One band's end is the next one's start, so each row is blended exactly once: 10 rows
            // in 4 bands split at 2, 5 and 7.
            const int low = rows * b / bands, high = rows * (b + 1) / bands;
            // A cairo context must not be used by several threads at once, so each band gets its
            // own, over the same pixels but clipped to its own rows.
            const std::unique_ptr<gfx::Context> band = gfx::Context::CreateBitmap(
                context.Data(), context.Width(), context.Height(), context.BytesPerRow(), context.IsOpaque());
            const gfx::ImageRef own = gfx::ImageSharingPixels(over);
            if (band && own) {
                band->ClipToRect({clip.x, clip.y + low, clip.w, double(high - low)});
                band->SetInterpolationQuality(quality);
                band->SetAlpha(context.Alpha());
                // Every band draws the whole destination and lets the clip cut it, so the scaling
                // is the same in each and no seams appear between bands.
                band->DrawImage(dest, own);
            } else {
                drawn = false;
            }
            gfx::ImageRelease(own);
        }
    });
    gfx::ImageRelease(over);
    // The bands wrote behind this surface's back; cairo must be told before it is used again.
    cairo_surface_mark_dirty(cairo_get_target(context.Cairo()));
    return drawn;
}

// Paints white, then grey squares of 4 pixels repeating every 8, then TrackColor[6] over both,
// whose alpha decides how much of the pattern remains visible. The extra column and row cover
// sizes that are not multiples of 4, and the clip cuts off what sticks out.
void DrawAlphaBack(gfx::Context* context, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!context) return;
    gfx::Rect area{double(x), double(y), double(width), double(height)};
    context->SetFillColor({1, 1, 1, 1});
    context->FillRect(area);
    context->SetFillColor({0.75, 0.75, 0.75, 1});
    context->SaveGState();
    context->ClipToRect(area);
    // Rows from the rectangle's top edge downward, every second row shifted by one square.
    for (int32_t c = 0; c < width / 4 + 1; c += 2)
        for (int32_t r = 1; r <= height / 4 + 1; ++r) {
            int32_t shift = (r % 2 == 0) ? 4 : 0;
            context->FillRect({double(x + 4 * c + shift), double(y + height - 4 * r), 4, 4});
        }
    context->RestoreGState();
    context->SetFillColor(gfx::ColourFromWord(TrackColor[6]));
    context->FillRect(area);
}

// Returns a new image that the caller must release, or null for a null source, a size beyond the
// limit or a failed allocation. Offsets are in 0 to 255 steps and are added after the factors.
BVImage* draw::CreateColoredImage(BVImage* image, int32_t width, int32_t height, int32_t redOffset, int32_t greenOffset,
                                  int32_t blueOffset, float redFactor, float greenFactor, float blueFactor,
                                  float alphaFactor) {
    if (!image || !imageio::FitsPixelLimit(width, height)) return nullptr;
    auto* bits = static_cast<uint8_t*>(std::calloc(size_t(width) * height, 4));
    if (!bits) return nullptr;
    gfx::ImageRef result = nullptr;
    if (auto context = gfx::Context::CreateBitmap(bits, width, height, width * 4, false)) {
        // Drawn flipped: the buffer holds the picture upside down, which puts it the right way up
        // when it is later drawn into a top-left (flipped) context.
        context->TranslateCTM(0, height);
        context->ScaleCTM(1, -1);
        context->DrawImage({0, 0, double(width), double(height)}, image);
        // Pending drawing must reach the buffer before the loop reads it directly.
        cairo_surface_flush(cairo_get_target(context->Cairo()));
        auto* px = reinterpret_cast<uint32_t*>(bits);
        for (int64_t i = 0, n = int64_t(width) * height; i < n; ++i) {
            uint32_t p = px[i];
            int a = int(p >> 24);
            if (a == 0) continue;
            // Factors apply to straight colour, so premultiplication is undone first and redone
            // with the new alpha. Stored red 64 at alpha 128 becomes 127; with both factors 0.5
            // and no offset that gives 63 at alpha 64, stored as 15.
            int r = int((p >> 16) & 0xFF) * 255 / a, g = int((p >> 8) & 0xFF) * 255 / a, b = int(p & 0xFF) * 255 / a;
            r = Clamp255(redOffset + int(redFactor * float(r)));
            g = Clamp255(greenOffset + int(greenFactor * float(g)));
            b = Clamp255(blueOffset + int(blueFactor * float(b)));
            int na = Clamp255(int(float(a) * alphaFactor));
            px[i] = uint32_t(na) << 24 | uint32_t(r * na / 255) << 16 | uint32_t(g * na / 255) << 8 |
                    uint32_t(b * na / 255);
        }
        cairo_surface_mark_dirty(cairo_get_target(context->Cairo()));
        result = context->CreateImage();
    }
    // The context has ended with the block above, so it no longer refers to the buffer.
    std::free(bits);
    return result;
}

// Flips y so that it counts down from the top: with height 100, y = 10 lands at 90. The target's
// pixels and size must stay the same until FaceGraphDrawEnd, because a replaced context would not
// hold the state saved here.
void draw::FaceGraphDrawBegin(BVDrawTarget* context, int32_t height) {
    gfx::Context* c = ContextForTarget(context);
    if (!c) return;
    c->SaveGState();
    c->TranslateCTM(0, height);
    c->ScaleCTM(1, -1);
}

void draw::FaceGraphDrawEnd(BVDrawTarget* context) {
    if (gfx::Context* c = ContextForTarget(context)) c->RestoreGState();
}

void draw::FaceDrawLine(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                        int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    gfx::Context* c = ContextForTarget(context);
    if (!c) return;
    static const double dash[2] = {2, 2};
    // This clip narrows the current one and, like the dash, stays on the context until
    // FaceGraphDrawEnd restores it.
    c->ClipToRect({double(clipX), double(clipY), double(clipWidth), double(clipHeight)});
    c->SetLineDash(0, dash, 2);
    c->SetLineWidth(1);
    CGContextSetLineColor(c, colour);
    c->StrokeLineSegment(x1, y1, x2, y2);
}

void draw::FaceDrawRect(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                        int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    gfx::Context* c = ContextForTarget(context);
    if (!c) return;
    static const double dash[2] = {4, 4};
    c->ClipToRect({double(clipX), double(clipY), double(clipWidth), double(clipHeight)});
    c->SetLineDash(0, dash, 2);
    c->SetLineWidth(1);
    // Unlike FaceDrawLine, the rectangle ignores the word's alpha and is stroked opaque.
    c->SetStrokeColor({GetRedValue(colour), GetGreenValue(colour), GetBlueValue(colour), 1});
    c->StrokeRect({double(x), double(y), double(width), double(height)});
}
