// Fuzzes the unpacking of zip archives (the player template): any bytes either unpack or are
// refused, and nothing is ever written outside the destination folder.
#include "fuzz/FuzzCheck.h"
#include "platform/framework/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Everything under the folder, links not followed.
qsizetype EntriesUnder(const QString& folder) {
    qsizetype n = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir root;
    const QString archive = root.path() + QStringLiteral("/input.zip");
    const QString dest = root.path() + QStringLiteral("/out/inner");
    QDir(root.path() + QStringLiteral("/out")).removeRecursively();
    QDir().mkpath(dest);
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    const bool ok = core::ExtractZip(archive, dest, error);
    Check(ok || !error.isEmpty());
    // The archive and the two folders are all that may stand beside what was unpacked.
    Check(EntriesUnder(root.path()) == EntriesUnder(dest) + 3);
    return 0;
}
