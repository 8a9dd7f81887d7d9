// Fuzzes a language file as the editor reads it at start-up: the bytes are the chosen language's
// table, with the shipped English file as the fallback; the common texts, every key the editor
// asks for with and without an argument, and the list of languages all come back.
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct LanguageFolder {
    QTemporaryDir dir;
    QString setting = QStringLiteral("Fuzz");
    LanguageFolder() {
        QFile english(dir.path() + QStringLiteral("/English.lng"));
        english.open(QIODevice::WriteOnly);
        english.write("[DESC]\nName=English\n[COMMON]\nStr0=OK\n[MAIN]\nFileLost=The file %s is lost.\n");
        Local::Neighbours.GetLanguage = [this] { return setting; };
        Local::Neighbours.SetLanguage = [this](const QString& name) { setting = name; };
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LanguageFolder folder;
    {
        QFile file(folder.dir.path() + QStringLiteral("/Fuzz.lng"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    folder.setting = QStringLiteral("Fuzz");
    clsLanguage language{core::FolderItem(folder.dir.path())};
    language.CheckLanguage();
    for (int32_t i = -1; i <= Resource::kLanCommonTotal; ++i) (void)language.CommonStr(i);
    for (const LanguageKey& key : clsLanguage::KeysItReads()) {
        (void)language.GetFormatStr(key.section, key.key, QString());
        (void)language.GetFormatStr(key.section, key.key, QStringLiteral("a%sb"));
    }
    return 0;
}
