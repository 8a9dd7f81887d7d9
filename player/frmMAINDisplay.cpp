// The main window's layout for its size, its resize and restore events, the Full Screen box that
// opens the full-screen view, and the keys kept by the control with the focus.
#include "player/PlayerCanvas.h"
#include "player/PlayerLocal.h"
#include "player/frmFullScreen.h"
#include "player/frmMAIN.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cmath>

namespace player {

namespace {

int Half(int64_t value) { return int(std::trunc(double(value) / 2.0)); }

}  // namespace

void frmMAIN::ResizeForm(bool force) {
    if (!force && !FormLoaded) return;
    const int64_t W = mContent->width(), H = mContent->height(), C = panCont->height();
    const int64_t AH = H - C - 54;
    const int64_t keptW = Local::ShowW, keptH = Local::ShowH;
    Local::CalcShowWH(W - 40, AH);
    PS->setGeometry(Half(W - Local::ShowW), Half(AH - Local::ShowH) + 14, int(Local::ShowW), int(Local::ShowH));
    panCont->move(Half(W - panCont->width()), int(H - C - 20));
    PS->show();
    panCont->show();
    // While the full-screen view is open it keeps its own fit; leaving it restores this one.
    if (mFullScreen) {
        mFullScreen->OldShowW = Local::ShowW;
        mFullScreen->OldShowH = Local::ShowH;
        Local::ShowW = keptW;
        Local::ShowH = keptH;
    }
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mContent && event->type() == QEvent::Resize) ResizeForm(false);
    if (event->type() == QEvent::ShortcutOverride && KeepsOwnKey(watched, *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMAIN::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Event_Restore: back from the minimised state.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) ResizeForm(false);
}

void frmMAIN::chkFullScreen_Action() {
    if (Local::NoAutoChange || !chkFullScreen->isChecked()) return;
    // Ticked again by hand while the view is open (clearing it did nothing): the view comes forward.
    if (mFullScreen) {
        mFullScreen->raise();
        mFullScreen->TakeFocus();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    mFullScreen = new frmFullScreen(this);
    mFullScreen->Open();
    Local::P = mFullScreen->PS;
}

}  // namespace player
