// The feedback over an edit view: the rubber band, the line being drawn, the selection's box and
// handles, the lit outline while the box is moved or transformed, the blink of the picked dot and
// its partner, and taking the selection away.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIRouting.h"

#include <QPainter>

namespace {

constexpr uint32_t kBandColour = 0xFFC0C0C0;
constexpr uint32_t kBoxColour = 0xFF808080;
constexpr uint32_t kBoxLitColour = 0xFFFFFFFF;

// The edit view the feedback goes on, while it is on the screen: a hidden one's place in the main
// picture belongs to whatever the layout shows there now.
UICanvas* Target(const std::shared_ptr<UICanvas>& p) { return p && p->Visible ? p.get() : nullptr; }

}  // namespace

// Both corners start at the pressed point, so the band begins with no size. A contextual click
// leaves the earlier corners and SelectStart as they were.
void clsEdit::DrawCurrentBoxStart(float x, float y) {
    if (UI::IsContextualClick()) return;
    mx1 = mx2 = x;
    my1 = my2 = y;
    SelectStart = true;
}

void clsEdit::DrawCurrentBox() {
    ShowEditFrame(mEditIndex, true);
    UICanvas* p = Target(P);
    if (!p) return;
    p->DrawRect(mx1, my1, mx2, my2, kBandColour);
    p->Refresh();
}

// There is no Refresh here, unlike in DrawCurrentBox, so the caller must present the line.
// FlashSelectDot passes false because it has just redrawn the dots, and it refreshes the view
// afterwards.
void clsEdit::DrawCurrentLine(bool redraw) {
    if (redraw) ShowEditFrame(mEditIndex, false);
    UICanvas* p = Target(P);
    if (!p) return;
    p->DrawLineDirect(float(p->ClipX(mx1)), float(p->ClipY(my1)), float(p->ClipX(mx2)), float(p->ClipY(my2)),
                      QColor(0x80, 0x80, 0x80), 1);
}

// The mode picks one of the three point sets kept for each handle; any other value draws nothing.
// The caller refreshes the view.
void clsEdit::DrawPickBox(int32_t mode, bool bright) {
    UICanvas* p = Target(P);
    if (!p || mode < 0 || mode > 2) return;
    // Corners have the even numbers, so the sides run 0-2, 2-4, 4-6 and 6-0; the remainder by 8
    // closes the box.
    for (size_t k = 0; k <= 6; k += 2) {
        const Local::FLOATPOINT a = BlockPickPoint[k][size_t(mode)];
        const Local::FLOATPOINT b = BlockPickPoint[(k + 2) % 8][size_t(mode)];
        p->DrawLine(a.x, a.y, b.x, b.y, bright ? kBoxLitColour : kBoxColour);
    }
}

void clsEdit::DrawPickPoint() {
    DrawPickBox(PICKPOINT_SHOWN, false);
    UICanvas* p = Target(P);
    if (!p || Local::MainImage.isNull()) return;
    QPainter g(&Local::MainImage);
    // The handles are painted straight into the shared main picture, so the clip keeps one at the
    // view's edge from spilling onto its neighbours.
    g.setClipRect(QRect(p->Left, p->Top, p->Width, p->Height));
    g.translate(p->Left, p->Top);
    const QColor fill = PickFunc == Local::TransformSkew ? QColor(0, 0, 255) : QColor(255, 0, 0);
    for (size_t k = 0; k < 8; ++k) {
        const Local::FLOATPOINT h = BlockPickPoint[k][PICKPOINT_SHOWN];
        const QRect mark(p->ClipX(h.x) - 3, p->ClipY(h.y) - 3, 6, 6);
        if (PickFunc == Local::TransformRotate) {
            g.setPen(Qt::NoPen);
            g.setBrush(fill);
            g.drawEllipse(mark);
            g.setBrush(Qt::NoBrush);
            g.setPen(QColor(255, 255, 255));
            g.drawEllipse(mark);
        } else {
            g.fillRect(mark, fill);
            g.setPen(QColor(255, 255, 255));
            // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's
            // size, hence the shrink: for a handle at 100, fill and outline both cover pixels 97
            // to 102.
            g.drawRect(mark.adjusted(0, 0, -1, -1));
        }
    }
}

// Zero outlines the points TransformHandle last computed, any other value the box as shown.
void clsEdit::DrawTransformBox(int32_t which) {
    DrawPickBox(which != 0 ? PICKPOINT_SHOWN : PICKPOINT_TRANSFORM, true);
    if (P) P->Refresh();
}

void clsEdit::FlashSelectDot() {
    const int32_t picked = EditObjectNo.empty() ? -1 : EditObjectNo[0];
    // Each call flips mFlash at its end, so the picked dot is marked on one call and none (-1) on
    // the next.
    const int32_t c = mFlash ? picked : -1;
    Local::ShowDots = true;
    const int32_t d = mEditIndex;
    // A drag pauses the blink in the edited view only; the partner below keeps blinking.
    if (!DragStart && HasFrame(d)) {
        clsFrame& f = *Local::EF[size_t(d)];
        f.DotSelect(c);
        f.DotRefresh();
        if (f.LineAddStart && picked >= 0 && picked < f.TotalPT) {
            f.DotPos(picked, mx2, my2);
            DrawCurrentLine(false);
        }
        if (Local::PSF[size_t(d)]) Local::PSF[size_t(d)]->Refresh();
    }
    if (HasFrame(1 - d)) {
        clsFrame& o = *Local::EF[size_t(1 - d)];
        o.DotSelect(c);
        o.DotRefresh();
        if (Local::PSF[size_t(1 - d)]) Local::PSF[size_t(1 - d)]->Refresh();
    }
    mFlash = !mFlash;
}

// A frame without a selection is spared the redraw, but the box flag and the total are reset in
// either case.
void clsEdit::HideSelect() {
    for (int32_t i = 0; i <= 1; ++i) {
        if (!HasFrame(i) || !Local::EF[size_t(i)]->HasSelect()) continue;
        Local::EF[size_t(i)]->DotSelect(-1);
        Local::EF[size_t(i)]->DotRefresh();
        if (Local::PSF[size_t(i)]) Local::PSF[size_t(i)]->Refresh();
    }
    PickBoxVisible = false;
    Local::EditObjectTotal = 0;
}
