// Reading list.ini: the Resources folder, plain names that stay inside it after links are
// resolved, the head with its limits, the play settings and the timer periods.
#include "player/PackageIndex.h"

#include "editor/foundation/ShownNumbers.h"

#include <QDir>
#include <QFileInfo>

namespace player {

namespace {

const QString kMorph = QStringLiteral("MORPH");
const QString kSettings = QStringLiteral("SETTINGS");

// The number is written without padding, so n = 12 gives "Frame12"; reading, checking and
// reporting share this one spelling.
QString FrameKey(int64_t n) { return QStringLiteral("Frame") + QString::number(n); }

}  // namespace

// A null item for the executable gives a null folder back, so no path is built from nothing.
core::FolderItem ResourcesFolderOf(const QString& executable) {
    const core::FolderItem exe(executable);
    if (exe.IsNull()) return {};
    return exe.Parent().Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources"));
}

// The test for ".." looks anywhere in the name, so "a..b.png" is refused as well as "..". With "/"
// refused too, joining the name to a folder cannot step out of it by spelling alone; links are
// left to CheckName.
bool IsPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

// Spelling is checked first, so a refused name does not reach the disk. `path` is written only for
// Inside and otherwise keeps what the caller had in it.
NameCheck CheckName(const core::FolderItem& folderRes, const QString& name, QString* path) {
    if (!IsPlainName(name)) return NameCheck::Refused;
    const QFileInfo item(folderRes.NativePath() + QLatin1Char('/') + name);
    // exists() follows links and is false for a link whose target is gone. Such a link is let
    // through here and ends as Missing below, where its resolved path is empty.
    if (!item.exists() && !item.isSymLink()) return NameCheck::Missing;
    // A link is followed to its end: that must be a file of the folder itself.
    const QString target = item.canonicalFilePath();
    // The folder is resolved as well, because the target is compared with it as text: a Resources
    // folder itself reached through a link would otherwise match none of its own files.
    const QString folder = QFileInfo(folderRes.NativePath()).canonicalFilePath();
    if (target.isEmpty()) return item.isSymLink() ? NameCheck::Missing : NameCheck::Refused;
    // The target's parent must equal the folder exactly, so a link into a subfolder of Resources
    // is refused like one leading outside.
    if (folder.isEmpty() || QFileInfo(target).path() != folder || !QFileInfo(target).isFile()) return NameCheck::Refused;
    // The caller gets the resolved file, not the link that named it.
    if (path) *path = target;
    return NameCheck::Inside;
}

// The values are taken as they stand; RefusalOf judges them, and should do so before the sizes are
// used.
PackageHead ReadHead(clsINI& INI) {
    PackageHead head;
    head.MorphName = INI.ContentDirect(kMorph, QStringLiteral("Name"));
    head.TotalFrames = INI.ValueDirect64(kMorph, QStringLiteral("Total"));
    head.PW = INI.ValueDirect64(kMorph, QStringLiteral("Width"));
    head.PH = INI.ValueDirect64(kMorph, QStringLiteral("Height"));
    return head;
}

// Checks run from the count to the frame size, and the first that fails gives the message.
std::optional<QString> RefusalOf(clsINI& INI, const PackageHead& head) {
    if (head.TotalFrames < 1) return std::nullopt;
    if (head.TotalFrames > kMaxFrames)
        return QStringLiteral("This player's list.ini declares %1 frames; a player plays at most %2.")
            .arg(Common::ShownWhole(head.TotalFrames), Common::ShownWhole(kMaxFrames));
    // Only the last frame's key is looked up: with a total of 20, Frame20 must have a value, while
    // an empty Frame7 passes here.
    if (INI.ContentDirect(kMorph, FrameKey(head.TotalFrames)).isEmpty())
        return QStringLiteral("This player's list.ini declares %1 frames but does not list frame %1.")
            .arg(Common::ShownWhole(head.TotalFrames));
    // The sides are limited before they are multiplied, so the product stays far below the 64-bit
    // limit. The area may be at most 536870911 pixels: 32767 x 16384 (536854528) passes, 32767 x
    // 16385 (536887295) does not.
    const bool sidesFit = head.PW >= 1 && head.PH >= 1 && head.PW <= kMaxPictureSide && head.PH <= kMaxPictureSide;
    if (!sidesFit || head.PW * head.PH > kMaxPictureBytes / 4)
        return QStringLiteral("This player's list.ini gives a frame size of %1 x %2 pixels, which a player cannot "
                              "show: each side must be 1 to %3 pixels, and a frame at most %4 pixels.")
            .arg(Common::ShownWhole(head.PW), Common::ShownWhole(head.PH), Common::ShownWhole(kMaxPictureSide),
                 Common::ShownWhole(kMaxPictureBytes / 4));
    return std::nullopt;
}

// Empty and Missing names are passed over; only Refused ones are collected. Each listed frame
// costs a look at the disk.
QStringList RefusedNames(clsINI& INI, const core::FolderItem& folderRes, int64_t total) {
    QStringList keys;
    for (int64_t n = 1; n <= total; ++n) {
        const QString name = INI.ContentDirect(kMorph, FrameKey(n));
        if (!name.isEmpty() && CheckName(folderRes, name) == NameCheck::Refused) keys << FrameKey(n);
    }
    const QString sound = INI.ContentDirect(kMorph, QStringLiteral("Sound"));
    if (!sound.isEmpty() && CheckName(folderRes, sound) == NameCheck::Refused) keys << QStringLiteral("Sound");
    return keys;
}

QString RefusedNamesMessage(const QStringList& keys) {
    constexpr qsizetype kNamed = 5;
    QString list = keys.mid(0, kNamed).join(QStringLiteral(", "));
    // Seven keys give the first five and " and 2 more"; five or fewer are listed in full.
    if (keys.size() > kNamed) list += QStringLiteral(" and %1 more").arg(Common::ShownWhole(keys.size() - kNamed));
    return QStringLiteral("This player's list.ini names files outside its resources; they were skipped: %1.").arg(list);
}

PlaySettings ReadSettings(clsINI& INI) {
    PlaySettings s;
    s.AutoLoop = INI.ValueDirect64(kSettings, QStringLiteral("AutoLoop")) != 0;
    s.AutoReverse = INI.ValueDirect64(kSettings, QStringLiteral("AutoReverse")) != 0;
    s.DisplaySpeed = INI.ValueDirect64(kSettings, QStringLiteral("Speed"));
    // A speed out of range is replaced, not clamped: 0 and 101 both become 15. This also keeps
    // zero out of the division in DisplayPeriod.
    if (s.DisplaySpeed < 1 || s.DisplaySpeed > 100) s.DisplaySpeed = 15;
    return s;
}

// Needs a speed of at least 1. Speed 15 gives 66 (66.67 truncated), and 100 gives 10.
int DisplayPeriod(int64_t speed) { return int(1000.0 / double(speed)); }

// Half of the truncated display period, truncated again: speed 15 gives 66, then 33.
int LoaderPeriod(int64_t speed) { return int(double(DisplayPeriod(speed)) / 2.0); }

}  // namespace player
