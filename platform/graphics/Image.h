// Immutable pictures for drawing: reference-counted Cairo image surfaces in premultiplied ARGB32.
// Rectangles on images are in image pixels from the image's top-left corner.
#pragma once

#include <cairo.h>

namespace gfx {

using ImageRef = cairo_surface_t*;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    double MinX() const { return x; }
    double MinY() const { return y; }
    double MaxX() const { return x + w; }
    double MaxY() const { return y + h; }
    bool IsEmpty() const { return !(w > 0 && h > 0); }
    // The same rectangle with non-negative width and height.
    Rect Standardized() const;
    // The rectangle whose corners are the outward-rounded corners of this one.
    Rect Integral() const;
    Rect Intersection(const Rect& o) const;
    bool Contains(const Rect& o) const;
};

// Counted references; Release accepts null.
ImageRef ImageRetain(ImageRef image);
void ImageRelease(ImageRef image);
int ImageWidth(ImageRef image);
int ImageHeight(ImageRef image);

// A new image holding the part of `image` inside `r`, which is first made integral and cut to the
// image's bounds; null when nothing is left.
ImageRef ImageCreateWithImageInRect(ImageRef image, Rect r);

// An image over a buffer's pixels where they lie, without a copy: what is drawn into them later shows
// in it, and the buffer must outlive it. With `opaque` the fourth byte is ignored. Null for a size or
// row that cannot be an image.
ImageRef ImageOverPixels(unsigned char* data, int width, int height, int bytesPerRow, bool opaque);
// Another image over the pixels of `image`, which must outlive it: one for each thread that draws
// from the pixels at once, since one image may not be drawn from on two threads together. Null for
// null.
ImageRef ImageSharingPixels(ImageRef image);

// A new ARGB32 image with a copy of a buffer's pixels. With `opaque` the fourth byte is ignored
// and every pixel of the copy has alpha 255.
ImageRef ImageCreateCopy(const unsigned char* data, int width, int height, int bytesPerRow, bool opaque);
// Copies the pixels into an image made by ImageCreateCopy at the same size, as ImageCreateCopy would;
// false, with the image untouched, when it is of another size or anyone else holds it too.
bool ImageRefill(ImageRef image, const unsigned char* data, int width, int height, int bytesPerRow, bool opaque);

}  // namespace gfx
