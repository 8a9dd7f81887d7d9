// The selection's box: its eight handles laid out on the selection zone, the Edit > Transform
// commands, the fixed point of a handle drag, and the outline of the transformed box from the
// engine's edit matrix.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresCurve.h"
#include "editor/edit/EditControls.h"
#include "editor/ui/UICanvas.h"

namespace {

constexpr int32_t kSelectionTransform = 12;

Local::FLOATPOINT Middle(const Local::FLOATPOINT& a, const Local::FLOATPOINT& b) {
    return {float((double(a.x) + double(b.x)) / 2), float((double(a.y) + double(b.y)) / 2)};
}

}  // namespace

// Handles run round the box from (x1, y1), corners even and side middles odd, so the one opposite
// k is k ^ 4. A zone from (0, 0) to (100, 50) puts handle 1 at (50, 0) and its opposite, 5, at
// (50, 50).
void clsEdit::InitBlockPickPoint() {
    const float x1 = SelZone.x1, y1 = SelZone.y1, x2 = SelZone.x2, y2 = SelZone.y2;
    const float mx = float((double(x1) + double(x2)) / 2), my = float((double(y1) + double(y2)) / 2);
    const std::array<Local::FLOATPOINT, 8> handles{{{x1, y1}, {mx, y1}, {x2, y1}, {x2, my},
                                                    {x2, y2}, {mx, y2}, {x1, y2}, {x1, my}}};
    for (size_t k = 0; k < 8; ++k) {
        BlockPickPoint[k][PICKPOINT_BASE] = handles[k];
        BlockPickPoint[k][PICKPOINT_SHOWN] = handles[k];
    }
}

// Items 0 to 2 only choose the handle function, 1 to 3, and redraw; items 4 and 5 transform the
// selected dots at once, as modes 7 and 8. Other items are ignored.
void clsEdit::TransformSelect(int64_t item) {
    if (item >= 0 && item <= 2) {
        PickFunc = int32_t(item) + 1;
        if (HasFrame(mEditIndex)) Local::EF[size_t(mEditIndex)]->ShowRefresh();
        P = Local::PSF[size_t(mEditIndex & 1)];
        DrawPickPoint();
        if (P) P->Refresh();
        return;
    }
    if (item != 4 && item != 5) return;
    Undo.Add(kSelectionTransform, mEditIndex, false);
    FixedPoint = Middle(BlockPickPoint[0][PICKPOINT_SHOWN], BlockPickPoint[4][PICKPOINT_SHOWN]);
    clsFrame& f = Edit::Frame(mEditIndex);
    f.DotsTransform(EditObjectNo, Local::TRANSFORM_MODE(item + 3), 0, 0, FixedPoint.x, FixedPoint.y);
    // The box is read after DotsTransform, whose matrix it follows; the loop below then makes the
    // result the shown box, so the handles stay around the moved dots.
    TransformHandle();
    f.DotsTransformFinish();
    for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_SHOWN] = BlockPickPoint[k][PICKPOINT_TRANSFORM];
    P = Local::PSF[size_t(mEditIndex & 1)];
    RefreshDotChange(mEditIndex, false);
    DrawPickPoint();
    if (P) P->Refresh();
}

void clsEdit::TransformSetFixedPoints(bool center) {
    if (PickMode < 1 || PickMode > 8) return;
    const size_t h = size_t(PickMode - 1);
    // Rotation uses the box's centre whatever the argument says; otherwise the opposite handle
    // stays put, for instance 4 while 0 is dragged.
    if (center || PickFunc == Local::TransformRotate)
        FixedPoint = Middle(BlockPickPoint[0][PICKPOINT_SHOWN], BlockPickPoint[4][PICKPOINT_SHOWN]);
    else
        FixedPoint = BlockPickPoint[h ^ 4][PICKPOINT_SHOWN];
    if (PickFunc == Local::TransformRotate) {
        const Local::FLOATPOINT p = BlockPickPoint[h][PICKPOINT_SHOWN];
        m_StartPhi = Declares::libCameraCalcRotate(float(double(p.x) - FixedPoint.x), float(double(p.y) - FixedPoint.y));
    }
}

// For a corner of an upright box, mode 0 fixes the neighbour with the same x, any other mode the
// one with the same y: corner 0 gives 6 or 2.
void clsEdit::GetSkewFixedPoint(int32_t mode) {
    if (PickMode < 1 || PickMode > 8) return;
    const size_t h = size_t(PickMode - 1);
    FixedPoint = BlockPickPoint[mode == 0 ? h ^ 6 : h ^ 2][PICKPOINT_SHOWN];
}

// The base points are mapped, not the ones last shown, so one call's result is not fed into the
// next.
void clsEdit::TransformHandle() {
    std::vector<Local::FLOATPOINT> points(8), result(8);
    for (size_t k = 0; k < 8; ++k) points[k] = BlockPickPoint[k][PICKPOINT_BASE];
    Declares::libTransformGet(8, points, result);
    for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_TRANSFORM] = result[k];
}
