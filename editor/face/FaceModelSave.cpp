// The face model dialog's writer.
#include "editor/face/FaceModelSave.h"

#include "editor/face/Face.h"
#include "editor/face/FaceModelFile.h"
#include "editor/foundation/WholeFileSave.h"
#include "platform/framework/FolderItem.h"

namespace Face {

// Builds the whole file image of the current face model in memory before handing it to the saver;
// a null file item returns false before the model is read.
bool FaceModelSave(const core::FolderItem& file) {
    if (file.IsNull()) return false;
    const std::vector<uint8_t> bytes = FaceModelBytes(CurrentFaceModel());
    return Common::SaveWholeFile(file.NativePath(),
                                 QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

}  // namespace Face
