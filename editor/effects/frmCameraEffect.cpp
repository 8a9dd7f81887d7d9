// The sequence effect window: its controls, opening, closing, loading the current sequence's slots,
// the thumbnails and the enabling of the rows.
#include "editor/effects/frmCameraEffect.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/effects/EffectRowControls.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QUrl>

using namespace SeqEffect;
using namespace EffectRows;

namespace {

QPointer<frmCameraEffect> gWindow;

// The top of each slot's row, and of each parameter block.
constexpr std::array<int, kSlots> kRowTop = {60, 106, 177, 223, 294, 14, 386, 457};
constexpr std::array<int, kParams> kBlockTop = {60, 106, 177, 223, 294, 340, 14, 386, 457};
// The slot of each Reverse or Overlay box.
constexpr std::array<int, kReverses> kReverseSlot = {1, 3, 6, 7};

QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

QString Format(const char* section, const char* key, const QString& argument) {
    return Local::LAN ? Local::LAN->GetFormatStr(QString::fromLatin1(section), QString::fromLatin1(key), argument)
                      : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

}  // namespace

template <typename F> void frmCameraEffect::Guard(F&& handler) {
    if (mClosed) return;
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("sequence effect window: %s", e.what());
    }
}

// ---- Entry points.

void frmCameraEffect::ShowPalette(QWidget* parent) {
    if (Local::SeqEffectWindowLoaded || !Local::NOWSEQ) return;
    auto* window = new frmCameraEffect(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

frmCameraEffect* frmCameraEffect::Instance() { return gWindow.data(); }

void frmCameraEffect::ReloadOpen() {
    if (Local::SeqEffectWindowLoaded && gWindow) gWindow->Reload();
}

void frmCameraEffect::CloseOpen() {
    if (gWindow) gWindow->close();
}

// ---- The window.

frmCameraEffect::frmCameraEffect(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmCameraEffect"));
    setWindowTitle(QStringLiteral("Sequence Effect"));
    setFixedSize(kWidth, kHeight);
    CreateControls();
    gWindow = this;
    Event_Open();
}

frmCameraEffect::~frmCameraEffect() {
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

void frmCameraEffect::Reload() {
    Guard([this] { LoadCurrentEffect(); });
}

// ---- Controls, in the order the window makes them.

void frmCameraEffect::CreateControls() {
    CreateControls0();
    CreateControls1();
    CreateControls2();
    SetTabOrder();
}

void frmCameraEffect::CreateControls0() {
    for (int j : {5, 4, 3, 0, 1, 2, 6, 7, 8}) {
        auto* t = Place(new TextFieldAS(this), Indexed("txtFilter", j), 353, kBlockTop[size_t(j)], 36, 19);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(SmallFont(t->font()));
        txtFilter[size_t(j)] = t;
        connect(t, &TextFieldAS::LostFocus, this, [this, j] { Guard([this, j] { txtFilter_LostFocus(j); }); });
    }
    for (int i : {5, 0, 1, 2, 3, 4, 6, 7}) {
        auto* c = Place(new CanvasAR(this), Indexed("pStuff", i), 120, kRowTop[size_t(i)], 40, 40);
        c->BackColor(QColor(0, 0, 0));
        c->setFocusPolicy(Qt::NoFocus);
        c->setAcceptDrops(true);
        c->installEventFilter(this);
        pStuff[size_t(i)] = c;
        connect(c, &CanvasAR::Click, this, [this, i] {
            const bool contextual = mPressButton == Qt::RightButton;
            Guard([this, i, contextual] { pStuff_Click(i, contextual); });
        });
    }
    for (int i : {5, 0, 1, 2, 3, 4, 6, 7}) {
        auto* c = Place(new QCheckBox(this), Indexed("chkTurnOn", i), 20, kRowTop[size_t(i)] + 5, 100, 29);
        c->setFont(SmallFont(c->font()));
        chkTurnOn[size_t(i)] = c;
        connect(c, &QCheckBox::toggled, this, [this, i] { Guard([this, i] { chkTurnOn_Action(i); }); });
    }
    for (int k : {1, 2, 3, 0}) {
        auto* c = Place(new QCheckBox(QStringLiteral("S"), this), Indexed("chkReverse", k), 273,
                        kRowTop[size_t(kReverseSlot[size_t(k)])] + 43, 126, 20);
        c->setFont(SmallFont(c->font()));
        chkReverse[size_t(k)] = c;
        connect(c, &QCheckBox::toggled, this, [this, k] { Guard([this, k] { chkReverse_Action(k); }); });
    }
    auto label = [this](int j) {
        auto* l = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblEffects", j), 263, kBlockTop[size_t(j)] + 2,
                        87, 16);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(SmallFont(l->font()));
        lblEffects[size_t(j)] = l;
    };
    label(5);
    for (int j : {4, 3, 0, 1, 2, 6, 7, 8}) label(j);
}

void frmCameraEffect::CreateControls1() {
    for (int j : {6, 0, 1, 2, 3, 4, 5, 7, 8}) {
        auto* s = Place(new QSlider(Qt::Horizontal, this), Indexed("scrFilter", j), 273, kBlockTop[size_t(j)] + 24, 118,
                        19);
        s->setRange(0, kParam[size_t(j)].max);
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setTracking(true);
        s->setTickPosition(QSlider::NoTicks);
        scrFilter[size_t(j)] = s;
        connect(s, &QSlider::valueChanged, this, [this, j] { Guard([this, j] { scrFilter_ValueChanged(j); }); });
    }
    for (int i : {5, 0, 1, 2, 3, 4, 6, 7}) {
        auto* b = IconButton(this, Indexed("cmdSetAll", i), 400, kRowTop[size_t(i)] + 5, ICON_SETTOALL());
        cmdSetAll[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { cmdSetAll_Action(i); }); });
    }
    for (int i : {5, 0, 1, 2, 3}) {
        auto* b = IconButton(this, Indexed("cmdEffects", i), 170, kRowTop[size_t(i)] + 9, ICON_LOAD());
        cmdEffects[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { cmdEffects_Action(i); }); });
    }
}

void frmCameraEffect::CreateControls2() {
    for (int i : {4, 6, 7}) {
        auto* b = IconButton(this, Indexed("cmdEffects", i), 170, kRowTop[size_t(i)] + 9, ICON_LOAD());
        cmdEffects[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { cmdEffects_Action(i); }); });
    }
    auto pos = [this](int i) {
        auto* b = IconButton(this, Indexed("cmdPos", i), 196, kRowTop[size_t(i)] + 9, ICON_CAMERA());
        cmdPos[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { cmdPos_Action(i); }); });
    };
    for (int i = 0; i <= 4; ++i) {
        pos(i);
        auto* b = IconButton(this, Indexed("cmdClearEffects", i), 222, kRowTop[size_t(i)] + 9, ICON_CLEAR());
        cmdClearEffects[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { cmdClearEffects_Action(i); }); });
    }
    pos(6);
    pos(7);
}

void frmCameraEffect::SetTabOrder() {
    // The on boxes top-down, then block by block its field, its slider and the row's box.
    std::vector<QWidget*> chain;
    for (int i : {5, 0, 1, 2, 3, 4, 6, 7}) chain.push_back(chkTurnOn[size_t(i)]);
    for (int j : {6, 0, 1, 2, 3, 4, 5, 7, 8}) {
        chain.push_back(txtFilter[size_t(j)]);
        chain.push_back(scrFilter[size_t(j)]);
        if (const int r = ReverseOfParam(j); r >= 0) chain.push_back(chkReverse[size_t(r)]);
    }
    for (size_t n = 1; n < chain.size(); ++n) setTabOrder(chain[n - 1], chain[n]);
}

// ---- Opening and closing.

void frmCameraEffect::Event_Open() {
    Common::SetHUDStyle(this, false);
    setWindowTitle(Lan("EFFECT", "Caption2"));
    for (int i = 0; i < kSlots; ++i) {
        const QString caption = CommonText(CaptionIndex(i));
        chkTurnOn[size_t(i)]->setText(caption);
        cmdEffects[size_t(i)]->setToolTip(Format("EFFECT", "ToolTip1", caption));
        if (cmdPos[size_t(i)]) cmdPos[size_t(i)]->setToolTip(Format("EFFECT", "ToolTip2", caption));
        if (cmdClearEffects[size_t(i)]) cmdClearEffects[size_t(i)]->setToolTip(Format("EFFECT", "ToolTip3", caption));
        cmdSetAll[size_t(i)]->setToolTip(CommonText(11));
    }
    for (int j = 0; j < kParams; ++j) lblEffects[size_t(j)]->setText(Lan("EFFECT", kParam[size_t(j)].label));
    for (CanvasAR* c : pStuff) c->HasBorder();
    for (int k = 0; k < kReverses; ++k) chkReverse[size_t(k)]->setText(Lan("EFFECT", k < 2 ? "Reverse" : "Overlay"));
    if (Local::PROF) Local::PROF->GetCameraEffectWindowPos(*this);
    Local::SeqEffectWindowLoaded = true;
    Guard([this] { LoadCurrentEffect(); });
}

void frmCameraEffect::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmCameraEffect::Event_Close() {
    mClosed = true;
    if (Local::PROF) Local::PROF->LetCameraEffectWindowPos(*this);
    Local::SeqEffectWindowLoaded = false;
}

// ---- Loading the current sequence.

void frmCameraEffect::LoadCurrentEffect() {
    for (int i = 0; i < kSlots; ++i) {
        CheckDefaultValue(i);
        ShowStuff(i);
    }
    Local::Quietly([this] {
        auto slider = [this](int k) {
            const StuffPack& r = *CopyStuff[size_t(kParam[size_t(k)].slot)];
            scrFilter[size_t(k)]->setValue(SliderOf(k, r));
        };
        auto box = [this](int r) {
            chkReverse[size_t(r)]->setChecked(ReverseOf(r, *CopyStuff[size_t(kReverseSlot[size_t(r)])]));
        };
        slider(6);
        slider(0);
        box(0);
        slider(1);
        slider(2);
        slider(3);
        box(1);
        slider(4);
        slider(5);
        slider(7);
        box(2);
        slider(8);
        box(3);
        for (int k = 0; k < kParams; ++k)
            txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
    });
    SetOptionsEnabled();
}

void frmCameraEffect::CheckDefaultValue(int slot) {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    CopyStuff[size_t(slot)] = Local::NOWSEQ->SeqStuff(slot);
    if (CopyStuff[size_t(slot)]) return;
    Defaults d;
    if (Local::PROF) d = {Local::PROF->DefaultTransitionBorder, Local::PROF->DefaultLightIntensity,
                          Local::PROF->DefaultDarkIntensity};
    CopyStuff[size_t(slot)] = DefaultRecord(slot, d);
}

void frmCameraEffect::ShowStuff(int slot) {
    CanvasAR& c = *pStuff[size_t(slot)];
    const StuffPack& r = *CopyStuff[size_t(slot)];
    c.Cls();
    if (IsColourSlot(slot)) {
        c.FillColorDemo(r.Para1);
        c.setToolTip(Common::ColorHelpString(uint32_t(r.Para1)));
    } else if (!r.File.IsNull()) {
        c.setToolTip(r.File.NativePath());
        ShowThumb(c, r.File);  // without an engine it stays empty and still names its file
    } else {
        c.setToolTip(QString());
    }
    c.Flush();
    Local::Quietly([this, slot, &r] { chkTurnOn[size_t(slot)]->setChecked(r.On); });
}

void frmCameraEffect::SetOptionsEnabled() {
    auto enableParam = [this](int k, bool c) {
        scrFilter[size_t(k)]->setEnabled(c);
        txtFilter[size_t(k)]->setEnabled(c);
    };
    for (int i = 0; i <= 4; ++i) {
        const bool c = !CopyStuff[size_t(i)]->File.IsNull();
        Common::Enable(*cmdPos[size_t(i)], c, ICON_CAMERA());
        Common::Enable(*cmdClearEffects[size_t(i)], c, ICON_CLEAR());
        enableParam(i, c);
        if (i == 1 || i == 3) {
            QCheckBox* box = chkReverse[i == 1 ? 0 : 1];
            box->setEnabled(c);
            if (!c) Local::Quietly([box] { box->setChecked(false); });
        }
        if (i == 4) enableParam(5, c);
    }
    const bool have5 = Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(5);
    enableParam(6, have5);
    for (int i : {6, 7}) {
        const bool c = Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(i);
        enableParam(i + 1, c);
        chkReverse[size_t(i - 4)]->setEnabled(c);
    }
    for (int i : {6, 7})
        Common::Enable(*cmdPos[size_t(i)], Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(i), ICON_CAMERA());
}

// ---- The thumbnails' mouse and drops.

int frmCameraEffect::SlotOfCanvas(const QObject* watched) const {
    for (int i = 0; i < kSlots; ++i)
        if (pStuff[size_t(i)] == watched) return i;
    return -1;
}

bool frmCameraEffect::eventFilter(QObject* watched, QEvent* event) {
    const int slot = SlotOfCanvas(watched);
    if (slot < 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        mPressButton = e->button();
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            Guard([this, slot] { pStuff_DoubleClick(slot); });
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return TakeFileDrop(event, [this, slot](const core::FolderItem& file) {
            Guard([this, slot, file] { pStuff_DropObject(slot, file); });
        });
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
