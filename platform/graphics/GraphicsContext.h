// A bitmap drawing context over a pixel buffer, with the origin at the bottom left and y upward.
// Fill and stroke colours, clip, dash, line width, interpolation and the transform are saved and
// restored together, so drawing code written for such contexts keeps its meaning over Cairo.
#pragma once

#include "platform/graphics/Image.h"

#include <cairo.h>

#include <memory>
#include <vector>

namespace gfx {

enum class Interpolation { Default, None, Low, Medium, High };

struct RGBA {
    double r = 0, g = 0, b = 0, a = 1;
};

class Context {
public:
    // Draws into `data`: premultiplied ARGB32 words, or with `opaque` RGB24 words whose fourth byte
    // is ignored. Null for a zero or negative size, a null buffer or a row too short for the width.
    static std::unique_ptr<Context> CreateBitmap(unsigned char* data, int width, int height, int bytesPerRow,
                                                 bool opaque);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    unsigned char* Data() const { return mData; }
    int BytesPerRow() const { return mBytesPerRow; }
    bool IsOpaque() const { return mOpaque; }
    cairo_t* Cairo() const { return mCairo; }

    void SaveGState();
    // Ignored without a matching SaveGState.
    void RestoreGState();
    int GStateDepth() const { return int(mStates.size()) - 1; }

    void TranslateCTM(double tx, double ty);
    void ScaleCTM(double sx, double sy);
    void ClipToRect(Rect r);
    // The clip cut to the union of two rectangles, in one step.
    void ClipToRects(Rect a, Rect b);
    // The box of whole pixels, in the bitmap's own rows (top-left origin, y downward), that drawing
    // into r under the current transform and clip may touch: r's corners rounded outward as the
    // drawing rounds them, cut to the bitmap. Empty when nothing would be touched.
    Rect PixelBox(Rect r);
    void SetLineDash(double phase, const double* lengths, int count);
    void SetLineWidth(double width);
    void SetStrokeColor(RGBA c);
    void SetFillColor(RGBA c);
    void SetInterpolationQuality(Interpolation q);
    // The opacity everything drawn afterwards is laid down with, 0 to 1 (1 at first).
    void SetAlpha(double alpha);
    double Alpha() const { return mStates.back().alpha; }

    void FillRect(Rect r);
    void StrokeRect(Rect r);
    void StrokeLineSegment(double x1, double y1, double x2, double y2);
    // Draws the whole image into r, upright: the image's top row along r's top edge (MaxY).
    void DrawImage(Rect r, ImageRef image);

    // A copy of the pixels as they are now; later drawing does not show in it.
    ImageRef CreateImage();
    // The same into an image CreateImage made earlier; false when ImageRefill refuses it.
    bool RefillImage(ImageRef image);

private:
    Context() = default;
    struct State {
        RGBA fill;
        RGBA stroke;
        Interpolation interpolation = Interpolation::Default;
        double alpha = 1;
    };
    State& Top() { return mStates.back(); }

    unsigned char* mData = nullptr;
    int mWidth = 0, mHeight = 0, mBytesPerRow = 0;
    bool mOpaque = false;
    cairo_surface_t* mSurface = nullptr;
    cairo_t* mCairo = nullptr;
    std::vector<State> mStates;
};

// A colour word 0xAARRGGBB as components from 0 to 1.
RGBA ColourFromWord(unsigned int argb);

}  // namespace gfx
