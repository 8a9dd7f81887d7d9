// The face locator's canvas: hover picking with its cursors, point and figure drags (held and fitted
// again at the release, or moved alone in manual mode), panning, the ten zoom steps by button, wheel
// and keys, the Alt key's manual mode through the key timer, and the undo history of the edits.
#include "editor/face/frmFaceLocator.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceFigure.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QToolButton>

#include <algorithm>

// ---- Mouse, wheel, keys and buttons.

void frmFaceLocator::pHand_MouseMove(int x, int y) {
    if (!FaceShown) return;
    View.curX = View.FaceX(float(x), pHand->ScaleWidth());
    View.curY = View.FaceY(float(y), pHand->ScaleHeight());
    PickObjectFromPoint(View.curX, View.curY);
}

void frmFaceLocator::pHand_MouseDown(int x, int y, bool contextual) {
    if (!FaceShown) return;
    DownX = View.FaceX(float(x), pHand->ScaleWidth());
    DownY = View.FaceY(float(y), pHand->ScaleHeight());
    if (contextual) return;
    if (MouseID == 2) {
        DragStart = true;
        dotXYStart = Shown().DotXY;
        mPressFlags = Shown().RefineFlags;
        mPressPositions = Shown().RefinePositions;
    } else if (View.CanPan()) {
        DragStart = true;
        MouseID = 3;
        SetCursor(Resource::CURSOR_HANDDRAG);
    }
}

void frmFaceLocator::pHand_MouseDrag(int x, int y) {
    if (!FaceShown) return;
    View.curX = View.FaceX(float(x), pHand->ScaleWidth());
    View.curY = View.FaceY(float(y), pHand->ScaleHeight());
    float dx = View.curX - DownX, dy = View.curY - DownY;
    if (!DragStart) return;
    if (dx == 0 && dy == 0) {
        // Back where it was pressed: the points are as they were at the press.
        if (MouseID == 2) {
            RestorePress();
            ShowFace();
        }
        return;
    }
    if (MouseID == 2) {
        EditMove(dx, dy, true);
        ShowFace();
    } else if (MouseID == 3) {
        DoMove(dx, dy);
        DownX = View.curX - dx;
        DownY = View.curY - dy;
    }
}

void frmFaceLocator::pHand_MouseUp(int x, int y) {
    if (!FaceShown) return;
    View.curX = View.FaceX(float(x), pHand->ScaleWidth());
    View.curY = View.FaceY(float(y), pHand->ScaleHeight());
    const bool dragged = DragStart;
    DragStart = false;
    if (!dragged || MouseID != 2) return;
    if (MoveManualMode) {
        EditedByHand();
        UndoAdd();
        return;
    }
    const float dx = View.curX - DownX, dy = View.curY - DownY;
    if (dx == 0 && dy == 0) {
        // Nothing moved in the end: nothing changes and nothing is recorded.
        RestorePress();
        ShowFace();
        return;
    }
    EditMove(dx, dy, false);
    ShowFace();
    EditedByHand();
    UndoAdd();
}

void frmFaceLocator::pHand_MouseWheel(int deltaY) {
    if (!FaceShown) return;
    if (deltaY > 0) DoZoom(1);
    if (deltaY < 0) DoZoom(0);
}

void frmFaceLocator::pHand_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ControlModifier)) return;
    if (key == Qt::Key_L) {
        LineTouchTest = !LineTouchTest;
        return;
    }
    if (!FaceShown) return;
    switch (key) {
    case Qt::Key_Z:
        if (cmdUndo[0]->isEnabled()) UndoAction(0);
        break;
    case Qt::Key_Y:
        if (cmdUndo[1]->isEnabled()) UndoAction(1);
        break;
    // As everywhere on the desktop: Ctrl+= (Ctrl++) brings the face closer, Ctrl+- takes it away.
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        DoZoom(1);
        break;
    case Qt::Key_Minus:
        DoZoom(0);
        break;
    case Qt::Key_0:
        // The face box as the source opened, whatever the reach beyond it.
        View.WholeFace();
        RefreshViewport();
        SetCursor(View.CanPan() ? Resource::CURSOR_HAND : Resource::CURSOR_ARROW);
        break;
    default:
        break;
    }
}

void frmFaceLocator::tmrKey_Action() {
    // Alt switches the mode while it is held; Shift does nothing here.
    const bool alt = KeyState && (KeyState() & Qt::AltModifier);
    if (alt && !ControlDown) {
        ControlDown = true;
        SwitchManualMode();
    } else if (!alt && ControlDown) {
        ControlDown = false;
        SwitchManualMode();
    }
}

void frmFaceLocator::cmdZoom_Action(int index) {
    if (!FaceShown) return;
    View.curX = View.PScale.left + View.PScale.width / 2;
    View.curY = View.PScale.top + View.PScale.height / 2;
    DoZoom(1 - index);
}

void frmFaceLocator::cmdUndo_Action(int index) { UndoAction(index); }

// ---- Picking and moving.

void frmFaceLocator::RestorePress() {
    Face::FACEBASE& e = Shown();
    e.DotXY = dotXYStart;
    e.RefineFlags = mPressFlags;
    e.RefinePositions = mPressPositions;
}

void frmFaceLocator::PickObjectFromPoint(float x, float y) {
    const bool hit = EditCheck(x, y, 4.0f / View.SHOW_SCALE);
    if (hit) {
        ShowFace();
        SetCursor(MoveManualMode ? Resource::CURSOR_DOTEDITMOVE : Resource::CURSOR_DOTMOVEINT);
        MouseID = 2;
        return;
    }
    if (MouseID == 2) ShowFace();
    if (View.CanPan())
        SetCursor(Resource::CURSOR_HAND);
    else
        SetCursor(MoveManualMode ? Resource::CURSOR_ARROW : Resource::CURSOR_ARROWINT);
    MouseID = 3;
}

bool frmFaceLocator::EditCheck(float x, float y, float tolerance) {
    const Face::FACEBASE& e = Shown();
    std::vector<int32_t> points, lines;
    const int32_t point = Face::ModelPointAt(e.DotXY, x, y, tolerance);
    if (point >= 0) {
        points.push_back(point);
    } else if (LineTouchTest) {
        const std::vector<float> work(e.DotXY.begin(), e.DotXY.end());
        const int32_t k = Declares::libFFEditCheck(work, x, y, tolerance);
        if (k >= 0) Face::SelectFigure(k, points, lines);
    }
    Declares::libFFEditSelectSet(int32_t(points.size()), points, int32_t(lines.size()), lines);
    return !points.empty();
}

void frmFaceLocator::EditMove(float dx, float dy, bool moveOnly) {
    Face::FACEBASE& e = Shown();
    std::vector<float> xy(dotXYStart.begin(), dotXYStart.end());
    std::vector<bool> flags(e.RefineFlags.begin(), e.RefineFlags.end());
    std::vector<float> held(e.RefinePositions.begin(), e.RefinePositions.end());
    Declares::libFFEditMove(xy, flags, held, dx, dy, moveOnly);
    std::copy_n(xy.begin(), Face::kShapeValues, e.DotXY.begin());
    std::copy_n(flags.begin(), Face::kPoints, e.RefineFlags.begin());
    std::copy_n(held.begin(), Face::kShapeValues, e.RefinePositions.begin());
}

void frmFaceLocator::EditedByHand() {
    // The doubt was the automatic fit's; points the user placed are the user's to judge. Undo back to
    // the fit brings the doubt and its note back.
    Face::FACEBASE& e = Shown();
    if (!e.Doubtful) return;
    e.Doubtful = false;
    ShowFaceNote();
}

void frmFaceLocator::DoZoom(int32_t direction) {
    View.Zoom(direction);
    RefreshViewport();
    SetCursor(View.CanPan() ? Resource::CURSOR_HAND : Resource::CURSOR_ARROW);
}

void frmFaceLocator::DoMove(float& dx, float& dy) {
    View.Move(dx, dy);
    RefreshViewport();
}

// ---- Undo.

void frmFaceLocator::UndoAdd() {
    const Face::FACEBASE& e = Shown();
    Face::FaceUndoData step;
    step.DotXY = e.DotXY;
    step.RefineFlags = e.RefineFlags;
    step.RefinePositions = e.RefinePositions;
    step.Doubtful = e.Doubtful;
    Undo.Add(step);
    SetUndoEnable();
    // Zooming out and panning reach the points wherever the edit or the fit put them.
    View.Reach(e.DotXY);
}

void frmFaceLocator::UndoAction(int32_t n) {
    if (!FaceShown) return;
    const Face::FaceUndoData* step = n == 0 ? Undo.Undo() : n == 1 ? Undo.Redo() : nullptr;
    if (!step) return;
    Face::FACEBASE& e = Shown();
    e.DotXY = step->DotXY;
    e.RefineFlags = step->RefineFlags;
    e.RefinePositions = step->RefinePositions;
    e.Doubtful = step->Doubtful;
    ShowFaceNote();
    // The points come back where the user looks now: the zoom and the shown square stay.
    View.Reach(e.DotXY);
    ShowFace();
    SetUndoEnable();
}

void frmFaceLocator::UndoClear() {
    Undo.Clear();
    SetUndoEnable();
}

void frmFaceLocator::SetUndoEnable() {
    Common::Enable(*cmdUndo[0], FaceShown && Undo.CanUndo(), ICON_UNDO());
    Common::Enable(*cmdUndo[1], FaceShown && Undo.CanRedo(), ICON_REDO());
}
