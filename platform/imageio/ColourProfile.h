// Colour management of decoded pictures: pixels stored in the colours of an embedded ICC profile
// are converted to sRGB once, as they are decoded, with Little CMS.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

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

// Converts a decoded surface (premultiplied ARGB32) from the profile's colours to sRGB in place;
// false, with the pixels untouched, when the profile gives no conversion.
bool ConvertSurfaceToSrgb(cairo_surface_t* s, std::span<const uint8_t> profile, bool greyPixels);

}  // namespace imageio
