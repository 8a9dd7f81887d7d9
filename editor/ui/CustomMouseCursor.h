// The editor's 35 custom mouse cursors (Resource.CURSORS), each made once from its picture and hot
// spot and kept for the rest of the run.
#pragma once

#include <QCursor>

#include <cstdint>
#include <optional>

namespace Resource {

enum CURSORS : int32_t {
    CURSOR_DOTADD = 0, CURSOR_DOTDEL = 1, CURSOR_ZOOMIN = 2, CURSOR_ZOOMOUT = 3, CURSOR_HAND = 4,
    CURSOR_HANDDRAG = 5, CURSOR_DOTMOVE = 6, CURSOR_ADDLINE = 7, CURSOR_DOTEDIT = 8, CURSOR_DOTEDITMOVE = 9,
    CURSOR_HANDPICK = 10, CURSOR_ARROW = 11, CURSOR_STRAW = 12, CURSOR_DOTEDIT_ADD = 13,
    CURSOR_DOTEDIT_DEL = 14, CURSOR_ARROWINT = 15, CURSOR_DOTMOVEINT = 16, CURSOR_SPLITH = 17,
    CURSOR_SPLITV = 18,
    // the crop handles, around the rectangle from left-top down the left side, along the bottom and
    // up the right side to middle-top
    CURSOR_CROPLT = 19, CURSOR_CROPLM = 20, CURSOR_CROPLB = 21, CURSOR_CROPMB = 22, CURSOR_CROPRB = 23,
    CURSOR_CROPRM = 24, CURSOR_CROPRT = 25, CURSOR_CROPMT = 26,
    CURSOR_CROSS = 27, CURSOR_MOVE = 28, CURSOR_NWSE_ALT = 29, CURSOR_ROTATE_RT = 30, CURSOR_WE = 31,
    CURSOR_NS = 32, CURSOR_NWSE = 33, CURSOR_NESW = 34,
};

// The cursor for a CURSORS value, made from its picture with its hot spot the first time it is
// asked for and the same object on every later call. A value outside 0 to 34 raises
// std::out_of_range; a picture that cannot be read raises std::runtime_error; neither keeps
// anything, so a later call tries again.
const QCursor& LoadCustomMouseCursor(int32_t cursor);

// The cache entry of a value (empty until it is first asked for); nothing for values outside it.
const std::optional<QCursor>& CustomMouseCursor(int32_t cursor);

}  // namespace Resource
