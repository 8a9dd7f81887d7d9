// Escape and the title bar's close routed to the window's way out.
#include "editor/ui/WindowLeave.h"

#include "editor/ui/TextFieldAS.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace UI {

namespace {

// Watches its window for Escape and for close requests, and answers both with the way out.
class Leave : public QObject {
public:
    Leave(QWidget* window, std::function<void()> leave) : QObject(window), mWindow(window), mLeave(std::move(leave)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != mWindow || mLeaving) return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
                Run();
                return true;
            }
            case QEvent::Show:
                // A window the user opens takes the keyboard, so that Escape reaches it at once: a
                // window manager does not give it to a tool window by itself. Qt hands the request
                // to the window system once the window is mapped.
                mWindow->raise();
                mWindow->activateWindow();
                return false;
            case QEvent::Close:
                if (!mWindow->isVisible()) return false;
                // A window that closes its own way applies as it goes: what was typed and left in a
                // field is taken, as when the user moves on.
                if (!mLeave) {
                    TextFieldAS::LeaveFocusOf(mWindow);
                    return false;
                }
                // Another way out goes its way: a close made inside it would be lost, as Qt drops a
                // close of a window that is closing already.
                // The close is refused here; the way out closes the window itself if it leaves.
                event->ignore();
                Run();
                return true;
            default: return false;
        }
    }

private:
    void Run() {
        const QPointer<Leave> self(this);
        mLeaving = true;
        if (mLeave) {
            mLeave();
        } else {
            TextFieldAS::LeaveFocusOf(mWindow);
            mWindow->close();
        }
        if (self) mLeaving = false;
    }

    QWidget* mWindow;
    std::function<void()> mLeave;
    bool mLeaving = false;
};

}  // namespace

void AddCloseButton(QWidget* window) {
    Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowFlags wanted = (flags | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) & ~Qt::FramelessWindowHint;
    if (flags == wanted) return;
    const bool shown = window->isVisible();
    window->setWindowFlags(wanted);
    if (shown) window->show();
}

void LeaveLike(QWidget* window, std::function<void()> leave) {
    AddCloseButton(window);
    new Leave(window, std::move(leave));
}

void LeaveLike(QWidget* window, QAbstractButton* button) {
    const QPointer<QAbstractButton> way(button);
    LeaveLike(window, [way] {
        if (way && way->isVisible() && way->isEnabled()) way->click();
    });
}

}  // namespace UI
