// The cursor picture items of the bundle's picture catalogue: CUR_DOTADD to CUR_NS, each the picture
// of one PNG file of the Resources folder (CursorPictureTable.h), opened on first use and kept.
#pragma once

#include <QImage>

#include <cstdint>

namespace Resource {

// Picture i of kCursorPictures, opened on the first call and kept; a picture that cannot be read
// raises std::runtime_error naming the file, keeps nothing, and is looked for again next time.
const QImage& CursorPictureItem(int32_t index);

}  // namespace Resource

const QImage& CUR_DOTADD();
const QImage& CUR_DOTDEL();
const QImage& CUR_ZOOMIN();
const QImage& CUR_ZOOMOUT();
const QImage& CUR_HAND();
const QImage& CUR_HANDDRAG();
const QImage& CUR_DOTMOVE();
const QImage& CUR_ADDLINE();
const QImage& CUR_DOTEDIT();
const QImage& CUR_DOTEDITMOVE();
const QImage& CUR_HANDPICK();
const QImage& CUR_ARROW();
const QImage& CUR_STRAW();
const QImage& CUR_DOTEDIT_ADD();
const QImage& CUR_DOTEDIT_DEL();
const QImage& CUR_ARROWINT();
const QImage& CUR_DOTMOVEINT();
const QImage& CUR_SPLITH();
const QImage& CUR_SPLITV();
const QImage& CUR_CROPLT();
const QImage& CUR_CROPLM();
const QImage& CUR_CROPLB();
const QImage& CUR_CROPMB();
const QImage& CUR_CROPRB();
const QImage& CUR_CROPRM();
const QImage& CUR_CROPRT();
const QImage& CUR_CROPMT();
const QImage& CUR_CROSS();
const QImage& CUR_MOVE();
const QImage& CUR_NWSE();
const QImage& CUR_ROTATE_RT();
const QImage& CUR_NESW();
const QImage& CUR_WE();
const QImage& CUR_NS();
