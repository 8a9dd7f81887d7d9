// The frame-output wrappers of Declares: still pictures, animated GIF and SWF movies written by the
// engine from its last read-back frame or from picture files, and the SWF movie's sound.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "platform/core/FolderItem.h"

#include <QString>

#include <cstdint>

namespace Declares {

// The still format the engine writes for a file name: by its extension, letter case ignored
// (bmp/dib 0, jpg/jpeg/jpe 1, tif/tiff 2, png 3, tga 4, gif 5); any other, or none, 0 (BMP).
int32_t StillFormatCode(const QString& fileName);

void libMorphSaveSetQuality(int32_t quality);
// Writes the engine's last read-back frame to the file, in the format its extension names, with the
// resolution in dots per inch (0 none). A null file raises std::invalid_argument.
bool libMorphSaveBMPFrame(const core::FolderItem& file, int32_t resolution);

}  // namespace Declares
