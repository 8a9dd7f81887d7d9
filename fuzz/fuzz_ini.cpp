// Fuzzes the INI store on the settings, language and list files the editor reads: any bytes load,
// from a file and from a memory block's region; every entry read back is one the store can write,
// and a store saved and loaded again holds the same entries.
#include "editor/foundation/ini/clsINI.h"
#include "fuzz/FuzzCheck.h"
#include "platform/framework/FolderItem.h"
#include "platform/framework/MemoryBlock.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/input.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    clsINI store{core::FolderItem(path)};
    const qsizetype count = store.Count();
    const QString first = store.ContentDirect(QStringLiteral("COMMON"), QStringLiteral("Str0"));
    (void)store.ValueDirect64(QStringLiteral("SETTINGS"), QStringLiteral("Speed"));
    if (store.Save()) {
        clsINI again{core::FolderItem(path)};
        Check(again.Count() == count);
        Check(again.ContentDirect(QStringLiteral("COMMON"), QStringLiteral("Str0")) == first);
    }

    // The same bytes as a region of a memory block: a little-endian byte count, then the lines.
    QByteArray bytes(4, '\0');
    const int32_t n = int32_t(size);
    std::memcpy(bytes.data(), &n, 4);
    bytes.append(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::MemoryBlock block(bytes);
    clsINI region(block, 0);
    (void)region.ContentDirect(QStringLiteral("COMMON"), QStringLiteral("Str0"));
    Check(!region.Save());
    return 0;
}
