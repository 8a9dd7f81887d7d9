// The face selector's window: its opening size from the picture space, the layout and drawing on
// every resize, the pick box's gestures on the canvas, and the two buttons.
#include "editor/face/frmFaceSelector.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/face/FacePickCursor.h"
#include "editor/face/Face.h"
#include "editor/face/FaceSelectLayout.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTransform>

#include <algorithm>

#include <exception>

namespace {
// The least side of a face box, in picture pixels.
constexpr int32_t kLeastFaceBox = 64;
}  // namespace

// When set, this gives the screen size used to choose the opening size, in place of asking Qt for
// the primary screen.
std::function<QSize()> frmFaceSelector::ScreenSize;

// The button, spin box and canvas signals run their handlers through this, as do the layout on a
// resize and the turn keys. A failure is logged and the window stays open.
template <typename F> void frmFaceSelector::Guard(F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("face selector: %s", e.what());
    }
}

frmFaceSelector::frmFaceSelector(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaceSelector"));
    setWindowTitle(QStringLiteral("Face Selector"));
    // The title bar has no close button, so the window is left by OK, Cancel or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setModal(true);
    setMinimumSize(Face::FaceSelectLayout::kMinWidth, Face::FaceSelectLayout::kMinHeight);
    setMaximumSize(32000, 32000);
    resize(800, 480);
    // PS points to a picture from the start; InitShow replaces it with one of the proper size.
    PS = std::make_unique<Declares::EnginePicture>(1, 1);
    CreateControls();
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

frmFaceSelector::~frmFaceSelector() { UI::DetachChildren(this); }

// The answer is preset to cancelled, so only OK can make it true. The gestures and the turn write
// straight into Face::ChooseFaceZone and Cancel does not put it back, so the caller needs the
// answer to know whether the zone was accepted.
bool frmFaceSelector::ShowModal(QWidget* parent) {
    Local::ChooseCancel = true;
    frmFaceSelector window(parent);
    window.exec();
    return !Local::ChooseCancel;
}

void frmFaceSelector::CreateControls() {
    panCont = new QWidget(this);
    panCont->setObjectName(QStringLiteral("panCont"));
    panCont->setGeometry(678, 20, 104, 52);
    panCont->setFocusPolicy(Qt::NoFocus);
    cmdOK = new PushButtonCP(QStringLiteral("OK"), panCont);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(2, 0, 100, 20);
    cmdOK->setDefault(true);
    cmdCancel = new PushButtonCP(QStringLiteral("Cancel"), panCont);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(2, 28, 100, 20);
    cmdCancel->setAutoDefault(false);
    // The turn of the box, under the buttons and kept at the top right with them.
    panTurn = new QWidget(this);
    panTurn->setObjectName(QStringLiteral("panTurn"));
    panTurn->setGeometry(678, 80, 104, 44);
    lblTurn = new QLabel(QStringLiteral("Turn"), panTurn);
    lblTurn->setObjectName(QStringLiteral("lblTurn"));
    lblTurn->setGeometry(2, 0, 100, 18);
    spnTurn = new QSpinBox(panTurn);
    spnTurn->setObjectName(QStringLiteral("spnTurn"));
    spnTurn->setGeometry(2, 20, 100, 24);
    spnTurn->setRange(-Face::kMaxTurn, Face::kMaxTurn);
    spnTurn->setSingleStep(Face::kTurnStep);
    spnTurn->setSuffix(QStringLiteral("\u00B0"));
    // The value is reported when typing is finished and not at each digit, so entering 15 does not
    // first turn the box to 1.
    spnTurn->setKeyboardTracking(false);
    lblTurn->setBuddy(spnTurn);
    spnTurn->installEventFilter(this);
    pHand = new CanvasAR(this);
    pHand->setObjectName(QStringLiteral("pHand"));
    pHand->setGeometry(12, 21, 262, 165);
    pHand->setFocusPolicy(Qt::StrongFocus);
    pHand->setMouseTracking(true);
    // The filter notes which button was pressed before the canvas sends MouseDown, and catches the
    // turn keys while the canvas has the focus.
    pHand->installEventFilter(this);
    pHand->BackColor(palette().color(QPalette::Window));

    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard([&] { cmdOK_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard([&] { cmdCancel_Action(); }); });
    connect(spnTurn, &QSpinBox::valueChanged, this, [this](int value) { Guard([&] { TurnBox(value); }); });
    connect(pHand, &CanvasAR::MouseDown, this,
            [this](int x, int y) { Guard([&] { pHand_MouseDown(x, y, mContextPress); }); });
    connect(pHand, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { pHand_MouseMove(x, y); }); });
    connect(pHand, &CanvasAR::MouseDrag, this, [this](int x, int y) { Guard([&] { pHand_MouseDrag(x, y); }); });
    connect(pHand, &CanvasAR::MouseUp, this, [this](int x, int y) { Guard([&] { pHand_MouseUp(x, y); }); });
}

void frmFaceSelector::Event_Open() {
    if (Local::LAN) {
        setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("FACESELECTOR"), QStringLiteral("Caption")));
        cmdOK->setText(Local::LAN->CommonStr(0));
        cmdCancel->setText(Local::LAN->CommonStr(1));
        lblTurn->setText(Local::LAN->GetLanStr(QStringLiteral("FACESELECTOR"), QStringLiteral("Turn")));
        const QString tip = Local::LAN->GetLanStr(QStringLiteral("FACESELECTOR"), QStringLiteral("TipTurn"));
        spnTurn->setToolTip(tip);
        lblTurn->setToolTip(tip);
    }
    // Used when no source is set and Qt reports no primary screen.
    QSize screen(1024, 768);
    if (ScreenSize) screen = ScreenSize();
    else if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
    Face::FACEZONE& z = Face::ChooseFaceZone;
    // The turn is brought into range before the field shows it, so that the zone and the field
    // agree.
    z.Turn = Face::ClampTurn(z.Turn);
    {
        // Without the blocker, setting the value would call TurnBox and draw before anything has
        // been laid out.
        const QSignalBlocker quiet(spnTurn);
        spnTurn->setValue(z.Turn);
    }
    const Face::SelectorOpening o = Face::FaceSelectLayout::Opening(z.ViewWidth, z.ViewHeight, screen);
    mMaximise = o.Maximise;
    resize(o.Size);
    if (mMaximise) setWindowState(windowState() | Qt::WindowMaximized);
    Box.PickMode = 0;
}

void frmFaceSelector::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window whose size did not change has had no resize to lay it out.
    if (!mLaidOut) Guard([this] { InitShow(); });
}

void frmFaceSelector::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The two panels keep their distance from the right edge. They stand at 678 in a window 800
    // wide, so at a width of 1000 they move to 878.
    panCont->move(width() - 800 + 678, 20);
    panTurn->move(width() - 800 + 678, 80);
    Guard([this] { InitShow(); });
}

// Builds the whole view anew from the window's size and Face::ChooseFaceZone: canvas place,
// picture, face frames and pick box. Gestures are written back to the zone by RefreshCrop as they
// happen, so a resize can throw away the canvas coordinates without losing the user's box.
void frmFaceSelector::InitShow() {
    mLaidOut = true;
    const Face::FACEZONE& z = Face::ChooseFaceZone;
    const Face::SelectorShow show = Face::FaceSelectLayout::Show(size(), z.ViewWidth, z.ViewHeight);
    pHand->setGeometry(show.Hand);
    pHand->BackColor(palette().color(QPalette::Window));
    pHand->AutoRedraw();
    // The picture is at least 1 by 1, even when the layout leaves no room; the drawing below is
    // skipped in that case.
    PS = std::make_unique<Declares::EnginePicture>(std::max(show.E, 1), std::max(show.F, 1));
    PS->Image().fill(Qt::transparent);
    if (show.E > 0 && show.F > 0 && z.KFClass != 0) {
        try {
            Declares::libFFDrawFaceImage(z.KFClass, *PS, 0, 0, show.E, show.F, 0, 0, float(z.ViewWidth),
                                         float(z.ViewHeight));
        } catch (const std::exception& e) {
            // Without the picture the box still works over a blank area.
            qWarning("face selector: %s", e.what());
        }
    }
    Box.HandZone = show.HandZone;
    const float s = show.S;
    Box.FaceTotal = 0;
    // FDNo counts from 1. With a number outside the list there are no face frames, only the pick
    // box.
    if (z.FDNo >= 1 && z.FDNo <= Face::FaceDataTotal) {
        const Face::FACEBASE& entry = Face::Entry(z.FDNo);
        // Every face found, largest first, as the entry lists them.
        Box.FaceRect.clear();
        Box.FaceTotal = std::max(entry.FaceTotal, 0);
        // The frames are for choosing between faces, so a single face gets none. Each rectangle is
        // first brought into key frame coordinates and then scaled to the canvas, and the total is
        // set to the number really listed.
        if (Box.FaceTotal > 1) {
            Box.FaceRect.reserve(entry.FaceRectList.size());
            for (const Local::RECTWH& r : entry.FaceRectList) Box.FaceRect.push_back(Box.ToCanvas(Face::InKeyFrame(entry, r), s));
            Box.FaceTotal = int32_t(Box.FaceRect.size());
        }
    }
    Box.AllowOutside = Local::PROF && Local::PROF->CropAllowOutside();
    // The zone is in picture pixels and the box in canvas pixels, with s leading from one to the
    // other.
    Box.EditZone = Box.ToCanvas(z.Zone, s);
    Box.PickedFace = z.Face;
    // It takes no arguments, so the box, the face frames and the limits must already stand in Box.
    Box.InitBlockPickPoint();
    DrawAll();
}

// The order is from back to front: the picture, the guide pose, and then the frames and handles,
// which must stay visible.
void frmFaceSelector::DrawAll() {
    pHand->Cls();
    if (Box.HandZone.w > 0 && Box.HandZone.h > 0) pHand->DrawPicture(PS->Image(), Box.HandZone.x, Box.HandZone.y, 0, 0);
    DrawGuide();
    DrawPickBox();
}

void frmFaceSelector::DrawGuide() {
    // The guide needs the face engine and a canvas picture. Without them, or after a failure that
    // is caught below, the pick box is still drawn.
    if (!Face::FaceEngineInited || !pHand->Handle()) return;
    try {
        Declares::EnginePicture& canvas = *pHand->Handle();
        Declares::libFaceGraphDrawBegin(canvas, pHand->height());
        Face::DrawFaceInitPose(canvas, Box.EditZone.w, Box.EditZone.x, Box.EditZone.y,
                               float(Face::ChooseFaceZone.Turn));
        Declares::libFaceGraphDrawEnd(canvas);
    } catch (const std::exception& e) {
        qWarning("face selector: %s", e.what());
    }
}

void frmFaceSelector::DrawPickBox() {
    if (Box.FaceTotal >= 2) {
        for (int32_t k = 0; k < Box.FaceTotal && size_t(k) < Box.FaceRect.size(); ++k) {
            const Local::RECTWH& r = Box.FaceRect[size_t(k)];
            pHand->DrawRect(r.x, r.y, r.w, r.h, QColor(0, 0, 0), 0);
        }
    }
    const Local::RECTWH& b = Box.EditZone;
    const int32_t turn = Face::ChooseFaceZone.Turn;
    // An upright box is one plain frame. A turned one is drawn below as a dashed upright square
    // with the turned outline over it.
    if (turn == 0) pHand->DrawRect(b.x, b.y, b.w, b.h, QColor(0xFF, 0xFF, 0xFF), 0);
    if (auto g = pHand->Graph()) {
        if (turn != 0) {
            // The box as the face is turned, about its centre; the handles stay on its upright square.
            const QPointF centre(pHand->OrigiX() + b.x + b.w / 2.0, pHand->OrigiY() + b.y + b.h / 2.0);
            // The steps apply to a point in reverse order: the box's middle goes to the origin, is
            // turned there, and is then moved to the centre. With a box 100 by 100 centred at
            // (110, 110) and a turn of 90, the corner (0, 0) becomes (-50, -50), then (50, -50),
            // and lands at (160, 60), the top right, so a positive turn is clockwise.
            QTransform t;
            t.translate(centre.x(), centre.y());
            t.rotate(turn);
            t.translate(-b.w / 2.0, -b.h / 2.0);
            g->setRenderHint(QPainter::Antialiasing);
            g->setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x90), 1, Qt::DashLine));
            g->drawRect(QRectF(pHand->OrigiX() + b.x, pHand->OrigiY() + b.y, b.w, b.h));
            g->setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 2));
            g->drawPolygon(t.map(QPolygonF(QRectF(0, 0, b.w, b.h))));
            // The turned box's top edge, marked so that its up shows.
            g->drawLine(t.map(QPointF(b.w / 2.0, 0)), t.map(QPointF(b.w / 2.0, -8)));
            g->setRenderHint(QPainter::Antialiasing, false);
        }
        // The painter needs the canvas's origin added by hand, while DrawRect above takes the box
        // as it is.
        Local::CropDrawBorder(*g, pHand->OrigiX() + b.x, pHand->OrigiY() + b.y, b.w, b.h);
    }
    pHand->Refresh();
}

// Carries the box from the canvas back to Face::ChooseFaceZone and redraws. It runs during a drag
// as well as at its end, so the zone is up to date when OK is pressed.
void frmFaceSelector::RefreshCrop() {
    Face::FACEZONE& z = Face::ChooseFaceZone;
    const float s = Face::FacePickBox::Scale(Box.HandZone.w, z.ViewWidth);
    // With no picture area or view width there is no usable scale, and the zone stays as it was.
    if (s <= 0.0f) return;
    // The box grows before it is converted, so the zone gets the enlarged size. The least side is
    // in picture pixels: at a scale of 0.5, 64 of them are 32 on the canvas.
    Box.GrowToMinimum(s, kLeastFaceBox);
    z.Zone = Box.ToModel(s);
    z.Face = Box.PickedFace;
    // A face taken from the list goes back as detection found it, not through the canvas's scale
    // (a pixel or two off), unless it is below the box's least size.
    if (z.Face >= 0 && z.FDNo >= 1 && z.FDNo <= Face::FaceDataTotal) {
        // FDNo counts from 1, but the face number counts from 0 and is -1 or less when no listed
        // face is chosen.
        const Face::FACEBASE& entry = Face::Entry(z.FDNo);
        if (size_t(z.Face) < entry.FaceRectList.size()) {
            const Local::RECTWH found = Face::InKeyFrame(entry, entry.FaceRectList[size_t(z.Face)]);
            // Only the stored zone takes the exact rectangle; the box on the canvas keeps its
            // rounded one.
            if (found.w >= kLeastFaceBox && found.h >= kLeastFaceBox) z.Zone = found;
        }
    }
    DrawAll();
}

void frmFaceSelector::SetCursor(int32_t cursor) { Face::ShowPickBoxCursor(pHand, cursor); }

// Box answers with the cursor that suits the place under the pointer.
void frmFaceSelector::pHand_MouseMove(int x, int y) { SetCursor(Box.CheckInPickBox(x, y)); }

void frmFaceSelector::pHand_MouseDown(int x, int y, bool contextual) { Box.Press(x, y, contextual); }

void frmFaceSelector::pHand_MouseDrag(int x, int y) {
    // The zone is written and redrawn only when Box reports that the drag had an effect.
    if (Box.Drag(x, y)) RefreshCrop();
}

void frmFaceSelector::pHand_MouseUp(int x, int y) {
    (void)x;
    (void)y;
    // The release uses the button remembered from the press, and its own position is not needed.
    if (Box.Release(mContextPress)) {
        RefreshCrop();
        // This comes after RefreshCrop, which may have enlarged the box, so that the pick points
        // fit its final size.
        Box.InitBlockPickPoint();
    }
}

void frmFaceSelector::cmdOK_Action() {
    Local::ChooseCancel = false;
    done(QDialog::Accepted);
}

void frmFaceSelector::cmdCancel_Action() {
    Local::ChooseCancel = true;
    done(QDialog::Rejected);
}

// Both the spin box and the turn keys end here. ClampTurn decides the value that stands, and the
// field is corrected when it shows another one.
void frmFaceSelector::TurnBox(int32_t degrees) {
    Face::FACEZONE& z = Face::ChooseFaceZone;
    z.Turn = Face::ClampTurn(degrees);
    if (spnTurn->value() != z.Turn) {
        // Blocked, because the change would otherwise call TurnBox again from inside itself.
        const QSignalBlocker quiet(spnTurn);
        spnTurn->setValue(z.Turn);
    }
    DrawAll();
}

void frmFaceSelector::keyPressEvent(QKeyEvent* event) {
    // [ turns the box a step anticlockwise, ] a step clockwise, wherever the focus is.
    if (event->key() == Qt::Key_BracketLeft || event->key() == Qt::Key_BracketRight) {
        const int32_t step = event->key() == Qt::Key_BracketLeft ? -Face::kTurnStep : Face::kTurnStep;
        // The step is added to the stored turn and not to the field, which may hold a number still
        // being typed.
        Guard([&] { TurnBox(Face::ChooseFaceZone.Turn + step); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog sends Escape here, so it counts as Cancel.
void frmFaceSelector::reject() { cmdCancel_Action(); }

bool frmFaceSelector::eventFilter(QObject* watched, QEvent* event) {
    // The turn keys reach the window from the turn field and the canvas too.
    if ((watched == spnTurn || watched == pHand) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_BracketLeft || key->key() == Qt::Key_BracketRight) {
            // The key is handled here and stopped by returning true. Passed on, it could travel up
            // to the window and turn the box a second time.
            keyPressEvent(key);
            return true;
        }
    }
    // Set at each press of a button on the canvas and kept until the next, so that the release can
    // still ask for it.
    if (watched == pHand && event->type() == QEvent::MouseButtonPress)
        mContextPress = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    return QDialog::eventFilter(watched, event);
}
