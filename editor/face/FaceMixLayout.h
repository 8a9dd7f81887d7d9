// The face mixer's geometry: the width of the window and of its two strips for a number of source
// rows, which rows a scroll position shows and where a thumbnail stands in its row.
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

namespace FaceMix {

// The design layout.
constexpr int32_t kWindowWidth = 606, kWindowHeight = 314;
constexpr int32_t kStripLeft = 74, kStripWidth = 397;
constexpr int32_t kCandidateLeft = 20;

struct RowsSize {
    int32_t windowWidth = 0;
    int32_t stripWidth = 0;
    int32_t scrPMax = 0;
    bool scrPEnabled = false;
    int32_t candidateWidth = 0;   // PLCon, which ends where the rows' strip ends
    int32_t candidateScrollWidth = 0;  // scrPL: PLCon's drawable width
};

// ShowList's sizing of `rows` rows of pitch `pitch` on a screen `screenWidth` wide.
RowsSize SizeRows(int32_t rows, int32_t pitch, int32_t screenWidth);

struct VisibleRows {
    int32_t first = 0;
    int32_t last = -1;
};
// LocateList: the rows shown at scroll value v in a strip `stripWidth` wide.
VisibleRows RowsInView(int32_t v, int32_t stripWidth, int32_t pitch, int32_t rows);

// ShowFrame: a w x h picture fitted into the thumbnail box `box` and centred in a row `pitch` wide.
QRect ThumbInRow(int32_t w, int32_t h, int32_t box, int32_t pitch);

// The lock boxes at the lock picture's size `lock` (10 x 10 when there is no picture): a row's lock
// just left of its weight field, whose top is `fieldTop` in the row, and the shape link centred where
// the captions leave it room, between the Feature and the Shape caption.
QRect LockInRow(int32_t fieldTop, QSize lock);
QRect ShapeLinkBox(QSize lock);

}  // namespace FaceMix
