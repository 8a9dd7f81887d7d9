// Whether a TIFF file's data can hold the picture its first directory declares: a few bytes may
// declare a picture of the whole pixel limit, which libtiff would make, clear and fail to fill.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <string>

namespace imageio {

// Why the open file's strips or tiles cannot hold its picture of `width` x `height` pixels, or empty
// when they can. `fileBytes` is the size of the whole file.
std::string TiffCapacityFailure(TIFF* tif, uint32_t width, uint32_t height, uint64_t fileBytes);

}  // namespace imageio
