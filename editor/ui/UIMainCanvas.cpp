// The main canvas: painting of the skin picture, the help tag, and Qt's mouse events offered to
// the skinned controls and the window's splitters.
#include "editor/ui/UIMainCanvas.h"

#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIRouting.h"
#include "editor/ui/UIScroll.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <exception>

namespace {

constexpr int32_t kFrameViewMode = 3;
constexpr int kNotch = 120;  // eighths of a degree in one wheel notch

// Runs one canvas event; an error ends it and is dropped.
template <typename Handler>
bool Guarded(Handler handler, bool failed) {
    try {
        return handler();
    } catch (const std::exception&) {
        return failed;
    }
}

}  // namespace

UIMainCanvas::UIMainCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    Common::ReleaseCapture();  // no control holds the mouse while the window opens
}

void UIMainCanvas::Invalidate(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w > 0 && h > 0) update(QRect(x, y, w, h));
}

void UIMainCanvas::Invalidate() { update(); }

void UIMainCanvas::ShowHelpTag(const QRect& rect, const QString& text) {
    mHelpTagRect = rect;
    mHelpTag = text;
    mHelpTagVisible = true;
}

void UIMainCanvas::HideHelpTag() {
    const bool shown = mHelpTagVisible;
    mHelpTag.clear();
    mHelpTagVisible = false;
    if (shown) QToolTip::hideText();
}

QPoint UIMainCanvas::PointerPosition() const { return mapFromGlobal(QCursor::pos()); }

// ---- The routing to the skinned controls and the splitters.

void UIMainCanvas::PB_MouseMove(int32_t x, int32_t y) {
    mHoverPoint = QPoint(x, y);
    if (UI::OfferCapture(x, y)) return;
    const UI::CanvasLayout layout = UI::Need(UI::Neighbours.Layout, "main window layout")();
    if (layout.ViewMode == kFrameViewMode) {
        // The frame slider stands alone beside the storyboard; both let go of the pointer here.
        if (UI::OfferLeave(x, y, 80, 90) || UI::OfferEnter(3, x, y, 90, 90)) return;
    } else {
        if (UI::OfferLeave(x, y, UI::kFirstControl, UI::kLastControl)) return;
        SplitMode = 0;
        if (layout.EditArea) {
            if (UI::OfferEnter(0, x, y, 0, 77)) return;
            if (OverSplitter(0, 1, x, y) || (layout.ViewMode == 0 && OverSplitter(1, 2, x, y))) return;
        }
        if (layout.PreviewPanel && layout.ViewMode == 0 && OverSplitter(2, 3, x, y)) return;
        if (layout.Preview && UI::OfferEnter(1, x, y, 22, 78)) return;
        setCursor(Qt::ArrowCursor);
    }
    if (layout.Storyboard) UI::OfferEnter(2, x, y, 80, 89);
}

bool UIMainCanvas::OverSplitter(int32_t zone, int32_t splitter, int32_t x, int32_t y) {
    if (!UI::Need(UI::Neighbours.CheckInSplit, "clsSkin.CheckInSplit")(zone, float(x), float(y))) return false;
    SplitMode = splitter;
    setCursor(Resource::LoadCustomMouseCursor(splitter == 2 ? Resource::CURSOR_SPLITV : Resource::CURSOR_SPLITH));
    return true;
}

bool UIMainCanvas::PB_MouseDown(int32_t x, int32_t y) {
    setFocus(Qt::MouseFocusReason);
    DownX = float(x);
    DownY = float(y);
    if (UI::Neighbours.txtFrames) UI::Neighbours.txtFrames->hide();
    // The press acts on the hover state of its own point: the pointer may have got here with no
    // move the controls heard of (put there by the program, or a move that only let go of another
    // control), and a move may take more than one step to settle (let go, leave, then enter).
    if (QPoint(x, y) != mHoverPoint || !UI::HoverSettledAt(x, y)) {
        for (int32_t step = 0; step < 3 && !UI::HoverSettledAt(x, y); ++step) PB_MouseMove(x, y);
        // The control now under the pointer hears the move itself (entering it is not a move).
        PB_MouseMove(x, y);
    }
    if (SplitMode >= 1 && SplitMode <= 3) {
        UI::Need(UI::Neighbours.SplitBegin, "clsSkin.SplitBegin")(SplitMode);
        SplitStart = true;
        DragX = -1;
        DragY = -1;
        return true;
    }
    // A press that no control takes is still taken by the canvas.
    return UI::OfferDown(x, y) != -1;
}

void UIMainCanvas::PB_MouseDrag(int32_t x, int32_t y) {
    if (SplitStart) {
        if (SplitMode == 0) return;
        if (x != DragX || y != DragY) {
            DragX = x;
            DragY = y;
            const int32_t dx = int32_t(std::trunc(float(x) - DownX));
            const int32_t dy = int32_t(std::trunc(float(y) - DownY));
            UI::Need(UI::Neighbours.SplitActing, "clsSkin.SplitActing")(SplitMode, dx, dy);
            UI::Need(UI::Neighbours.ChangeFormSize, "clsEdit.ChangeFormSize")();
            DownX = float(x);
            DownY = float(y);
        }
    }
    UI::OfferDrag(x, y);
}

void UIMainCanvas::PB_MouseUp(int32_t x, int32_t y) {
    if (SplitStart) {
        SplitStart = false;
        setCursor(Qt::ArrowCursor);
    }
    UI::OfferUp(x, y);
}

void UIMainCanvas::PB_DoubleClick(int32_t x, int32_t y) {
    if (UI::OfferDoubleClick(x, y)) return;
    // A double click on an edit view no control claims imports a picture for it (buttons 0 and 4).
    if (UI::Need(UI::Neighbours.Layout, "main window layout")().EditArea) {
        const int32_t view = UI::Need(UI::Neighbours.CheckInEditWin, "clsEdit.CheckInEditWin")(x, y);
        if (view == 1 || view == 2) UI::Need(UI::Neighbours.DOButtonAction, "frmMAIN.DOButtonAction")(view == 1 ? 0 : 4);
    }
    if (SplitMode > 0) {
        UI::Need(UI::Neighbours.SplitRestore, "clsSkin.SplitRestore")(SplitMode);
        UI::Need(UI::Neighbours.ChangeFormSize, "clsEdit.ChangeFormSize")();
        SplitMode = 0;
    }
}

bool UIMainCanvas::PB_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    if (UI::OfferWheel(x, y, deltaX, deltaY)) return true;
    // Over the frame page no control takes the wheel: it scrolls the page.
    UIScroll* bar = Local::scrPF.get();
    if (bar && bar->Visible && UI::Need(UI::Neighbours.Layout, "main window layout")().ViewMode == kFrameViewMode) {
        const int32_t step = bar->ValueStep() > 1 ? bar->ValueStep() : 1;
        int64_t value = int64_t(bar->Value()) + int64_t(deltaY) * step;
        if (value < 0) value = 0;
        if (value > bar->MaxValue) value = bar->MaxValue;
        bar->Value(int32_t(value));
    }
    return true;
}

// ---- Qt's events.

void UIMainCanvas::paintEvent(QPaintEvent* event) {
    QPainter g(this);
    const QImage& picture = Local::MainImage;
    for (const QRect& rect : event->region()) {
        const QRect covered = rect.intersected(picture.rect());
        if (!covered.isEmpty()) g.drawImage(covered.topLeft(), picture, covered);
        // Beyond the picture (a window larger than its skin) the window's own colour.
        for (const QRect& bare : QRegion(rect).subtracted(QRegion(covered))) g.fillRect(bare, palette().window());
    }
}

void UIMainCanvas::Take(QMouseEvent* event) {
    event->accept();
    if (mInPressHandler || !mWaiting.empty()) {
        mWaiting.emplace_back(static_cast<QMouseEvent*>(event->clone()));
        return;
    }
    Handle(*event);
    HandOnWaiting();
}

void UIMainCanvas::HandOnWaiting() {
    if (mHandingOn) return;
    // Ends the handing on however it ends, unless an event closed the window.
    struct HandingOn {
        QPointer<UIMainCanvas> canvas;
        explicit HandingOn(UIMainCanvas* c) : canvas(c) { c->mHandingOn = true; }
        ~HandingOn() { if (canvas) canvas->mHandingOn = false; }
    } handingOn(this);
    while (!mInPressHandler && !mWaiting.empty()) {
        const std::unique_ptr<QMouseEvent> next = std::move(mWaiting.front());
        mWaiting.pop_front();
        Handle(*next);
        if (!handingOn.canvas) return;
    }
}

void UIMainCanvas::Handle(QMouseEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress: Press(&event); break;
        case QEvent::MouseButtonDblClick: DoubleClickPress(&event); break;
        case QEvent::MouseMove: Move(&event); break;
        case QEvent::MouseButtonRelease: Release(&event); break;
        default: break;
    }
}

void UIMainCanvas::Press(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    if (mHeldButton != Qt::NoButton) {
        // Another button while one is held is not a press of its own; the held one pressed again
        // lost its release on the way.
        if (button != mHeldButton) return;
        EndPressNow();
    }
    mHeldButton = button;
    mPressTaken = false;
    mDoubleClickPending = false;
    mCancelWaiting = false;
    const QPoint p = event->position().toPoint();
    mLastPoint = p;
    qApp->installEventFilter(this);
    {
        UI::ContextualClickScope contextual(button == Qt::RightButton);
        mInPressHandler = true;
        mPressTaken = Guarded([&] { return PB_MouseDown(p.x(), p.y()); }, false);
        mInPressHandler = false;
    }
    // A refused press is still swallowed until its button goes up (a double click may follow).
    if (mCancelWaiting) EndPressNow();
}

void UIMainCanvas::CancelPress() {
    if (mHeldButton == Qt::NoButton) return;
    if (mInPressHandler) {
        mCancelWaiting = true;
        return;
    }
    EndPressNow();
}

void UIMainCanvas::EndPressNow() {
    qApp->removeEventFilter(this);
    const bool held = mHeldButton != Qt::NoButton;
    mHeldButton = Qt::NoButton;
    mPressTaken = false;
    mDoubleClickPending = false;
    mCancelWaiting = false;
    if (!held) return;
    if (SplitStart) {
        SplitStart = false;
        setCursor(Qt::ArrowCursor);
    }
    Guarded([&] { return UI::OfferCancel(mLastPoint.x(), mLastPoint.y()); }, false);
}

void UIMainCanvas::mousePressEvent(QMouseEvent* event) { Take(event); }

void UIMainCanvas::mouseDoubleClickEvent(QMouseEvent* event) { Take(event); }

void UIMainCanvas::mouseMoveEvent(QMouseEvent* event) { Take(event); }

void UIMainCanvas::mouseReleaseEvent(QMouseEvent* event) { Take(event); }

void UIMainCanvas::DoubleClickPress(QMouseEvent* event) {
    const bool free = mHeldButton == Qt::NoButton;
    Press(event);
    if (free && event->button() == Qt::LeftButton) {
        mDoubleClickPending = true;
        mDoubleClickPoint = event->position().toPoint();
    }
}

void UIMainCanvas::Move(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A move with the held button up: its release went elsewhere.
    if (mHeldButton != Qt::NoButton && !event->buttons().testFlag(mHeldButton)) CancelPress();
    if (mHeldButton != Qt::NoButton) {
        mLastPoint = p;
        if (mPressTaken) Guarded([&] { PB_MouseDrag(p.x(), p.y()); return true; }, false);
        return;
    }
    Guarded([&] { PB_MouseMove(p.x(), p.y()); return true; }, false);
}

void UIMainCanvas::Release(QMouseEvent* event) {
    if (event->button() != mHeldButton) return;
    qApp->removeEventFilter(this);
    mHeldButton = Qt::NoButton;
    const QPoint p = event->position().toPoint();
    const bool taken = mPressTaken;
    mPressTaken = false;
    if (taken) Guarded([&] { PB_MouseUp(p.x(), p.y()); return true; }, false);
    if (mDoubleClickPending) {
        mDoubleClickPending = false;
        Guarded([&] { PB_DoubleClick(mDoubleClickPoint.x(), mDoubleClickPoint.y()); return true; }, false);
    }
}

void UIMainCanvas::wheelEvent(QWheelEvent* event) {
    event->accept();
    mWheelRest += event->angleDelta();
    const QPoint notches(mWheelRest.x() / kNotch, mWheelRest.y() / kNotch);
    mWheelRest -= notches * kNotch;
    if (notches.isNull()) return;
    const QPoint p = event->position().toPoint();
    // Qt counts a turn away from the user as positive; the controls count scrolling down (and
    // right) as positive.
    Guarded([&] { return PB_MouseWheel(p.x(), p.y(), -notches.x(), -notches.y()); }, true);
}

void UIMainCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (mHeldButton == Qt::NoButton && Common::CaptureID == Common::kNoCapture)
        Guarded([&] { PB_MouseMove(-1, -1); return true; }, false);
}

void UIMainCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    CancelPress();
}

void UIMainCanvas::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    CancelPress();
}

void UIMainCanvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) CancelPress();
}

bool UIMainCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && mHeldButton != Qt::NoButton && watched != this &&
        watched->isWidgetType() && static_cast<QMouseEvent*>(event)->button() == mHeldButton)
        CancelPress();
    return false;
}

bool UIMainCanvas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (mHelpTagVisible && !mHelpTag.isEmpty() && mHelpTagRect.contains(help->pos()))
        QToolTip::showText(help->globalPos(), mHelpTag, this, mHelpTagRect);
    else
        QToolTip::hideText();
    return true;
}
