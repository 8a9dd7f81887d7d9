// The face mixer's geometry.
#include "editor/face/FaceMixLayout.h"

#include "editor/foundation/CommonSizes.h"

#include <cmath>

namespace FaceMix {

// Turns row counts, scroll values and picture sizes into pixel rectangles and widths, with no
// state kept between calls. A strip grows with its rows until the screen runs out, and what no
// longer fits becomes scroll range. Both lock boxes take their size from one helper, so they agree
// when there is no picture.
RowsSize SizeRows(int32_t rows, int32_t pitch, int32_t screenWidth) {
    RowsSize r;
    const int32_t margin = kWindowWidth - kStripWidth;
    const int32_t band = rows * pitch;
    // The window parts beside the strip take 606 - 397 = 209 pixels. Ten rows of pitch 80 need
    // 1009, so a 900-pixel screen leaves a strip of 691 and scrPMax of 109.
    if (screenWidth < margin + band) {
        r.stripWidth = screenWidth - margin;
        r.windowWidth = screenWidth;
    } else {
        r.windowWidth = margin + band;
        r.stripWidth = band;
    }
    r.candidateWidth = kStripLeft + r.stripWidth - kCandidateLeft;
    r.candidateScrollWidth = r.candidateWidth - 2;
    r.scrPMax = band - r.stripWidth;
    r.scrPEnabled = r.scrPMax != 0;
    return r;
}

VisibleRows RowsInView(int32_t v, int32_t stripWidth, int32_t pitch, int32_t rows) {
    VisibleRows r;
    if (pitch <= 0 || rows <= 0) return r;
    r.first = v / pitch;
    // The row at the right edge counts even when it only starts there: v 100, width 300 and pitch
    // 80 give rows 1 to 5.
    r.last = int32_t(std::trunc(double(v + stripWidth) / double(pitch)));
    if (r.last >= rows) r.last = rows - 1;
    return r;
}

QRect ThumbInRow(int32_t w, int32_t h, int32_t box, int32_t pitch) {
    Common::CalcBestWH(w, h, box, box);
    // Floor rounds down for negative differences too: pitch 80 and width 83 give -2, where integer
    // division would give -1.
    return QRect(int32_t(std::floor((pitch - w) / 2.0)), int32_t(std::floor((box - h) / 2.0)), w, h);
}

namespace {

// The weight fields start 79 pixels into the row; a lock stands 2 pixels left of its field.
constexpr int32_t kFieldLeft = 79, kFieldHeight = 19, kLockGap = 2;
// The design's link box was 10 x 10 at 57, 133 in the window.
constexpr int32_t kLinkCentreX = 62, kLinkCentreY = 138;

QSize LockSize(QSize lock) { return lock.isEmpty() ? QSize(10, 10) : lock; }

}  // namespace

QRect LockInRow(int32_t fieldTop, QSize lock) {
    const QSize size = LockSize(lock);
    return QRect(kFieldLeft - kLockGap - size.width(), fieldTop + (kFieldHeight - size.height()) / 2, size.width(),
                 size.height());
}

QRect ShapeLinkBox(QSize lock) {
    const QSize size = LockSize(lock);
    return QRect(kLinkCentreX - size.width() / 2, kLinkCentreY - size.height() / 2, size.width(), size.height());
}

}  // namespace FaceMix
