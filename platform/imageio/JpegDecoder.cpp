// Jpeg pictures: decoding the first picture into a premultiplied ARGB32 surface with libjpeg-turbo,
// straight into the surface's rows; CMYK and YCCK pictures are turned into RGB here (through their
// ink profile where they carry one), an embedded colour profile is applied, and the picture is turned
// upright as its EXIF orientation says.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PictureOrientation.h"
#include "platform/imageio/PixelBlocks.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

#include <jpeglib.h>
#include <jerror.h>

namespace imageio {
namespace {

// JCS_EXT_BGRA writes bytes B, G, R, A: one native ARGB32 word only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "JCS_EXT_BGRA matches Cairo's ARGB32 only on little-endian");

struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];  // libjpeg's words for what ended decoding; empty until then
};

[[noreturn]] void FailDecoding(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->jump, 1);
}

// Warnings that mean the picture is incomplete end decoding: the file ends early (libjpeg would pad
// the rest with grey, and a picture with a grey lower part is not the one the user has), or a
// scan's data runs out before its last block. Other warnings and trace messages are ignored, and
// nothing is ever printed.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level != -1) return;
    int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) FailDecoding(cinfo);
}

void PrintNothing(j_common_ptr) {}

// Everything libjpeg touches lives here, outside the frame that calls setjmp.
struct JpegJob {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    bool created = false;
    bool cmyk = false;
    bool grey = false;
    JOCTET* profile = nullptr;  // the embedded ICC profile, malloc'ed by libjpeg
    unsigned int profileSize = 0;
    SurfacePtr surface;
    // Converts the written rows to sRGB behind the decoder, where the picture has a usable profile.
    SrgbBehindDecoder* toSrgb = nullptr;
    // Ink pixels are left as decoded for the CMYK profile's conversion once every row is there.
    bool inksByProfile = false;
    // A box the picture is to be drawn into (0 by 0: the whole picture is wanted).
    int boxWidth = 0, boxHeight = 0;
    // Why decoding failed where libjpeg did not say.
    std::string failure;
};

// The largest of libjpeg's reductions (1/8, 1/4, 1/2) whose picture still holds as many pixels in
// each direction as the stored picture shrunk to fit the box; 1 when the picture needs them all.
unsigned int ReductionFor(unsigned int width, unsigned int height, int boxWidth, int boxHeight) {
    if (boxWidth <= 0 || boxHeight <= 0 || width == 0 || height == 0) return 1;
    const double fit = std::min(double(boxWidth) / double(width), double(boxHeight) / double(height));
    if (fit >= 1.0) return 1;
    const double needW = std::ceil(double(width) * fit), needH = std::ceil(double(height) * fit);
    for (unsigned int d : {8u, 4u, 2u})
        if ((width + d - 1) / d >= needW && (height + d - 1) / d >= needH) return d;
    return 1;
}

// Reads the header and starts the decompressor; false when libjpeg gave up (through the longjmp) or
// the picture is over the pixel limit. No object with a destructor may live in this frame.
bool StartDecoding(JpegJob& job, Bytes data) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = FailDecoding;
    job.err.pub.emit_message = OnMessage;
    job.err.pub.output_message = PrintNothing;
    if (setjmp(job.err.jump)) return false;

    jpeg_create_decompress(&cinfo);
    job.created = true;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);  // the ICC profile's chunks
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (!FitsPixelLimit(cinfo.image_width, cinfo.image_height)) {
        job.failure = PixelLimitFailure(cinfo.image_width, cinfo.image_height);
        return false;
    }
    // A profile whose chunks do not add up is left unread: the picture is then taken as stored.
    if (!jpeg_read_icc_profile(&cinfo, &job.profile, &job.profileSize)) job.profileSize = 0;

    job.cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    job.grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = job.cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    const unsigned int reduction = ReductionFor(cinfo.image_width, cinfo.image_height, job.boxWidth, job.boxHeight);
    cinfo.scale_num = 1;
    cinfo.scale_denom = reduction;
    jpeg_start_decompress(&cinfo);
    return cinfo.output_components == 4 && cinfo.output_width == (cinfo.image_width + reduction - 1) / reduction &&
           cinfo.output_height == (cinfo.image_height + reduction - 1) / reduction;
}

// Reads the header alone, keeping the ICC profile's chunks. No object with a destructor may live in
// this frame.
bool ReadProfileOnly(JpegJob& job, Bytes data) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = FailDecoding;
    job.err.pub.emit_message = OnMessage;
    job.err.pub.output_message = PrintNothing;
    if (setjmp(job.err.jump)) return false;

    jpeg_create_decompress(&cinfo);
    job.created = true;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    job.grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    return jpeg_read_icc_profile(&cinfo, &job.profile, &job.profileSize) != 0;
}

// Reads the header alone, for the picture's size. No object with a destructor may live in this frame.
bool ReadHeaderOnly(JpegJob& job, Bytes data) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = FailDecoding;
    job.err.pub.emit_message = OnMessage;
    job.err.pub.output_message = PrintNothing;
    if (setjmp(job.err.jump)) return false;

    jpeg_create_decompress(&cinfo);
    job.created = true;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    return jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
}

// Decodes every row straight into the surface and reads on to the end of the picture, so a file
// that stops just short of it fails too. No object with a destructor may live in this frame.
bool ReadRows(JpegJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    if (setjmp(job.err.jump)) return false;

    cairo_surface_t* s = job.surface.get();
    const int width = int(cinfo.output_width), height = int(cinfo.output_height);
    // Row pointers for the whole picture, so libjpeg hands over as many rows a call as it likes.
    JSAMPARRAY rows = static_cast<JSAMPARRAY>(
        (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sizeof(JSAMPROW) * size_t(height)));
    for (int r = 0; r < height; ++r) rows[r] = reinterpret_cast<JSAMPROW>(SurfaceRow(s, r));

    while (cinfo.output_scanline < cinfo.output_height) {
        JDIMENSION first = cinfo.output_scanline;
        JDIMENSION got = jpeg_read_scanlines(&cinfo, rows + first, cinfo.output_height - first);
        if (got == 0) return false;  // a suspending source never happens with memory input
        if (job.cmyk && !job.inksByProfile)
            for (JDIMENSION r = first; r < first + got; ++r) InkRowToArgb(rows[r], width, cinfo.saw_Adobe_marker);
        if (job.toSrgb) job.toSrgb->RowsWritten(int(cinfo.output_scanline));
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Faults a large surface's pages in on a second thread while libjpeg fills them from the top, so
// the decoding thread seldom waits for the kernel to hand it fresh zeroed pages; a surface in memory
// reused from an earlier picture has its pages already and gets no thread. The kernel never
// changes a page that is already there, so the two threads cannot spoil each other's work. It goes
// a few megabytes at a time and stops when told, so a file that fails early does not leave the
// whole of a huge declared picture in memory.
class PagePrefaulter {
    static constexpr size_t kWorthIt = kPrefaultedBlockBytes;  // smaller pictures decode before a thread pays off
    static constexpr size_t kChunk = size_t(4) << 20;

public:
    explicit PagePrefaulter(cairo_surface_t* s) {
#ifdef MADV_POPULATE_WRITE
        const long pageSize = sysconf(_SC_PAGESIZE);
        const uintptr_t page = pageSize > 0 ? uintptr_t(pageSize) : 0;
        const uintptr_t data = uintptr_t(cairo_image_surface_get_data(s));
        const size_t bytes = size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s));
        if (bytes < kWorthIt || page == 0 || (page & (page - 1)) || kChunk % page || SurfaceResident(s)) return;
        const uintptr_t begin = (data + page - 1) & ~(page - 1), end = (data + bytes) & ~(page - 1);
        try {
            mThread = std::thread([this, begin, end] {
                for (uintptr_t at = begin; at < end && !mStop.load(std::memory_order_relaxed); at += kChunk)
                    if (madvise(reinterpret_cast<void*>(at), std::min<uintptr_t>(kChunk, end - at), MADV_POPULATE_WRITE))
                        break;  // an older kernel: the decoder faults the pages in itself
            });
        } catch (...) {
            // Without a thread the decoder faults the pages in itself.
        }
#else
        (void)s;
#endif
    }
    ~PagePrefaulter() {
        mStop.store(true, std::memory_order_relaxed);
        if (mThread.joinable()) mThread.join();
    }
    PagePrefaulter(const PagePrefaulter&) = delete;
    PagePrefaulter& operator=(const PagePrefaulter&) = delete;

private:
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

}  // namespace

namespace {

bool DecodeJpegInto(Bytes data, int boxWidth, int boxHeight, Decoded& out) {
    out = Decoded{};
    if (data.empty() || data.size() > ULONG_MAX) {
        out.failure = data.empty() ? "the file is empty" : "the file is too large";
        return false;
    }
    // The stored picture is decoded, then turned: a box for the upright picture holds the stored one
    // with its sides swapped.
    const int orientation = ExifOrientation(data);
    const bool swaps = OrientationSwapsSides(orientation);
    JpegJob job;
    job.boxWidth = swaps ? boxHeight : boxWidth;
    job.boxHeight = swaps ? boxWidth : boxHeight;
    bool ok = StartDecoding(job, data);
    if (ok) {
        job.surface = NewArgbSurfaceToFill(int(job.cinfo.output_width), int(job.cinfo.output_height));
        ok = job.surface != nullptr;
        if (!ok) job.failure = NoMemoryFailure();
    }
    if (ok) {
        cairo_surface_flush(job.surface.get());
        PagePrefaulter prefault(job.surface.get());
        // Inks go through their CMYK profile where it is usable, and are otherwise worked out alone;
        // the colours of other pictures through their profile.
        const std::span<const uint8_t> profile(job.profile, job.profileSize);
        std::unique_ptr<InkConversion> inks;
        std::unique_ptr<SrgbBehindDecoder> toSrgb;
        if (job.cmyk && job.profile) inks = std::make_unique<InkConversion>(profile, job.cinfo.saw_Adobe_marker);
        else if (job.profile) toSrgb = std::make_unique<SrgbBehindDecoder>(job.surface.get(), profile, job.grey);
        job.inksByProfile = inks && inks->Ready();
        if (toSrgb && toSrgb->Ready()) job.toSrgb = toSrgb.get();
        ok = ReadRows(job);
        job.toSrgb = nullptr;
        if (ok && toSrgb) toSrgb->Finish();
        if (ok && job.inksByProfile) inks->ConvertSurface(job.surface.get());
    }
    const int storedWidth = int(job.cinfo.image_width), storedHeight = int(job.cinfo.image_height);
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
    std::free(job.profile);
    if (!ok) {
        out.failure = job.err.message[0] ? std::string(job.err.message)
                      : !job.failure.empty() ? job.failure
                                              : std::string("the JPEG data is damaged");
        return false;
    }
    cairo_surface_mark_dirty(job.surface.get());
    out.surface = TurnUpright(std::move(job.surface), orientation);
    if (!out.surface) {
        out.failure = NoMemoryFailure();
        return false;
    }
    out.hasAlpha = false;
    out.storedWidth = swaps ? storedHeight : storedWidth;
    out.storedHeight = swaps ? storedWidth : storedHeight;
    return true;
}

}  // namespace

bool DecodeJpeg(Bytes data, Decoded& out) { return DecodeJpegInto(data, 0, 0, out); }

bool DecodeJpegToFit(Bytes data, int boxWidth, int boxHeight, Decoded& out) {
    return DecodeJpegInto(data, boxWidth, boxHeight, out);
}

bool JpegUprightSize(Bytes data, int& width, int& height) {
    width = height = 0;
    if (data.empty() || data.size() > ULONG_MAX) return false;
    JpegJob job;
    const bool ok = ReadHeaderOnly(job, data) && job.cinfo.image_width > 0 && job.cinfo.image_height > 0 &&
                    FitsPixelLimit(job.cinfo.image_width, job.cinfo.image_height);
    const int stored[2] = {int(job.cinfo.image_width), int(job.cinfo.image_height)};
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
    if (!ok) return false;
    const bool swaps = OrientationSwapsSides(ExifOrientation(data));
    width = swaps ? stored[1] : stored[0];
    height = swaps ? stored[0] : stored[1];
    return true;
}

bool JpegEndsWhole(Bytes data) {
    // Padding after the end marker (zeros, or fill bytes) is allowed; anything else is taken as cut.
    size_t end = data.size();
    while (end > 2 && data[end - 1] == 0x00) --end;
    return end >= 4 && data[end - 2] == 0xFF && data[end - 1] == 0xD9;
}

std::vector<uint8_t> JpegIccProfile(Bytes data) {
    if (data.empty() || data.size() > ULONG_MAX) return {};
    JpegJob job;
    const bool ok = ReadProfileOnly(job, data);
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
    std::vector<uint8_t> profile;
    if (ok && job.profile) profile.assign(job.profile, job.profile + job.profileSize);
    std::free(job.profile);
    return profile;
}

}  // namespace imageio
