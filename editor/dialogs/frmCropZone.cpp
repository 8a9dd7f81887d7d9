// Editing the crop zone on the preview: the hit test and its cursors, handle drags, moving the whole
// zone, panning the view, the arrow keys, and the aspect preset with its orientation.
#include "editor/dialogs/frmCrop.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QRadioButton>

#include <stdexcept>

// The mode View reports picks the cursor. Modes 1 to 8 are offsets into consecutive cursor ids:
// mode 1 loads CURSOR_CROPLT itself and mode 8 loads CURSOR_CROPLT + 7, so those ids must stay in
// the order of the handle modes.
void frmCrop::CheckInPickBox(float x, float y) {
    const int32_t mode = View.CheckInPickBox(x, y, AllowOutside());
    if (mode >= 1 && mode <= 8)
        PB->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_CROPLT + mode - 1));
    else if (mode == 9)
        PB->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_MOVE));
    else if (mode == 10)
        PB->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_HAND));
    else
        PB->setCursor(Qt::ArrowCursor);
}

void frmCrop::PB_MouseMove(int x, int y) { CheckInPickBox(float(x), float(y)); }

void frmCrop::PB_MouseDown(int x, int y) {
    PB->setFocus(Qt::MouseFocusReason);
    // The canvas has taken the focus by now, but a context press starts no edit; drag and release
    // test the same flag.
    if (mContextPress) return;
    View.Press(float(x), float(y));
    // Repainting without the pick box hides it for the length of a handle or zone drag; PB_MouseUp
    // draws it again.
    if (View.PickMode >= 1 && View.PickMode <= 9) ShowCrop(false);
    if (View.PickMode == 10) PB->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDDRAG));
}

void frmCrop::PB_MouseDrag(int x, int y) {
    if (mContextPress) return;
    const int32_t mode = View.PickMode;
    if (mode >= 1 && mode <= 8) {
        // A refused drag returns before the key frame is pushed or the preview redrawn.
        if (!View.DragHandle(float(x), float(y), AllowOutside())) return;
        RefreshCrop();
        ShowCrop(false);
    } else if (mode == 9) {
        View.MoveZone(float(x), float(y), AllowOutside());
        RefreshCrop();
        ShowCrop(false);
    } else if (mode == 10) {
        View.Pan(float(x), float(y));
        const Local::EDITRECT& v = View.ViewPos;
        // Panning changes the view and not the crop, so RefreshCrop is not needed, but the engine
        // must get the new position before ShowCrop draws.
        Frame().CropStart(PB->ScaleWidth(), PB->ScaleHeight(), View.ViewScale, v.x1, v.y1, v.x2 - v.x1, v.y2 - v.y1,
                          palette().color(QPalette::Window));
        ShowCrop(true);
    }
}

void frmCrop::PB_MouseUp(int x, int y) {
    (void)x;
    (void)y;
    if (mContextPress) return;
    if (View.PickMode >= 1 && View.PickMode <= 9) {
        // The last ShowCrop left the picture in the canvas, so the box is drawn over it without
        // another render.
        DrawPickBox();
        PB->Refresh();
    }
}

bool frmCrop::PB_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl makes a step 10 instead of 1; y grows downwards, hence the negative step for Up.
    const float step = modifiers.testFlag(Qt::ControlModifier) ? 10.0f : 1.0f;
    float dx = 0, dy = 0;
    if (key == Qt::Key_Up) dy = -step;
    if (key == Qt::Key_Down) dy = step;
    if (key == Qt::Key_Left) dx = -step;
    if (key == Qt::Key_Right) dx = step;
    View.Step(dx, dy, AllowOutside());
    RefreshCrop();
    ShowCrop(true);
    return false;
}

void frmCrop::GetAspectRatio() {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    const bool fixed = View.GetAspectRatio(Local::MORPH->Width(), Local::MORPH->Height());
    optAspectScape[0]->setEnabled(fixed);
    optAspectScape[1]->setEnabled(fixed);
}

void frmCrop::CheckAspect() {
    // Event_Open fills the combo box under QuietChange, and those changes must not refit the zone.
    if (Local::NoAutoChange) return;
    Local::EditCrop.Aspect = int16_t(cboAspect->currentIndex());
    GetAspectRatio();
    // Row 0 has no preset ratio, so the zone keeps its shape; cmdOK_Action later sends the stored
    // Aspect to the key frame.
    if (Local::EditCrop.Aspect < 1) return;
    if (!View.Refit(AllowOutside())) return;
    RefreshCrop();
    ShowCrop(true);
}

void frmCrop::cboAspect_Change() { CheckAspect(); }

void frmCrop::optAspectScape_Action(int index) {
    if (Local::NoAutoChange) return;
    Local::EditCrop.Scape = int16_t(index);
    CheckAspect();
}
