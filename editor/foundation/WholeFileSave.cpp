// Whole-file writes through QSaveFile, unbuffered: a buffered write that fails only when the
// buffer is flushed at the commit would still be committed, a cut file reported as saved.
#include "editor/foundation/WholeFileSave.h"

#include <QSaveFile>

namespace Common {

bool SaveWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = out.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) {
            out.cancelWriting();
            return false;
        }
        done += put;
    }
    return out.commit();
}

}  // namespace Common
