// The crop dialog's window: its controls at their places, wired to their handlers; the three option
// boxes and their clickable labels; the panel held against the right edge and the preview laid out
// again on every resize; the canvas's wheel, keys and contextual presses.
#include "editor/dialogs/frmCrop.h"
#include "editor/ui/DetachChildren.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// Window positions of the parents: the panel and the four groups.
constexpr QPoint kPanel(393, 14);
constexpr QPoint kGroup[4] = {{393, 14}, {393, 129}, {393, 319}, {393, 429}};

// Controls are placed at their design positions in window pixels, inside a parent at an origin.
using UI::Place;

using UI::Indexed;

}  // namespace

template <typename F> void frmCrop::Guard(F&& handler) {
    // Once closed, the window changes nothing more: a field losing the focus as the window goes
    // away must not edit the crop that the closing kept or put back.
    if (mClosed) return;
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("crop dialog: %s", e.what());
    }
}

frmCrop::frmCrop(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCrop"));
    setWindowTitle(QStringLiteral("Crop"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setModal(true);
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    CreateControls();
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

frmCrop::~frmCrop() {
    if (!mClosed) CloseOnce();
    UI::DetachChildren(this);
}

void frmCrop::CloseOnce() {
    mClosed = true;
    try {
        Event_Close();
    } catch (const std::exception& e) {
        qWarning("crop dialog: %s", e.what());
    }
}

bool frmCrop::ShowModal(QWidget* parent) {
    std::unique_ptr<frmCrop> dialog;
    try {
        dialog = std::make_unique<frmCrop>(parent);
    } catch (const std::exception& e) {
        // Nothing to crop (no editor, key frame, movie or settings): the command ends here.
        qWarning("crop dialog: %s", e.what());
        Local::ChooseCancel = true;
        return false;
    }
    dialog->exec();
    return !Local::ChooseCancel;
}

clsFrame& frmCrop::Frame() {
    if (!Local::EDIT) throw std::logic_error("the editor is not open");
    const int32_t n = Local::EDIT->EditIndex();
    if (n < 0 || n > 1 || !Local::EF[size_t(n)]) throw std::logic_error("no key frame to crop");
    return *Local::EF[size_t(n)];
}

QString frmCrop::Lan(const QString& key) const {
    if (!Local::LAN) throw std::logic_error("the language tables are not open");
    return Local::LAN->GetLanStr(QStringLiteral("CROP"), key);
}

bool frmCrop::AllowOutside() const {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    return Local::PROF->CropAllowOutside();
}

void frmCrop::CreateControls() {
    panCont = Place(new UI::ContentScroll(QSize(kPanelWidth, kPanelHeight), this), QStringLiteral("panCont"), QPoint(0, 0),
                    kPanel.x(), kPanel.y(), kPanelWidth, kPanelHeight);
    QWidget* panel = panCont->Content();

    // Orientation: the rotation switch, the four rotation buttons, the slider, the field, the flips.
    fraCrop[1] = Place(new QGroupBox(QStringLiteral("O"), panel), Indexed("fraCrop", 1), kPanel, 393, 129, 156, 186);
    QGroupBox* turn = fraCrop[1];
    txtAngle = Place(new TextFieldAS(turn), QStringLiteral("txtAngle"), kGroup[1], 494, 222, 36, 19);
    txtAngle->setAlignment(Qt::AlignCenter);
    txtAngle->setEnabled(false);
    const int rotateTops[4] = {167, 186, 205, 224};
    const int rotateWidths[4] = {110, 110, 110, 74};
    for (int i : {3, 0, 1, 2}) {
        optRotate[size_t(i)] = Place(new QRadioButton(i == 3 ? QStringLiteral("A") : QString(), turn),
                                     Indexed("optRotate", i), kGroup[1], 420, rotateTops[i], rotateWidths[i], 16);
    }
    const int flipTops[3] = {265, 289, 146};
    const int flipWidths[3] = {145, 145, 131};
    const int flipHeights[3] = {24, 24, 17};
    for (int i : {2, 1, 0}) {
        chkFlip[size_t(i)] = Place(new QCheckBox(QStringLiteral("F"), turn), Indexed("chkFlip", i), kGroup[1], 403,
                                   flipTops[i], flipWidths[i], flipHeights[i]);
    }
    scrAngle = Place(new QSlider(Qt::Horizontal, turn), QStringLiteral("scrAngle"), kGroup[1], 423, 250, 109, 19);
    scrAngle->setRange(1, 361);
    scrAngle->setValue(181);
    scrAngle->setSingleStep(1);
    scrAngle->setPageStep(45);
    scrAngle->setTracking(true);
    scrAngle->setTickPosition(QSlider::TicksBelow);
    scrAngle->setTickInterval(45);
    scrAngle->setEnabled(false);

    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), panel), QStringLiteral("cmdCancel"), kPanel, 432, 529, 78, 20);
    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), panel), QStringLiteral("cmdOK"), kPanel, 432, 501, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel->setAutoDefault(false);

    // Crop: the aspect preset and its orientation.
    fraCrop[0] = Place(new QGroupBox(QStringLiteral("C"), panel), Indexed("fraCrop", 0), kPanel, 393, 14, 156, 111);
    QGroupBox* crop = fraCrop[0];
    optAspectScape[1] = Place(new QRadioButton(QStringLiteral("P"), crop), Indexed("optAspectScape", 1), kGroup[0], 402, 100, 131, 16);
    optAspectScape[0] = Place(new QRadioButton(QStringLiteral("L"), crop), Indexed("optAspectScape", 0), kGroup[0], 402, 81, 131, 16);
    lblSize[0] = Place(new QLabel(QStringLiteral("A"), crop), Indexed("lblSize", 0), kGroup[0], 403, 31, 124, 14);
    cboAspect = Place(new ComboVB(crop), QStringLiteral("cboAspect"), kGroup[0], 402, 51, 125, 20);
    {
        QFont font = cboAspect->font();
        font.setPointSize(13);
        cboAspect->setFont(font);
    }

    // Options: three boxes without captions, their texts in labels that toggle them.
    fraCrop[2] = Place(new QGroupBox(QStringLiteral("O"), panel), Indexed("fraCrop", 2), kPanel, 393, 319, 156, 106);
    for (int i = 0; i < 3; ++i) {
        chkOption[size_t(i)] = Place(new QCheckBox(fraCrop[2]), Indexed("chkOption", i), kGroup[2], 403, 336 + 28 * i, 19, 24);
    }
    for (int i = 0; i < 3; ++i) {
        lblchkOption[size_t(i)] =
            Place(new QLabel(QStringLiteral("O"), fraCrop[2]), Indexed("lblchkOption", i), kGroup[2], 422, 341 + 28 * i, 126, 28);
        lblchkOption[size_t(i)]->setWordWrap(true);
        lblchkOption[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblchkOption[size_t(i)]->installEventFilter(this);
    }

    // Size: the source's and the zone's.
    fraCrop[3] = Place(new QGroupBox(QStringLiteral("S"), panel), Indexed("fraCrop", 3), kPanel, 393, 429, 156, 62);
    QGroupBox* size = fraCrop[3];
    lblSize[4] = Place(new QLabel(QStringLiteral("S"), size), Indexed("lblSize", 4), kGroup[3], 457, 467, 76, 16);
    lblSize[3] = Place(new QLabel(QStringLiteral("S"), size), Indexed("lblSize", 3), kGroup[3], 457, 446, 76, 16);
    lblSize[2] = Place(new QLabel(QStringLiteral("C"), size), Indexed("lblSize", 2), kGroup[3], 403, 467, 54, 16);
    lblSize[1] = Place(new QLabel(QStringLiteral("O"), size), Indexed("lblSize", 1), kGroup[3], 403, 446, 54, 16);
    lblSize[4]->setAlignment(Qt::AlignCenter);
    lblSize[3]->setAlignment(Qt::AlignCenter);
    {
        QPalette red = lblSize[4]->palette();
        red.setColor(QPalette::WindowText, QColor(192, 0, 0));
        lblSize[4]->setPalette(red);
    }

    // The preview canvas: laid out in code, shown after its first drawing.
    PB = Place(new CanvasAR(this), QStringLiteral("PB"), QPoint(0, 0), 27, 51, 345, 344);
    PB->BackColor(Qt::black);
    PB->setFocusPolicy(Qt::StrongFocus);
    PB->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Its paint copies the back buffer without the window under it: ShowCrop leaves the buffer opaque.
    PB->setAttribute(Qt::WA_OpaquePaintEvent, true);
    PB->hide();
    PB->installEventFilter(this);

    // Handlers.
    for (int i = 0; i < 3; ++i) {
        connect(chkFlip[size_t(i)], &QCheckBox::toggled, this, [this, i] { Guard([&] { chkFlip_Action(i); }); });
        connect(chkOption[size_t(i)], &QCheckBox::toggled, this, [this, i] { Guard([&] { chkOption_Action(i); }); });
    }
    for (int i = 0; i < 4; ++i) {
        connect(optRotate[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Guard([&] { optRotate_Action(i); });
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(optAspectScape[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Guard([&] { optAspectScape_Action(i); });
        });
    }
    connect(scrAngle, &QSlider::valueChanged, this, [this] { Guard([&] { scrAngle_ValueChanged(); }); });
    connect(txtAngle, &TextFieldAS::LostFocus, this, [this] { Guard([&] { txtAngle_LostFocus(); }); });
    connect(cboAspect, &ComboVB::Change, this, [this] { Guard([&] { cboAspect_Change(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard([&] { cmdOK_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard([&] { cmdCancel_Action(); }); });
    connect(PB, &CanvasAR::MouseDown, this, [this](int x, int y) { Guard([&] { PB_MouseDown(x, y); }); });
    connect(PB, &CanvasAR::MouseMove, this, [this](int x, int y) { Guard([&] { PB_MouseMove(x, y); }); });
    connect(PB, &CanvasAR::MouseDrag, this, [this](int x, int y) { Guard([&] { PB_MouseDrag(x, y); }); });
    connect(PB, &CanvasAR::MouseUp, this, [this](int x, int y) { Guard([&] { PB_MouseUp(x, y); }); });
}

// ---- The options.

void frmCrop::chkOption_Action(int index) {
    if (Local::NoAutoChange) return;
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    if (index < 0 || index > 2) return;
    const bool on = chkOption[size_t(index)]->isChecked();
    if (index == 0) Local::PROF->CropAllowOutside(on);
    if (index == 1) Local::PROF->CropDeleteOutside(on);
    if (index == 2) {
        Local::PROF->CropShowGhost(on);
        ShowCrop(true);
    }
}

bool frmCrop::lblchkOption_MouseDown(int index) {
    if (index < 0 || index > 2) return false;
    chkOption[size_t(index)]->setChecked(!chkOption[size_t(index)]->isChecked());
    return false;
}

// ---- Events of the window and the canvas.

bool frmCrop::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched == lblchkOption[size_t(i)] && event->type() == QEvent::MouseButtonPress) {
            Guard([&] { lblchkOption_MouseDown(i); });
            return true;  // the label takes the press no further
        }
    }
    if (watched == PB) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // Seen before the canvas hands the press on as MouseDown.
                mContextPress = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
                break;
            case QEvent::Wheel: {
                const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
                Guard([&] { PB_MouseWheel(delta.x(), delta.y()); });
                return true;
            }
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                Guard([&] { PB_KeyDown(key->key(), key->modifiers()); });
                return false;  // the key goes on as usual
            }
            default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCrop::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The panel is anchored to the top and right edges; a window lower than the panel (a screen
    // without room for it) scrolls it, the bar beside it.
    const int high = std::min(kPanelHeight, height() - kPanel.y() - (kHeight - kPanel.y() - kPanelHeight));
    const int across = panCont->WidthFor(high);
    panCont->setGeometry(width() - (kWidth - kPanel.x()) - (across - kPanelWidth), kPanel.y(), across, high);
    Guard([this] { Event_Resized(); });
}

void frmCrop::Event_Resized() {
    if (mReady && mShown) InitShowCrop();
}

void frmCrop::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown) return;
    mShown = true;
    Guard([this] {
        if (mReady) InitShowCrop();
    });
}

void frmCrop::reject() {
    // Escape and the window's own closing act as Cancel.
    Guard([this] { cmdCancel_Action(); });
    if (!mClosed) done(QDialog::Rejected);
}

void frmCrop::done(int result) {
    if (!mClosed) CloseOnce();
    QDialog::done(result);
}
