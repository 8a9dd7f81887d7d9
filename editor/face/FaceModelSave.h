// Writing the live face model to a face-model file.
#pragma once

namespace core {
class FolderItem;
}

namespace Face {

// Writes the live model to the file through a temporary file beside it that then takes the file's
// place, so a failed save leaves an old file whole. True when the file was written.
bool FaceModelSave(const core::FolderItem& file);

}  // namespace Face
