// The face model dialog's writer.
#include "editor/face/FaceModelSave.h"

#include "editor/face/Face.h"
#include "editor/face/FaceModelFile.h"
#include "platform/framework/FolderItem.h"

#include <QSaveFile>

namespace Face {

bool FaceModelSave(const core::FolderItem& file) {
    if (file.IsNull()) return false;
    const std::vector<uint8_t> bytes = FaceModelBytes(CurrentFaceModel());
    QSaveFile out(file.NativePath());
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace Face
