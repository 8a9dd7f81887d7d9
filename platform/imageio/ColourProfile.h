// Colour management of decoded pictures: pixels stored in the colours of an embedded ICC profile
// are converted to sRGB once, as they are decoded, with Little CMS.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>

namespace imageio {

// How the rows handed to SrgbConversion hold their pixels.
enum class ProfiledRows {
    StraightRgba,          // bytes R, G, B, A with straight colour (as libpng writes them)
    PremultipliedArgb,     // native 0xAARRGGBB words with premultiplied colour (Cairo's ARGB32)
};

// The conversion from an embedded profile's colours to sRGB. RGB profiles convert any pixels;
// grey profiles convert grey pixels only (the decoder says whether its pixels are grey). An empty,
// damaged or unusable profile, or one of any other colour space, gives no conversion: the picture
// is then taken as stored.
class SrgbConversion {
public:
    SrgbConversion(std::span<const uint8_t> profile, ProfiledRows rows, bool greyPixels);
    ~SrgbConversion();
    SrgbConversion(const SrgbConversion&) = delete;
    SrgbConversion& operator=(const SrgbConversion&) = delete;

    // Whether the profile gave a conversion; ConvertRow does nothing when it did not.
    bool Ready() const { return mTransform != nullptr || mGreyReady; }
    // Converts `width` pixels of one row in place; alpha is kept.
    void ConvertRow(void* row, int width);
    // The same with the caller's room for `width` straight words, for premultiplied rows: several
    // threads may convert rows of their own at once.
    void ConvertRowWith(void* row, int width, uint32_t* straight) const;

private:
    void ConvertGreyRow(void* row, int width) const;
    void ConvertStraightRow(void* row, int width) const;

    ProfiledRows mRows;
    void* mTransform = nullptr;      // cmsHTRANSFORM of RGB pixels
    std::shared_ptr<void> mShared;  // holds the transform and the cmsContext it was made in
    bool mGreyReady = false;
    uint8_t mGreyToSrgb[256][3] = {};  // sRGB red, green, blue of each grey level
    std::unique_ptr<uint32_t[]> mScratch;
    int mScratchWidth = 0;
};

// The conversion of ink pixels (four bytes a pixel in the words of a surface: cyan, magenta, yellow
// and black, as a CMYK or YCCK JPEG decodes) through the picture's embedded CMYK profile to sRGB.
// An empty, damaged or unusable profile, or one of another colour space, gives none: the decoder
// then works the colours out from the inks alone.
class InkConversion {
public:
    // `inverted`: the inks are stored as 255 less the ink, as Adobe's programs store them.
    InkConversion(std::span<const uint8_t> profile, bool inverted);
    ~InkConversion();
    InkConversion(const InkConversion&) = delete;
    InkConversion& operator=(const InkConversion&) = delete;

    bool Ready() const { return mTransform != nullptr; }
    // Turns every row of a surface of ink pixels into opaque ARGB32 in place, in slices on all cores.
    void ConvertSurface(cairo_surface_t* s) const;

private:
    std::shared_ptr<void> mTransform;  // holds the transform and the cmsContext it was made in
};

// The conversion of CIE Lab pixels (four bytes a pixel in the words of a surface: L from 0 to 255 for
// 0 to 100, then a and b offset by 128, then a byte not read), as a Photoshop document keeps them,
// from Lab under the D50 white to sRGB.
class LabConversion {
public:
    LabConversion();
    ~LabConversion();
    LabConversion(const LabConversion&) = delete;
    LabConversion& operator=(const LabConversion&) = delete;

    bool Ready() const { return mTransform != nullptr; }
    // Turns every row of a surface of Lab pixels into opaque ARGB32 in place, in slices on all cores.
    void ConvertSurface(cairo_surface_t* s) const;

private:
    std::shared_ptr<void> mTransform;
};

// Converts a decoded surface (premultiplied ARGB32) from the profile's colours to sRGB in place;
// false, with the pixels untouched, when the profile gives no conversion.
bool ConvertSurfaceToSrgb(cairo_surface_t* s, std::span<const uint8_t> profile, bool greyPixels);

// The same conversion, made while a decoder is still writing the surface from the top down: the
// decoder says how many rows are written, and a thread of this object's own converts each band of
// written rows (in slices on all cores) behind it, so that most of the conversion is done by the
// time the last row is decoded. The pixels are those ConvertSurfaceToSrgb gives.
class SrgbBehindDecoder {
public:
    // Nothing is converted, and Ready() is false, when the profile gives no conversion.
    SrgbBehindDecoder(cairo_surface_t* s, std::span<const uint8_t> profile, bool greyPixels);
    // Stops without converting the rows not yet taken (a decoder that failed).
    ~SrgbBehindDecoder();
    SrgbBehindDecoder(const SrgbBehindDecoder&) = delete;
    SrgbBehindDecoder& operator=(const SrgbBehindDecoder&) = delete;

    bool Ready() const { return mConversion.Ready(); }
    // The rows from the top that are written; called from the decoding thread, never decreasing.
    void RowsWritten(int rows);
    // Converts the rest once every row is written, and returns when the whole surface is converted.
    void Finish();

private:
    void ConvertBehind();

    cairo_surface_t* mSurface;
    int mWidth, mHeight;
    SrgbConversion mConversion;
    std::atomic<int> mWritten{0};
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

}  // namespace imageio
