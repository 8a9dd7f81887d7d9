// The bundle items: picture items through BundlePicture, byte items read whole once, and the
// catalogue that names every item's file.
#include "editor/foundation/BundleItems.h"

#include "editor/foundation/ResourcesFolder.h"

#include <QFile>

#include <array>
#include <cstdio>
#include <string>
#include <stdexcept>

// Defines one accessor in full, so its uses take no semicolon. Each expansion owns its own static
// picture, and BundlePicture decides from isNull() whether to read, so no separate flag is kept
// and a failed read is tried again on the next call. `file` has to be a string literal because
// QStringLiteral is built at compile time.
#define BV_PICTURE_ITEM(item, file)                         \
    const QImage& item() {                                  \
        static QImage picture;                              \
        return BundlePicture(picture, QStringLiteral(file)); \
    }

// Unlike the picture macro this one keeps a flag beside the data: an empty array may equally mean
// not read yet, an unreadable file or a file of no bytes, so the array alone cannot tell whether
// the read has been tried. BundleBytes is qualified because the accessors are expanded outside
// namespace Local.
#define BV_BYTE_ITEM(item, file)                                     \
    const QByteArray& item() {                                       \
        static QByteArray bytes;                                     \
        static bool loaded = false;                                  \
        return Local::BundleBytes(bytes, loaded, QStringLiteral(file)); \
    }

namespace {

// The flag file of each language entry 1 to 28: entries 12 to 18 take the next file, 19 file 12.
constexpr std::array<int32_t, 28> kFlagFile{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15,
                                             16, 17, 18, 19, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28}};

// Pads the number with zeros to two digits: 3 gives "lang_03.png", 12 gives "lang_12.png". The
// accessor and the catalogue both build their flag names here, so the two agree.
QString FlagFileName(int32_t file) { return QStringLiteral("lang_%1.png").arg(file, 2, 10, QLatin1Char('0')); }

}  // namespace

// The file name's ending also picks the decoder in BundlePicture: ".jpg" is read as JPEG, any
// other name as PNG. A picture saved in another format under the same name would stay null.
BV_PICTURE_ITEM(SPLASH_PICTURE, "Splash.png")

const QImage& ICON_LAN(int32_t entry) {
    // Must come before the indexing below: entry 0 less 1, turned into size_t, would be a huge
    // index past both arrays.
    if (entry < 1 || entry > 28) throw std::out_of_range("no language flag entry " + std::to_string(entry));
    // One slot per entry, so each flag is read on its own first use and a missing file leaves the
    // other 27 unaffected.
    static std::array<QImage, 28> pictures;
    // Entries count from 1 and the arrays from 0. Entry 12 reads kFlagFile[11], which is 13, and
    // opens "lang_13.png"; entry 19 reads kFlagFile[18], which is 12, and opens "lang_12.png". The
    // picture is kept under the entry's index, not the file's number.
    return BundlePicture(pictures[size_t(entry - 1)], FlagFileName(kFlagFile[size_t(entry - 1)]));
}

BV_PICTURE_ITEM(ICON_SKIN1, "skin01cut.png")
BV_PICTURE_ITEM(ICON_SKIN2, "skin02cut.png")
BV_PICTURE_ITEM(ICON_SKIN3, "skin03cut.png")
BV_PICTURE_ITEM(ICON_C1, "Icon_C1.png")
BV_PICTURE_ITEM(ICON_C3, "Icon_C3.png")
BV_PICTURE_ITEM(ICON_D1, "Icon_D1.png")
BV_PICTURE_ITEM(ICON_D2, "Icon_D2.png")
BV_PICTURE_ITEM(ICON_D3, "Icon_D3.png")
BV_PICTURE_ITEM(ICON_D4, "Icon_D4.png")
BV_PICTURE_ITEM(ICON_D6, "Icon_D6.png")
BV_PICTURE_ITEM(ICON_D7, "Icon_D7.png")
BV_PICTURE_ITEM(ICON_P1, "Icon_P1.png")
BV_PICTURE_ITEM(ICON_P2, "Icon_P2.png")
BV_PICTURE_ITEM(ICON_P3, "Icon_P3.png")
BV_PICTURE_ITEM(ICON_P4, "Icon_P4.png")
BV_PICTURE_ITEM(ICON_P5, "Icon_P5.png")
BV_PICTURE_ITEM(ICON_P6, "Icon_P6.png")
BV_PICTURE_ITEM(ICON_P7, "Icon_P7.png")
BV_PICTURE_ITEM(ICON_TESTIMAGE, "TestCorrect.jpg")
BV_PICTURE_ITEM(ICON_SKINHUE0, "skinhue1.png")
BV_PICTURE_ITEM(ICON_SKINHUE1, "skinhue2.png")
BV_PICTURE_ITEM(ICON_SKINHUE2, "skinhue3.png")
BV_PICTURE_ITEM(ICON_ADD, "But_Add.png")
BV_PICTURE_ITEM(ICON_DEL, "But_Del.png")
BV_PICTURE_ITEM(ICON_POS, "But_Pos.png")
BV_PICTURE_ITEM(ICON_RENAME, "But_Rename.png")
BV_PICTURE_ITEM(ICON_MOVEUP, "But_MoveUp.png")
BV_PICTURE_ITEM(ICON_MOVEDOWN, "But_MoveDown.png")
BV_PICTURE_ITEM(ICON_DUPLICATE, "But_Duplicate.png")
BV_PICTURE_ITEM(ICON_FACEMODEL, "Face-Models.jpg")
BV_PICTURE_ITEM(ICON_DROPUP, "BUT_Up.png")
BV_PICTURE_ITEM(ICON_DROPDOWN, "BUT_Down.png")
BV_PICTURE_ITEM(ICON_DIR0, "folder0.png")
BV_PICTURE_ITEM(ICON_DIR1, "folder1.png")
BV_PICTURE_ITEM(ICON_KEEPASPECT, "keepaspect.png")
BV_PICTURE_ITEM(ICON_LOAD, "But_Load.png")
BV_PICTURE_ITEM(ICON_CAMERA, "But_Camera.png")
BV_PICTURE_ITEM(ICON_CLEAR, "But_Delete.png")
BV_PICTURE_ITEM(ICON_SETTOALL, "But_SetAll.png")
BV_PICTURE_ITEM(ICON_SOUND, "soundicon.jpg")
BV_PICTURE_ITEM(ICON_PLAY, "But_Play.png")
BV_PICTURE_ITEM(ICON_DOWNLOAD, "download.png")
BV_PICTURE_ITEM(ICON_COLORPAL, "colorpal.png")
BV_PICTURE_ITEM(ICON_CAMPOS0, "campos0.png")
BV_PICTURE_ITEM(ICON_CAMPOS1, "campos1.png")
BV_PICTURE_ITEM(ICON_SEQVIS0, "seqvisible0.png")
BV_PICTURE_ITEM(ICON_SEQVIS1, "seqvisible1.png")
BV_PICTURE_ITEM(ICON_ZOOMIN, "But_Zoomin.png")
BV_PICTURE_ITEM(ICON_ZOOMOUT, "But_Zoomout.png")
BV_PICTURE_ITEM(ICON_UNDO, "But_Undo.png")
BV_PICTURE_ITEM(ICON_REDO, "But_Redo.png")
BV_PICTURE_ITEM(ICON_FACE, "But_Face.png")
BV_PICTURE_ITEM(ICON_LOCKOPEN, "lockopen.png")
BV_PICTURE_ITEM(ICON_LOCKCLOSE, "lockclose.png")

BV_BYTE_ITEM(SKDATA_Standard, "Standard.bls")
BV_BYTE_ITEM(SKDATA_MAC, "MAC.bls")
BV_BYTE_ITEM(SKDATA_Blue, "Blue.bls")
BV_BYTE_ITEM(FaceModel1, "FaceModel1.blo")
BV_BYTE_ITEM(FaceModel2, "FaceModel2.blo")
BV_BYTE_ITEM(FaceModel3, "FaceModel3.blo")

namespace Local {

// `kept` and `loaded` belong together and must outlive the returned reference, which is to `kept`
// itself; the accessors pass their own statics. Every failure returns `kept` as the caller handed
// it in, which for them is the empty array.
const QByteArray& BundleBytes(QByteArray& kept, bool& loaded, const QString& fileName) {
    if (loaded) return kept;
    // Set ahead of the early returns below, so a missing folder or file is not looked for again.
    // BundlePicture does the opposite and retries.
    loaded = true;  // read at most once, whatever the read gives
    const core::FolderItem resources = ResourcesFolder();
    if (!resources.Exists() || !resources.IsFolder()) return kept;
    QFile file(resources.Child(fileName).NativePath());
    // Opened without QIODevice::Text, so line endings are not translated and the bytes stay
    // exactly as in the file.
    if (!file.open(QIODevice::ReadOnly)) return kept;
    kept = file.readAll();
    return kept;
}

const std::vector<BundleItemName>& BundlePictureCatalogue() {
    // The lambda runs once, at the first call; later calls return the same vector. It only lists
    // names and opens no picture.
    static const std::vector<BundleItemName> catalogue = [] {
        std::vector<BundleItemName> names;
        // Static because BundleItemName holds bare char pointers: these strings own the
        // characters, and the pointers must stay valid as long as the catalogue does.
        static std::array<std::string, 28> flagItems, flagFiles;
        for (size_t i = 0; i < 28; ++i) {
            char item[16];
            // For i = 0 this writes "ICON_LAN01", for i = 27 "ICON_LAN28": ten characters and the
            // terminator, within the 16 of the buffer.
            std::snprintf(item, sizeof item, "ICON_LAN%02d", int(i + 1));
            flagItems[i] = item;
            flagFiles[i] = FlagFileName(kFlagFile[i]).toStdString();
            // The pointers are taken only after both strings have their final value, since a later
            // assignment could move the characters.
            names.push_back({flagItems[i].c_str(), flagFiles[i].c_str()});
        }

        // From here the names are literals, which live for the whole run and need no owner.
        // Nothing ties these pairs to the accessors above, so a renamed item or file has to be
        // changed in both places.
        names.push_back({"ICON_SKIN1", "skin01cut.png"});
        names.push_back({"ICON_SKIN2", "skin02cut.png"});
        names.push_back({"ICON_SKIN3", "skin03cut.png"});
        // The numbering has gaps (no C2, no D5), so these cannot be generated in a loop as the
        // flags are.
        names.push_back({"ICON_C1", "Icon_C1.png"});
        names.push_back({"ICON_C3", "Icon_C3.png"});
        names.push_back({"ICON_D1", "Icon_D1.png"});
        names.push_back({"ICON_D2", "Icon_D2.png"});
        names.push_back({"ICON_D3", "Icon_D3.png"});
        names.push_back({"ICON_D4", "Icon_D4.png"});
        names.push_back({"ICON_D6", "Icon_D6.png"});
        names.push_back({"ICON_D7", "Icon_D7.png"});
        names.push_back({"ICON_P1", "Icon_P1.png"});
        names.push_back({"ICON_P2", "Icon_P2.png"});
        names.push_back({"ICON_P3", "Icon_P3.png"});
        names.push_back({"ICON_P4", "Icon_P4.png"});
        names.push_back({"ICON_P5", "Icon_P5.png"});
        names.push_back({"ICON_P6", "Icon_P6.png"});
        names.push_back({"ICON_P7", "Icon_P7.png"});
        names.push_back({"ICON_TESTIMAGE", "TestCorrect.jpg"});
        // Items count from 0 but files from 1: ICON_SKINHUE0 is "skinhue1.png".
        names.push_back({"ICON_SKINHUE0", "skinhue1.png"});
        names.push_back({"ICON_SKINHUE1", "skinhue2.png"});
        names.push_back({"ICON_SKINHUE2", "skinhue3.png"});
        names.push_back({"ICON_ADD", "But_Add.png"});
        names.push_back({"ICON_DEL", "But_Del.png"});
        names.push_back({"ICON_POS", "But_Pos.png"});
        names.push_back({"ICON_RENAME", "But_Rename.png"});
        names.push_back({"ICON_MOVEUP", "But_MoveUp.png"});
        names.push_back({"ICON_MOVEDOWN", "But_MoveDown.png"});
        names.push_back({"ICON_DUPLICATE", "But_Duplicate.png"});
        names.push_back({"ICON_FACEMODEL", "Face-Models.jpg"});
        names.push_back({"ICON_DROPUP", "BUT_Up.png"});
        names.push_back({"ICON_DROPDOWN", "BUT_Down.png"});
        names.push_back({"ICON_DIR0", "folder0.png"});
        names.push_back({"ICON_DIR1", "folder1.png"});
        names.push_back({"ICON_KEEPASPECT", "keepaspect.png"});
        names.push_back({"ICON_LOAD", "But_Load.png"});
        names.push_back({"ICON_CAMERA", "But_Camera.png"});
        // "But_Delete.png" belongs to ICON_CLEAR, while ICON_DEL uses "But_Del.png"; file names
        // cannot be worked out from item names.
        names.push_back({"ICON_CLEAR", "But_Delete.png"});
        names.push_back({"ICON_SETTOALL", "But_SetAll.png"});
        names.push_back({"ICON_SOUND", "soundicon.jpg"});
        names.push_back({"ICON_PLAY", "But_Play.png"});
        names.push_back({"ICON_DOWNLOAD", "download.png"});
        names.push_back({"ICON_COLORPAL", "colorpal.png"});
        names.push_back({"ICON_CAMPOS0", "campos0.png"});
        names.push_back({"ICON_CAMPOS1", "campos1.png"});
        names.push_back({"ICON_SEQVIS0", "seqvisible0.png"});
        names.push_back({"ICON_SEQVIS1", "seqvisible1.png"});
        names.push_back({"ICON_ZOOMIN", "But_Zoomin.png"});
        names.push_back({"ICON_ZOOMOUT", "But_Zoomout.png"});
        names.push_back({"ICON_UNDO", "But_Undo.png"});
        names.push_back({"ICON_REDO", "But_Redo.png"});
        names.push_back({"ICON_FACE", "But_Face.png"});
        names.push_back({"ICON_LOCKOPEN", "lockopen.png"});
        names.push_back({"ICON_LOCKCLOSE", "lockclose.png"});
        // These last three have their accessors in BundlePictures.cpp.
        names.push_back({"CHECKER_BOARD", "alphaback.png"});
        names.push_back({"MAG_CROSS", "magcross.png"});
        names.push_back({"ICON_CROPBORDER", "Cropborder.png"});
        return names;
    }();
    return catalogue;
}

const std::vector<BundleItemName>& BundleByteCatalogue() {
    // Each name is both the accessor's and the catalogue's; the file must match the one given to
    // BV_BYTE_ITEM.
    static const std::vector<BundleItemName> catalogue = {
        {"SKDATA_Standard", "Standard.bls"},
        {"SKDATA_MAC", "MAC.bls"},
        {"SKDATA_Blue", "Blue.bls"},
        {"FaceModel1", "FaceModel1.blo"},
        {"FaceModel2", "FaceModel2.blo"},
        {"FaceModel3", "FaceModel3.blo"},
    };
    return catalogue;
}

}  // namespace Local
