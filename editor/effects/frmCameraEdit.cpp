// The camera window: its controls, opening, loading, reloading and closing.
#include "editor/effects/frmCameraEdit.h"
#include "editor/ui/PlaceControl.h"

#include "editor/edit/EditHost.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>

namespace {

using UI::Place;

using UI::Indexed;

// Without a loaded language the text is empty, so callers need no check of their own.
QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

// Guards the arrays indexed by kind; -1 and kCameraTypes itself are both refused.
bool ValidKind(int32_t kind) { return kind >= 0 && kind < Local::kCameraTypes; }

}  // namespace

// Handlers run through here because Qt does not support exceptions leaving a slot or event
// handler. After closing, late signals and timer ticks are dropped.
template <typename F> void frmCameraEdit::Guard(F&& handler) {
    if (mClosed) return;
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("camera window: %s", e.what());
    }
}

// ---- Entry points.

void frmCameraEdit::OpenKind(int32_t kind, QWidget* parent) {
    // One window per kind: the flag is raised in Load and lowered in Event_Close.
    if (!ValidKind(kind) || Local::CameraWindowLoaded[size_t(kind)]) return;
    if (!Local::NOWSEQ || !Local::MORPH) return;
    auto* window = new frmCameraEdit(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    Local::frmCamera[size_t(kind)] = window;
    // The kind must be set before Load, which chooses the title, the window's place and the camera
    // by it.
    window->CameraType = kind;
    window->Guard([window] { window->Load(); });
}

void frmCameraEdit::ReloadKind(int32_t kind) {
    if (!ValidKind(kind) || !Local::CameraWindowLoaded[size_t(kind)]) return;
    // The flag alone is not enough; the window pointer is tested as well before it is used.
    if (frmCameraEdit* w = Local::frmCamera[size_t(kind)].data()) w->Guard([w] { w->Reload(); });
}

void frmCameraEdit::FollowMovieSize() {
    for (int32_t kind = 0; kind < Local::kCameraTypes; ++kind) {
        if (!Local::CameraWindowLoaded[size_t(kind)]) continue;
        if (frmCameraEdit* w = Local::frmCamera[size_t(kind)].data()) w->Guard([w] { w->TakeMovieSize(); });
    }
}

void frmCameraEdit::CloseAll() {
    for (int32_t kind = 0; kind < Local::kCameraTypes; ++kind) {
        if (!Local::CameraWindowLoaded[size_t(kind)]) continue;
        // close() goes through closeEvent to Event_Close, which stores the position and lowers the
        // flag for this kind.
        if (frmCameraEdit* w = Local::frmCamera[size_t(kind)].data()) w->close();
    }
}

// ---- The window.

frmCameraEdit::frmCameraEdit(QWidget* parent)
    : QWidget(parent, Qt::Tool), mStored([](CameraPack& none) { none.Reset(); }) {
    setObjectName(QStringLiteral("frmCameraEdit"));
    setWindowTitle(QStringLiteral("Camera"));
    UI::LeaveLike(this);
    setFixedSize(kWidth, kHeight);
    // The controls come first. The kind is not known yet at this point, so whatever depends on it
    // waits for Load.
    CreateControls();
    Event_Open();
}

frmCameraEdit::~frmCameraEdit() {
    // Covers a window destroyed without a close event, for instance together with its parent;
    // mClosed keeps the closing work from running twice.
    if (!mClosed) Event_Close();
    tmrScrPos.stop();
    // The child widgets are destroyed by the QWidget base after this class's own members are gone,
    // so their signals must not reach the handlers any more.
    UI::DetachChildren(this);
}

void frmCameraEdit::CreateControls() {
    P = Place(new CanvasAR(this), QStringLiteral("P"), 20, 14, kCanvasWidth, kCanvasHeight);
    P->setFocusPolicy(Qt::TabFocus);  // a press gives it the focus itself, unless it refuses the press
    // The filter sees presses, the wheel and keys before the canvas does; eventFilter relies on
    // this for P, pPos and scrPos.
    P->installEventFilter(this);
    pPos = Place(new CanvasAR(this), QStringLiteral("pPos"), 20, 285, kBarWidth, 17);
    pPos->setFocusPolicy(Qt::NoFocus);
    pPos->installEventFilter(this);
    scrPos = Place(new QSlider(Qt::Horizontal, this), QStringLiteral("scrPos"), 17, 308, 255, 19);
    scrPos->setRange(0, 100);
    scrPos->setSingleStep(1);
    scrPos->setPageStep(5);
    scrPos->setTickPosition(QSlider::TicksBelow);
    scrPos->setTracking(true);
    scrPos->installEventFilter(this);

    auto button = [this](const char* name, int index, int left, int top, const char* text) {
        // A negative index means a single button, which gets the plain name without a number.
        auto* b = Place(new PushButtonCP(this), index < 0 ? QString::fromLatin1(name) : Indexed(name, index), left, top,
                        78, 20);
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    cmdZoom[0] = button("cmdZoom", 0, 284, 283, "Zoom In");
    cmdZoom[1] = button("cmdZoom", 1, 284, 311, "Zoom Out");
    cmdCopy[0] = button("cmdCopy", 0, 368, 283, "Copy");
    cmdCopy[1] = button("cmdCopy", 1, 368, 311, "Paste");
    cmdReset = button("cmdReset", -1, 452, 283, "Reset");
    cmdSetAll = button("cmdSetAll", -1, 452, 311, "Set to All");
    cmdFile[0] = button("cmdFile", 0, 551, 283, "Load...");
    cmdFile[1] = button("cmdFile", 1, 551, 311, "Save...");
    const int fieldTops[5] = {14, 40, 66, 92, 118};
    // The first two captions take two lines in English: they get the height of two lines.
    const int labelTops[5] = {12, 40, 69, 95, 121}, labelHeights[5] = {28, 28, 26, 26, 26};
    for (int i = 0; i < 5; ++i) {
        TextFieldAS* t = Place(new TextFieldAS(this), Indexed("txtPos", i), 592, fieldTops[i], 46, 19);
        t->setAlignment(Qt::AlignCenter);
        txtPos[size_t(i)] = t;
        lblPos[size_t(i)] = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblPos", i), 540, labelTops[i], 52,
                                labelHeights[i]);
        lblPos[size_t(i)]->setWordWrap(true);
        lblPos[size_t(i)]->setAutoFillBackground(true);
        // each caption names its field for a screen reader
        lblPos[size_t(i)]->setBuddy(t);
    }
    chkAspect = Place(new QCheckBox(QStringLiteral("S"), this), QStringLiteral("chkAspect"), 540, 141, 142, 29);
    cboAspect = Place(new QComboBox(this), QStringLiteral("cboAspect"), 549, 170, 91, 20);
    cmdCurve = button("cmdCurve", -1, 551, 202, "Curve...");
    txtTension = Place(new TextFieldAS(this), QStringLiteral("txtTension"), 592, 233, 46, 19);
    txtTension->setAlignment(Qt::AlignCenter);
    scrTension = Place(new QSlider(Qt::Horizontal, this), QStringLiteral("scrTension"), 546, 257, 95, 19);
    // The slider stands one above the tension it shows, so 1 to 21 means a tension of 0 to 20.
    scrTension->setRange(1, 21);
    scrTension->setValue(1);
    scrTension->setSingleStep(1);
    scrTension->setPageStep(2);
    scrTension->setTickPosition(QSlider::NoTicks);
    scrTension->setTracking(true);
    lblTension = Place(new QLabel(QStringLiteral("S"), this), QStringLiteral("lblTension"), 541, 233, 51, 21);
    lblTension->setWordWrap(true);
    lblTension->setAutoFillBackground(true);
    pAspect = Place(new QLabel(this), QStringLiteral("pAspect"), 643, 74, 24, 30);
    pAspect->setFocusPolicy(Qt::NoFocus);
    // The timer is only configured here and not started; it repeats every 50 ms until stopped.
    tmrScrPos.setInterval(50);
    tmrScrPos.setSingleShot(false);

    // Tab order as laid out.
    QWidget* order[] = {P, scrPos, cmdZoom[0], cmdZoom[1], cmdCopy[0], cmdCopy[1], cmdReset, cmdSetAll, cmdFile[0],
                        cmdFile[1], txtPos[0], txtPos[1], txtPos[2], txtPos[3], txtPos[4], chkAspect, cboAspect,
                        cmdCurve, txtTension, scrTension};
    // setTabOrder links just two widgets, so the chain is built pair by pair from the front.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Handlers.
    connect(P, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { P_MouseMove(x, y); }); });
    connect(P, &CanvasAR::MouseDown, this, [this](int x, int y) { Guard([&] { P_MouseDown(x, y); }); });
    connect(P, &CanvasAR::MouseDrag, this, [this](int x, int y) { Guard([&] { P_MouseDrag(x, y); }); });
    connect(P, &CanvasAR::MouseUp, this, [this](int x, int y) { Guard([&] { P_MouseUp(x, y); }); });
    connect(cmdCurve, &QPushButton::clicked, this, [this] { Guard([&] { cmdCurve_Action(); }); });
    for (int i = 0; i < 5; ++i) {
        // This signal also fires when the program sets the text, not only when the user types. The
        // index is captured by value because the loop variable is gone when the signal comes.
        connect(txtPos[size_t(i)], &QLineEdit::textChanged, this, [this, i] { Guard([&] { txtPos_TextChange(i); }); });
        connect(txtPos[size_t(i)], &TextFieldAS::LostFocus, this, [this, i] { Guard([&] { txtPos_LostFocus(i); }); });
    }
    connect(cmdReset, &QPushButton::clicked, this, [this] { Guard([&] { cmdReset_Action(); }); });
    connect(txtTension, &TextFieldAS::LostFocus, this, [this] { Guard([&] { txtTension_LostFocus(); }); });
    connect(pPos, &CanvasAR::MouseDown, this, [this](int x, int y) { Guard([&] { pPos_MouseDown(x, y); }); });
    connect(pPos, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { pPos_MouseMove(x, y); }); });
    for (int i = 0; i < 2; ++i) {
        connect(cmdFile[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdFile_Action(i); }); });
        connect(cmdCopy[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdCopy_Action(i); }); });
        connect(cmdZoom[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdZoom_Action(i); }); });
    }
    connect(chkAspect, &QCheckBox::toggled, this, [this] { Guard([&] { chkAspect_Action(); }); });
    connect(cboAspect, &QComboBox::currentIndexChanged, this, [this] { Guard([&] { cboAspect_Change(); }); });
    connect(cmdSetAll, &QPushButton::clicked, this, [this] { Guard([&] { cmdSetAll_Action(); }); });
    // valueChanged also comes from setValue in code, which is why LoadCurrentCamera fills this
    // slider inside a QuietChange scope.
    connect(scrTension, &QSlider::valueChanged, this, [this] { Guard([&] { scrTension_ValueChanged(); }); });
    connect(scrPos, &QSlider::valueChanged, this, [this] { Guard([&] { scrPos_ValueChanged(); }); });
    connect(&tmrScrPos, &QTimer::timeout, this, [this] { Guard([&] { tmrScrPos_Action(); }); });
}

bool frmCameraEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == P || watched == pPos) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Seen before the canvas hands the press on as MouseDown.
            const auto* m = static_cast<QMouseEvent*>(event);
            // The canvas's MouseDown signal carries only a position, so the button and the
            // modifiers are kept here for the handlers that follow.
            mContextPress = m->button() == Qt::RightButton;
            mPressModifiers = m->modifiers();
        }
    }
    if (watched == P) {
        if (event->type() == QEvent::Wheel) {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            // Stays false when the window is closed or the handler throws; the canvas then gets
            // the wheel event itself.
            bool handled = false;
            Guard([&] { handled = P_MouseWheel(delta.x(), delta.y()); });
            return handled;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // P_KeyDown takes character codes. Arrows, Delete and Backspace are mapped by key, and
            // other keys give the first UTF-16 unit of their text, so "a" arrives as 97 and a bare
            // Shift as 0.
            int32_t code = 0;
            switch (key->key()) {
                case Qt::Key_Left: code = 28; break;
                case Qt::Key_Right: code = 29; break;
                case Qt::Key_Up: code = 30; break;
                case Qt::Key_Down: code = 31; break;
                case Qt::Key_Delete: code = 127; break;
                case Qt::Key_Backspace: code = 8; break;
                default: code = key->text().isEmpty() ? 0 : key->text().at(0).unicode(); break;
            }
            // Shares the field with mouse presses, so it holds the modifiers of whichever came
            // last.
            mPressModifiers = key->modifiers();
            bool handled = false;
            Guard([&] { handled = P_KeyDown(code); });
            return handled;
        }
    }
    // When the handler answers true, the slider never sees the press and does not move its handle.
    if (watched == scrPos && event->type() == QEvent::MouseButtonPress) {
        bool handled = false;
        Guard([&] { handled = scrPos_MouseDown(); });
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCameraEdit::Event_Open() {
    Common::SetHUDStyle(this, false);
    tmrScrPos.stop();
}

void frmCameraEdit::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmCameraEdit::Event_Close() {
    // Set first, so that signals raised during the rest of the closing are already ignored by
    // Guard.
    mClosed = true;
    tmrScrPos.stop();
    if (Local::PROF) Local::PROF->LetCameraWindowPos(CameraType, *this);
    // The kind is checked before it serves as an index. With the flag down, OpenKind may make a
    // new window for it.
    if (ValidKind(CameraType)) Local::CameraWindowLoaded[size_t(CameraType)] = false;
}

// Remembers the movie's size for the comparison in TakeMovieSize, has the view size worked out
// into vw and vh for the canvas, and returns the zoom to 1. MORPH must be set and P already made.
void frmCameraEdit::SizeFromMovie() {
    mw = Local::MORPH->Width();
    mh = Local::MORPH->Height();
    CameraEdit::ViewSize(mw, mh, P->width(), P->height(), vw, vh);
    mScale = 1.0f;
}

// Runs once per window, after the kind is set: texts and place first, then the loaded flag, and
// the camera last, when the controls it fills are ready.
void frmCameraEdit::Load() {
    SizeFromMovie();
    // The title by kind.
    if (CameraType == 0) {
        setWindowTitle(Lan("CAMERA", "Caption"));
    } else if (Local::LAN) {
        const bool movie = CameraType <= 6;
        int32_t effect = movie ? CameraType - 1 : CameraType - 7;
        // Kinds 1 to 6 and 7 to 12 both give effects 0 to 5; kind 13 gives 7 and kind 14 gives 8.
        if (!movie && CameraType >= 13) effect = CameraType - 6;  // sequence layers skip "Effect6"
        setWindowTitle(Local::LAN->GetFormatStr(QStringLiteral("CAMERA"),
                                                movie ? QStringLiteral("CaptionStuff1") : QStringLiteral("CaptionStuff2"),
                                                CommonText(Resource::LAN_EFFECT0 + effect)));
    }
    const char* labels[5] = {"OffsetX", "OffsetY", "ScaleX", "ScaleY", "Rotate"};
    for (int i = 0; i < 5; ++i) lblPos[size_t(i)]->setText(Lan("CAMERA", labels[i]));
    cmdCurve->setText(Lan("CAMERA", "Curve"));
    lblTension->setText(Lan("CURVE", "Tension"));
    // The label names the slider beside it and, for a screen reader, the field above it.
    lblTension->setBuddy(scrTension);
    // The caption's colon is dropped so that a screen reader gets the bare word.
    txtTension->setAccessibleName(lblTension->text().remove(QLatin1Char(':')).trimmed());
    scrPos->setAccessibleName(Lan("CAMERA", "Position"));
    cmdReset->setText(CommonText(Resource::LAN_RESET));
    cmdCopy[0]->setText(Lan("CAMERA", "Copy"));
    cmdCopy[1]->setText(Lan("CAMERA", "Paste"));
    cmdCopy[1]->setEnabled(mSaveCopyed);
    cmdZoom[0]->setText(CommonText(Resource::LAN_ZOOMIN));
    cmdZoom[1]->setText(CommonText(Resource::LAN_ZOOMOUT));
    cmdFile[0]->setText(Lan("CAMERA", "Load"));
    cmdFile[1]->setText(Lan("Curve", "Save"));
    cmdSetAll->setText(CommonText(Resource::LAN_SETALL));
    chkAspect->setText(Lan("MOVIECUSTOMSIZE", "Aspect"));
    {
        // Adding the first item to an empty combo box already changes its current index, and the
        // handlers have been connected since construction, while no camera is loaded yet.
        const Local::QuietChange quiet;
        for (int i = 0; i < 3; ++i) cboAspect->addItem(Lan("CAMERA", QStringLiteral("Aspect%1").arg(i).toLatin1().constData()));
        chkAspect->setChecked(true);
        cboAspect->setCurrentIndex(0);
    }
    cmdCurve->setEnabled(true);
    const QImage& keep = ICON_KEEPASPECT();
    if (!keep.isNull()) pAspect->setPixmap(QPixmap::fromImage(keep));
    if (Local::PROF) Local::PROF->GetCameraWindowPos(CameraType, *this);
    // From here the kind counts as open: OpenKind refuses a second window, and ReloadKind,
    // FollowMovieSize and CloseAll reach this one.
    Local::CameraWindowLoaded[size_t(CameraType)] = true;
    P->BackColor(QColor(0x60, 0x60, 0x60));
    P->HasBorder();
    pPos->BackColor(QColor(0, 0, 0));
    pPos->AutoRedraw();
    show();
    raise();
    LoadCurrentCamera();
}

void frmCameraEdit::Reload() {
    // Starts over at the first key and slider position 1, so the selection is not kept.
    // LoadCurrentCamera itself leaves mScale alone.
    LoadCurrentCamera();
    // The speed curve window of the sequence's own camera reads its curve again, whatever this
    // window's kind.
    if (Local::CurveWindowLoaded[3]) Edit::Host().ReloadCurveEditor(3);
}

void frmCameraEdit::TakeMovieSize() {
    // An unchanged size returns early, because SizeFromMovie would otherwise reset the user's zoom
    // for nothing.
    if (!Local::MORPH || (Local::MORPH->Width() == mw && Local::MORPH->Height() == mh)) return;
    SizeFromMovie();
    InitView();
}

// Makes the window follow the current sequence's camera of its kind. NOWSEQ and MORPH must be set;
// OpenKind tests both before it makes a window.
void frmCameraEdit::LoadCurrentCamera() {
    mCamera = Local::NOWSEQ->Camera(CameraType);
    // A camera the window can show has its keys; an empty or missing one is edited from the default.
    if (!mCamera || mCamera->Point < 1 || mCamera->TSR.size() < size_t(mCamera->Point)) {
        // This default belongs to the window alone; nothing here puts it into the sequence, so
        // merely opening the window leaves the sequence without a camera.
        mCamera = std::make_shared<CameraPack>();
        mCamera->Reset();
    }
    mCopyCamera = mCamera->Clone();
    // The baseline must be taken before an edit: the window may hold the sequence's own object,
    // and a later baseline would already contain the change. Where the sequence holds no camera,
    // StoredRecord compares with the Reset form instead.
    mStored.Keep(mCamera);
    // Keys are counted from 1. It is set before the calls below that show the current key.
    mNowPos = 1;
    ShowPosPan();
    {
        const Local::QuietChange quiet;
        ShowTension();
        scrPos->setMinimum(1);
        // Held to at least 1, so a sequence without frames still gives a valid range of 1 to 1.
        // The value follows the range, since a slider forces its value into the limits it has at
        // that moment.
        scrPos->setMaximum(std::max(1, Local::NOWSEQ->FullFrames()));
        scrPos->setValue(1);
    }
    MouseID = 1;
    ShowPosData();
    InitView();
    MovieTo(Local::MORPH->SeqStartFrame());
}

// Does not silence the handlers itself: both controls are connected, so the caller opens the quiet
// scope. A tension of 4 puts the slider at 5 and the text at "4".
void frmCameraEdit::ShowTension() {
    scrTension->setValue(mCamera->Tension + 1);
    txtTension->setText(QString::number(mCamera->Tension));
}

// Centres the frame at the current scale and redraws. vw and vh must already be set by
// SizeFromMovie, and the camera must be loaded.
void frmCameraEdit::InitView() {
    mMoviePos = CameraEdit::CentredFrame(vw, vh, mScale, P->ScaleWidth(), P->ScaleHeight());
    DrawEditZone();
    DrawPickBox();
}

// mNowPos counts from 1, so key 1 is TSR[0]. A position outside the keys makes at() throw, which
// Guard turns into a warning. The reference is into the camera's own vector and does not outlive a
// change of its size.
Local::CAMERAPOINT& frmCameraEdit::NowKey() { return mCamera->TSR.at(size_t(mNowPos - 1)); }
