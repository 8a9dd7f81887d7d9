// The face model dialog's window: its controls, the opening that copies the model and draws the three
// presets, the face canvas and the thumbnails, the presets, OK, Cancel, Reset and the close box.
#include "editor/face/frmFaceModel.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QBuffer>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Runs the dialog that edits the live face model in module Face. Opening takes a copy of that
// model, loads each preset into the live model just long enough to draw its thumbnail, and then
// puts the copy back. From there a preset, Reset or an edit changes the live model at once and
// ShowFace redraws the canvas, so OK has nothing to store and Cancel restores the copy. The bytes
// of a preset come from PresetSource when it is set, otherwise from the bundle.
QByteArray PresetBytes(int index) {
    if (frmFaceModel::PresetSource) return frmFaceModel::PresetSource(index);
    switch (index) {
    case 0: return FaceModel1();
    case 1: return FaceModel2();
    default: return FaceModel3();
    }
}

}  // namespace

std::function<QByteArray(int)> frmFaceModel::PresetSource;

// Each signal's handler runs inside this, so that an exception ends as a warning and does not
// travel through Qt's event loop. Only exceptions derived from std::exception are caught.
template <typename F> void frmFaceModel::Guard(F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("face model: %s", e.what());
    }
}

namespace {

// Canvas pixels per face unit: the face's 256 units across the canvas, or less when the model
// reaches further (the chin lies below 256), so that every point and its mark show.
float WholeModelScale(const std::vector<float>& shape, int32_t width, int32_t height) {
    constexpr double kMark = 5.0;  // a point's mark reaches this far from it
    // The shape holds the n x values first and then the n y values, so point i is at shape[i] and
    // shape[n + i].
    const size_t n = shape.size() / 2;
    double right = 0.0, bottom = 0.0;
    for (size_t i = 0; i < n; ++i) {
        right = std::max(right, double(shape[i]));
        bottom = std::max(bottom, double(shape[n + i]));
    }
    // On a canvas of 512 by 512 the scale begins at 2. A lowest point at 280 would need 280 * 2 +
    // 5 = 565 pixels, so the scale becomes 507 / 280, about 1.81. The height is tested with the
    // scale the width has left, so the second step can only shrink it further.
    double scale = double(width) / 256.0;
    if (right * scale + kMark > width) scale = (double(width) - kMark) / right;
    if (bottom * scale + kMark > height) scale = (double(height) - kMark) / bottom;
    return float(scale);
}

}  // namespace

// The controls must exist before Event_Open, which sets their texts and measures the canvases.
frmFaceModel::frmFaceModel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaceModel"));
    setWindowTitle(QStringLiteral("Face Model"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

frmFaceModel::~frmFaceModel() { UI::DetachChildren(this); }

// Only the building of the window is guarded here. If it fails, the caller is told the same as
// after Cancel.
void frmFaceModel::ShowModal(QWidget* parent) {
    std::unique_ptr<frmFaceModel> window;
    try {
        window = std::make_unique<frmFaceModel>(parent);
    } catch (const std::exception& e) {
        qWarning("face model: %s", e.what());
        Local::ChooseCancel = true;
        return;
    }
    window->exec();
}

void frmFaceModel::CreateControls() {
    pHand = new CanvasAR(this);
    pHand->setObjectName(QStringLiteral("pHand"));
    pHand->setGeometry(20, 14, 516, 516);
    // Picking works by hovering, so moves are needed with no button held.
    pHand->setMouseTracking(true);
    pHand->installEventFilter(this);
    fraLib = new QGroupBox(QStringLiteral("Presets"), this);
    fraLib->setObjectName(QStringLiteral("fraLib"));
    fraLib->setGeometry(548, 14, 121, 341);
    for (int i = 0; i < 3; ++i) {
        pLib[size_t(i)] = new CanvasAR(fraLib);
        pLib[size_t(i)]->setObjectName(QStringLiteral("pLib%1").arg(i));
        pLib[size_t(i)]->setGeometry(10, 22 + 105 * i, 100, 100);
    }
    auto button = [this](const QString& name, const QString& caption, int top) {
        auto* b = new PushButtonCP(caption, this);
        b->setObjectName(name);
        b->setGeometry(558, top, 100, 20);
        // With this off, a button does not become the default by taking the focus, and Enter stays
        // with OK.
        b->setAutoDefault(false);
        return b;
    };
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("OK"), 374);
    cmdOK->setDefault(true);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 402);
    cmdFile[0] = button(QStringLiteral("cmdFile0"), QStringLiteral("Load..."), 435);
    cmdFile[1] = button(QStringLiteral("cmdFile1"), QStringLiteral("Save..."), 463);
    cmdReset = button(QStringLiteral("cmdReset"), QStringLiteral("Reset"), 496);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdFile[0]);
    setTabOrder(cmdFile[0], cmdFile[1]);
    setTabOrder(cmdFile[1], cmdReset);

    // The canvas passes on only a position. The button and the Ctrl key of a press are read from
    // the two members that eventFilter has just set.
    connect(pHand, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { pHand_MouseMove(x, y); }); });
    connect(pHand, &CanvasAR::MouseDown, this,
            [this](int x, int y) { Guard([&] { pHand_MouseDown(x, y, mContextPress, mCtrlPress); }); });
    for (int i = 0; i < 3; ++i) {
        connect(pLib[size_t(i)], &CanvasAR::MouseDown, this, [this, i](int, int) { Guard([&] { pLib_MouseDown(i); }); });
        connect(pLib[size_t(i)], &CanvasAR::MouseUp, this, [this, i](int, int) { Guard([&] { pLib_MouseUp(i); }); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard([&] { cmdOK_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard([&] { cmdCancel_Action(); }); });
    UI::LeaveLike(this, cmdCancel);
    for (int i = 0; i < 2; ++i)
        connect(cmdFile[size_t(i)], &QPushButton::clicked, this, [this, i] { Guard([&] { cmdFile_Action(i); }); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { Guard([&] { cmdReset_Action(); }); });
}

void frmFaceModel::Event_Open() {
    if (Local::LAN) {
        const QString section = QStringLiteral("FACEMODEL");
        setWindowTitle(Local::LAN->GetLanStr(section, QStringLiteral("Caption")));
        fraLib->setTitle(Local::LAN->GetLanStr(section, QStringLiteral("Preset")));
        cmdFile[0]->setText(Local::LAN->GetLanStr(section, QStringLiteral("Load")));
        cmdFile[0]->setToolTip(Local::LAN->GetLanStr(section, QStringLiteral("File0")));
        cmdFile[1]->setText(Local::LAN->GetLanStr(section, QStringLiteral("Save")));
        cmdFile[1]->setToolTip(Local::LAN->GetLanStr(section, QStringLiteral("File1")));
        cmdOK->setText(Local::LAN->CommonStr(0));
        cmdCancel->setText(Local::LAN->CommonStr(1));
        cmdReset->setText(Local::LAN->CommonStr(10));
    }
    pHand->HasBorder();
    SHOW_SIZE = pHand->ScaleWidth();
    for (CanvasAR* c : pLib) c->HasBorder();
    PresetPicSize = pLib[0]->ScaleWidth();
    EditDotNo = -1;
    EditLineNo = -1;
    AddLineStart = false;
    // The copy must be taken before the presets are loaded below, since loading writes over the
    // live model. The point list is brought to kPoints entries, with 0 for the added ones.
    CopyFaceModelDot = Face::FaceModelDot;
    CopyFaceModelDot.resize(size_t(Face::kPoints), 0);
    CopyFM_TotalCL = Face::FM_TotalCL;
    CopyCLBuf.clear();
    // The loop stops at the count or at the end of the buffer, whichever comes first, so a count
    // larger than the buffer reads nothing beyond it.
    for (int32_t i = 0; i < CopyFM_TotalCL && size_t(i) < Face::FM_CLBuf.size(); ++i)
        CopyCLBuf.push_back(Face::FM_CLBuf[size_t(i)]);
    InitShape.assign(Face::MeanShape.begin(), Face::MeanShape.end());
    // The scale needs both the shape and the canvas size, and the picture made next has the
    // canvas's size, so that canvas and picture share one set of coordinates.
    SHOW_SCALE = WholeModelScale(InitShape, SHOW_SIZE, pHand->ScaleHeight());
    mFace = std::make_unique<Declares::EnginePicture>(SHOW_SIZE, pHand->ScaleHeight());
    for (int i = 0; i < 3; ++i) {
        mPreset[size_t(i)] = std::make_unique<Declares::EnginePicture>(PresetPicSize, pLib[size_t(i)]->ScaleHeight());
        mPreset[size_t(i)]->Image().fill(Qt::white);
        // A preset that cannot be read keeps an empty thumbnail.
        if (LoadPresetData(i)) ShowPreset(i);
        pLib[size_t(i)]->DrawPicture(mPreset[size_t(i)]->Image(), 0, 0, 0, 0);
        pLib[size_t(i)]->DrawBorder();
    }
    // The live model now holds the last preset that could be read; this brings back the user's own
    // before the canvas is drawn.
    RestoreCurrentModel();
    ShowFace();
    // 3 means that nothing is under the pointer and 1 that a point or line is. Moves are ignored
    // while it holds another value, so hovering starts to work here.
    MouseID = 3;
}

void frmFaceModel::ShowFace() {
    QImage& picture = mFace->Image();
    picture.fill(Qt::white);
    {
        QPainter g(&picture);
        // The backdrop is made for a face 256 units across the whole canvas; it shrinks with the model.
        const QImage& backdrop = ICON_FACEMODEL();
        // The backdrop's corner colour fills the picture first, so that the margin left by a
        // shrunken backdrop does not stand out.
        if (!backdrop.isNull()) picture.fill(backdrop.pixel(0, 0));
        // This is 1 when 256 units fill the canvas. With a canvas of 512 and a scale of 1.8 it is
        // 1.8 * 256 / 512 = 0.9.
        const double k = double(SHOW_SCALE) * 256.0 / double(SHOW_SIZE);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRectF(0, 0, backdrop.width() * k, backdrop.height() * k), backdrop);
    }
    // Two fixed colours stand in when there is no profile.
    const uint32_t line = Local::PROF ? Local::PROF->TrackColor(0) : 0xC0FFFFFFu;
    const uint32_t marked = Local::PROF ? Local::PROF->TrackColor(1) : 0xFFFF0000u;
    Declares::libFaceGraphDrawBegin(*mFace, picture.height());
    // The painter has ended with its block before the engine draws into the same picture. The
    // point and line under the pointer go along as numbers, -1 for none, to be drawn in the second
    // colour.
    Declares::libFFDrawFaceModel(*mFace, InitShape, SHOW_SCALE, 0.0f, 0.0f, EditDotNo, EditLineNo, line, marked);
    Declares::libFaceGraphDrawEnd(*mFace);
    pHand->Cls();
    pHand->DrawPicture(picture, 0, 0, 0, 0);
    pHand->DrawBorder();
    pHand->Flush();
}

// For edits of the model: the engine gets the new model before the drawing. A mere change of what
// is under the pointer needs ShowFace alone.
void frmFaceModel::SetAndShowFace() {
    Face::SendFaceModel();
    ShowFace();
}

// This loads into the live model, not into a separate place, so a caller that only wants to look
// must call RestoreCurrentModel afterwards.
bool frmFaceModel::LoadPresetData(int index) {
    if (index < 0 || index > 2) return false;
    QByteArray bytes = PresetBytes(index);
    // The buffer reads straight from bytes, which must therefore outlive it.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    return Face::FaceModelLoadFromMemory(&buffer);
}

// The index chooses only the picture to draw into. The face drawn follows the model loaded last,
// so this has to come right after LoadPresetData for the same index.
void frmFaceModel::ShowPreset(int index) {
    Declares::EnginePicture& picture = *mPreset[size_t(index)];
    picture.Image().fill(Qt::white);
    Declares::libFaceGraphDrawBegin(picture, picture.Image().height());
    Declares::libFFDrawFace(picture, InitShape, float(double(PresetPicSize) / 256.0), 0.0f, -4.0f, 0xFF000000u,
                            0xFF000000u);
    Declares::libFaceGraphDrawEnd(picture);
}

// Used both after the thumbnails are drawn and by Cancel. The copy itself is left as it is, so it
// can be restored more than once.
void frmFaceModel::RestoreCurrentModel() {
    Face::FaceModelDot = CopyFaceModelDot;
    Face::FM_TotalCL = CopyFM_TotalCL;
    // With no lines in the copy the buffer is left alone; the count of 0 says that none of it is
    // in use.
    if (CopyFM_TotalCL > 0) Face::FM_CLBuf = CopyCLBuf;
    Face::SendFaceModel();
}

void frmFaceModel::pLib_MouseDown(int index) {
    CanvasAR* c = pLib[size_t(index)];
    c->DrawRect(1, 1, PresetPicSize - 1, PresetPicSize - 1, palette().color(QPalette::Highlight), 2);
    c->Refresh();
}

// The white frame covers the highlight drawn at the press. The preset is taken at the release, and
// one that cannot be read leaves the canvas undrawn.
void frmFaceModel::pLib_MouseUp(int index) {
    CanvasAR* c = pLib[size_t(index)];
    c->DrawRect(1, 1, PresetPicSize - 1, PresetPicSize - 1, QColor(Qt::white), 2);
    c->Refresh();
    if (LoadPresetData(index)) ShowFace();
}

// The edits are already in the live model, so only the answer is set.
void frmFaceModel::cmdOK_Action() {
    Local::ChooseCancel = false;
    done(QDialog::Accepted);
}

void frmFaceModel::cmdCancel_Action() {
    RestoreCurrentModel();
    Local::ChooseCancel = true;
    done(QDialog::Rejected);
}

// The copy made at the opening is not touched, so Cancel can still undo a reset.
void frmFaceModel::cmdReset_Action() {
    Face::InitFaceModel();
    ShowFace();
}

// QDialog sends Escape and the close box here, so both put the old model back and set
// ChooseCancel, just as the Cancel button does.
void frmFaceModel::reject() { Guard([this] { cmdCancel_Action(); }); }

void frmFaceModel::SetCursor(int32_t cursor) {
    try {
        pHand->setCursor(Resource::LoadCustomMouseCursor(cursor));
    } catch (const std::exception&) {
        // Without its picture the canvas keeps the cursor it has.
    }
}

bool frmFaceModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pHand && event->type() == QEvent::MouseButtonPress) {
        // Seen before the canvas hands the press on as MouseDown.
        const auto* press = static_cast<QMouseEvent*>(event);
        // Both are set anew at each press, so a left press clears what a right press left. The
        // event is then passed on for the canvas to handle.
        mContextPress = press->button() == Qt::RightButton;
        mCtrlPress = press->modifiers().testFlag(Qt::ControlModifier);
    }
    return QDialog::eventFilter(watched, event);
}
