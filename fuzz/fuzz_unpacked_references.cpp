// Fuzzes the reading of the list an unpacked XML project's folder keeps of the references its files
// came from: any bytes give names of plain files inside the folder only, or nothing.
#include "editor/project/file/RefFileManager.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <stdlib.h>

namespace {

struct FuzzFolder {
    core::FolderItem folder;

    FuzzFolder() {
        char pattern[] = "/tmp/bv-fuzz-references-XXXXXX";
        folder = core::FolderItem(QString::fromLocal8Bit(mkdtemp(pattern)));
        for (const char* name : {"Project_anna.png", "face.jpg", "tone.wav"}) {
            QFile f(folder.Child(QString::fromLatin1(name)).NativePath());
            if (!f.open(QIODevice::WriteOnly)) std::abort();
        }
        if (!QFile::link(folder.Child(QStringLiteral("face.jpg")).NativePath(), folder.Child(QStringLiteral("link.jpg")).NativePath()))
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder home;
    {
        QFile list(home.folder.Child(RefFileManager::kReferencesName).NativePath());
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        list.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (const auto& [name, reference] : RefFileManager().ReadReferences(home.folder)) {
        if (name.contains(QLatin1Char('/')) || name == RefFileManager::kReferencesName || name == QLatin1String("link.jpg"))
            std::abort();
        if (!QFile::exists(home.folder.Child(name).NativePath())) std::abort();
    }
    return 0;
}
