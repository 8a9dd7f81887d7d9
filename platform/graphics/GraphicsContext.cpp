// Bitmap drawing contexts with a bottom-left origin, over Cairo.
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>

namespace gfx {
namespace {

// A colour as the source, its alpha scaled by the state's overall alpha.
void SetSourceColour(cairo_t* cr, const RGBA& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

}  // namespace

std::unique_ptr<Context> Context::CreateBitmap(unsigned char* data, int width, int height, int bytesPerRow,
                                               bool opaque) {
    // The row length is compared in 64 bits because width * 4 can overflow an int, and Cairo needs
    // a stride that is a multiple of 4.
    if (!data || width <= 0 || height <= 0 || int64_t(bytesPerRow) < int64_t(width) * 4 || bytesPerRow % 4)
        return nullptr;
    cairo_format_t format = opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, format, width, height, bytesPerRow);
    // Cairo reports failure through an error surface, not a null pointer, so the status is tested
    // and even a failed surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    std::unique_ptr<Context> c(new Context());
    c->mData = data;
    c->mWidth = width;
    c->mHeight = height;
    c->mBytesPerRow = bytesPerRow;
    c->mOpaque = opaque;
    c->mSurface = surface;
    // cairo_create takes its own reference to the surface; the destructor gives up both.
    c->mCairo = cairo_create(surface);
    // Bottom-left origin, y upward.
    cairo_translate(c->mCairo, 0, height);
    // The translation must come before the flip, giving surface y = height - y: at height 100, y 0
    // lands on 100 and y 100 on 0.
    cairo_scale(c->mCairo, 1, -1);
    cairo_set_line_width(c->mCairo, 1.0);
    // This bottom state keeps Top() valid for the context's whole life; RestoreGState leaves it in
    // place.
    c->mStates.push_back(State{});
    return c;
}

Context::~Context() {
    if (mCairo) cairo_destroy(mCairo);
    if (mSurface) {
        // Drawing still pending is written out to mData, which the caller owns and which is not
        // freed here.
        cairo_surface_flush(mSurface);
        cairo_surface_destroy(mSurface);
    }
}

// Cairo's stack and mStates grow and shrink together, since colours, interpolation and alpha live
// only in mStates.
void Context::SaveGState() {
    cairo_save(mCairo);
    mStates.push_back(Top());
}

void Context::RestoreGState() {
    if (mStates.size() < 2) return;
    mStates.pop_back();
    cairo_restore(mCairo);
}

void Context::TranslateCTM(double tx, double ty) { cairo_translate(mCairo, tx, ty); }
void Context::ScaleCTM(double sx, double sy) {
    // A zero factor makes the matrix impossible to invert, which would put the cairo_t into a
    // lasting error state.
    if (sx != 0 && sy != 0) cairo_scale(mCairo, sx, sy);
}

// A clip can only shrink; RestoreGState is the way back to a wider one.
void Context::ClipToRect(Rect r) {
    r = r.Standardized();
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, r.x, r.y, r.w, r.h);
    cairo_clip(mCairo);
}

void Context::ClipToRects(Rect a, Rect b) {
    a = a.Standardized();
    b = b.Standardized();
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, a.x, a.y, a.w, a.h);
    cairo_rectangle(mCairo, b.x, b.y, b.w, b.h);
    // Both rectangles are in one path, so their union is clipped to; two ClipToRect calls would
    // leave the overlap. Standardized sides wind the same way, so the overlap stays inside under
    // Cairo's default fill rule.
    cairo_clip(mCairo);
}

Rect Context::PixelBox(Rect r) {
    r = r.Standardized();
    cairo_save(mCairo);
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, r.x, r.y, r.w, r.h);
    cairo_clip(mCairo);
    // Cairo's clip extents are whole pixels of the surface; read without a transform, they are its rows.
    cairo_identity_matrix(mCairo);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(mCairo, &x1, &y1, &x2, &y2);
    cairo_restore(mCairo);
    // On an untransformed 100 by 100 bitmap, {10.5, 20.25, 5, 5} spans rows 74.75 to 79.75 and
    // gives {10, 74, 6, 6}.
    return Rect{x1, y1, x2 - x1, y2 - y1}.Intersection({0, 0, double(mWidth), double(mHeight)});
}

void Context::SetLineDash(double phase, const double* lengths, int count) {
    cairo_set_dash(mCairo, lengths, lengths ? count : 0, phase);
}

// The width is read under the transform in force when stroking: 1 becomes 2 pixels after
// ScaleCTM(2, 2).
void Context::SetLineWidth(double width) { cairo_set_line_width(mCairo, width); }
void Context::SetStrokeColor(RGBA c) { Top().stroke = c; }
void Context::SetFillColor(RGBA c) { Top().fill = c; }
void Context::SetInterpolationQuality(Interpolation q) { Top().interpolation = q; }
// Written so that NaN fails the first comparison and becomes 0.
void Context::SetAlpha(double alpha) { Top().alpha = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0; }

void Context::FillRect(Rect r) {
    // Data() lets callers write pixels behind Cairo's back, so Cairo is told to reread them before
    // drawing.
    cairo_surface_mark_dirty(mSurface);
    r = r.Standardized();
    const RGBA& c = Top().fill;
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, r.x, r.y, r.w, r.h);
    SetSourceColour(mCairo, c, Top().alpha);
    cairo_fill(mCairo);
}

void Context::StrokeRect(Rect r) {
    cairo_surface_mark_dirty(mSurface);
    r = r.Standardized();
    const RGBA& c = Top().stroke;
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, r.x, r.y, r.w, r.h);
    SetSourceColour(mCairo, c, Top().alpha);
    // The stroke is centred on the edge: with width 1 and no scaling, an edge at x 10 covers 9.5
    // to 10.5.
    cairo_stroke(mCairo);
}

void Context::StrokeLineSegment(double x1, double y1, double x2, double y2) {
    cairo_surface_mark_dirty(mSurface);
    const RGBA& c = Top().stroke;
    cairo_new_path(mCairo);
    cairo_move_to(mCairo, x1, y1);
    cairo_line_to(mCairo, x2, y2);
    SetSourceColour(mCairo, c, Top().alpha);
    cairo_stroke(mCairo);
}

void Context::DrawImage(Rect r, ImageRef image) {
    r = r.Standardized();
    int iw = ImageWidth(image), ih = ImageHeight(image);
    if (!image || iw <= 0 || ih <= 0 || r.IsEmpty()) return;
    cairo_surface_mark_dirty(mSurface);
    cairo_surface_flush(image);
    cairo_filter_t filter = CAIRO_FILTER_GOOD;
    switch (Top().interpolation) {
        case Interpolation::None: filter = CAIRO_FILTER_NEAREST; break;
        case Interpolation::Low: filter = CAIRO_FILTER_BILINEAR; break;
        case Interpolation::High: filter = CAIRO_FILTER_BEST; break;
        default: break;
    }
    cairo_save(mCairo);
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, r.x, r.y, r.w, r.h);
    // The padded pattern has no outer bound, so this clip is what keeps the paint inside r.
    cairo_clip(mCairo);
    cairo_translate(mCairo, r.x, r.y + r.h);
    // The second flip cancels the context's own. For r {10, 20, 40, 30} and an 80 by 60 image the
    // scale is 0.5, -0.5 from (10, 50), so row 0 lies at y 50 and the bottom at y 20.
    cairo_scale(mCairo, r.w / iw, -r.h / ih);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_filter(p, filter);
    // Filtering at the border repeats edge pixels; otherwise it would blend with transparency and
    // fade the edges.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    // The pattern is fixed to the transform in force here, so the translate and scale must come
    // first.
    cairo_set_source(mCairo, p);
    cairo_paint_with_alpha(mCairo, Top().alpha);
    cairo_pattern_destroy(p);
    cairo_restore(mCairo);
}

ImageRef Context::CreateImage() {
    // The copy reads mData directly, so Cairo's pending drawing has to reach it first.
    cairo_surface_flush(mSurface);
    return ImageCreateCopy(mData, mWidth, mHeight, mBytesPerRow, mOpaque);
}

bool Context::RefillImage(ImageRef image) {
    cairo_surface_flush(mSurface);
    return ImageRefill(image, mData, mWidth, mHeight, mBytesPerRow, mOpaque);
}

// 0x80FF0000 gives r 1, g 0, b 0, a 128/255; the colour is not premultiplied.
RGBA ColourFromWord(unsigned int argb) {
    return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
            ((argb >> 24) & 0xFF) / 255.0};
}

}  // namespace gfx
