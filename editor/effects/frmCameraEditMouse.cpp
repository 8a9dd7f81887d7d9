// The camera window's edit canvas under the pointer and the keys: the hit test and its cursors, the
// press that selects, adds or deletes a key or starts a drag, the drag itself (pan, move, scale by
// a corner, turn), the release, the arrow keys, the wheel and the zoom buttons, and the aspect lock.
#include "editor/effects/frmCameraEdit.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace {

void SetCursor(QWidget* w, int32_t cursor) { w->setCursor(Resource::LoadCustomMouseCursor(cursor)); }

}  // namespace

// Tests run from the most specific target to the least, and the first hit wins: handles, path,
// selected key's box, other keys' boxes, empty canvas. The result lands in two fields the press
// reads. PickMode is 1 to 3 for a scale handle, 4 for turning, 5 for moving, 6 for adding a key,
// minus n for selecting key n, and 0 for panning. MouseID is 2 where a press starts a drag, 1
// where it selects or adds.
void frmCameraEdit::PickObjectFromPoint(float x, float y) {
    PickMode = 0;
    for (int32_t k = 1; k <= 4; ++k) {
        const Local::POINTAPI& h = BlockPickPoint[size_t(k - 1)];
        // The bounds are strict, so a handle at x 100 answers to whole positions 93 to 107. Where
        // handles overlap, the lowest number wins.
        if (float(h.x) - 8 < x && x < float(h.x) + 8 && float(h.y) - 8 < y && y < float(h.y) + 8) {
            PickMode = k;
            MouseID = 2;
            SetCursor(P, k == 4 ? Resource::CURSOR_ROTATE_RT : CameraEdit::ScaleHandleCursor(k, NowKey().Rotate));
            return;
        }
    }
    const CameraEdit::FrameRect& f = mMoviePos;
    // The divisions below need a frame with a real size; without one the path test is skipped.
    if (f.w > 0 && f.h > 0) {
        const int32_t cw = P->ScaleWidth(), ch = P->ScaleHeight();
        // The canvas is passed in frame fractions. With the frame at x 100 and 400 wide on a 600
        // wide canvas, the left edge is -0.25 and the width 1.5.
        const int32_t hit = Declares::libCameraTrackCheck(CameraType, cw, ch, float(-double(f.x) / f.w),
                                                          float(-double(f.y) / f.h), float(double(cw) / f.w),
                                                          float(double(ch) / f.h), x, y, 5.0f);
        // A hit on the selected key falls through, so that its own box below can offer the move
        // instead of selecting it again.
        if (hit > 0 && hit != mNowPos) {
            PickMode = -hit;
            MouseID = 1;
            P->unsetCursor();
            return;
        }
        if (hit == -1) {
            PickMode = 6;
            MouseID = 1;
            SetCursor(P, Resource::CURSOR_CROSS);
            return;
        }
    }
    // The range is given as zero-based indexes while the answer is a key number from 1. The
    // selected key is tested alone first, so it stays movable where another key's box overlaps it.
    if (Declares::libCameraCheckInEditBox(mNowPos - 1, mNowPos - 1, mCamera->TSR, f.x, f.y, f.w, f.h, x, y) == mNowPos) {
        PickMode = 5;
        MouseID = 2;
        SetCursor(P, Resource::CURSOR_MOVE);
        return;
    }
    const int32_t inBox =
        Declares::libCameraCheckInEditBox(0, mCamera->Point - 1, mCamera->TSR, f.x, f.y, f.w, f.h, x, y);
    if (inBox > 0) {
        PickMode = -inBox;
        MouseID = 1;
        P->unsetCursor();
        return;
    }
    PickMode = 0;
    MouseID = 2;
    SetCursor(P, Resource::CURSOR_HAND);
}

void frmCameraEdit::P_MouseMove(int32_t x, int32_t y) {
    // Any other MouseID leaves the last pick as it is.
    if (MouseID == 1 || MouseID == 2) PickObjectFromPoint(float(x), float(y));
}

void frmCameraEdit::P_MouseDown(int32_t x, int32_t y) {
    const bool contextual = mContextPress;
    if (!contextual) {
        Common::CheckKeyMode();
        // Sets the flag only when the press carried Shift and otherwise keeps what CheckKeyMode
        // found. P_MouseDrag reads it to keep proportions while scaling.
        if (mPressModifiers.testFlag(Qt::ShiftModifier)) Common::ShiftKey = true;
    }
    if (MouseID == 1) {
        if (contextual) {
            if (PickMode == 5) DeletePoint();
        } else if (PickMode == 6) {
            if (mCamera->Point >= 99) return;  // full: nothing happens, not even the focus
            // The engine compares the point with its path in frame fractions about the frame's middle.
            const Local::FLOATPOINT units =
                Declares::CameraViewUnits(float(x), float(y), mMoviePos.x, mMoviePos.y, mMoviePos.w, mMoviePos.h, 0, 0, 1, 1);
            int32_t after = Declares::libCameraTrackCatch(CameraType, units.x, units.y);
            // The new key must have a key before it, and one after it if there are two or more.
            // With 3 keys the index is held to 0 or 1. The inner max keeps the upper bound from
            // falling below 0 when there is a single key.
            after = std::clamp(after, 0, std::max(0, mCamera->Point - 2));
            // Offsets count from the frame's middle: with the frame at 100 and 400 wide, a press
            // at 400 gives 300 / 400 - 0.5 = 0.25. A result that is not finite becomes 0, the
            // middle.
            const float ox = float((double(x) - mMoviePos.x) / mMoviePos.w - 0.5);
            const float oy = float((double(y) - mMoviePos.y) / mMoviePos.h - 0.5);
            CameraEdit::InsertKeyAfter(*mCamera, after, std::isfinite(ox) ? ox : 0.0f, std::isfinite(oy) ? oy : 0.0f);
            // The index is zero-based and mNowPos counts from 1. After index 1, which is key 2,
            // the new key is number 3.
            mNowPos = after + 2;
            RefreshAll(false);
        } else if (PickMode < 0) {
            mNowPos = -PickMode;
            ShowPosData();
            ShowPosPan();
            RedrawAll(false);
            // The pick has to run again after mNowPos changes, because the negative PickMode only
            // named the key. It now yields a handle, the key's box or another target for the drag.
            PickObjectFromPoint(float(x), float(y));
            // The press starts a drag of the key it has just selected.
            if (MouseID == 2) StartDrag(x, y);
        }
    } else if (MouseID == 2) {
        if (contextual) {
            if (PickMode == 5) DeletePoint();
        } else {
            StartDrag(x, y);
        }
    }
    P->setFocus();
}

// Records the pointer and, for a handle or the key's box, the key's scale and offset at the press.
// P_MouseDrag does nothing until DragStart is set here, and P_MouseUp clears it.
void frmCameraEdit::StartDrag(int32_t x, int32_t y) {
    Press.DownX = x;
    Press.DownY = y;
    DragStart = true;
    if (PickMode == 0) {
        SetCursor(P, Resource::CURSOR_HANDDRAG);
        return;
    }
    if (PickMode < 1 || PickMode > 5) return;
    // A corner handle scales about its anchor; the key's values are those at this press.
    if (PickMode <= 3) {
        Press.OrigiX = mObjPos[size_t(PickMode - 1)].x;
        Press.OrigiY = mObjPos[size_t(PickMode - 1)].y;
    }
    const Local::CAMERAPOINT& k = NowKey();
    Press.DownSx = k.ScaleX;
    Press.DownSy = k.ScaleY;
    // Offsets are stored as fractions of the frame and kept here in canvas pixels: 0.25 of a 400
    // wide frame is 100.
    Press.DownTx = float(double(k.OffsetX) * mMoviePos.w);
    Press.DownTy = float(double(k.OffsetY) * mMoviePos.h);
    DrawEditZone();
}

void frmCameraEdit::P_MouseDrag(int32_t x, int32_t y) {
    if (MouseID != 2 || !DragStart) return;
    switch (PickMode) {
        case 0:
            // Panning moves the view and leaves the key alone. The press point advances with each
            // step, so only the new distance is added: from 10 to 15 to 18 adds 5, then 3.
            mMoviePos.x += x - Press.DownX;
            mMoviePos.y += y - Press.DownY;
            Press.DownX = x;
            Press.DownY = y;
            DrawEditZone();
            DrawPickBox();
            break;
        case 5:
            // Moving is also step by step, so the press point must follow the pointer or earlier
            // distance would be applied again.
            CameraEdit::MoveKey(NowKey(), x - Press.DownX, y - Press.DownY, mMoviePos);
            Press.DownX = x;
            Press.DownY = y;
            RefreshAll(true);
            break;
        case 1:
        case 2:
        case 3: {
            Local::CAMERAPOINT& k = NowKey();
            // Unlike the move, scaling leaves Press untouched, so each step is worked out from the
            // values at the press. Shift or an aspect of 0 or more on the key sets the
            // proportional flag.
            CameraEdit::ScaleKey(k, x, y, Press, Common::ShiftKey || k.Aspect >= 0, mMoviePos);
            RefreshAll(true);
            break;
        }
        case 4:
            CameraEdit::RotateKey(NowKey(), x, y, mObjPos[0].x, mObjPos[0].y);
            RefreshAll(true);
            break;
        default: break;
    }
}

void frmCameraEdit::P_MouseUp(int32_t, int32_t) {
    if (MouseID == 2) {
        DragStart = false;
        if (!mContextPress && PickMode >= 1 && PickMode <= 5) DrawPickBox();
    }
}

bool frmCameraEdit::P_KeyDown(int32_t code) {
    Common::CheckKeyMode();
    if (mPressModifiers.testFlag(Qt::ControlModifier)) Common::CtrlKey = true;
    int32_t dx = 0, dy = 0;
    switch (code) {
        case 28: dx = -1; break;
        case 29: dx = 1; break;
        case 30: dy = -1; break;
        case 31: dy = 1; break;
        case 127: DeletePoint(); break;
        default: return false;
    }
    // Control makes an arrow step ten times as long: 10 instead of 1.
    if (Common::CtrlKey) {
        dx *= 10;
        dy *= 10;
    }
    CameraEdit::NudgeKey(NowKey(), dx, dy, mMoviePos);
    RefreshAll(false);
    return false;
}

void frmCameraEdit::DeletePoint() {
    if (!CameraEdit::DeleteKey(*mCamera, mNowPos)) return;
    // The key before the deleted one becomes current, so deleting key 3 selects key 2. Since
    // mNowPos counts from 1, this relies on DeleteKey refusing key 1.
    mNowPos -= 1;
    RefreshAll(false);
}

bool frmCameraEdit::P_MouseWheel(int32_t, int32_t deltaY) {
    // Only the sign of the wheel counts, one zoom step per event. A delta of 0 does nothing.
    if (deltaY > 0)
        DoZoom(0);
    else if (deltaY < 0)
        DoZoom(1);
    return false;
}

void frmCameraEdit::cmdZoom_Action(int index) {
    if (index == 0 || index == 1) DoZoom(index);
}

void frmCameraEdit::DoZoom(int32_t direction) {
    // Zooming changes the view and no key, so redrawing the zone and the pick box is enough.
    CameraEdit::ZoomStep(direction, vw, vh, P->ScaleWidth(), P->ScaleHeight(), mScale, mMoviePos);
    DrawEditZone();
    DrawPickBox();
}

float frmCameraEdit::AspectRatioOfRow() const {
    const auto size = [](int i, bool& has, int32_t& w, int32_t& h) {
        // Either frame may be absent; its size is then passed as 0 by 0 with the flag false.
        const std::shared_ptr<clsFrame>& frame = Local::EF[size_t(i)];
        has = frame != nullptr;
        w = has ? frame->FrameWidth() : 0;
        h = has ? frame->FrameHeight() : 0;
    };
    bool has1 = false, has2 = false;
    int32_t w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    size(0, has1, w1, h1);
    size(1, has2, w2, h2);
    return CameraEdit::AspectRatio(cboAspect->currentIndex(), Local::MORPH->Width(), Local::MORPH->Height(), has1, w1,
                                   h1, has2, w2, h2);
}

void frmCameraEdit::CheckAspect() {
    // Changes made by code under NoAutoChange must not be written into the key.
    if (Local::NoAutoChange) return;
    Local::CAMERAPOINT& k = NowKey();
    CameraEdit::ApplyAspect(k, AspectRatioOfRow(), Local::MORPH->Width(), Local::MORPH->Height());
    // With no row chosen the index is -1, which in Aspect means unlocked, so it is raised to 0.
    k.Aspect = int16_t(std::max(0, cboAspect->currentIndex()));
    RefreshAll(false);
}

void frmCameraEdit::chkAspect_Action() {
    if (Local::NoAutoChange) return;
    if (chkAspect->isChecked()) {
        pAspect->setVisible(true);
        cboAspect->setEnabled(true);
        CheckAspect();
    } else {
        pAspect->setVisible(false);
        cboAspect->setEnabled(false);
        // An aspect of -1 fails the test in P_MouseDrag, so corners then scale freely unless Shift
        // is held.
        NowKey().Aspect = -1;
    }
    RefreshAll(false);
}

void frmCameraEdit::cboAspect_Change() { CheckAspect(); }
