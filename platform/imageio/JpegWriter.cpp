// JPEG files with libjpeg-turbo: baseline, 4:2:0, the quality asked for, and the resolution in the
// JFIF header. The engine's words go in as they are (bytes B, G, R and an ignored fourth byte).
#include "platform/imageio/PictureWriters.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace picturewriter {
namespace {

static_assert(std::endian::native == std::endian::little, "JCS_EXT_BGRX reads ARGB words only on little-endian");

constexpr size_t kChunk = size_t(1) << 16;

struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];  // libjpeg's words for the failure
};

[[noreturn]] void FailEncoding(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->pub.format_message(cinfo, manager->message);
    longjmp(manager->jump, 1);
}
void IgnoreMessage(j_common_ptr, int) {}
void PrintNothing(j_common_ptr) {}

// A destination that hands each full buffer to the sink; a failed write ends the encoding.
struct SinkDestination {
    jpeg_destination_mgr pub;
    ByteSink* sink;
    std::vector<JOCTET> buffer;
};

void InitDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    d->pub.next_output_byte = d->buffer.data();
    d->pub.free_in_buffer = d->buffer.size();
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    if (!d->sink->Write(d->buffer.data(), d->buffer.size())) FailEncoding(reinterpret_cast<j_common_ptr>(cinfo));
    d->pub.next_output_byte = d->buffer.data();
    d->pub.free_in_buffer = d->buffer.size();
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<SinkDestination*>(cinfo->dest);
    size_t used = d->buffer.size() - d->pub.free_in_buffer;
    if (used && !d->sink->Write(d->buffer.data(), used)) FailEncoding(reinterpret_cast<j_common_ptr>(cinfo));
}

// Everything libjpeg touches, outside the frame that calls setjmp.
struct JpegJob {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    SinkDestination dest{};
    bool created = false;
    ~JpegJob() {
        if (created) jpeg_destroy_compress(&cinfo);
    }
};

bool Encode(JpegJob& job, const PixelView& picture, int quality, int dpi) {
    jpeg_compress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = FailEncoding;
    job.err.pub.emit_message = IgnoreMessage;
    job.err.pub.output_message = PrintNothing;
    job.err.message[0] = 0;
    if (setjmp(job.err.jump)) {
        // A failed write has given the sink its own reason already, which is kept.
        job.dest.sink->Fail(0, job.err.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    job.created = true;
    cinfo.dest = &job.dest.pub;
    job.dest.pub.init_destination = InitDestination;
    job.dest.pub.empty_output_buffer = EmptyOutputBuffer;
    job.dest.pub.term_destination = TermDestination;
    cinfo.image_width = JDIMENSION(picture.width);
    cinfo.image_height = JDIMENSION(picture.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    if (dpi > 0) {
        cinfo.density_unit = 1;
        cinfo.X_density = cinfo.Y_density = UINT16(dpi > 65535 ? 65535 : dpi);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row = const_cast<JSAMPROW>(picture.bits + int64_t(cinfo.next_scanline) * picture.pitch);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

bool WriteJpeg(const PixelView& picture, int quality, int dpi, ByteSink& out) {
    if (!picture.Valid() || picture.width > JPEG_MAX_DIMENSION || picture.height > JPEG_MAX_DIMENSION) return false;
    JpegJob job;
    try {
        job.dest.buffer.resize(kChunk);
    } catch (...) {
        return false;
    }
    job.dest.sink = &out;
    return Encode(job, picture, quality, dpi) && !out.Failed();
}

}  // namespace picturewriter
