// The skinned control base: hit tests, the hover and press flags, the help tag, and painting the
// state's cell of the control's skin picture.
#include "editor/ui/UIControl.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"

#include <QRect>

bool UIControl::Inside(int32_t x, int32_t y) const {
    return int64_t(Left) <= x && x < int64_t(Left) + Width && int64_t(Top) <= y && y < int64_t(Top) + Height;
}

UIMainCanvas& UIControl::Canvas() const {
    if (Container.isNull()) throw UI::MissingNeighbour("canvas of a skinned control");
    return *Container;
}

void UIControl::RestoreBackground() const { Declares::libFaceGraphRestore(Left, Top, Width, Height); }

bool UIControl::CheckEnter(int32_t section, int32_t x, int32_t y) {
    if (!Live() || section != Part) return false;
    // A control that has the pointer keeps it wherever the point is, until CheckLeave.
    if (Focused) {
        Event_MouseMove(x - Left, y - Top);
        return true;
    }
    if (!Inside(x, y)) return false;
    Focused = true;
    if (mCursor) Canvas().setCursor(*mCursor);
    Event_MouseEnter(x - Left, y - Top);
    if (!Tooltip.isEmpty()) Canvas().ShowHelpTag(QRect(Left, Top, Width, Height), Tooltip);
    return true;
}

bool UIControl::CheckLeave(int32_t x, int32_t y) {
    if (!Live() || !Focused) return false;
    if (Inside(x, y)) return false;
    Focused = false;
    if (mCursor) Canvas().setCursor(Qt::ArrowCursor);
    Event_MouseExit();
    Canvas().HideHelpTag();
    return true;
}

int32_t UIControl::CheckDown(int32_t x, int32_t y) {
    // A press reaches only the control that has the pointer.
    if (!Live() || !Focused) return 0;
    Focused = false;
    Downed = true;
    // A refused or failed press is over: no drag or release will come to end it.
    bool taken = false;
    try {
        taken = Event_MouseDown(x - Left, y - Top);
    } catch (...) {
        Downed = false;
        throw;
    }
    Downed = taken;
    return taken ? 1 : -1;
}

bool UIControl::CheckDrag(int32_t x, int32_t y) {
    if (!Live() || !Downed) return false;
    Event_MouseDrag(x - Left, y - Top);
    // While the button is held, Focused marks that the pointer has left the pressed control.
    const bool inside = Inside(x, y);
    if (inside && Focused) {
        Focused = false;
        Flush();
    } else if (!inside && !Focused) {
        Focused = true;
        Flush();
    }
    return true;
}

bool UIControl::CheckUp(int32_t x, int32_t y) {
    if (!Live() || !Downed) return false;
    Focused = false;
    Downed = false;
    Event_MouseUp(x - Left, y - Top);
    if (!Inside(x, y)) return true;
    Event_Click();
    // The click may have taken a while (a menu, a dialog): where the pointer is now decides.
    const QPoint now = Canvas().PointerPosition();
    if (Inside(now.x(), now.y())) {
        Focused = true;
        Event_MouseEnter(now.x() - Left, now.y() - Top);
    }
    return true;
}

bool UIControl::CheckCancel(int32_t x, int32_t y) {
    if (!Downed) return false;
    Focused = false;
    Downed = false;
    Event_MouseUp(x - Left, y - Top);
    return true;
}

bool UIControl::CheckDoubleClick(int32_t x, int32_t y) {
    if (!Live() || !Inside(x, y)) return false;
    Event_DoubleClick(x - Left, y - Top);
    return true;
}

bool UIControl::CheckWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    if (!Live() || !Focused) return false;
    Event_MouseWheel(x - Left, y - Top, deltaX, deltaY);
    return true;
}

void UIControl::CheckCapture(int32_t x, int32_t y) { Event_MouseMove(x - Left, y - Top); }

void UIControl::Draw() {
    if (!Visible || FaceGraphNo == 0) return;
    int32_t state = Resource::BUTTON_NORMAL;
    if (!Enabled)
        state = Resource::BUTTON_DISABLED;
    else if (mChecked)
        state = Resource::BUTTON_DOWN;
    else if (Focused)
        state = Resource::BUTTON_HOVER;
    else if (Downed)
        state = Resource::BUTTON_DOWN;
    RestoreBackground();
    UI::Need(UI::Neighbours.FaceGraphControlDraw, "clsSkin.FaceGraphControlDraw")(Left, Top, Width, Height,
                                                                                   FaceGraphNo, state);
}

void UIControl::DrawStatus(int32_t status) {
    RestoreBackground();
    UI::Need(UI::Neighbours.FaceGraphControlDraw, "clsSkin.FaceGraphControlDraw")(Left, Top, Width, Height,
                                                                                   FaceGraphNo, status);
    Refresh();
}

void UIControl::Enable(bool value) {
    Enabled = value;
    Flush();
}

void UIControl::Flush() {
    Draw();
    Refresh();
}

void UIControl::Hide() {
    if (!Visible) return;
    Visible = false;
    RestoreBackground();
    if (!UI::Need(UI::Neighbours.BatchRefresh, "clsSkin.BatchRefresh")())
        Canvas().Invalidate(Left, Top, Width, Height);
}

void UIControl::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    Left = left;
    Top = top;
    if (width > 0) Width = width;
    if (height > 0) Height = height;
}

void UIControl::RefreshWidth(int32_t w) {
    if (!Visible) return;
    if (UI::Need(UI::Neighbours.BatchRefresh, "clsSkin.BatchRefresh")()) return;
    Canvas().Invalidate(Left, Top, w, Height);
}

void UIControl::Refresh() { RefreshWidth(Width); }

void UIControl::RefreshWithoutScroll(int32_t w) { RefreshWidth(Width - w); }
