// Skin pictures: a package entry decoded into a picture, refused beyond a size that no skin needs,
// and the hue tint that adds the user's red, green and blue offsets to every pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace Skin {

// The largest skin picture: each side, and the pixel count.
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t(4096) * 4096;

// The picture file in `bytes` as premultiplied ARGB; a null picture, with a one-line reason, when it
// does not decode or is larger than the limits above (its size is read before any pixel).
QImage DecodePicture(const QByteArray& bytes, QString* reason);

// Adds the offsets (-100 to 100 each, clamped to 0..255 per channel) to the red, green and blue of
// every pixel, through three 256-entry tables; transparency stays. Offsets all 0 leave the picture
// untouched.
void Tint(QImage& picture, int32_t red, int32_t green, int32_t blue);

}  // namespace Skin
