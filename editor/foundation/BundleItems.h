// The bundle items of the Resources folder that the windows use: one accessor per picture or byte
// file, named after the item, which opens its file on first use and keeps it for the rest of the
// run. The crop handles, checker tile and magnifier cross are in BundlePictures.h, the cursor
// pictures with the custom cursors (editor/ui/CursorPictures.h).
#pragma once

#include "editor/foundation/BundlePictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// ---- Picture items: the same object on every call once read; a null picture while the file
// cannot be read, looked for again on the next call.
// The splash and about box picture, at least 514 x 302.
const QImage& SPLASH_PICTURE();

// Language captions of the configuration window's entries 1 to 28 (entry 12 to 18 open files 13 to
// 19, entry 19 file 12); ICON_LAN(n) is ICON_LANnn.
const QImage& ICON_LAN(int32_t entry);

const QImage& ICON_SKIN1();
const QImage& ICON_SKIN2();
const QImage& ICON_SKIN3();
const QImage& ICON_C1();
const QImage& ICON_C3();
const QImage& ICON_D1();
const QImage& ICON_D2();
const QImage& ICON_D3();
const QImage& ICON_D4();
const QImage& ICON_D6();
const QImage& ICON_D7();
const QImage& ICON_P1();
const QImage& ICON_P2();
const QImage& ICON_P3();
const QImage& ICON_P4();
const QImage& ICON_P5();
const QImage& ICON_P6();
const QImage& ICON_P7();
const QImage& ICON_TESTIMAGE();
const QImage& ICON_SKINHUE0();
const QImage& ICON_SKINHUE1();
const QImage& ICON_SKINHUE2();
const QImage& ICON_ADD();
const QImage& ICON_DEL();
const QImage& ICON_POS();
const QImage& ICON_RENAME();
const QImage& ICON_MOVEUP();
const QImage& ICON_MOVEDOWN();
const QImage& ICON_DUPLICATE();
const QImage& ICON_FACEMODEL();
const QImage& ICON_DROPUP();
const QImage& ICON_DROPDOWN();
const QImage& ICON_DIR0();
const QImage& ICON_DIR1();
const QImage& ICON_KEEPASPECT();
const QImage& ICON_LOAD();
const QImage& ICON_CAMERA();
const QImage& ICON_CLEAR();
const QImage& ICON_SETTOALL();
const QImage& ICON_SOUND();
const QImage& ICON_PLAY();
const QImage& ICON_DOWNLOAD();
const QImage& ICON_COLORPAL();
const QImage& ICON_CAMPOS0();
const QImage& ICON_CAMPOS1();
const QImage& ICON_SEQVIS0();
const QImage& ICON_SEQVIS1();
const QImage& ICON_ZOOMIN();
const QImage& ICON_ZOOMOUT();
const QImage& ICON_UNDO();
const QImage& ICON_REDO();
const QImage& ICON_FACE();
const QImage& ICON_LOCKOPEN();
const QImage& ICON_LOCKCLOSE();

// ---- Byte items: the whole file, byte for byte, read once per run at the first call; the empty
// array when the Resources folder or the file cannot be read (and so for the rest of the run).
const QByteArray& SKDATA_Standard();
const QByteArray& SKDATA_MAC();
const QByteArray& SKDATA_Blue();
const QByteArray& FaceModel1();
const QByteArray& FaceModel2();
const QByteArray& FaceModel3();

namespace Local {

struct BundleItemName {
    const char* item;
    const char* file;
};
// Every picture item of the catalogue but the 34 cursor pictures (CursorPictureTable.h has those),
// the foundation's three included: 85 items; and every byte item (6).
const std::vector<BundleItemName>& BundlePictureCatalogue();
const std::vector<BundleItemName>& BundleByteCatalogue();

// The byte item kept in `kept`: read once, when `loaded` is still false.
const QByteArray& BundleBytes(QByteArray& kept, bool& loaded, const QString& fileName);

}  // namespace Local
