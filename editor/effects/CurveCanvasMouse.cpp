// The curve windows' canvas under the pointer: the press's modifiers, the wheel, and the redraw and
// cursor after each handler.
#include "editor/effects/CurveCanvasMouse.h"

#include "editor/foundation/Guarded.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

CurveCanvasMouse::CurveCanvasMouse(CanvasAR* canvas, std::function<bool()> ready, std::function<void()> redraw)
    : QObject(canvas), mCanvas(canvas), mReady(std::move(ready)), mRedraw(std::move(redraw)) {
    canvas->setMouseTracking(true);
    canvas->installEventFilter(this);
}

void CurveCanvasMouse::ApplyCursor() {
    // Most moves ask for the cursor already shown: only a change loads and sets one.
    if (!mCursor || *mCursor == mApplied) return;
    mApplied = *mCursor;
    if (*mCursor < 0)
        mCanvas->setCursor(Qt::BlankCursor);
    else
        mCanvas->setCursor(Resource::LoadCustomMouseCursor(*mCursor));
}

void CurveCanvasMouse::Handle(const std::function<bool()>& step) {
    if (!mReady()) return;
    Common::Guarded([&] {
        if (step()) mRedraw();
    });
    ApplyCursor();
}

bool CurveCanvasMouse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mCanvas) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* e = static_cast<QMouseEvent*>(event);
            mContextual = e->button() == Qt::RightButton;
            mCommand = e->modifiers().testFlag(Qt::ControlModifier);
        } else if (event->type() == QEvent::Wheel && mWheel) {
            const int deltaY = static_cast<QWheelEvent*>(event)->angleDelta().y();
            Handle([&] { return mWheel(deltaY); });
        }
    }
    return QObject::eventFilter(watched, event);
}
