// The base of the main window's owner-drawn skin controls: one rectangle of the main canvas, its
// look (a skin picture with one cell per drawing state) and its hover, press and check flags.
#pragma once

#include "editor/ui/UIButtonStatus.h"

#include <QCursor>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class UIMainCanvas;

// The main window's canvas offers its mouse events to the controls of Local.uiCont through the
// Check operations, with canvas coordinates; a control that takes an event raises one of the
// Event_ handlers below with coordinates relative to its own top-left corner. A new control has
// every number 0, every flag False, every text empty and no canvas; the window skin fills it in.
class UIControl {
public:
    UIControl() = default;
    virtual ~UIControl() = default;
    UIControl(const UIControl&) = delete;
    UIControl& operator=(const UIControl&) = delete;

    QPointer<UIMainCanvas> Container;  // cursors are set on it and repaints asked from it
    QString ContStr;                   // the control's key in the skin's CONTROL section
    bool Downed = false;               // pressed and not yet released to this control
    bool Enabled = false;
    int32_t FaceGraphNo = 0;           // skin picture of the look; 0 paints nothing
    bool Focused = false;              // the pointer is over it; while Downed: the pointer is away
    int32_t Height = 0;
    int32_t ID = 0;                    // its number (Resource.UI_CONT), its index in Local.uiCont
    int32_t Left = 0;
    int32_t Part = 0;                  // 0 edit views, 1 preview, 2 storyboard, 3 frame slider alone
    QString PosH, PosW, PosX, PosY;    // the skin's layout expressions
    QString Tooltip;                   // help text while the pointer rests on it
    int32_t Top = 0;
    bool Visible = false;
    int32_t Width = 0;

    // Visible and Enabled.
    bool Live() const { return Visible && Enabled; }
    // The half-open rectangle holds the canvas point: Left <= x < Left + Width, and so for y.
    bool Inside(int32_t x, int32_t y) const;

    virtual void CheckCapture(int32_t x, int32_t y);
    virtual bool CheckDoubleClick(int32_t x, int32_t y);
    // 1: the press is taken (drag and release follow), -1: refused, 0: not this control's.
    virtual int32_t CheckDown(int32_t x, int32_t y);
    virtual bool CheckDrag(int32_t x, int32_t y);
    virtual bool Checked() const { return mChecked; }
    virtual void Checked(bool value) { mChecked = value; }
    virtual bool CheckEnter(int32_t section, int32_t x, int32_t y);
    virtual bool CheckLeave(int32_t x, int32_t y);
    virtual bool CheckUp(int32_t x, int32_t y);
    // The press under way ends without a click, at canvas point (x, y): the gesture ends as its
    // release would end it there. False when the control holds no press.
    virtual bool CheckCancel(int32_t x, int32_t y);
    virtual bool CheckWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    // Paints the control in its state into Local.MainImage; asks for no repaint.
    virtual void Draw();
    // Paints cell `status` and repaints, whatever Visible and FaceGraphNo say.
    virtual void DrawStatus(int32_t status);
    virtual void Enable(bool value);
    // Draw, then Refresh.
    virtual void Flush();
    // Hides the control and puts the skin's background back over it.
    virtual void Hide();
    // The cursor shown while the pointer is over the control, from the next time it enters; none
    // leaves the canvas's cursor alone.
    virtual void MouseCursor(const std::optional<QCursor>& cursor) { mCursor = cursor; }
    // Left and top always; the width and height only when above 0.
    virtual void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    // Asks the canvas to repaint the rectangle (not while hidden or during the skin's batch refresh).
    virtual void Refresh();
    virtual void RefreshWithoutScroll(int32_t w);

protected:
    // Raised by the Check operations; the base's handlers do nothing, and its MouseDown refuses.
    virtual void Event_Click() {}
    virtual void Event_DoubleClick(int32_t x, int32_t y) {}
    virtual bool Event_MouseDown(int32_t x, int32_t y) { return false; }
    virtual void Event_MouseDrag(int32_t x, int32_t y) {}
    virtual void Event_MouseEnter(int32_t x, int32_t y) {}
    virtual void Event_MouseExit() {}
    virtual void Event_MouseMove(int32_t x, int32_t y) {}
    virtual void Event_MouseUp(int32_t x, int32_t y) {}
    virtual void Event_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {}

    // The canvas, or the nil-object error.
    UIMainCanvas& Canvas() const;
    // Puts the skin's saved background back over the rectangle.
    void RestoreBackground() const;
    // Asks the canvas to repaint (Left, Top, w, Height) when visible and not in a batch refresh.
    void RefreshWidth(int32_t w);

    bool mChecked = false;
    std::optional<QCursor> mCursor;
};
