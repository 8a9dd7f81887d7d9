// Fuzzes the raw image file reader: the first byte picks the type code asked for, the rest is the
// file; a loaded image is saved back.
#include "engine/zor/zorImage.h"
#include "fuzz/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const int32_t codes[] = {1, 2, 3, 4, 101, 102, 103, 104, 105, 106, 0, 7};
    int32_t code = codes[data[0] % (sizeof(codes) / sizeof(codes[0]))];
    MemoryFile file(data + 1, size - 1);
    ZORimginfo* image = zorLoadRawFormat(file.Path(), code);
    if (!image) return 0;
    zorSaveRawFormat(image, "/dev/null");
    zorImgRelease(&image);
    return 0;
}
