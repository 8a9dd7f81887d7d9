// The face locator's window: its controls at their places, the opening that collects the sources and
// shows the first one not yet located, the closing that makes the opening's sequence current again,
// Cancel, and the canvas's wheel and keys handed to their handlers.
#include "editor/face/frmFaceLocator.h"

#include "editor/face/FaceNote.h"

#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceLocatorButtons.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <stdexcept>

void frmFaceLocator::Handle(const std::function<void()>& handler) { Guard(handler); }

frmFaceLocator::frmFaceLocator(QWidget* parent)
    : FaceStripWindow(parent, QStringLiteral("frmFaceLocator"), QStringLiteral("Face Locator"), {kWidth, kHeight}, kLog) {
    // KeyState is a replaceable function, set before the controls exist. CreateControls must come
    // before Event_Open, which sets texts on the controls and disables some of them.
    KeyState = [] { return QGuiApplication::queryKeyboardModifiers(); };
    CreateControls();
    Event_Open();
}

frmFaceLocator::~frmFaceLocator() {
    // A window destroyed without having been closed still gets its closing steps here, before its
    // children are detached.
    if (!mClosed) CloseOnce();
    UI::DetachChildren(this);
}

void frmFaceLocator::ShowModal(QWidget* parent) {
    RunModal<frmFaceLocator>(parent, kLog, [] { Local::ChooseCancel = true; });
}

void frmFaceLocator::CreateControls() {
    pHand = new CanvasAR(this);
    pHand->setObjectName(QStringLiteral("pHand"));
    pHand->setGeometry(56, 14, kCanvasSide, kCanvasSide);
    pHand->setFocusPolicy(Qt::StrongFocus);
    // With tracking on, the canvas receives mouse moves while no button is pressed.
    pHand->setMouseTracking(true);
    pHand->installEventFilter(this);
    CreateStrip(QRect(20, 433, 574, 89), QRect(22, 503, 570, 17));
    FaceLocatorButtons::Create(*this);
    cmdCancel = new PushButtonCP(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(480, 212, 114, 20);
    // Without this, Enter could trigger Cancel, since push buttons in a dialog are auto-default
    // unless told otherwise.
    cmdCancel->setAutoDefault(false);
    cmdFaceSelect = new QToolButton(this);
    cmdFaceSelect->setObjectName(QStringLiteral("cmdFaceSelect"));
    cmdFaceSelect->setGeometry(20, 132, 24, 24);
    // The tool buttons take no focus, so a click on one leaves the keyboard with the canvas and
    // tmrKey running.
    cmdFaceSelect->setFocusPolicy(Qt::NoFocus);
    cmdFaceSelect->setIcon(QIcon(QPixmap::fromImage(ICON_POS())));
    cmdFaceModel = new QToolButton(this);
    cmdFaceModel->setObjectName(QStringLiteral("cmdFaceModel"));
    cmdFaceModel->setGeometry(20, 400, 24, 24);
    cmdFaceModel->setFocusPolicy(Qt::NoFocus);
    cmdFaceModel->setIcon(QIcon(QPixmap::fromImage(ICON_FACE())));
    // Beside the canvas, under the buttons: it grows no higher than its place, so that it covers no
    // button and never the face.
    lblFaceNote = Face::MakeFaceNote(this, QRect(480, 240, 124, 184), 240);
    tmrKey = new QTimer(this);
    // The timer fires about 20 times a second, but only while the canvas has the focus;
    // eventFilter starts and stops it.
    tmrKey->setInterval(50);

    ConnectStrip();
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard([&] { cmdCancel_Action(); }); });
    UI::LeaveLike(this, cmdCancel);
    connect(cmdFaceModel, &QToolButton::clicked, this, [this] { Guard([&] { cmdFaceModel_Action(); }); });

    connect(cmdFaceSelect, &QToolButton::clicked, this, [this] { Guard([&] { cmdFaceSelect_Action(); }); });
    connect(tmrKey, &QTimer::timeout, this, [this] { Guard([&] { tmrKey_Action(); }); });
}

// Prepares the state and collects the sources without showing one; ShowSources does that
// afterwards. It throws when no movie is open.
void frmFaceLocator::Event_Open() {
    tmrKey->stop();
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    if (Local::NOWSEQ) {
        Local::NOWSEQ->PushSF();
        // The position is remembered before any source is shown, because Event_Close switches the
        // movie back to it.
        OldSeqPos = Local::NOWSEQ->Index();
    }
    if (Local::LAN) {
        setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("Caption")));
        cmdCancel->setText(Local::LAN->CommonStr(1));
        cmdFaceSelect->setToolTip(Local::LAN->GetLanStr(QStringLiteral("FACESELECTOR"), QStringLiteral("Tip")));
        cmdFaceModel->setToolTip(Local::LAN->GetLanStr(QStringLiteral("FACELOCATOR"), QStringLiteral("FaceModel")));
    }
    FaceLocatorButtons::SetTexts(*this);
    Strip.PSW = 64;
    Strip.PSH = 72;
    scrP->setPageStep(Strip.PSH);
    pHand->HasBorder();
    pClip->HasBorder();
    FaceImage = std::make_unique<Declares::EnginePicture>(pHand->ScaleWidth(), pHand->ScaleHeight());
    FaceImage->Image().fill(Qt::transparent);
    mShownFace = std::make_unique<Declares::EnginePicture>(pHand->ScaleWidth(), pHand->ScaleHeight());
    Undo.Limit(Local::PROF ? Local::PROF->UndoLevels() : 200);
    Face::InitFaceEngine();
    Strip.SelectSource = 0;
    LineTouchTest = true;
    MoveManualMode = false;
    Undo.Clear();
    Strip.GetSource();
    // Zoom and undo stay off until a face is shown. With no source at all the locating controls
    // are disabled as well, while Cancel still works.
    EnableEditing(false);
    if (Strip.SourceTotal == 0) {
        scrP->setEnabled(false);
        cmdFaceSelect->setEnabled(false);
        for (PushButtonCP* b : cmdPos) b->setEnabled(false);
        for (PushButtonCP* b : cmdApply) b->setEnabled(false);
        pHand->setEnabled(false);
    }
}

void frmFaceLocator::ShowSources() {
    pClip->Cls();
    pClip->Refresh();
    if (Strip.SourceTotal == 0) return;
    Strip.MakeThumbs();
    Strip.LocateThumbs();
    Strip.CheckScroll();
    // The loop runs from the last source to the first and each unlocated one overwrites the
    // result, so the lowest number wins. With sources 2 and 4 of four unlocated, first becomes 4
    // and then 2. If all are located it stays 1. SourceData is indexed from 1.
    int32_t first = 1;
    for (int32_t j = Strip.SourceTotal; j >= 1; --j)
        if (!Face::Entry(Strip.SourceData[size_t(j)].FDNo).Located) first = j;
    Strip.SelectSource = first;
    JumpToSource();
    // The canvas takes the keys (undo, zoom, line picking) and Alt from the start.
    pHand->setFocus();
}

void frmFaceLocator::Event_Close() {
    Local::ChooseCancel = true;
    tmrKey->stop();
    // Without sources the sequence is not switched back. Otherwise the order matters: the old
    // sequence is made current, then its segment is set, and the edit view is refreshed last so
    // that it sees both.
    if (Strip.SourceTotal >= 1 && Local::MORPH) {
        Local::MORPH->SeqSwitchOnly(OldSeqPos);
        Local::MORPH->SetSegment();
        if (Local::EDIT) Local::EDIT->RefreshFaceLocating();
    }
}

void frmFaceLocator::reject() {
    // Escape reaches a dialog through reject, and it is ignored while an apply is running.
    if (mApplying) return;
    Guard([this] { cmdCancel_Action(); });
    // If the guarded handler ended without closing the window, it is closed here. done does not
    // call reject, so this cannot recurse.
    if (!mClosed) done(QDialog::Rejected);
}

void frmFaceLocator::cmdCancel_Action() { done(QDialog::Rejected); }

void frmFaceLocator::EnableEditing(bool on) {
    FaceShown = on;
    for (QToolButton* b : cmdZoom) b->setEnabled(on);
    // Switching on leaves undo and redo alone; they are only ever turned off here.
    if (!on) {
        Common::Enable(*cmdUndo[0], false, ICON_UNDO());
        Common::Enable(*cmdUndo[1], false, ICON_REDO());
    }
}

bool frmFaceLocator::eventFilter(QObject* watched, QEvent* event) {
    NotePress(watched, event);
    if (watched == pHand) {
        switch (event->type()) {
        case QEvent::Wheel: {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            Guard([&] { pHand_MouseWheel(delta.y()); });
            // The wheel is consumed, so neither the canvas nor a parent acts on it a second time.
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            Guard([&] { pHand_KeyDown(key->key(), key->modifiers()); });
            // The key travels on after its handler, so one the canvas does not take, such as
            // Escape, can still reach the dialog.
            return false;
        }
        case QEvent::FocusIn:
            tmrKey->start();
            break;
        case QEvent::FocusOut:
            tmrKey->stop();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
