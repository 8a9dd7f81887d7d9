// The caption dialog's preview: the frame the caption lies on rendered once at the preview's size,
// the caption drawn over it with its box outlined after every change, and the caption moved by
// dragging its box or with the arrow keys.
#include "editor/dialogs/frmCaption.h"

#include "editor/bindings/DeclaresCaption.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/dialogs/CaptionPlacement.h"
#include "editor/foundation/CommonInput.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QColor>

#include <algorithm>
#include <exception>

// Renders the target's frame once into PBImage, after which ShowDemo draws the working copy's
// caption over it at each change. Until InitShow has run, ShowDemo returns without drawing. Each
// drawn caption leaves its box in mBound; CheckInBox tests the pointer against it and sets
// PickMode, which decides whether a press and drag move the caption. Drags and arrow keys both
// change XPos and YPos and then call ShowDemo.
void frmCaption::InitShow() {
    FrameWidth = mTarget->FrameWidth;
    FrameHeight = mTarget->FrameHeight;
    const CaptionPlacement::Preview fit = CaptionPlacement::Fit(FrameWidth, FrameHeight, PP->x(), PP->y(), PP->OrigiX(),
                                                                PP->ScaleWidth(), PP->ScaleHeight());
    // The fitted rectangle is in window coordinates, but P is a child of PP: with PP at (229, 21),
    // a rectangle at (240, 30) puts P at (11, 9).
    P->setGeometry(QRect(fit.rect.topLeft() - PP->pos(), fit.rect.size()));
    ViewScale = fit.viewScale;
    P->AutoRedraw();
    // At least one pixel each way, so the picture is never asked for with a size of zero.
    const int32_t w = std::max(1, fit.rect.width()), h = std::max(1, fit.rect.height());
    Declares::EnginePicture background(w, h);
    background.Image().fill(Qt::transparent);
    // Set before the background is drawn: if that throws, later changes still show the caption
    // over whatever was finished.
    mPreviewReady = true;
    try {
        mTarget->DrawBackground(background, w, h);
    } catch (...) {
        PBImage = background.Image().copy();
        throw;
    }
    // The copy has its own pixels, as the engine picture ends with this method.
    PBImage = background.Image().copy();
    ShowDemo();
}

void frmCaption::ShowDemo() {
    if (!mPreviewReady || !mEditCaption) return;
    ++mDraws;
    P->Cls();
    P->DrawPicture(PBImage, 0, 0, 0, 0);
    const CaptionPack& c = *mEditCaption;
    if (!c.Text.isEmpty() && P->Handle()) {
        const CaptionPlacement::Room room = CaptionPlacement::RoomOf(c.XPos, c.YPos, FrameWidth, FrameHeight);
        // These are working variables for the draw call; the outline and mBound use what they hold
        // after it.
        float x = room.x, y = room.y, w = room.w, h = room.h;
        Declares::libImageSetViewHeight(P->height());
        Declares::libCaptionDraw(*P->Handle(), ViewScale, c.Text, x, y, w, h, c.Name, c.TSize, uint32_t(c.TColor),
                                 c.BSize, uint32_t(c.BColor), c.Style, c.Alignment, c.SDAngle, uint32_t(c.SDColor),
                                 c.SDDistance, c.SDSize);
        P->DrawRect(int32_t(x), int32_t(y), int32_t(w), int32_t(h), QColor(0xFF, 0, 0), 1);
        mBound = {x, y, x + w, y + h};
    }
    P->show();
    P->Refresh();
}

void frmCaption::CheckInBox(int32_t x, int32_t y) {
    PickMode = 0;
    const float fx = float(x), fy = float(y);
    // Points on the outline itself do not count. Before the first caption is drawn mBound is all
    // zero, so no point lies inside.
    if (fx > mBound.x1 && fy > mBound.y1 && fx < mBound.x2 && fy < mBound.y2) {
        PickMode = 9;
        try {
            P->setCursor(Resource::LoadCustomMouseCursor(28));
        } catch (const std::exception&) {
            P->setCursor(Qt::SizeAllCursor);
        }
    } else {
        P->setCursor(Qt::ArrowCursor);
    }
}

void frmCaption::P_MouseMove(int32_t x, int32_t y) { CheckInBox(x, y); }

void frmCaption::P_MouseDown(int32_t x, int32_t y) {
    if (PickMode == 9) {
        DownX = x;
        DownY = y;
    }
    // The focus is what lets the arrow keys reach the canvas, wherever it was pressed.
    P->setFocus(Qt::MouseFocusReason);
}

void frmCaption::P_MouseDrag(int32_t x, int32_t y) {
    if (PickMode != 9 || !mEditCaption) return;
    mEditCaption->XPos = CaptionPlacement::Moved(mEditCaption->XPos, x - DownX, P->ScaleWidth());
    mEditCaption->YPos = CaptionPlacement::Moved(mEditCaption->YPos, y - DownY, P->ScaleHeight());
    ShowPositions(true);
    // The starting point follows the pointer, so each event adds only its own distance: from 100
    // to 103 and then 108 moves by 3 and 5, not by 3 and 8.
    DownX = x;
    DownY = y;
    ShowDemo();
}

bool frmCaption::P_KeyDown(int32_t code, bool ctrl) {
    Common::CheckKeyMode();
    int32_t dx = 0, dy = 0;
    // Control counts if either the key event or Common::CtrlKey reports it; a code that gives no
    // step leaves the caption alone.
    if (!mEditCaption || !CaptionPlacement::ArrowStep(code, ctrl || Common::CtrlKey, dx, dy)) return false;
    mEditCaption->XPos = CaptionPlacement::Moved(mEditCaption->XPos, dx, P->ScaleWidth());
    mEditCaption->YPos = CaptionPlacement::Moved(mEditCaption->YPos, dy, P->ScaleHeight());
    ShowPositions(true);
    ShowDemo();
    return false;
}
