// The face model dialog's mouse editing on the face canvas: hover picking of points and lines, the
// rubber band of a line being drawn, and the presses that add, remove and switch points and add and
// delete lines.
#include "editor/face/frmFaceModel.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceModelEdit.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"

namespace {

// Turns pointer moves and presses on the canvas into edits of the live face model. A move converts
// the position to face units and looks for a point, then for a line, leaving the result in
// EditDotNo or EditLineNo and MouseID at 1 for a hit or 3 for none. A press acts only on such a
// hit, so it relies on the move before it. Edits work on the arrays of module Face themselves, and
// SetAndShowFace then passes them to the engine and redraws.
Face::ModelArrays LiveModel() { return {Face::FaceModelDot, Face::FM_CLBuf, Face::FM_TotalCL}; }

}  // namespace

void frmFaceModel::pHand_MouseMove(int x, int y) {
    // Canvas pixels become face units: at a scale of 1.8, x = 100 gives about 55.6, and the
    // picking below takes the whole part, 55.
    curX = float(double(x) / double(SHOW_SCALE));
    curY = float(double(y) / double(SHOW_SCALE));
    if (MouseID == 1) {
        PickObjectFromPoint(int32_t(curX), int32_t(curY));
        if (AddLineStart) DrawCurrentLine();
    } else if (MouseID == 3) {
        PickObjectFromPoint(int32_t(curX), int32_t(curY));
    }
}

void frmFaceModel::PickObjectFromPoint(int32_t x, int32_t y) {
    EditDotNo = -1;
    EditLineNo = -1;
    // The reach is 4 canvas pixels whatever the scale, so about 2.2 face units at 1.8. A point
    // wins over a line, and lines are not looked for while one is being drawn.
    const float r = float(4.0 / double(SHOW_SCALE));
    EditDotNo = Face::PickModelDot(InitShape, float(x), float(y), r);
    if (EditDotNo < 0 && !AddLineStart)
        EditLineNo = Declares::libFFEditCheck(InitShape, float(x), float(y), float(2.0 / double(SHOW_SCALE)));
    if (EditDotNo >= 0 || EditLineNo >= 0) {
        ShowFace();
        SetCursor(Resource::CURSOR_HANDPICK);
        MouseID = 1;
    } else if (MouseID == 1) {
        ShowFace();
        SetCursor(Resource::CURSOR_ARROW);
        MouseID = 3;
    }
}

void frmFaceModel::DrawCurrentLine() {
    // Redrawing the face wipes the previous band, which is drawn on the canvas and not into the
    // kept picture.
    ShowFace();
    pHand->DrawLine(int32_t(DownX * SHOW_SCALE), int32_t(DownY * SHOW_SCALE), int32_t(curX * SHOW_SCALE),
                    int32_t(curY * SHOW_SCALE), QColor(0xC0, 0xC0, 0xC0), 0);
    pHand->Refresh();
}

void frmFaceModel::pHand_MouseDown(int x, int y, bool contextual, bool ctrl) {
    DownX = float(double(x) / double(SHOW_SCALE));
    DownY = float(double(y) / double(SHOW_SCALE));
    if (MouseID != 1) return;
    const int32_t e = EditDotNo, l = EditLineNo;
    if (contextual) {
        if (e >= 0) {
            Face::ToggleDot(LiveModel(), e);
            // The edit may have changed what stands here, so the number is dropped until the next
            // move picks again.
            EditDotNo = -1;
            SetAndShowFace();
        } else if (l >= 0) {
            Face::LineDel(LiveModel(), l);
            EditLineNo = -1;
            SetAndShowFace();
        } else {
            AddLineStart = false;
        }
        return;
    }
    if (!AddLineStart) {
        if (e < 0) return;
        if (ctrl) {
            Face::SwitchDotKind(LiveModel(), e);
            EditDotNo = -1;
            SetAndShowFace();
            return;
        }
        DownDotNo = e;
        // The line starts at the point itself and not at the pressed pixel; y values follow the
        // 112 x values.
        DownX = InitShape[size_t(e)];
        DownY = InitShape[size_t(e) + 112];
        AddLineStart = true;
        return;
    }
    if (e < 0) {
        AddLineStart = false;
        return;
    }
    // A true copy, because FinishLine changes the live list and the comparison below needs the
    // state before it.
    const std::vector<uint8_t> kinds = Face::FaceModelDot;
    if (Face::FinishLine(LiveModel(), DownDotNo, e)) {
        SetAndShowFace();
        AddLineStart = false;
    } else if (kinds != Face::FaceModelDot) {
        // No line, but a point joined the model: the engine shows it too; drawing goes on.
        SetAndShowFace();
    }
}
