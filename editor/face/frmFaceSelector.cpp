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
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

#include <algorithm>

#include <exception>

std::function<QSize()> frmFaceSelector::ScreenSize;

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setModal(true);
    setMinimumSize(Face::FaceSelectLayout::kMinWidth, Face::FaceSelectLayout::kMinHeight);
    setMaximumSize(32000, 32000);
    resize(800, 480);
    PS = std::make_unique<Declares::EnginePicture>(1, 1);
    CreateControls();
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

frmFaceSelector::~frmFaceSelector() { UI::DetachChildren(this); }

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
    pHand = new CanvasAR(this);
    pHand->setObjectName(QStringLiteral("pHand"));
    pHand->setGeometry(12, 21, 262, 165);
    pHand->setFocusPolicy(Qt::StrongFocus);
    pHand->setMouseTracking(true);
    pHand->installEventFilter(this);
    pHand->BackColor(palette().color(QPalette::Window));

    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard([&] { cmdOK_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard([&] { cmdCancel_Action(); }); });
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
    }
    QSize screen(1024, 768);
    if (ScreenSize) screen = ScreenSize();
    else if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
    const Face::FACEZONE& z = Face::ChooseFaceZone;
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
    panCont->move(width() - 800 + 678, 20);
    Guard([this] { InitShow(); });
}

void frmFaceSelector::InitShow() {
    mLaidOut = true;
    const Face::FACEZONE& z = Face::ChooseFaceZone;
    const Face::SelectorShow show = Face::FaceSelectLayout::Show(size(), z.ViewWidth, z.ViewHeight);
    pHand->setGeometry(show.Hand);
    pHand->BackColor(palette().color(QPalette::Window));
    pHand->AutoRedraw();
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
    if (z.FDNo >= 1 && z.FDNo <= Face::FaceDataTotal) {
        const Face::FACEBASE& entry = Face::Entry(z.FDNo);
        // Every face found, largest first, as the entry lists them.
        Box.FaceRect.clear();
        Box.FaceTotal = std::max(entry.FaceTotal, 0);
        if (Box.FaceTotal > 1) {
            Box.FaceRect.reserve(entry.FaceRectList.size());
            for (const Local::RECTWH& r : entry.FaceRectList) Box.FaceRect.push_back(Box.ToCanvas(Face::InKeyFrame(entry, r), s));
            Box.FaceTotal = int32_t(Box.FaceRect.size());
        }
    }
    Box.AllowOutside = Local::PROF && Local::PROF->CropAllowOutside();
    Box.EditZone = Box.ToCanvas(z.Zone, s);
    Box.InitBlockPickPoint();
    DrawAll();
}

void frmFaceSelector::DrawAll() {
    pHand->Cls();
    if (Box.HandZone.w > 0 && Box.HandZone.h > 0) pHand->DrawPicture(PS->Image(), Box.HandZone.x, Box.HandZone.y, 0, 0);
    DrawGuide();
    DrawPickBox();
}

void frmFaceSelector::DrawGuide() {
    if (!Face::FaceEngineInited || !pHand->Handle()) return;
    try {
        Declares::EnginePicture& canvas = *pHand->Handle();
        Declares::libFaceGraphDrawBegin(canvas, pHand->height());
        Face::DrawFaceInitPose(canvas, Box.EditZone.w, Box.EditZone.x, Box.EditZone.y);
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
    pHand->DrawRect(b.x, b.y, b.w, b.h, QColor(0xFF, 0xFF, 0xFF), 0);
    if (auto g = pHand->Graph()) Local::CropDrawBorder(*g, pHand->OrigiX() + b.x, pHand->OrigiY() + b.y, b.w, b.h);
    pHand->Refresh();
}

void frmFaceSelector::RefreshCrop() {
    Face::FACEZONE& z = Face::ChooseFaceZone;
    const float s = Face::FacePickBox::Scale(Box.HandZone.w, z.ViewWidth);
    if (s <= 0.0f) return;
    Box.GrowToMinimum(s, 64);
    z.Zone = Box.ToModel(s);
    DrawAll();
}

void frmFaceSelector::SetCursor(int32_t cursor) { Face::ShowPickBoxCursor(pHand, cursor); }

void frmFaceSelector::pHand_MouseMove(int x, int y) { SetCursor(Box.CheckInPickBox(x, y)); }

void frmFaceSelector::pHand_MouseDown(int x, int y, bool contextual) { Box.Press(x, y, contextual); }

void frmFaceSelector::pHand_MouseDrag(int x, int y) {
    if (Box.Drag(x, y)) RefreshCrop();
}

void frmFaceSelector::pHand_MouseUp(int x, int y) {
    (void)x;
    (void)y;
    if (Box.Release(mContextPress)) {
        RefreshCrop();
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

void frmFaceSelector::reject() { cmdCancel_Action(); }

bool frmFaceSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pHand && event->type() == QEvent::MouseButtonPress)
        mContextPress = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    return QDialog::eventFilter(watched, event);
}
