// Writing a key frame's edited picture to a file.
#pragma once

#include <cstdint>

class KeyFrame;

// Writes the frame as edited (crop, turn, mirror, adjustments, caption; frame size) to the file URL
// in the format its extension names: bmp, jpg/jpeg/jpe, tif/tiff, png, tga or gif, any letter case.
// JPEG at `quality` (0 to 100; out of range gives 75). The file is written whole or not at all. False
// for another extension, a frame without a picture, or a failed write.
bool SaveKeyFrameImage(KeyFrame& frame, const char* url, int32_t quality);
