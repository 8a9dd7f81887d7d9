// The cursor picture items, read through the bundle's picture loader.
#include "editor/ui/CursorPictures.h"

#include "editor/foundation/BundlePictures.h"
#include "editor/ui/CursorPictureTable.h"

#include <array>
#include <stdexcept>

namespace Resource {

const QImage& CursorPictureItem(int32_t index) {
    // The slots are static because the function returns a reference: the images handed to the
    // loader must outlive the call.
    static std::array<QImage, kCursorPictureCount> kept;
    // Checked before the index is used, since a negative one would turn into a huge size_t in the
    // subscripts below.
    if (index < 0 || index >= kCursorPictureCount) throw std::out_of_range("no cursor picture of that index");
    // The name is built from the table row, so a changed hot spot there needs the file renamed as
    // well. Index 6 gives "107_4x29.png".
    const std::string name = CursorFileName(kCursorPictures[size_t(index)]);
    const QImage& picture = BundlePicture(kept[size_t(index)], QString::fromStdString(name));
    // A null image never reaches the caller; the exception names the file instead.
    if (picture.isNull()) throw std::runtime_error("cannot read the cursor picture " + name);
    return picture;
}

}  // namespace Resource

// These numbers are row positions in kCursorPictures, not the picture numbers in the file names,
// so inserting a row shifts the functions after it.
const QImage& CUR_DOTADD() { return Resource::CursorPictureItem(0); }
const QImage& CUR_DOTDEL() { return Resource::CursorPictureItem(1); }
const QImage& CUR_ZOOMIN() { return Resource::CursorPictureItem(2); }
const QImage& CUR_ZOOMOUT() { return Resource::CursorPictureItem(3); }
const QImage& CUR_HAND() { return Resource::CursorPictureItem(4); }
const QImage& CUR_HANDDRAG() { return Resource::CursorPictureItem(5); }
const QImage& CUR_DOTMOVE() { return Resource::CursorPictureItem(6); }
const QImage& CUR_ADDLINE() { return Resource::CursorPictureItem(7); }
const QImage& CUR_DOTEDIT() { return Resource::CursorPictureItem(8); }
const QImage& CUR_DOTEDITMOVE() { return Resource::CursorPictureItem(9); }
const QImage& CUR_HANDPICK() { return Resource::CursorPictureItem(10); }
const QImage& CUR_ARROW() { return Resource::CursorPictureItem(11); }
const QImage& CUR_STRAW() { return Resource::CursorPictureItem(12); }
const QImage& CUR_DOTEDIT_ADD() { return Resource::CursorPictureItem(13); }
const QImage& CUR_DOTEDIT_DEL() { return Resource::CursorPictureItem(14); }
const QImage& CUR_ARROWINT() { return Resource::CursorPictureItem(15); }
const QImage& CUR_DOTMOVEINT() { return Resource::CursorPictureItem(16); }
// Row 17 is picture 151: picture numbers have gaps, rows do not.
const QImage& CUR_SPLITH() { return Resource::CursorPictureItem(17); }
const QImage& CUR_SPLITV() { return Resource::CursorPictureItem(18); }
// Rows 19 to 26 are pictures 201 to 208, which share the hot spot (13, 12).
const QImage& CUR_CROPLT() { return Resource::CursorPictureItem(19); }
const QImage& CUR_CROPLM() { return Resource::CursorPictureItem(20); }
const QImage& CUR_CROPLB() { return Resource::CursorPictureItem(21); }
const QImage& CUR_CROPMB() { return Resource::CursorPictureItem(22); }
const QImage& CUR_CROPRB() { return Resource::CursorPictureItem(23); }
const QImage& CUR_CROPRM() { return Resource::CursorPictureItem(24); }
const QImage& CUR_CROPRT() { return Resource::CursorPictureItem(25); }
const QImage& CUR_CROPMT() { return Resource::CursorPictureItem(26); }
const QImage& CUR_CROSS() { return Resource::CursorPictureItem(27); }
const QImage& CUR_MOVE() { return Resource::CursorPictureItem(28); }
// Two cursors show this picture, 29 and 33 in kCursorPictureOf.
const QImage& CUR_NWSE() { return Resource::CursorPictureItem(29); }
const QImage& CUR_ROTATE_RT() { return Resource::CursorPictureItem(30); }
// From here row and cursor numbers part: row 31 belongs to cursor 34, while cursors 31 and 32 use
// rows 32 and 33.
const QImage& CUR_NESW() { return Resource::CursorPictureItem(31); }
const QImage& CUR_WE() { return Resource::CursorPictureItem(32); }
// This is the last row; index 34 would throw std::out_of_range.
const QImage& CUR_NS() { return Resource::CursorPictureItem(33); }
