// Decoding the first picture of an encoded file held in memory, whatever its format.
// Results are premultiplied ARGB32 Cairo surfaces, upright as the file's orientation (a JPEG's EXIF
// orientation, a TIFF's orientation tag) says; every decoder fails cleanly on bad input.
#pragma once

#include "platform/imageio/PixelSurface.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace imageio {

using Bytes = std::span<const uint8_t>;

enum class PictureFormat { Unknown, Jpeg, Png, Gif, Tiff, Bmp, Tga, Psd };

// What a decoder gives back: the picture and whether its pixel format carries alpha, or why it
// gave none.
struct Decoded {
    SurfacePtr surface;
    bool hasAlpha = false;
    // After a failure, why, in the decoder's own words where it has them ("Not a JPEG file: starts
    // with 0x74 0x65", "IDAT: CRC error"); empty after a success.
    std::string failure;
    // The size of the picture the file stores, upright, which DecodePictureToFit always gives (the
    // surface holds the picture reduced when it is smaller); 0 from a decoder that does not say.
    int storedWidth = 0, storedHeight = 0;
};

// The format named by the data's first bytes; TGA, which has no signature, by a sane header.
PictureFormat SniffFormat(Bytes data);

// The first picture of the data. False (and `out` empty but for its failure) for anything
// unreadable: unknown format, corrupt or truncated data, a size over the pixel limit, or a failed
// allocation.
bool DecodePicture(Bytes data, Decoded& out);

// The first picture of the data, for drawing into a box of that size: a JPEG decoded at the
// smallest of the decoder's reduced scales (1/2, 1/4, 1/8) that still holds the picture shrunk to
// fit the box (its stored size in `out.storedWidth` and `out.storedHeight`); other formats whole.
bool DecodePictureToFit(Bytes data, int boxWidth, int boxHeight, Decoded& out);

// The first picture of the data, for drawing small into a box of that size: a JPEG's embedded
// thumbnail where it shows the picture as it stands (the picture's proportions once both are
// upright, and a file that is not cut short), else DecodePictureToFit. `out.storedWidth` and `out.storedHeight` always give the size of
// the upright picture itself, never the thumbnail's.
bool DecodePictureForBox(Bytes data, int boxWidth, int boxHeight, Decoded& out);

// Whether a thumbnail of tw x th shows a picture of w x h at its proportions: either side of the
// thumbnail within a pixel of the picture shrunk to the thumbnail's other side.
bool SameProportions(int tw, int th, int w, int h);

// The picture a file embeds as its thumbnail (the EXIF thumbnail of a JPEG). False when it has none.
// A thumbnail without a colour profile of its own is in the colours of the file's profile, and is
// converted to sRGB with it; one without an orientation of its own is turned upright as the file's
// orientation says.
bool DecodeEmbeddedThumbnail(Bytes data, Decoded& out);

// The size of a JPEG's picture as it stands upright (its sides swapped when the EXIF orientation
// turns it on its side), read from the header alone; false when the header cannot be read.
bool JpegUprightSize(Bytes jpeg, int& width, int& height);
// Whether a JPEG's data ends with the end-of-picture marker (zero padding after it allowed), as a
// file that was cut short does not.
bool JpegEndsWhole(Bytes jpeg);

// The ICC profile in a JPEG's header; empty when there is none or its chunks do not add up.
std::vector<uint8_t> JpegIccProfile(Bytes jpeg);

// One decoder per format; each expects data of its own format and fails cleanly otherwise.
bool DecodeJpeg(Bytes data, Decoded& out);
bool DecodeJpegToFit(Bytes data, int boxWidth, int boxHeight, Decoded& out);
bool DecodePng(Bytes data, Decoded& out);
bool DecodeGif(Bytes data, Decoded& out);
bool DecodeTiff(Bytes data, Decoded& out);
bool DecodeBmp(Bytes data, Decoded& out);
bool DecodeTga(Bytes data, Decoded& out);
// A Photoshop document's merged picture (PSD or PSB).
bool DecodePsd(Bytes data, Decoded& out);

// Turns libtiff's process-wide error and warning printers off (once); every user of libtiff calls it.
void SilenceLibtiff();

// The bytes of the JPEG thumbnail inside a JPEG's EXIF block; empty when there is none.
Bytes FindExifThumbnail(Bytes jpeg);
// The orientation a JPEG's EXIF block gives, 1 to 8 (how the stored rows are turned to stand
// upright, numbered as TIFF numbers them); 0 when it gives none, or a value outside 1 to 8.
int ExifOrientation(Bytes jpeg);
// The same for a TIFF's orientation tag, read from its first directory.
int TiffOrientation(Bytes tiff);
// The orientation a picture file gives, whatever its format (those without one give 0), as the
// decoders apply it.
int PictureOrientation(Bytes data);

// Reads a whole file; false when it cannot be opened or read, or is larger than maxBytes.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes = uint64_t(1) << 31);
// The same, with why it failed: the system's words ("No such file or directory", "Permission
// denied", "Is a directory"), or that the file is too large.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& failure,
                   uint64_t maxBytes = uint64_t(1) << 31);

// Why a picture of that size is refused, and why a surface for it could not be made.
std::string PixelLimitFailure(int64_t width, int64_t height);
// Why a picture (`what`: "the TIFF picture", say) of that size is refused before it is made when its
// `bytes` bytes of `data` ("data", "run-length data") cannot hold it.
std::string CapacityFailure(const std::string& what, int64_t width, int64_t height, uint64_t bytes,
                            const std::string& data = "data");
std::string NoMemoryFailure();

// The local path of a "file://" URL (host empty or "localhost", percent-escapes decoded);
// false for any other URL or a malformed escape.
bool PathFromFileURL(const char* url, std::string& path);

}  // namespace imageio
