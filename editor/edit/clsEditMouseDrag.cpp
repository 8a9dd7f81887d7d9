// The drag steps in an edit view: the rubber band, moving the picked dot, line or selection, the
// hand's scroll, and scaling, rotating and skewing the selection from a handle of its box.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/edit/EditControls.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonValues.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/foundation/ShownNumbers.h"

#include <cmath>

namespace {

// Carries out each mouse step while a button is held. CheckMouseDrag chooses by MouseID: a band
// stretches, a grab scrolls or moves dots, and a handle transforms the selection; the magnifier
// then follows the pointer. Offsets are measured from DownX and DownY, which the press stored. The
// first step that changes dots records the undo step and sets DragMove, and the release commits a
// box's transform only if that flag is set.
constexpr int32_t kEditTool = 8, kHandTool = 11;
constexpr int32_t kDotMove = 5, kLineMove = 8, kSelectionMove = 11, kSelectionTransform = 12;

void Label(int32_t i, const QString& text) {
    // Each view owns four consecutive labels and this is the third of them: index 2 for view 0 and
    // 6 for view 1. A missing label is skipped.
    if (const auto& label = Local::lblEdit[size_t(4 * i + 2)]) label->Text(text);
}

// Rounds down rather than towards zero, so 12.9 gives 12 and -0.5 gives -1.
QString Floored(float x, float y) {
    return Common::ShownWhole(int64_t(std::floor(double(x)))) + QLatin1Char(',') +
           Common::ShownWhole(int64_t(std::floor(double(y))));
}

// The number pattern "0%": the factor in whole percent.
QString Percent(float f) { return Common::ShownWhole(int64_t(std::llround(double(f) * 100))) + QLatin1Char('%'); }

float Divide(float a, float b) { return float(double(a) / double(b)); }

}  // namespace

void clsEdit::CheckMouseDrag(int32_t i, float x, float y) {
    switch (MouseID) {
    case MOUSE_PICK:
        if (SelectStart) {
            mx2 = x;
            my2 = y;
            DrawCurrentBox();
        }
        break;
    case MOUSE_GRAB:
        if (NowDoID == kHandTool) {
            DragHandScroll(i, x, y);
        } else {
            // A step still at the press point leaves early. Going on would record an undo step and
            // set DragMove for what may be a plain click.
            if (DragStart && x == DownX && y == DownY) return;
            DragMoveDots(i, x, y);
        }
        break;
    case MOUSE_SELECTION:
        if (PickMode >= 1 && PickMode <= 8) DragHandle(i, x, y);
        break;
    default:
        break;
    }
    MagnifyAt(i, x, y);
}

void clsEdit::MagnifyAt(int32_t i, float x, float y) {
    if (!HasFrame(i)) return;
    Local::EF[size_t(i)]->Magnify(x, y, mMagScale);
    mMagShown = true;
    LastMagIndex = i;
    LastMagCX = x;
    LastMagCY = y;
}

void clsEdit::DragHandScroll(int32_t i, float x, float y) {
    // The hand scrolls only the view in which it was pressed.
    if (!DragStart || mEditIndex != i) return;
    ScrollByHand(i, float(double(x) - DownX), float(double(y) - DownY));
}

void clsEdit::DragMoveDots(int32_t i, float x, float y) {
    if (!DragStart) return;
    float dx = float(double(x) - DownX), dy = float(double(y) - DownY);
    // Shift holds the move to an axis or a diagonal. An offset of 50, 10 becomes 50, 0 because 50
    // is more than twice 10. An offset of -30, 20 is on neither axis, so the longer side shrinks
    // to the shorter, keeps its sign and gives -20, 20.
    if (Common::ShiftKey) {
        const float ax = std::fabs(dx), ay = std::fabs(dy);
        if (ax > 2 * ay)
            dy = 0;
        else if (ay > 2 * ax)
            dx = 0;
        else if (ax > ay)
            dx = dx < 0 ? -ay : ay;
        else
            dy = dy < 0 ? -ax : ax;
    }
    Label(i, Floored(x, y));
    if (!DragMove) {
        // Recorded before the frame changes, and once per drag, since DragMove is set right after.
        // A visible box takes precedence over picked lines, and lines over dots.
        Undo.Add(PickBoxVisible ? kSelectionMove : (EditLineTotal > 0 ? kLineMove : kDotMove), i, false);
        DragMove = true;
    }
    clsFrame& f = Edit::Frame(i);
    if (PickBoxVisible) {
        f.DotsTransform(EditObjectNo, Local::TransformMove, dx, dy, 0, 0);
    } else if (Local::EditObjectTotal == 1 && !EditObjectNo.empty()) {
        f.DotMove(EditObjectNo[0], dx, dy);
    } else {
        f.DotsMove(EditObjectNo, dx, dy);
        // With lines picked, the press point moves along, so the next dx and dy count from this
        // step. The box and the single dot get the whole offset from the press each time.
        if (EditLineTotal > 0) {
            DownX = x;
            DownY = y;
        }
    }
    RefreshDotChange(i, true);
    if (NowDoID == kEditTool && PickBoxVisible) TransformHandle();
    if (PickBoxVisible) DrawTransformBox(0);
    if (P) P->Refresh();
}

void clsEdit::DragHandle(int32_t i, float x, float y) {
    // Handles run from 0 to 7 round the box: even ones are corners, 1 and 5 the middles of the top
    // and bottom edges, 3 and 7 those of the sides.
    const int32_t h = PickMode - 1;
    // The first step that transforms records the undo step (a click without a drag records none).
    if (!DragMove && (PickFunc == Local::TransformScale || PickFunc == Local::TransformRotate ||
                      PickFunc == Local::TransformSkew)) {
        Undo.Add(kSelectionTransform, i, false);
        DragMove = true;
    }
    clsFrame& f = Edit::Frame(i);
    float cx = 0, cy = 0, sx = 0, sy = 0;
    // Gives the pointer (cx, cy) and the press (sx, sy) relative to FixedPoint. It reads
    // FixedPoint at each call, so it must run again whenever that point changes.
    auto vectors = [&](bool turnBack) {
        cx = float(double(x) - FixedPoint.x);
        cy = float(double(y) - FixedPoint.y);
        sx = float(double(DownX) - FixedPoint.x);
        sy = float(double(DownY) - FixedPoint.y);
        if (turnBack) f.TransformAntiRotate(cx, cy, sx, sy);
    };
    float a = 0, b = 0;
    QString label;
    bool hasLabel = true;
    switch (PickFunc) {
    case Local::TransformScale: {
        vectors(true);
        // A factor of 1 means unchanged and stays where the press lies level with the fixed point,
        // which would divide by zero. With the fixed point at 100, a press at 200 and the pointer
        // at 250, a is 150 / 100 = 1.5.
        a = 1;
        b = 1;
        if (h % 2 == 0) {
            if (sx != 0) a = Divide(cx, sx);
            if (sy != 0) b = Divide(cy, sy);
            if (Common::ShiftKey) {
                // Shift gives both factors the smaller size while each keeps its sign: -1.5 and
                // 1.2 become -1.2 and 1.2. A corner may thus mirror the selection.
                if (std::fabs(a) > std::fabs(b))
                    a = a < 0 ? -std::fabs(b) : std::fabs(b);
                else
                    b = b < 0 ? -std::fabs(a) : std::fabs(a);
            }
        } else if (h == 1 || h == 5) {
            if (sy != 0) b = Divide(cy, sy);
            // An edge handle stops at 0 when dragged past the fixed point, so unlike a corner it
            // can't mirror.
            if (b < 0) b = 0;
            if (Common::ShiftKey) a = b;
        } else {
            if (sx != 0) a = Divide(cx, sx);
            if (a < 0) a = 0;
            if (Common::ShiftKey) b = a;
        }
        label = Percent(a) + QLatin1Char(',') + Percent(b);
        break;
    }
    case Local::TransformRotate: {
        vectors(false);
        a = float(double(Declares::libCameraCalcRotate(cx, cy)) - m_StartPhi);
        while (a <= -180) a = float(double(a) + 360);
        if (Common::ShiftKey) {
            int32_t k = Common::CInt((double(a) + 367.5) / 15) * 15;
            while (k > 180) k -= 360;
            a = float(k);
        }
        const int64_t whole = int64_t(std::llround(double(a)));
        label = (whole >= 0 ? QStringLiteral("+") : QString()) + Common::ShownWhole(whole) + QChar(0x00B0);
        break;
    }
    case Local::TransformSkew: {
        // A corner can skew either way, so both directions are tried, each from its own fixed
        // point. The larger factor wins and the other is set to 0. The winner's fixed point is set
        // again because DotsTransform below uses FixedPoint.
        if (h % 2 == 0) {
            GetSkewFixedPoint(0);
            vectors(true);
            if (sy != 0) a = Divide(cx, sy);
            GetSkewFixedPoint(1);
            vectors(true);
            if (sx != 0) b = Divide(cy, sx);
            if (std::fabs(double(a)) > std::fabs(double(b))) {
                GetSkewFixedPoint(0);
                b = 0;
                label = Percent(a);
            } else {
                GetSkewFixedPoint(1);
                a = 0;
                label = Percent(b);
            }
        } else if (h == 1 || h == 5) {
            vectors(true);
            if (sy != 0) a = Divide(cx, sy);
            label = Percent(a);
        } else {
            vectors(true);
            if (sx != 0) b = Divide(cy, sx);
            label = Percent(b);
        }
        break;
    }
    default:
        hasLabel = false;
        break;
    }
    if (hasLabel) Label(i, label);
    // The factors always describe the whole drag since the press, not the last step.
    Edit::Frame(i).DotsTransform(EditObjectNo, Local::TRANSFORM_MODE(PickFunc), a, b, FixedPoint.x, FixedPoint.y);
    RefreshDotChange(i, true);
    TransformHandle();
    DrawTransformBox(0);
}
