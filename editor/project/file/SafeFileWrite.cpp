// Whole-file writes through QSaveFile, unbuffered so that a short write shows.
#include "editor/project/file/SafeFileWrite.h"

#include <QSaveFile>

#include <stdexcept>

namespace ProjectFiles {

void WriteWholeFile(const core::FolderItem& file, const QByteArray& bytes) {
    if (file.IsNull()) throw std::runtime_error("no file to write");
    QSaveFile out(file.NativePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw std::runtime_error("the file cannot be created");
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = out.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) {
            out.cancelWriting();
            throw std::runtime_error("the file cannot be written");
        }
        done += put;
    }
    if (!out.commit()) throw std::runtime_error("the file cannot be put in place");
}

}  // namespace ProjectFiles
