// The canvas that covers the main window (frmMAIN.PB): it shows Local.MainImage, repaints only the
// rectangles the skinned controls ask for, and turns Qt's mouse events into the canvas events
// that it offers to the controls of Local.uiCont.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <memory>

// How Qt's events become canvas events:
// - A left or right press is one press; a press that PB_MouseDown refuses is followed by no drag
//   and no release (they are swallowed until the button goes up). The right button is the
//   contextual click (UI::IsContextualClick while the press is offered).
// - Moves with no button held are hover moves (mouse tracking is on); moves while a taken press
//   is held are drags. Leaving the canvas with no button held is a move to (-1, -1), so the
//   control under the pointer lets go of it.
// - A press is ended by its release, or cancelled (the controls holding it let go at the last
//   point, as a release there would end the gesture) when something takes the mouse away: a
//   pop-up menu or a dialog that gets the release, a loss of focus or activation, the window
//   hidden, or a later event that says the button is no longer held. A press begun while another
//   is held ends the earlier one first, so no press outlives its gesture.
// - The second press of a double click is a press like the first; PB_DoubleClick follows its
//   release.
// - Mouse events that come while PB_MouseDown runs (a control may wait there for the release,
//   with the event loop running) are kept and handed on in their order once it has returned, so
//   a release is never taken before its press has been answered; a press begun then waits for it.
// - Wheel turns are counted in whole notches (15 degrees): deltaY is positive when the wheel turns
//   toward the user (scrolling down), deltaX positive when scrolling right. Partial turns are
//   kept until they make a notch.
// - Tooltips: the help tag a hovered control placed (ShowHelpTag) shows while the pointer rests
//   inside its rectangle.
// An error raised while an event is handled ends that event and is dropped, as the application's
// unhandled-error handler does; a press whose handling failed is refused.
class UIMainCanvas : public QWidget {
public:
    explicit UIMainCanvas(QWidget* parent = nullptr);

    // Asks for a repaint of the rectangle, or of the whole canvas, without erasing.
    virtual void Invalidate(int32_t x, int32_t y, int32_t w, int32_t h);
    virtual void Invalidate();

    // frmMAIN.lblHelpTag: the help tag over a control's rectangle, and its removal.
    void ShowHelpTag(const QRect& rect, const QString& text);
    void HideHelpTag();
    bool HelpTagVisible() const { return mHelpTagVisible; }
    QRect HelpTagRect() const { return mHelpTagRect; }
    QString HelpTag() const { return mHelpTag; }

    // Where the mouse pointer is now, in canvas pixels.
    QPoint PointerPosition() const;

    // The splitter under the pointer at the last move (0 none, 1 to 3), a splitter drag under way,
    // the point the next step is measured from and the last step's point.
    int32_t SplitMode = 0;
    bool SplitStart = false;
    float DownX = 0;
    float DownY = 0;
    int32_t DragX = -1;
    int32_t DragY = -1;

protected:
    // The canvas events, in canvas pixels, offered to the skinned controls in the main window's
    // order: a move to the control holding the mouse alone, else leave then enter by the layout's
    // sections, with the splitters between the edit views and the preview; presses, drags,
    // releases, double clicks and wheel turns to ids 0 to 90 until one answers, unless a splitter
    // under the pointer takes the press and its drag. A double click no control takes on an edit
    // view imports a picture for it; on a splitter it puts the splitter back.
    void PB_MouseMove(int32_t x, int32_t y);
    // True asks for the drag and the release of this press.
    bool PB_MouseDown(int32_t x, int32_t y);
    void PB_MouseDrag(int32_t x, int32_t y);
    void PB_MouseUp(int32_t x, int32_t y);
    void PB_DoubleClick(int32_t x, int32_t y);
    bool PB_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // While a press is held: a release that another window (a pop-up, a dialog) takes ends it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every mouse event goes through Take: handled at once, or kept behind the press whose handler
    // is running and the events already kept.
    void Take(QMouseEvent* event);
    void HandOnWaiting();
    void Handle(QMouseEvent& event);
    void Press(QMouseEvent* event);
    void DoubleClickPress(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release(QMouseEvent* event);
    // Cancels the press under way, if any; while its own press handler still runs (a menu or a
    // dialog it opened took the mouse), the cancel waits until that handler returns.
    void CancelPress();
    void EndPressNow();
    // Split zone `zone` under (x, y) makes `splitter` the active one with its cursor.
    bool OverSplitter(int32_t zone, int32_t splitter, int32_t x, int32_t y);

    Qt::MouseButton mHeldButton = Qt::NoButton;  // the button of the press under way
    bool mPressTaken = false;                    // that press asked for drags and release
    bool mDoubleClickPending = false;            // a double click follows the release
    bool mInPressHandler = false;                // PB_MouseDown is running
    bool mCancelWaiting = false;                 // the press was taken away during it
    QPoint mLastPoint;                           // the press's last point (press or drag)
    QPoint mHoverPoint{-1, -1};                  // the point of the last hover move
    QPoint mDoubleClickPoint;
    QPoint mWheelRest;                           // eighths of a degree not yet a notch
    std::deque<std::unique_ptr<QMouseEvent>> mWaiting;  // events kept while PB_MouseDown runs
    bool mHandingOn = false;                     // the kept events are being handed on

    bool mHelpTagVisible = false;
    QRect mHelpTagRect;
    QString mHelpTag;
};
