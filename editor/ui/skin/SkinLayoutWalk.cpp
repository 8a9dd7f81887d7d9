// The layout pass over a skin's settings, its painting, and the checks of skin_tool lint.
#include "editor/ui/skin/SkinLayoutWalk.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/skin/SkinPlacing.h"
#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Skin {

namespace {

// Lays a skin out for one case, keeps a record of what was evaluated and placed, and looks for
// faults in that record. Walk does the pass: the size pass sets the layout area in the skin, and
// the later steps compute objects and move controls inside it. Check reads the record together
// with the state the pass left in the skin and in Local::uiCont, so it has to run before another
// pass over the same skin. LintLayout joins the two and, in view mode 0, repeats the pass with
// moved splitters. The smallest 32-bit number is the value Check reports as out of range.
constexpr int32_t kOutOfRange = std::numeric_limits<int32_t>::min();


// The leading number of a text read as a plain number, cut toward zero.
int32_t Plain(const QString& text) { return core::ValInteger32(text); }

// Good for a single Run, which moves the record out. The skin and the case are held by reference
// and must outlive the object. A null target means the same layout without any drawing.
class Walk {
public:
    Walk(clsSkin& skin, const WalkCase& walkCase, QImage* target) : s(skin), c(walkCase), paint(target) {}

    // The size pass comes first because every later step reads the origins, width and height it
    // stores in the skin. After that the order of calls is also the drawing order: the strip, the
    // panels, the controls, and the OV object over them.
    WalkResult Run() {
        SizePass();
        QImage keptMain, keptCopy;
        if (paint) {
            // Drawing goes to the shared Local::MainImage, so the current pictures are put aside
            // and a transparent one of the window's size takes their place for this pass.
            keptMain = std::exchange(Local::MainImage, QImage(r.windowWidth, r.windowHeight,
                                                              QImage::Format_ARGB32_Premultiplied));
            keptCopy = std::exchange(Local::MainImageCopy, QImage());
            Local::MainImage.fill(Qt::transparent);
        }
        // The destructor hands the painted picture to the caller and puts the kept ones back on
        // every way out of Run, an exception from an expression or a drawing call included.
        struct GiveBack {
            Walk& w;
            QImage& main;
            QImage& copy;
            ~GiveBack() {
                if (!w.paint) return;
                *w.paint = std::exchange(Local::MainImage, std::move(main));
                Local::MainImageCopy = std::move(copy);
            }
        } giveBack{*this, keptMain, keptCopy};

        // Controls keep their state from one pass to the next, so all are hidden first; those that
        // this view mode does not place then stay hidden.
        for (auto& control : Local::uiCont)
            if (control) control->Visible = false;
        SeqListBack();
        const int32_t m = s.ViewMode();
        // View modes 0 to 2 share the panel layout and 3 has the frame view. For any other mode
        // the pass ends with the strip's back.
        if (m == 3) {
            Background();
            Backup();
            SeqListControls();
            FrameView();
        } else if (m >= 0 && m <= 2) {
            EditPart();
            PreviewPart();
            Backup();
            EditControls();
            PreviewControls();
            SeqListControls();
            Object(OBJ_OV);
        }
        return std::move(r);
    }

private:
    // Expressions evaluated by the walk itself go through here, so that Check can name the entry
    // of a bad value.
    int32_t V(const QString& entry, const QString& expression) {
        const int32_t value = s.GetExpValue(expression);
        r.evaluations.push_back({entry, expression, value});
        return value;
    }
    // Given to ComputeFaceObject, so the values it reports join the same list, in the order they
    // come.
    clsSkin::ExpressionObserver Observer() {
        return [this](const QString& entry, const QString& expression, int32_t value) {
            r.evaluations.push_back({entry, expression, value});
        };
    }
    bool StoryboardShown() const { return c.storyboard != Storyboard::Hidden; }

    // Window sizes below the skin's least size are raised to it. With the storyboard shown, the
    // strip's width is taken off the layout area: on the left the area starts after the strip, on
    // the right the strip starts where the area ends.
    void SizePass() {
        // Only the index into the least sizes is clamped; the skin gets the view mode as the case
        // gives it.
        const auto mode = size_t(std::clamp(c.viewMode, 0, kViewModes - 1));
        s.ViewMode(c.viewMode);
        s.SplitXYZ = c.split;
        s.mCurrentFrameShowSize = c.thumbnail;
        int32_t w = c.windowWidth, h = c.windowHeight;
        // The sum is made in 64 bits and capped, so a huge least width in a skin cannot wrap to a
        // negative one.
        const int32_t minW = int32_t(std::min<int64_t>(int64_t(s.MinWidth[mode]) + (StoryboardShown() ? kStripWidth : 0),
                                                       std::numeric_limits<int32_t>::max()));
        w = std::max(w, minW);
        h = std::max(h, s.MinHeight[mode]);
        r.windowWidth = w;
        r.windowHeight = h;
        // Both origins are reset because the skin still holds those of the previous pass.
        s.UI = {0, 0};
        s.SEQW = {0, 0};
        s.Width = w;
        s.Height = h;
        if (StoryboardShown()) {
            s.Width = w - kStripWidth;
            if (c.storyboard == Storyboard::Left)
                s.UI.x = kStripWidth;
            else
                s.SEQW.x = s.Width;
        }
    }

    void Backup() {
        if (paint) Declares::libFaceGraphBackup();
    }
    void Draw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t mode) {
        if (paint) s.FaceGraphDraw(x, y, w, h, n, mode);
    }

    void Object(int32_t i) {
        s.ComputeFaceObject(i, Observer());
        const OBJ_SET& o = s.OBJ[size_t(i)];
        // The rectangle's members are filled in the order y, x, width, height, here and wherever
        // else one is built from a list.
        const PlacedRect placed{s.OBJSTR[size_t(i)], i, {o.Top, o.Left, o.Width, o.Height}};
        r.objects.push_back(placed);
        // An object without a drawing mode or width is still in the objects list, where Check
        // looks at its rectangle, but not among the drawn ones.
        if (o.FaceType == 0 || o.Width < 1) return;
        r.drawnObjects.push_back(placed);
        Draw(o.Left, o.Top, o.Width, o.Height, o.FirstGraph, o.FaceType);
    }

    void Caption(int32_t k, const QString& key, const QString& text) {
        const OBJ_POS_STR& b = s.LabelPos[size_t(k)];
        const QString entry = QStringLiteral("CONTROL/") + key;
        const int32_t x = Common::Add32(s.UI.x, V(entry + QStringLiteral(" x"), b.x));
        const int32_t y = Common::Add32(s.UI.y, V(entry + QStringLiteral(" y"), b.y));
        const int32_t w = V(entry + QStringLiteral(" w"), b.w);
        const int32_t h = V(entry + QStringLiteral(" h"), b.h);
        // Only a box with both sizes zero counts as left out; one of 80x0 is still recorded and
        // drawn.
        if (w == 0 && h == 0) return;
        r.captions.push_back({key, k, {y, x, w, h}});
        if (!paint) return;
        const Local::FontProp& f = s.LabelFont[size_t(k)];
        Declares::libFaceDrawText(&Local::MainImage, text, QString(), x, y, w, h, f.Style, f.Name(), f.Size,
                                  uint32_t(f.Color));
    }
    // The English text stands in when no language is loaded or when its text is empty.
    static QString CommonText(int32_t k, const char* english) {
        const QString text = Local::LAN ? Local::LAN->CommonStr(k) : QString();
        return text.isEmpty() ? QString::fromLatin1(english) : text;
    }

    void Background() {
        // The background takes the whole layout area instead of a computed rectangle, so it is not
        // in the objects list.
        Draw(s.UI.x, s.UI.y, s.Width, s.Height, 0, s.OBJ[OBJ_BK].FaceType);
        Object(OBJ_BKOV);
    }

    void EditPart() {
        Background();
        if (!s.ESVisible()) return;
        // The list order is both the order of evaluation and the drawing order: a later object
        // covers an earlier one where they meet, and the captions come last.
        for (int32_t i : {OBJ_ES, OBJ_ESOV, OBJ_ED, OBJ_EDOV, OBJ_ET, OBJ_EX}) Object(i);
        if (s.ViewMode() == 0) Object(OBJ_EY);
        for (int32_t i : {OBJ_ETOV, OBJ_SC, OBJ_DC, OBJ_MG, OBJ_MC}) Object(i);
        Caption(0, QStringLiteral("ESCAP"), CommonText(51, "Image 1"));
        Caption(1, QStringLiteral("EDCAP"), CommonText(52, "Image 2"));
    }

    void PreviewPart() {
        if (!s.PVVisible()) return;
        for (int32_t i : {OBJ_PV, OBJ_PVOV, OBJ_PE, OBJ_PP}) Object(i);
        if (s.ViewMode() == 0) Object(OBJ_EZ);
        Object(OBJ_PC);
        Caption(2, QStringLiteral("PVCAP"), CommonText(53, "Preview"));
    }

    // Places control id at origin + (x, y) with a plain-number or an expression size, and shows it.
    void Place(int32_t id, Local::POINTAPI origin, bool expressionSize, bool plainPosition = false, bool show = true) {
        // A hidden control is evaluated and moved too, but not recorded, so it takes no part in
        // the checks for area and overlap.
        UIControl& control = *Local::uiCont[size_t(id)];
        const QString entry = QStringLiteral("CONTROL/") + control.ContStr;
        const int32_t x = plainPosition ? Plain(control.PosX) : V(entry + QStringLiteral(" x"), control.PosX);
        const int32_t y = plainPosition ? Plain(control.PosY) : V(entry + QStringLiteral(" y"), control.PosY);
        // Plain numbers do not enter the evaluations; Check sees them only through the placed
        // rectangle.
        const int32_t w = expressionSize ? V(entry + QStringLiteral(" w"), control.PosW) : Plain(control.PosW);
        const int32_t h = expressionSize ? V(entry + QStringLiteral(" h"), control.PosH) : Plain(control.PosH);
        control.Move(Common::Add32(origin.x, x), Common::Add32(origin.y, y), w, h);
        control.Visible = show;
        // The rectangle is read back from the control after Move, so the record holds what the
        // control really has.
        if (show) r.controls.push_back({control.ContStr, id, {control.Top, control.Left, control.Width, control.Height}});
        if (paint && show && !dynamic_cast<UILabel*>(&control)) {
            control.Enabled = true;
            control.Draw();
        }
    }

    void EditControls() {
        if (!s.ESVisible()) return;
        for (int32_t id = 0; id <= 19; ++id) Place(id, s.UI, false);
        for (int32_t id = 54; id <= 61; ++id) Place(id, s.UI, true);
        for (int32_t id : {20, 21}) Place(id, s.UI, false);
        // The magnifier has no entry of its own here: it takes the MC object's rectangle, which
        // EditPart must have computed before. It is not recorded either, so the overlap check
        // passes over it.
        const OBJ_SET& mc = s.OBJ[OBJ_MC];
        UIControl& magnifier = *Local::uiCont[77];
        magnifier.Move(mc.Left, mc.Top, mc.Width, mc.Height);
        magnifier.Visible = true;
        Place(73, s.UI, true);
    }

    void PreviewControls() {
        if (!s.PVVisible()) return;
        // Exactly one of 24 and 25 is shown: with playing false 24 shows and 25 is hidden, with
        // playing true the reverse. As the hidden one is not recorded, both may have the same
        // place.
        for (int32_t id = 24; id <= 36; ++id) Place(id, s.UI, false, false, !(id == 24 && c.playing) && !(id == 25 && !c.playing));
        for (int32_t id = 37; id <= 51; ++id) Place(id, s.UI, false);
        for (int32_t id = 62; id <= 66; ++id) Place(id, s.UI, true);
        for (int32_t id : {22, 23, 52, 53}) Place(id, s.UI, false);
        Place(74, s.UI, true);
    }

    void SeqListBack() {
        if (!StoryboardShown()) return;
        const OBJ_SET& sq = s.OBJ[OBJ_SQ];
        Draw(s.SEQW.x, s.SEQW.y, kStripWidth, s.Height, sq.FirstGraph, sq.FaceType);
        Place(89, s.SEQW, true, true);
        const UIControl& panel = *Local::uiCont[89];
        UIControl& bar = *Local::uiCont[88];
        // The bar covers the last 17 pixels of the panel: for a panel at 0 with width 180 it
        // starts at 163. It is moved only and stays hidden.
        bar.Move(panel.Left + panel.Width - 17, panel.Top, 17, panel.Height);
    }

    void SeqListControls() {
        if (!StoryboardShown()) return;
        for (int32_t id = 80; id <= 87; ++id) Place(id, s.SEQW, false);
    }

    void FrameView() {
        OBJ_POS_STR& fc = s.OBJ[OBJ_FC].PosStr[3];
        const int32_t x = V(QStringLiteral("DIM3/FC x"), fc.x), y = V(QStringLiteral("DIM3/FC y"), fc.y);
        const int32_t w = V(QStringLiteral("DIM3/FC w"), fc.w), h = V(QStringLiteral("DIM3/FC h"), fc.h);
        r.frameCell = {y, x, w, h};
        const OBJ_POS_STR& b = s.LabelPos[3];
        // The values in braces are evaluated from left to right, so y is recorded before x. The
        // box is relative to the cell, not to the window.
        r.frameNumber = {V(QStringLiteral("CONTROL/FVCAP y"), b.y), V(QStringLiteral("CONTROL/FVCAP x"), b.x),
                         V(QStringLiteral("CONTROL/FVCAP w"), b.w), V(QStringLiteral("CONTROL/FVCAP h"), b.h)};
        if (!paint || w < 1 || h < 1) return;
        // A page of cells as the frame-sequence view lays them out.
        QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        {
            QPainter g(&cell);
            s.FaceGraphDrawKernel(g, 0, 0, w, h, s.OBJ[OBJ_FC].FirstGraph, s.OBJ[OBJ_FC].FaceType);
        }
        const int64_t pitchX = int64_t(w) + 12, pitchY = int64_t(h) + 12;
        // With a width of 1024 and cells of 160 the pitch is 172, and (1024 - 17) / 172 gives 5
        // columns. They take 5 * 172 - 12 = 848 pixels, so the first starts 88 pixels into the
        // area. At least one column is kept, which also avoids a division by zero below.
        const int64_t columns = std::max<int64_t>(1, (int64_t(s.Width) - 17) / pitchX);
        const int64_t left = s.UI.x + (int64_t(s.Width) - (columns * pitchX - 12)) / 2;
        QPainter g(&Local::MainImage);
        // At most 24 cells are drawn, ending at the first row that starts below the area. With 5
        // columns, cell 7 is in row 1, column 2.
        for (int64_t i = 0; i < 24; ++i) {
            const int64_t top = 12 + (i / columns) * pitchY;
            if (top >= s.Height) break;
            g.drawImage(QPoint(int(left + (i % columns) * pitchX), int(top)), cell);
        }
    }

    clsSkin& s;
    const WalkCase& c;
    QImage* paint;
    WalkResult r;
};

// Edges may coincide with the area's. The sums are in 64 bits, so a position near the integer
// limit cannot wrap and pass.
bool Inside(const Local::RECTWH& a, int64_t left, int64_t top, int64_t width, int64_t height) {
    return a.x >= left && a.y >= top && int64_t(a.x) + a.w <= left + width && int64_t(a.y) + a.h <= top + height;
}

QString RectText(const Local::RECTWH& a) { return QStringLiteral("%1,%2 %3x%4").arg(a.x).arg(a.y).arg(a.w).arg(a.h); }

// Rectangles that only touch do not overlap: one from 0 to 10 and one starting at 10 are fine side
// by side.
bool Overlap(const Local::RECTWH& a, const Local::RECTWH& b) {
    return int64_t(a.x) < int64_t(b.x) + b.w && int64_t(b.x) < int64_t(a.x) + a.w && int64_t(a.y) < int64_t(b.y) + b.h &&
           int64_t(b.y) < int64_t(a.y) + a.h;
}

// The largest window a skin may ask for.
constexpr int32_t kMaxWindowSide = 16384;

// The first fault of one walk, or the empty text.
QString Check(clsSkin& s, const WalkResult& r) {
    if (r.windowWidth > kMaxWindowSide || r.windowHeight > kMaxWindowSide)
        return QStringLiteral("DIM%1/MinSize: a window of %2x%3 is larger than any screen")
            .arg(s.ViewMode())
            .arg(r.windowWidth)
            .arg(r.windowHeight);
    // Expressions are checked before rectangles, so that the message names the bad expression and
    // not a rectangle that came out of it.
    for (const Evaluation& e : r.evaluations)
        if (e.value == kOutOfRange) return QStringLiteral("%1: \"%2\" is out of range").arg(e.entry, e.expression);
    const int64_t areaX = s.UI.x, areaY = s.UI.y, areaW = s.Width, areaH = s.Height;
    const QString area = QStringLiteral("the layout area %1,%2 %3x%4").arg(areaX).arg(areaY).arg(areaW).arg(areaH);
    for (const PlacedRect& o : r.objects) {
        // A size of 0x0 is how a skin leaves an object out. With only one side zero, as in 40x0,
        // the object is reported as empty below.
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
        // These controls were placed from the strip's origin, so they are measured against the
        // strip and not the layout area.
        const bool strip = k.id >= 80 && k.id <= 89;
        if (strip ? !Inside(k.rect, s.SEQW.x, s.SEQW.y, kStripWidth, areaH) : !Inside(k.rect, areaX, areaY, areaW, areaH))
            return QStringLiteral("%1: %2 leaves %3").arg(entry, RectText(k.rect),
                                                          strip ? QStringLiteral("the storyboard strip") : area);
        // Looking only at earlier controls compares each pair once.
        for (size_t j = 0; j < i; ++j)
            if (Overlap(k.rect, r.controls[j].rect))
                return QStringLiteral("%1: %2 overlaps %3").arg(entry, RectText(k.rect), r.controls[j].entry);
        // A button's picture holds its four state cells at the control's size.
        const UIControl& control = *Local::uiCont[size_t(k.id)];
        const bool strip4 = control.FaceGraphNo != 0 && k.id != 73 && k.id != 74;
        if (strip4) {
            int32_t w = 0, h = 0;
            s.FaceGraphSize(control.FaceGraphNo, w, h);
            // The cells are stacked downwards: a control of 24x20 needs a picture at least 24 wide
            // and 80 high.
            if (w < k.rect.w || h < 4 * int64_t(k.rect.h))
                return QStringLiteral("%1: its picture of %2x%3 holds no four cells of %4x%5")
                    .arg(entry).arg(w).arg(h).arg(k.rect.w).arg(k.rect.h);
        }
    }
    if (s.ViewMode() == 3) {
        const Local::RECTWH& cell = r.frameCell;
        if (cell.w < 1 || cell.h < 1) return QStringLiteral("DIM3/FC: its size %1 is empty").arg(RectText(cell));
        // FrameView forces one column even when none fits, so the missing room has to be found
        // here: a width of 180 with cells of 160 gives 163 / 172 = 0.
        if ((int64_t(s.Width) - 17) / (int64_t(cell.w) + 12) < 1)
            return QStringLiteral("DIM3/FC: no column of %1 pixels fits %2").arg(cell.w + 12).arg(area);
        if (!Inside(r.frameNumber, 0, 0, cell.w, cell.h))
            return QStringLiteral("CONTROL/FVCAP: %1 leaves the frame cell %2").arg(RectText(r.frameNumber), RectText(cell));
    }
    return {};
}

}  // namespace

WalkResult WalkLayout(clsSkin& skin, const WalkCase& c, QImage* paint) { return Walk(skin, c, paint).Run(); }

QString Describe(const WalkCase& c) {
    static const char* sides[] = {"hidden", "left", "right"};
    return QStringLiteral("%1x%2, storyboard %3, view mode %4, splitters %5,%6,%7")
        .arg(c.windowWidth)
        .arg(c.windowHeight)
        .arg(QString::fromLatin1(sides[int(c.storyboard)]))
        .arg(c.viewMode)
        .arg(c.split[0])
        .arg(c.split[1])
        .arg(c.split[2]);
}

QString LintLayout(clsSkin& skin, const WalkCase& c) {
    const WalkResult first = WalkLayout(skin, c);
    if (QString fault = Check(skin, first); !fault.isEmpty()) return fault + QStringLiteral(" (") + Describe(c) + u')';
    // The start expressions are tried for view mode 0 only.
    if (c.viewMode != 0) return {};
    // A drag starts each splitter from its start expression: the window must not move at that.
    static const char* names[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        WalkCase drag = c;
        // The previous round left its own splitter offsets and rectangles in the skin. This pass
        // sets the case's again, so that the start expression is evaluated in the layout the drag
        // would begin from.
        WalkLayout(skin, c);
        drag.split[size_t(k)] = skin.GetExpValue(skin.EXYZ[size_t(k)]);
        const WalkResult again = WalkLayout(skin, drag);
        // Objects are compared by position in the list, and the first one that moved is reported.
        for (size_t i = 0; i < first.objects.size() && i < again.objects.size(); ++i) {
            const Local::RECTWH& a = first.objects[i].rect;
            const Local::RECTWH& b = again.objects[i].rect;
            if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h)
                return QStringLiteral("DIM0/EXYZ %1: a drag starting from %2 moves %3 from %4 to %5 (%6)")
                    .arg(QString::fromLatin1(names[k]))
                    .arg(drag.split[size_t(k)])
                    .arg(first.objects[i].entry, RectText(a), RectText(b), Describe(c));
        }
    }
    return {};
}

}  // namespace Skin
