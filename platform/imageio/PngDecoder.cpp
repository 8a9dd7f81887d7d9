// Png pictures: decoding the first picture into a premultiplied ARGB32 surface with libpng.
// Every colour type and bit depth is expanded to 8-bit RGBA, taken to sRGB through an embedded colour
// profile, then premultiplied in place.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace imageio {
namespace {

struct MemoryInput {
    Bytes data;
    size_t pos = 0;
};

void ReadFromMemory(png_structp png, png_bytep dst, size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (length > in->data.size() - in->pos) png_error(png, "the file ends before the picture does");
    std::memcpy(dst, in->data.data() + in->pos, length);
    in->pos += length;
}

// A chunk, up to IEND, that claims more bytes than the file holds after its header: libpng makes
// and clears a buffer of the length an ancillary chunk claims before it reads a byte of it, so a file
// of a few bytes claiming a 2 GiB text chunk would cost seconds before it failed as cut short.
// Why the file is refused, in the words of a file cut short; empty when every chunk fits (or the
// chunks end before IEND, which libpng then tells).
std::string ChunkPastTheEnd(Bytes data) {
    size_t at = 8;
    while (data.size() >= at + 8) {
        const uint32_t length = uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
        const std::string name(reinterpret_cast<const char*>(data.data() + at + 4), 4);
        if (name == "IEND") return {};
        if (uint64_t(length) + 12 > data.size() - at) return "the file ends before the picture does";
        at += size_t(length) + 12;
    }
    return {};
}

// libpng's words for the error that ended reading; empty until then.
struct ErrorText {
    char text[256] = {};
};

// libpng must never return from its error handler (it would print and abort); keep its words and
// jump back instead.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    if (auto* error = static_cast<ErrorText*>(png_get_error_ptr(png)); error && message)
        std::snprintf(error->text, sizeof error->text, "%s", message);
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// The libpng read state, released on every path.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemoryInput input;
    ErrorText error;

    explicit PngReader(Bytes data) : input{data} {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    bool grey = false;
    std::span<const uint8_t> profile;  // the iCCP chunk's profile, owned by the reader
};

// Reads the chunks up to the picture data and sets the transforms to 8-bit RGBA rows.
// The setjmp frames below hold only trivial locals, so a longjmp skips no destructor.
bool ReadHeader(PngReader& r, Header& h) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r.input, ReadFromMemory);
    png_set_user_limits(r.png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(r.png, r.info);

    int depth = 0, colourType = 0;
    png_get_IHDR(r.png, r.info, &h.width, &h.height, &depth, &colourType, nullptr, nullptr, nullptr);
    bool hasTrns = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
    h.hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
    h.grey = (colourType & PNG_COLOR_MASK_COLOR) == 0;
    png_charp name = nullptr;
    png_bytep profile = nullptr;
    png_uint_32 profileSize = 0;
    int compression = 0;
    if (png_get_iCCP(r.png, r.info, &name, &compression, &profile, &profileSize) & PNG_INFO_iCCP && profile)
        h.profile = std::span<const uint8_t>(profile, profileSize);

    png_set_expand(r.png);  // palette to RGB, grey below 8 bits to 8 bits, tRNS to alpha
    if (depth == 16) png_set_scale_16(r.png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(r.png);
    if (!h.hasAlpha) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_bit_depth(r.png, r.info) == 8 && png_get_channels(r.png, r.info) == 4 &&
           png_get_rowbytes(r.png, r.info) == size_t(h.width) * 4;
}

// Reads every row, then the chunks up to IEND so that a file cut short fails.
bool ReadRows(PngReader& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

}  // namespace

bool DecodePng(Bytes data, Decoded& out) {
    out = Decoded{};
    PngReader reader(data);
    // Why reading stopped: libpng's words, else the given ones.
    const auto fail = [&](std::string otherwise) {
        out.failure = reader.error.text[0] ? std::string(reader.error.text) : std::move(otherwise);
        return false;
    };
    if (!reader.png || !reader.info) return fail(NoMemoryFailure());

    if (std::string past = ChunkPastTheEnd(data); !past.empty()) {
        out.failure = std::move(past);
        return false;
    }
    Header header;
    if (!ReadHeader(reader, header)) return fail("the PNG data is damaged");
    if (!FitsPixelLimit(header.width, header.height)) return fail(PixelLimitFailure(header.width, header.height));
    int width = int(header.width), height = int(header.height);
    SurfacePtr surface = NewArgbSurface(width, height);
    if (!surface) return fail(NoMemoryFailure());

    // libpng writes R, G, B, A bytes straight into the surface rows; each pixel is then
    // replaced by its premultiplied native-endian word.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[size_t(y)] = reinterpret_cast<png_bytep>(SurfaceRow(surface.get(), y));
    if (!ReadRows(reader, rows.data())) return fail("the PNG data is damaged");

    SrgbConversion toSrgb(header.profile, ProfiledRows::StraightRgba, header.grey);
    for (int y = 0; y < height; ++y) {
        png_bytep p = rows[size_t(y)];
        toSrgb.ConvertRow(p, width);
        uint32_t* words = SurfaceRow(surface.get(), y);
        for (int x = 0; x < width; ++x, p += 4) words[x] = PremultipliedArgb(p[0], p[1], p[2], p[3]);
    }
    cairo_surface_mark_dirty(surface.get());
    out.surface = std::move(surface);
    out.hasAlpha = header.hasAlpha;
    return true;
}

}  // namespace imageio
