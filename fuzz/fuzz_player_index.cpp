// Fuzzes the player's reading of list.ini: any bytes load into the INI store, the head is refused or
// accepted without allocating for it, every name is checked against a Resources folder that holds a
// frame, a folder and a link that leads out, and the settings written back read back the same.
#include "editor/foundation/ini/clsINI.h"
#include "fuzz/FuzzCheck.h"
#include "player/PackageIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

struct Package {
    QTemporaryDir dir;
    QString res;
    Package() {
        res = dir.path() + QStringLiteral("/Fuzz.app/Contents/Resources");
        QDir().mkpath(res + QStringLiteral("/sub"));
        QFile frame(res + QStringLiteral("/frame00001.jpg"));
        frame.open(QIODevice::WriteOnly);
        frame.write("frame");
        QFile secret(dir.path() + QStringLiteral("/secret.txt"));
        secret.open(QIODevice::WriteOnly);
        secret.write("secret");
        QFile::link(dir.path() + QStringLiteral("/secret.txt"), res + QStringLiteral("/out.jpg"));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Package package;
    const QString index = package.res + QStringLiteral("/list.ini");
    {
        QFile file(index);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const core::FolderItem folderRes(package.res);
    clsINI INI{core::FolderItem(index)};
    const player::PackageHead head = player::ReadHead(INI);
    const auto refusal = player::RefusalOf(INI, head);
    player::PlaySettings settings = player::ReadSettings(INI);
    Check(settings.DisplaySpeed >= 1 && settings.DisplaySpeed <= 100);
    Check(player::DisplayPeriod(settings.DisplaySpeed) >= 10 && player::LoaderPeriod(settings.DisplaySpeed) >= 5);
    if (refusal || head.TotalFrames < 1) return 0;
    Check(head.TotalFrames <= player::kMaxFrames && head.PW >= 1 && head.PH >= 1);
    const QStringList refused = player::RefusedNames(INI, folderRes, head.TotalFrames);
    for (const QString& key : refused) {
        const QString name = INI.ContentDirect(QStringLiteral("MORPH"), key);
        QString path;
        Check(player::CheckName(folderRes, name, &path) == player::NameCheck::Refused && path.isEmpty());
    }
    // The closing write: the settings and the head read back as they were.
    INI.ValueDirect64(QStringLiteral("SETTINGS"), QStringLiteral("AutoLoop"), settings.AutoLoop ? 1 : 0);
    INI.ValueDirect64(QStringLiteral("SETTINGS"), QStringLiteral("AutoReverse"), settings.AutoReverse ? 1 : 0);
    INI.ValueDirect64(QStringLiteral("SETTINGS"), QStringLiteral("Speed"), settings.DisplaySpeed);
    Check(INI.Save());
    clsINI again{core::FolderItem(index)};
    const player::PackageHead head2 = player::ReadHead(again);
    const player::PlaySettings settings2 = player::ReadSettings(again);
    Check(head2.MorphName == head.MorphName && head2.TotalFrames == head.TotalFrames && head2.PW == head.PW &&
          head2.PH == head.PH);
    Check(settings2.AutoLoop == settings.AutoLoop && settings2.AutoReverse == settings.AutoReverse &&
          settings2.DisplaySpeed == settings.DisplaySpeed);
    Check(!player::RefusalOf(again, head2));
    return 0;
}
