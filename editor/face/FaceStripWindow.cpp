// The face windows' frame: the window set up, the strip's controls and handlers, the guard, the
// first showing and the closing steps.
#include "editor/face/FaceStripWindow.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/FixedDialog.h"
#include "editor/ui/PushButtonCP.h"

#include <QMouseEvent>
#include <QScrollBar>

// Carries the mouse, scroll bar and button signals of a face window through Guard into handlers
// that a derived class supplies or that work on the strip. A derived constructor calls
// CreateStrip, makes pHand and cmdPos, and then calls ConnectStrip. The first successful showing
// runs ShowSources once, and done runs the closing steps through CloseOnce before the dialog ends,
// unless a face search is still running.
FaceStripWindow::FaceStripWindow(QWidget* parent, const QString& name, const QString& title, QSize size,
                                 const char* log)
    : QDialog(parent), mLog(log) {
    UI::SetUpFixedDialog(this, name, title, size, Qt::WindowCloseButtonHint);
}

void FaceStripWindow::CreateStrip(const QRect& clip, const QRect& bar) {
    pClip = new CanvasAR(this);
    pClip->setObjectName(QStringLiteral("pClip"));
    pClip->setGeometry(clip);
    scrP = new QScrollBar(Qt::Horizontal, this);
    scrP->setObjectName(QStringLiteral("scrP"));
    scrP->setGeometry(bar);
    scrP->setRange(0, 100);
    scrP->setSingleStep(16);
    scrP->setTracking(true);
    scrP->setEnabled(false);
    scrP->raise();
    // Replaces the strip built on null widgets, so anything set on Strip earlier is lost.
    Strip = Face::FaceSourceStrip(pClip, scrP);
}

void FaceStripWindow::ConnectStrip() {
    connect(pHand, &CanvasAR::MouseDown, this,
            [this](int x, int y) { Guard([&] { pHand_MouseDown(x, y, mContextPress); }); });
    connect(pHand, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { pHand_MouseMove(x, y); }); });
    connect(pHand, &CanvasAR::MouseDrag, this, [this](int x, int y) { Guard([&] { pHand_MouseDrag(x, y); }); });
    connect(pHand, &CanvasAR::MouseUp, this, [this](int x, int y) { Guard([&] { pHand_MouseUp(x, y); }); });
    connect(pClip, &CanvasAR::MouseDown, this, [this](int x, int y) { Guard([&] { pClip_MouseDown(x, y); }); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { Guard([&] { scrP_ValueChanged(); }); });
    for (int i = 0; i < 2; ++i)
        connect(cmdPos[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdPos_Action(i); }); });
}

// Only a press changes the flag, so it holds for the drag that follows; a derived event filter has
// to call this.
void FaceStripWindow::NotePress(QObject* watched, QEvent* event) {
    if (watched == pHand && event->type() == QEvent::MouseButtonPress)
        mContextPress = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

void FaceStripWindow::Warn(const std::exception& e) const { WarnOf(mLog, e); }

void FaceStripWindow::WarnOf(const char* log, const std::exception& e) { qWarning("%s: %s", log, e.what()); }

void FaceStripWindow::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (!visible || mShown || !isVisible()) return;
    // Set before the sources are shown, so that a hide and show during that work does not start it
    // again.
    mShown = true;
    Guard([this] { ShowSources(); });
}

void FaceStripWindow::CloseOnce() {
    // Set first so that Guard refuses handlers set off by the closing steps, and so that a failing
    // step is not run a second time.
    mClosed = true;
    try {
        Event_Close();
    } catch (const std::exception& e) {
        Warn(e);
    }
}

void FaceStripWindow::done(int result) {
    if (Face::SearchRunning()) {
        Face::CloseAfterSearch(this);
        return;
    }
    if (!mClosed) CloseOnce();
    QDialog::done(result);
}

void FaceStripWindow::pClip_MouseDown(int x, int y) {
    (void)y;
    if (Strip.SelectAt(x)) JumpToSource();
}

void FaceStripWindow::scrP_ValueChanged() {
    // Changes made by code also emit valueChanged; while NoAutoChange is set they do not reach
    // LocateThumbs.
    if (!Local::NoAutoChange) Strip.LocateThumbs();
}

void FaceStripWindow::cmdPos_Action(int index) {
    if (Strip.SelectStep(index)) JumpToSource();
}
