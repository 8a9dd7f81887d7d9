// Whole-file writes through QSaveFile, unbuffered: a buffered write that fails only when the
// buffer is flushed at the commit would still be committed, a cut file reported as saved.
#include "editor/foundation/WholeFileSave.h"

#include <QSaveFile>

namespace Common {

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    if (path.isEmpty()) return false;
    QSaveFile out(path);
    const auto fail = [&] {
        if (reason) *reason = out.errorString();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = out.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) {
            fail();
            out.cancelWriting();
            return false;
        }
        done += put;
    }
    if (!out.commit()) return fail();
    return true;
}

}  // namespace Common
