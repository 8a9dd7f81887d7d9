// Waiting for a face search on its own thread, with the event loop turning and the user held off.
#include "editor/face/FaceSearchBeside.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Face {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    // A drop would change the project beneath the search: a window that is not held by a modal one
    // (the main window under the face mixer) refuses it until the search has ended.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// While a search runs: input that reaches past the held queue (sent straight to a widget) is dropped,
// and a window's close is put off, remembered, and costs the search its result.
class HoldOff : public QObject {
public:
    std::vector<QPointer<QWidget>> closing;

    void Close(QWidget* w) {
        for (const QPointer<QWidget>& c : closing)
            if (c == w) return;
        closing.push_back(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsUserInput(event->type())) return true;
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
                event->ignore();
                Close(w);
                return true;
            }
        }
        return false;
    }
};

HoldOff* gHold = nullptr;  // the running search's

}  // namespace

bool SearchRunning() { return gHold != nullptr; }

void CloseAfterSearch(QWidget* window) {
    if (gHold && window) gHold->Close(window);
}

bool RunBeside(const std::function<void()>& search) {
    if (gHold) throw std::logic_error("a face search is already running");
    HoldOff hold;
    gHold = &hold;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (qApp) qApp->installEventFilter(&hold);
    // The cursor, the held input and the running mark are given back however this ends, also when no
    // thread can be made for the search.
    struct GiveBack {
        HoldOff& hold;
        ~GiveBack() {
            if (qApp) qApp->removeEventFilter(&hold);
            QApplication::restoreOverrideCursor();
            gHold = nullptr;
        }
    } giveBack{hold};
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            search();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Paints, timers and the window system's other news go on; the user's input waits in its queue.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    // The windows asked to close meanwhile close now, once the caller has dropped the result.
    for (const QPointer<QWidget>& w : hold.closing)
        if (w) QTimer::singleShot(0, w.data(), [w] {
                if (w) w->close();
            });
    if (failure) std::rethrow_exception(failure);
    return hold.closing.empty();
}

}  // namespace Face
