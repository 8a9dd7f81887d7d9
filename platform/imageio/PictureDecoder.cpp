// Format detection, dispatch to the decoder of each format, embedded thumbnails in their file's
// colours and orientation, file reading and file URLs.
#include "platform/imageio/PictureDecoder.h"

#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureOrientation.h"
#include "platform/imageio/SystemErrorText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <sys/stat.h>

namespace imageio {
namespace {

// Picks a decoder by the data's first bytes and hands back a Cairo surface, or an emptied result
// with a reason. DecodePicture is the common route; DecodePictureToFit leaves it only for JPEGs,
// and DecodePictureForBox tries a JPEG's embedded thumbnail before falling back to
// DecodePictureToFit. A thumbnail goes through DecodePicture itself, then borrows the colours and
// orientation of the file around it where it has none. The file and URL helpers at the end stand
// apart, yielding bytes and paths a caller can feed in. No state is kept between calls.
bool StartsWith(Bytes d, std::initializer_list<uint8_t> sig) {
    if (d.size() < sig.size()) return false;
    return std::equal(sig.begin(), sig.end(), d.begin());
}

// TGA has no signature: accept a header whose fields are all in range, as the TGA reader takes them.
bool LooksLikeTga(Bytes d) {
    // The fixed TGA header takes 18 bytes, so every index below is in range.
    if (d.size() < 18) return false;
    uint8_t mapType = d[1], type = d[2];
    if (mapType > 1) return false;
    // 1, 2 and 3 are colour-mapped, true-colour and grey pictures; 9, 10 and 11 are the same with
    // run-length coding.
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11) return false;
    bool mapped = type == 1 || type == 9;
    uint16_t mapLength = d[5] | d[6] << 8;
    if (mapped && (mapType != 1 || mapLength == 0)) return false;
    // A colour map may come with a true-colour or grey picture too (unused there); either way its
    // entries have one of the known sizes.
    uint8_t entryBits = d[7];
    if (mapType == 1 && entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32) return false;
    // Little-endian pairs: the bytes 0x80 0x02 give 640.
    uint16_t w = d[12] | d[13] << 8, h = d[14] | d[15] << 8;
    uint8_t bpp = d[16];
    if (w == 0 || h == 0) return false;
    if (mapped) return bpp == 8 || bpp == 16;
    if (type == 3 || type == 11) return bpp == 8 || bpp == 16;
    return bpp == 15 || bpp == 16 || bpp == 24 || bpp == 32;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A failed decode keeps only why it failed.
bool Failed(Decoded& out, std::string failure) {
    // `failure` is taken by value because callers pass `out.failure` itself, which this assignment
    // wipes.
    out = Decoded{};
    out.failure = failure.empty() ? std::string("the picture data is damaged") : std::move(failure);
    return false;
}

// The data a format-less file starts with, as far as it says what it is.
std::string UnknownFormatFailure(Bytes d) {
    // ReadFileBytes counts an empty file as read, so such a file gets its reason here.
    if (d.empty()) return "the file is empty";
    return "not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file";
}

}  // namespace

std::string PixelLimitFailure(int64_t width, int64_t height) {
    return "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) + " pixels)";
}

// Reads, for instance, "the TIFF picture of 5000 x 5000 pixels is more than its 120 bytes of
// run-length data can hold".
std::string CapacityFailure(const std::string& what, int64_t width, int64_t height, uint64_t bytes,
                            const std::string& data) {
    return what + " of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is more than its " +
           std::to_string(bytes) + " bytes of " + data + " can hold";
}

std::string NoMemoryFailure() { return "not enough memory for the picture"; }

PictureFormat SniffFormat(Bytes d) {
    if (StartsWith(d, {0xFF, 0xD8, 0xFF})) return PictureFormat::Jpeg;
    if (StartsWith(d, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return PictureFormat::Png;
    if (StartsWith(d, {'G', 'I', 'F', '8'})) return PictureFormat::Gif;
    if (StartsWith(d, {'I', 'I', 42, 0}) || StartsWith(d, {'M', 'M', 0, 42})) return PictureFormat::Tiff;
    if (StartsWith(d, {'B', 'M'})) return PictureFormat::Bmp;
    if (StartsWith(d, {'8', 'B', 'P', 'S', 0, 1}) || StartsWith(d, {'8', 'B', 'P', 'S', 0, 2})) return PictureFormat::Psd;
    // No data fits both this and a signature above: each signature's second byte is over 1, which
    // LooksLikeTga refuses as a map type.
    if (LooksLikeTga(d)) return PictureFormat::Tga;
    return PictureFormat::Unknown;
}

bool DecodePicture(Bytes data, Decoded& out) {
    out = Decoded{};
    bool ok = false;
    const PictureFormat format = SniffFormat(data);
    switch (format) {
        case PictureFormat::Jpeg: ok = DecodeJpeg(data, out); break;
        case PictureFormat::Png: ok = DecodePng(data, out); break;
        case PictureFormat::Gif: ok = DecodeGif(data, out); break;
        case PictureFormat::Tiff: ok = DecodeTiff(data, out); break;
        case PictureFormat::Bmp: ok = DecodeBmp(data, out); break;
        case PictureFormat::Tga: ok = DecodeTga(data, out); break;
        case PictureFormat::Psd: ok = DecodePsd(data, out); break;
        case PictureFormat::Unknown: return Failed(out, UnknownFormatFailure(data));
    }
    // Success without a surface counts as failure too, so callers can use `out.surface` unchecked
    // after true.
    if (!ok || !out.surface) return Failed(out, out.failure);
    // Tells Cairo that the pixels may have been written directly, so that it keeps nothing it
    // cached of them.
    cairo_surface_mark_dirty(out.surface.get());
    return true;
}

int PictureOrientation(Bytes data) {
    switch (SniffFormat(data)) {
        case PictureFormat::Jpeg: return ExifOrientation(data);
        case PictureFormat::Tiff: return TiffOrientation(data);
        default: return 0;
    }
}

bool DecodePictureToFit(Bytes data, int boxWidth, int boxHeight, Decoded& out) {
    if (SniffFormat(data) != PictureFormat::Jpeg) {
        if (!DecodePicture(data, out)) return false;
        // DecodePicture does not reduce for a box, so the surface's own size is the stored one.
        out.storedWidth = cairo_image_surface_get_width(out.surface.get());
        out.storedHeight = cairo_image_surface_get_height(out.surface.get());
        return true;
    }
    if (!DecodeJpegToFit(data, boxWidth, boxHeight, out) || !out.surface) return Failed(out, out.failure);
    return true;
}

bool SameProportions(int tw, int th, int w, int h) {
    if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) return false;
    // For a 3000 x 2000 picture the ratio is 1.5: a 160 x 107 thumbnail passes (160 / 1.5 =
    // 106.7), while 160 x 120, perhaps with bars, misses by 13.3 in height and 20 in width.
    const double ratio = double(w) / double(h);
    return std::abs(double(th) - double(tw) / ratio) <= 1.0 || std::abs(double(tw) - double(th) * ratio) <= 1.0;
}

bool DecodePictureForBox(Bytes data, int boxWidth, int boxHeight, Decoded& out) {
    out = Decoded{};
    int width = 0, height = 0;
    // The thumbnail is decoded only once the header has given a size and the data has proved
    // whole. The size must be the upright one, as the thumbnail it is compared with comes back
    // upright.
    if (SniffFormat(data) == PictureFormat::Jpeg && JpegUprightSize(data, width, height) && JpegEndsWhole(data) &&
        DecodeEmbeddedThumbnail(data, out)) {
        const int tw = cairo_image_surface_get_width(out.surface.get());
        const int th = cairo_image_surface_get_height(out.surface.get());
        if (SameProportions(tw, th, width, height)) {
            out.storedWidth = width;
            out.storedHeight = height;
            return true;
        }
    }
    return DecodePictureToFit(data, boxWidth, boxHeight, out);
}

bool DecodeEmbeddedThumbnail(Bytes data, Decoded& out) {
    out = Decoded{};
    if (SniffFormat(data) != PictureFormat::Jpeg) return false;
    Bytes thumb = FindExifThumbnail(data);
    if (thumb.empty()) return false;
    if (!DecodePicture(thumb, out)) return false;
    // A thumbnail in another format keeps the colours DecodePicture gave it.
    if (SniffFormat(thumb) == PictureFormat::Jpeg && JpegIccProfile(thumb).empty()) {
        const std::vector<uint8_t> profile = JpegIccProfile(data);
        if (!profile.empty()) ConvertSurfaceToSrgb(out.surface.get(), profile, false);
    }
    // The thumbnail shows the stored picture small; DecodePicture turned one that says how itself.
    if (ExifOrientation(thumb) == 0) {
        // The surface is moved in and replaced by what comes back; null is a failure, and `out` is
        // then emptied so that `hasAlpha` does not outlive the picture.
        out.surface = TurnUpright(std::move(out.surface), ExifOrientation(data));
        if (!out.surface) {
            out = Decoded{};
            return false;
        }
    }
    return true;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes) {
    std::string failure;
    return ReadFileBytes(path, out, failure, maxBytes);
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& failure, uint64_t maxBytes) {
    out.clear();
    failure.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        failure = SystemErrorText(errno);
        return false;
    }
    struct stat facts {};
    // Opening a directory for reading can succeed, so it is ruled out here, on the open file
    // rather than the path.
    if (fstat(fileno(f), &facts) == 0 && S_ISDIR(facts.st_mode)) {
        std::fclose(f);
        failure = SystemErrorText(EISDIR);
        return false;
    }
    // Cleared so that no stale error is reported below; a failure that sets none comes out as EIO.
    errno = 0;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0;
    // Checked before the buffer is sized, so an oversized file costs no memory; exactly maxBytes
    // still passes.
    if (ok && uint64_t(size) > maxBytes) {
        failure = "the file is larger than " + std::to_string(maxBytes) + " bytes";
        ok = false;
    }
    ok = ok && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(size_t(size));
        // An empty file succeeds without a read; otherwise anything short of the full size fails,
        // and the partial bytes are dropped below.
        ok = size == 0 || std::fread(out.data(), 1, out.size(), f) == out.size();
        // A file that shrank while it was read comes short without an error of the system's.
        if (!ok && !std::ferror(f)) failure = "the file became shorter while it was read";
    }
    if (!ok && failure.empty()) failure = SystemErrorText(errno ? errno : EIO);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool PathFromFileURL(const char* url, std::string& path) {
    path.clear();
    if (!url) return false;
    std::string_view u(url);
    constexpr std::string_view scheme = "file://";
    if (u.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(u[i])) != scheme[i]) return false;
    u.remove_prefix(scheme.size());
    if (u.substr(0, 9) == "localhost") u.remove_prefix(9);
    if (u.empty() || u[0] != '/') return false;
    // Cut before the escapes are decoded, so that "%3F" and "%23" can still put a ? or # into the
    // name.
    size_t end = u.find_first_of("?#");
    if (end != std::string_view::npos) u = u.substr(0, end);
    for (size_t i = 0; i < u.size(); ++i) {
        if (u[i] != '%') {
            path.push_back(u[i]);
            continue;
        }
        // Both digits must lie inside the text: "%20" gives 2 * 16 + 0 = 32, a space, while "%2"
        // at the end is refused.
        int hi = i + 2 < u.size() ? HexValue(u[i + 1]) : -1;
        int lo = i + 2 < u.size() ? HexValue(u[i + 2]) : -1;
        // "%00" is refused as well, since a zero byte would end the path early once it is used as
        // a C string.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) {
            path.clear();
            return false;
        }
        path.push_back(char(hi * 16 + lo));
        i += 2;
    }
    return true;
}

}  // namespace imageio
