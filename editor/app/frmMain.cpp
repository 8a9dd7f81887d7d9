// The main window's controls, timers and window events. What the editor controller, the
// storyboard and the exporter do on these events comes through App::Hooks(); the shutdown order
// is Shutdown's (EditorShutdown.h).
#include "editor/app/frmMain.h"

#include "editor/app/EditorHooks.h"
#include "editor/app/EditorShutdown.h"
#include "editor/app/frmMainAttach.h"
#include "editor/app/frmMainInput.h"
#include "editor/app/StartupSteps.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalPreview.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ScreenFit.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/skin/SkinLayoutRecord.h"
#include "editor/ui/skin/clsSkin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSurfaceFormat>

frmMain::frmMain(QMenuBar* menuBar) {
    // The menu bar and the window's own properties first, then the controls, then the timers.
    setMenuBar(menuBar ? menuBar : new QMenuBar(this));
    setWindowTitle(QStringLiteral("[*]Korvenix Blendivore"));  // [*]: where the modified mark shows
    resize(800, 600);
    setMinimumSize(Common::FitMinimum(QSize(680, 580), this));
    setMaximumSize(32000, 32000);

    PB = new MainCanvas(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(PB);

    txtFrames = new TextFieldAS(PB);
    txtFrames->setObjectName(QStringLiteral("txtFrames"));
    txtFrames->setGeometry(168, 83, 41, 19);
    txtFrames->setFrame(false);
    txtFrames->setAlignment(Qt::AlignCenter);
    txtFrames->setStyleSheet(QStringLiteral("background: white"));
    txtFrames->hide();

    txtSeq = new TextFieldAS(PB);
    txtSeq->setObjectName(QStringLiteral("txtSeq"));
    txtSeq->setGeometry(190, 52, 41, 19);
    txtSeq->setStyleSheet(QStringLiteral("background: white"));
    txtSeq->hide();

    P = new PreviewSurfaceWidget(PB);
    P->setObjectName(QStringLiteral("P"));
    QSurfaceFormat format = P->format();
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    P->setFormat(format);
    P->setGeometry(260, 72, 128, 128);
    P->SetRenderHandler([this] { P_Render(); });

    setTabOrder(PB, P);
    setTabOrder(P, txtSeq);
    setTabOrder(txtSeq, txtFrames);

    for (QTimer* timer : {&tmrAutoSave, &tmrPlay, &tmrFlash, &tmrKey}) timer->setSingleShot(false);
    tmrAutoSave.setInterval(1000);
    tmrPlay.setInterval(50);
    tmrFlash.setInterval(100);
    tmrKey.setInterval(50);
    connect(&tmrAutoSave, &QTimer::timeout, this, [] {
        if (App::Hooks().AutoSaveCheck) App::Hooks().AutoSaveCheck();
    });
    connect(&tmrPlay, &QTimer::timeout, this, [] {
        if (Local::MORPH) Local::MORPH->Playing();
    });
    connect(&tmrFlash, &QTimer::timeout, this, [] {
        if (App::Hooks().FlashSelectDot) App::Hooks().FlashSelectDot();
    });
    connect(&tmrKey, &QTimer::timeout, this, [] {
        // The Alt key as it is held now, not as the event queue last saw it.
        const bool alt = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
        if (App::Hooks().ALTZoom) App::Hooks().ALTZoom(alt);
    });
    App::AttachInput(*this);
    Event_Open();
}

frmMain::~frmMain() = default;

void frmMain::Event_Open() {
    tmrPlay.stop();
    tmrAutoSave.stop();
    tmrFlash.stop();
    tmrKey.stop();
}

void frmMain::Load() {
    Common::CaptureID = 91;
    PB->setAcceptDrops(true);
    Local::HidePreview();
}

void frmMain::P_Render() {
    if (App::Hooks().Preview) {
        App::Hooks().Preview();
        return;
    }
    if (Local::MORPH && Local::NOWSEQ) Local::MORPH->PreviewKernel();
}

void frmMain::LayOut() {
    if (App::Hooks().ChangeFormSize) {
        App::Hooks().ChangeFormSize(*this);
        return;
    }
    // Until the editor's own layout pass is there: the skin's layout pass painted at the canvas's
    // size. With nothing to preview, the preview surface stays out of sight.
    if (!Local::SKIN || PB->width() < 1 || PB->height() < 1) return;
    Skin::LayoutCase c;
    c.windowWidth = PB->width();
    c.windowHeight = PB->height();
    c.viewMode = Local::SKIN->ViewMode() >= 0 && Local::SKIN->ViewMode() <= 4 ? Local::SKIN->ViewMode() : 0;
    QImage painted;
    Local::SKIN->LayOut(c, &painted);
    if (!painted.isNull()) {
        Local::MainImage = painted;
        Local::MainHeight = painted.height();
    }
    Local::HidePreview();
    PB->Invalidate();
}

void frmMain::SizeChanged() {
    if (!CallBack::StartupDone) return;
    if (Local::SKIN) Local::SKIN->ResizeOn(1);
    ++mLayouts;
    LayOut();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SizeChanged();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool maximized = isMaximized();
    if (maximized == mWasMaximized) return;
    mWasMaximized = maximized;
    if (!CallBack::StartupDone) return;
    Local::IsMaximized = maximized ? 2 : 0;
    SizeChanged();
}

bool frmMain::RequestClose(CloseKind kind) {
    mCloseKind = kind;
    const bool closed = close();
    mCloseKind = CloseKind::Window;
    return closed;
}

bool frmMain::Event_CancelClose(CloseKind kind) {
    // No editor controller to ask (its hook unset): nothing to save.
    if (!App::Hooks().ProjectCheckChange) return false;
    if (kind == CloseKind::SessionEnd) return false;  // the autosave holds the changes
    const bool answer = App::Hooks().ProjectCheckChange();
    // Cancel in the save question keeps the window, and cancels a quit too: nothing is lost.
    return !answer;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (mShutDown) {
        event->accept();
        return;
    }
    if (mCloseKind == CloseKind::SessionEnd && App::Hooks().WriteAutoSaveNow) App::Hooks().WriteAutoSaveNow();
    if (Event_CancelClose(mCloseKind)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void frmMain::Event_Close() {
    mShutDown = true;
    for (QTimer* timer : {&tmrAutoSave, &tmrPlay, &tmrFlash, &tmrKey}) timer->stop();
    App::ShutdownEditor(P, mCloseKind != CloseKind::SessionEnd);
    QCoreApplication::exit(0);
}
