// The package description "list.ini" as the player reads it: where the package's Resources folder
// lies, which file names it may open there, and the morph's name, frame count and frame size with
// the limits that refuse a package before anything is allocated for it.
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "platform/framework/FolderItem.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace player {

// The most frames a package may declare.
constexpr int64_t kMaxFrames = 100000;
// The picture limit of the engine's pictures: sides up to 32767, fewer than 2^31 bytes at 4 a pixel.
constexpr int64_t kMaxPictureSide = 32767;
constexpr int64_t kMaxPictureBytes = (int64_t(1) << 31) - 1;

// The package's Resources folder for the player executable at `executable`: the folder
// Contents/Resources beside it, as the package writer lays the package out.
core::FolderItem ResourcesFolderOf(const QString& executable);

// True for a plain file name: not empty, not ".", no "/", no "..", no control character.
bool IsPlainName(const QString& name);

// What a name of the description stands for in the Resources folder.
enum class NameCheck { Inside, Missing, Refused };
// Refused: not a plain name, or a link that leads out of the folder or to something other than a
// file. Missing: nothing there. Inside: a file of the folder, whose path `path` receives.
NameCheck CheckName(const core::FolderItem& folderRes, const QString& name, QString* path = nullptr);

struct PackageHead {
    QString MorphName;
    int64_t TotalFrames = 0;
    int64_t PW = 0;
    int64_t PH = 0;
};

// The head of the description, section MORPH.
PackageHead ReadHead(clsINI& INI);

// Why a head cannot be played; nothing when it can. A count below 1 is not refused here (it is the
// missing-package case); a count above kMaxFrames or above the listed frames (no key for the last
// frame) is, and so is a frame size outside 1 .. kMaxPictureSide a side or kMaxPictureBytes.
std::optional<QString> RefusalOf(clsINI& INI, const PackageHead& head);

// The keys among Frame1 .. FrameTotal and Sound whose names are refused (CheckName), in that order.
QStringList RefusedNames(clsINI& INI, const core::FolderItem& folderRes, int64_t total);

// The one message for refused names.
QString RefusedNamesMessage(const QStringList& keys);

// The play settings, section SETTINGS: missing keys off, a speed outside 1 .. 100 gives 15.
struct PlaySettings {
    bool AutoLoop = false;
    bool AutoReverse = false;
    int64_t DisplaySpeed = 15;
};
PlaySettings ReadSettings(clsINI& INI);

// Period of the display timer for a speed (1000 / speed, truncated), and of the loader (half that).
int DisplayPeriod(int64_t speed);
int LoaderPeriod(int64_t speed);

}  // namespace player
