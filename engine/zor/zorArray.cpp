// zorArray: image-info records, owned images and arrays (the library's images and matrices), with
// the row-stride rule that pads every row to whole 32-bit words.
#include "engine/zor/zorBase.h"

#include <cstring>

// Describes pixel blocks, allocates them and copies between them. Sizes flow one way: the type
// code gives channels and bits, zorRowStride turns those into a padded row, and BlockBytes
// multiplies by the height and checks the limit before either create function allocates. An owned
// image is two allocations, record and pixels, while an owned array is a single one with its data
// behind the header, so each needs its own release function. The copy and region functions return
// without writing when their checks fail.
ZORimginfo zorImginfo(uint8_t* pixels, int32_t code, int32_t width, int32_t height, int32_t stride) {
    return ZORimginfo{pixels, code, width, height, stride};
}

void zorSetImginfo(ZORimginfo* record, uint8_t* pixels, int32_t code, int32_t width, int32_t height,
                   int32_t stride) {
    if (record) *record = ZORimginfo{pixels, code, width, height, stride};
}

// An unknown code yields 0 channels and 0 bits, which ValidCode relies on. Either output may be
// null.
void zorGetSpecWithFormat(int32_t code, int32_t* channels, int32_t* bits) {
    int32_t c = 0, b = 0;
    switch (code) {
    case ZOR_C1B8: c = 1; b = 8; break;
    case ZOR_C1I32:
    case ZOR_C1F32: c = 1; b = 32; break;
    case ZOR_C1I64: c = 1; b = 64; break;
    case ZOR_BGR24:
    case ZOR_RGB24: c = 3; b = 8; break;
    case ZOR_ARGB32:
    case ZOR_BGRA32:
    case ZOR_RGBA32:
    case ZOR_ABGR32: c = 4; b = 8; break;
    default: break;
    }
    if (channels) *channels = c;
    if (bits) *bits = b;
}

int64_t zorRowStride(int32_t code, int64_t width) {
    int32_t channels, bits;
    zorGetSpecWithFormat(code, &channels, &bits);
    if (width < 0 || width > INT32_MAX) return -1;
    // Rounds the bits up to whole 32-bit words: 5 pixels of ZOR_BGR24 are 120 bits, (120 + 31) >>
    // 3 = 18, and clearing the low two bits gives 16 bytes for 15 of pixels.
    int64_t stride = ((width * channels * bits + 31) >> 3) & ~int64_t(3);
    return stride > INT32_MAX ? -1 : stride;
}

namespace {

bool ValidCode(int32_t code) {
    int32_t channels;
    zorGetSpecWithFormat(code, &channels, nullptr);
    return channels != 0;
}

// Bytes of a width x height block of a code, or -1 when the sides are not positive, the code is
// invalid or the block would pass the library's size limit.
int64_t BlockBytes(int32_t code, int32_t width, int32_t height) {
    if (!ValidCode(code) || width <= 0 || height <= 0) return -1;
    int64_t stride = zorRowStride(code, width);
    // Dividing the limit by the height tests the product before it is formed. An unknown code
    // would have stride 0.
    if (stride <= 0 || stride > kZorMaxBytes / height) return -1;
    return stride * height;
}

}  // namespace

// The source must already have padded rows, since the block is copied whole: 5 x 2 pixels of
// ZOR_BGR24 read 32 bytes, not 30. Without a source the pixels start at 0.
ZORimginfo* zorImgCreate(const uint8_t* source, int32_t code, int32_t width, int32_t height) {
    int64_t bytes = BlockBytes(code, width, height);
    if (bytes < 0) return nullptr;
    auto* record = static_cast<ZORimginfo*>(zorAlloc(sizeof(ZORimginfo)));
    if (!record) return nullptr;
    auto* pixels = static_cast<uint8_t*>(zorAlloc(size_t(bytes)));
    if (!pixels) {
        zorFree(record);
        return nullptr;
    }
    if (source) std::memcpy(pixels, source, size_t(bytes));
    else std::memset(pixels, 0, size_t(bytes));
    *record = ZORimginfo{pixels, code, width, height, int32_t(bytes / height)};
    return record;
}

// Frees the pixels as well, so it suits records from zorImgCreate, not ones laid over a caller's
// pixels. The pixels go first because their address is in the record.
void zorImgRelease(ZORimginfo** record) {
    if (!record || !*record) return;
    zorFree((*record)->pixels);
    zorFree(*record);
    *record = nullptr;
}

// Fills the header without allocating or taking ownership of data. A stride that zorRowStride
// refuses is stored as 0; the header itself must not be null.
int32_t zorSetArr(ZORarr* header, int32_t code, int32_t width, int32_t height, void* data) {
    int32_t channels, bits;
    zorGetSpecWithFormat(code, &channels, &bits);
    int64_t stride = zorRowStride(code, width);
    header->headerSize = int32_t(sizeof(ZORarr));
    header->code = code;
    header->width = width;
    header->height = height;
    header->bits = bits;
    header->channels = channels;
    header->stride = stride < 0 ? 0 : int32_t(stride);
    header->data = static_cast<uint8_t*>(data);
    return header->stride;
}

ZORarr* zorArr(ZORarr* header, int32_t code, int32_t width, int32_t height, void* data) {
    zorSetArr(header, code, width, height, data);
    return header;
}

ZORarr* zorMakeArr(int32_t width, int32_t height, int32_t code) {
    int64_t bytes = BlockBytes(code, width, height);
    // The header shares the allocation, so its size comes off the limit too.
    if (bytes < 0 || bytes > kZorMaxBytes - int64_t(sizeof(ZORarr))) return nullptr;
    auto* block = static_cast<uint8_t*>(zorAlloc(sizeof(ZORarr) + size_t(bytes)));
    if (!block) return nullptr;
    auto* array = reinterpret_cast<ZORarr*>(block);
    zorSetArr(array, code, width, height, block + sizeof(ZORarr));
    std::memset(array->data, 0, size_t(bytes));
    return array;
}

// The copy gets a freshly computed stride, so a source with wider rows is repacked row by row in
// zorCopyArr.
ZORarr* zorCloneArr(const ZORarr* array) {
    if (!array) return nullptr;
    ZORarr* copy = zorMakeArr(array->width, array->height, array->code);
    if (!copy) return nullptr;
    zorCopyArr(array, copy);
    return copy;
}

// Frees header and data together, so it must get the start of a zorMakeArr block, not a header in
// the caller's storage.
void zorFreeArr(ZORarr** array) {
    if (!array || !*array) return;
    zorFree(*array);
    *array = nullptr;
}

void zorCopyArr(const ZORarr* source, ZORarr* target) {
    if (!source || !target || source->code != target->code || source->width != target->width ||
        source->height != target->height || source->height <= 0)
        return;
    // With equal strides the block moves in one go, padding included; memmove allows the two to
    // overlap.
    if (source->stride == target->stride) {
        if (source->data != target->data)
            std::memmove(target->data, source->data, size_t(source->stride) * size_t(source->height));
        return;
    }
    int64_t rowBytes = zorRowStride(source->code, source->width);
    // Strides differ here, so a row is cut to the shortest of the three lengths: with strides 16
    // and 20 and 16 bytes needed, the longer row's last 4 stay as they were.
    if (rowBytes > source->stride) rowBytes = source->stride;
    if (rowBytes > target->stride) rowBytes = target->stride;
    for (int32_t r = 0; r < source->height; ++r)
        std::memmove(target->data + size_t(r) * target->stride, source->data + size_t(r) * source->stride,
                     size_t(rowBytes));
}

// The extent is inclusive: origin (2, 1) with extent (3, 0) clears columns 2 to 5 of row 1, so
// extent 0 still clears one pixel. Sums are taken in 64 bits to avoid overflow.
void zorArrZeroROI(ZORarr* array, ZORpoint origin, ZORsize extent, int32_t bytesPerPixel) {
    if (!array || origin.x < 0 || origin.y < 0 || extent.width < 0 || extent.height < 0) return;
    if (int64_t(origin.x) + extent.width >= array->width || int64_t(origin.y) + extent.height >= array->height)
        return;
    int64_t begin = int64_t(origin.x) * bytesPerPixel;
    int64_t bytes = (int64_t(extent.width) + 1) * bytesPerPixel;
    // bytesPerPixel comes from the caller and is not checked against the code, so the span is held
    // to the row's stride.
    if (bytesPerPixel <= 0 || begin + bytes > array->stride) return;
    for (int32_t r = origin.y; r <= origin.y + extent.height; ++r)
        std::memset(array->data + size_t(r) * array->stride + begin, 0, size_t(bytes));
}

// The target's own sides set the region and, unlike in zorArrZeroROI, are exclusive: a target 4
// wide fits a source 10 wide up to x = 6. Rows go through memcpy, so the two must not overlap.
void zorArrROI(const ZORarr* source, ZORarr* target, int32_t x, int32_t y, int32_t bytesPerPixel) {
    if (!source || !target || x < 0 || y < 0 || source->code != target->code) return;
    if (int64_t(x) + target->width > source->width || int64_t(y) + target->height > source->height ||
        target->height < 1)
        return;
    int64_t begin = int64_t(x) * bytesPerPixel;
    int64_t bytes = int64_t(target->width) * bytesPerPixel;
    if (bytesPerPixel <= 0 || begin + bytes > source->stride || bytes > target->stride) return;
    for (int32_t r = 0; r < target->height; ++r)
        std::memcpy(target->data + size_t(r) * target->stride,
                    source->data + size_t(y + r) * source->stride + begin, size_t(bytes));
}
