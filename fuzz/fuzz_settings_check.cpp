// Fuzzes the damage test the settings file meets before it is read: any bytes are judged without a
// fault, and a file judged sound, loaded and saved again by the settings store, is still sound (the
// program never puts aside what it wrote itself).
#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/settings/SettingsFileCheck.h"
#include "fuzz/FuzzCheck.h"
#include "platform/framework/FolderItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Blendivore.ini");
    const QString saved = dir.path() + QStringLiteral("/saved.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    if (SettingsFile::Damage(path)) return 0;
    QFile::remove(saved);
    if (!QFile::copy(path, saved)) return 0;
    const clsINI store{core::FolderItem(saved)};
    if (store.Save()) Check(!SettingsFile::Damage(saved));
    return 0;
}
