// Whole-file writes for the project files, failures raised.
#include "editor/project/file/SafeFileWrite.h"

#include "editor/foundation/WholeFileSave.h"

#include <stdexcept>

namespace ProjectFiles {

// Turns a failed save into std::runtime_error, with the saver's reason or a fixed text when it
// gives none; a null file is refused before any saving is tried.
void WriteWholeFile(const core::FolderItem& file, const QByteArray& bytes) {
    if (file.IsNull()) throw std::runtime_error("no file to write");
    QString reason;
    if (!Common::SaveWholeFile(file.NativePath(), bytes, &reason))
        throw std::runtime_error(reason.isEmpty() ? std::string("the file cannot be written") : reason.toStdString());
}

}  // namespace ProjectFiles
