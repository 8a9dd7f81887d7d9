// skin_tool lint's checks: each case laid out by the skin's layout pass and its record checked.
#include "tools/skin_lint.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/skin/SkinExpression.h"
#include "editor/ui/skin/SkinPlacing.h"

#include <algorithm>

namespace SkinLint {

namespace {

using Skin::LayoutRecord;
using Skin::kOutOfRange;
using Skin::PlacedRect;

// The largest window a skin may ask for.
constexpr int32_t kMaxWindowSide = 16384;

// Edges may touch the border: a rectangle 100 wide at x 0 fits an area 100 wide. The sums are
// taken in 64 bits so that large coordinates from a skin expression cannot overflow and pass as
// inside.
bool Inside(const Local::RECTWH& a, int64_t left, int64_t top, int64_t width, int64_t height) {
    return a.x >= left && a.y >= top && int64_t(a.x) + a.w <= left + width && int64_t(a.y) + a.h <= top + height;
}

QString RectText(const Local::RECTWH& a) { return QStringLiteral("%1,%2 %3x%4").arg(a.x).arg(a.y).arg(a.w).arg(a.h); }

// Both tests are strict, so rectangles that merely share an edge do not overlap: with x 0, w 10
// beside x 10 the test 10 < 10 fails. Check has already refused empty control sizes when it calls
// this.
bool Overlap(const Local::RECTWH& a, const Local::RECTWH& b) {
    return int64_t(a.x) < int64_t(b.x) + b.w && int64_t(b.x) < int64_t(a.x) + a.w && int64_t(a.y) < int64_t(b.y) + b.h &&
           int64_t(b.y) < int64_t(a.y) + a.h;
}

// The first fault of one layout, or the empty text.
QString Check(clsSkin& s, const LayoutRecord& r) {
    // A side of exactly 16384 still passes.
    if (r.windowWidth > kMaxWindowSide || r.windowHeight > kMaxWindowSide)
        return QStringLiteral("DIM%1/MinSize: a window of %2x%3 is larger than any screen")
            .arg(s.ViewMode())
            .arg(r.windowWidth)
            .arg(r.windowHeight);
    // Expressions come before rectangles, so the fault names the entry that went out of range and
    // not a box placed from it.
    for (const Skin::Evaluation& e : r.evaluations)
        if (e.value == kOutOfRange) return QStringLiteral("%1: \"%2\" is out of range").arg(e.entry, e.expression);
    // The area and the view mode are read from the skin, not from the record, so r must come from
    // the skin's latest LayOut call.
    const int64_t areaX = s.UI.x, areaY = s.UI.y, areaW = s.Width, areaH = s.Height;
    const QString area = QStringLiteral("the layout area %1,%2 %3x%4").arg(areaX).arg(areaY).arg(areaW).arg(areaH);
    for (const PlacedRect& o : r.objects) {
        // A size of 0x0 is accepted when the object is not among the drawn ones. A drawn object of
        // 0x0, or one empty in a single direction such as 0x5, goes on to the size check and fails
        // there.
        if (o.rect.w == 0 && o.rect.h == 0 && r.drawnObjects.end() == std::find_if(r.drawnObjects.begin(), r.drawnObjects.end(), [&](const PlacedRect& d) { return d.id == o.id; }))
            continue;  // an object the skin leaves out
        const QString entry = QStringLiteral("DIM%1/%2").arg(s.ViewMode()).arg(o.entry);
        if (o.rect.w < 1 || o.rect.h < 1) return QStringLiteral("%1: its size %2 is empty").arg(entry, RectText(o.rect));
        if (!Inside(o.rect, areaX, areaY, areaW, areaH))
            return QStringLiteral("%1: %2 leaves %3").arg(entry, RectText(o.rect), area);
    }
    for (const PlacedRect& k : r.captions)
        if (!Inside(k.rect, areaX, areaY, areaW, areaH))
            return QStringLiteral("CONTROL/%1: %2 leaves %3").arg(k.entry, RectText(k.rect), area);
    for (size_t i = 0; i < r.controls.size(); ++i) {
        const PlacedRect& k = r.controls[i];
        const QString entry = QStringLiteral("CONTROL/") + k.entry;
        if (k.rect.w < 1 || k.rect.h < 1) return QStringLiteral("%1: its size %2 is empty").arg(entry, RectText(k.rect));
        const UIControl& control = *Local::uiCont[size_t(k.id)];
        const bool strip = control.Part == 2;  // a storyboard control
        // A storyboard control is measured against the strip, which starts at SEQW and is
        // kStripWidth wide, but shares the height of the layout area.
        if (strip ? !Inside(k.rect, s.SEQW.x, s.SEQW.y, Skin::kStripWidth, areaH) : !Inside(k.rect, areaX, areaY, areaW, areaH))
            return QStringLiteral("%1: %2 leaves %3").arg(entry, RectText(k.rect),
                                                          strip ? QStringLiteral("the storyboard strip") : area);
        // Each control is compared with the earlier ones alone, which tests every pair once and
        // never a control with itself.
        for (size_t j = 0; j < i; ++j)
            if (Overlap(k.rect, r.controls[j].rect))
                return QStringLiteral("%1: %2 overlaps %3").arg(entry, RectText(k.rect), r.controls[j].entry);
        // A button's picture holds its four state cells at the control's size.
        const bool strip4 = control.FaceGraphNo != 0 && k.id != 73 && k.id != 74;
        if (strip4) {
            int32_t w = 0, h = 0;
            s.FaceGraphSize(control.FaceGraphNo, w, h);
            // The cells are stacked downwards: a control of 30x20 needs a picture at least 30 wide
            // and 80 high. Larger pictures pass.
            if (w < k.rect.w || h < 4 * int64_t(k.rect.h))
                return QStringLiteral("%1: its picture of %2x%3 holds no four cells of %4x%5")
                    .arg(entry).arg(w).arg(h).arg(k.rect.w).arg(k.rect.h);
        }
    }
    if (s.ViewMode() == 3) {
        const Local::RECTWH& cell = r.frameCell;
        if (cell.w < 1 || cell.h < 1) return QStringLiteral("DIM3/FC: its size %1 is empty").arg(RectText(cell));
        // The width less 17 must hold one column of the cell width plus 12. In an area 800 wide, a
        // cell of 771 gives 783 / 783 = 1 and passes, while 772 gives 783 / 784 = 0 and fails. The
        // size check above keeps the divisor at 13 or more.
        if ((int64_t(s.Width) - 17) / (int64_t(cell.w) + 12) < 1)
            return QStringLiteral("DIM3/FC: no column of %1 pixels fits %2").arg(cell.w + 12).arg(area);
        // The number's box is relative to its cell, hence the origin 0,0 instead of the area's.
        if (!Inside(r.frameNumber, 0, 0, cell.w, cell.h))
            return QStringLiteral("CONTROL/FVCAP: %1 leaves the frame cell %2").arg(RectText(r.frameNumber), RectText(cell));
    }
    return {};
}

}  // namespace

// The plain layout is checked first; view mode 0 then gets three more trials, one for each
// splitter. The skin is left in the last layout tried, so a caller that needs a certain layout has
// to lay it out again.
QString LintLayout(clsSkin& skin, const Skin::LayoutCase& c) {
    const LayoutRecord first = skin.LayOut(c);
    if (QString fault = Check(skin, first); !fault.isEmpty()) return fault + QStringLiteral(" (") + Skin::Describe(c) + u')';
    if (c.viewMode != 0) return {};
    // A drag starts each splitter from its start expression: the window must not move at that.
    static const char* names[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        Skin::LayoutCase drag = c;
        // The case is laid out afresh for each splitter, because the start expression is evaluated
        // on the skin's current state and the previous round left a drag there.
        skin.LayOut(c);
        drag.split[size_t(k)] = skin.GetExpValue(skin.EXYZ[size_t(k)]);
        const LayoutRecord again = skin.LayOut(drag);
        // Objects are paired by index, which relies on both layouts recording them in the same
        // order. The double bound keeps the shorter list from being overrun.
        for (size_t i = 0; i < first.objects.size() && i < again.objects.size(); ++i) {
            const Local::RECTWH& a = first.objects[i].rect;
            const Local::RECTWH& b = again.objects[i].rect;
            if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h)
                return QStringLiteral("DIM0/EXYZ %1: a drag starting from %2 moves %3 from %4 to %5 (%6)")
                    .arg(QString::fromLatin1(names[k]))
                    .arg(drag.split[size_t(k)])
                    .arg(first.objects[i].entry, RectText(a), RectText(b), Skin::Describe(c));
        }
    }
    return {};
}

}  // namespace SkinLint
