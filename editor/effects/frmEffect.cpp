// The movie effect window: its controls, opening, closing, reading the movie's slots, the
// thumbnails and the enabling of the rows.
#include "editor/effects/frmEffect.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/effects/EffectRowControls.h"
#include "editor/effects/EffectSoundRules.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

using namespace EffectRows;
using namespace SeqEffect;

namespace {

QPointer<frmEffect> gWindow;

// The rows top-down, the top of each row's thumbnail and of each parameter block.
constexpr int kRowSlots[6] = {5, 0, 1, 2, 4, 6};
constexpr std::array<int, 7> kRowTop = {60, 106, 177, -1, 223, 14, 315};
constexpr int kMovieParams[6] = {0, 1, 2, 4, 5, 6};
constexpr std::array<int, 9> kBlockTop = {60, 106, 177, -1, 223, 269, 14, -1, -1};
constexpr int kSlotOrder[6] = {0, 1, 2, 4, 5, 6};
constexpr int kSoundTop[4] = {315, 338, 361, 384};

QString Lan(const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("EFFECT"), QString::fromLatin1(key)) : QString();
}

QString Format(const char* key, const QString& argument) {
    return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("EFFECT"), QString::fromLatin1(key), argument)
                      : QString();
}

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

}  // namespace

template <typename F> void frmEffect::Guard(F&& handler) {
    if (mClosed) return;
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("movie effect window: %s", e.what());
    }
}

// ---- Entry points.

void frmEffect::ShowPalette(QWidget* parent) {
    if (Local::EffectWindowLoaded || !Local::MORPH) return;
    auto* window = new frmEffect(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    Local::EffectWindowLoaded = true;
}

namespace {

// Makes the window a window of `parent` where it stands, shown again when it was.
void MoveTo(QWidget* window, QWidget* parent) {
    const QPoint place = window->pos();
    const bool shown = window->isVisible();
    window->setParent(parent, window->windowFlags());
    window->move(place);
    if (shown) window->show();
}

}  // namespace

void frmEffect::ShowOver(QWidget* owner, QWidget* after) {
    if (!gWindow) {
        if (Local::EffectWindowLoaded) return;
        ShowPalette(owner);
        if (!gWindow) return;
    } else if (gWindow->parentWidget() == owner) {
        gWindow->show();
        gWindow->raise();
        gWindow->activateWindow();
        return;
    } else {
        MoveTo(gWindow.data(), owner);
    }
    frmEffect* window = gWindow.data();
    window->raise();
    window->activateWindow();
    if (auto* dialog = qobject_cast<QDialog*>(owner)) {
        const QPointer<QWidget> next(after);
        QObject::connect(dialog, &QDialog::finished, window, [window, next] { MoveTo(window, next.data()); });
    }
}

frmEffect* frmEffect::Instance() { return gWindow.data(); }

void frmEffect::CloseOpen() {
    if (gWindow) gWindow->close();
}

frmEffect::frmEffect(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmEffect"));
    setWindowTitle(QStringLiteral("Movie Effect"));
    setFixedSize(kWidth, kHeight);
    CreateControls();
    gWindow = this;
    Event_Open();
}

frmEffect::~frmEffect() {
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

// ---- Controls.

void frmEffect::CreateControls() {
    for (int n : kSlotOrder) {
        auto* c = Place(new QCheckBox(this), Indexed("chkTurnOn", n), 20, kRowTop[size_t(n)] + 5, 100, 29);
        c->setFont(SmallFont(c->font()));
        chkTurnOn[size_t(n)] = c;
        connect(c, &QCheckBox::toggled, this, [this, n] { Guard([this, n] { chkTurnOn_Action(n); }); });
    }
    for (int n : kSlotOrder) {
        auto* c = Place(new CanvasAR(this), Indexed("pStuff", n), 120, kRowTop[size_t(n)], 40, 40);
        c->BackColor(QColor(0, 0, 0));
        c->setFocusPolicy(Qt::NoFocus);
        c->setAcceptDrops(true);
        c->installEventFilter(this);
        pStuff[size_t(n)] = c;
        connect(c, &CanvasAR::Click, this, [this, n] {
            const bool contextual = mPressButton == Qt::RightButton;
            Guard([this, n, contextual] { pStuff_Click(n, contextual); });
        });
    }
    for (int n : kSlotOrder) {
        auto* b = IconButton(this, Indexed("cmdEffects", n), 170, kRowTop[size_t(n)] + 9, ICON_LOAD());
        cmdEffects[size_t(n)] = b;
        connect(b, &QPushButton::clicked, this, [this, n] { Guard([this, n] { cmdEffects_Action(n); }); });
    }
    for (int n : {0, 1, 2, 4, 6}) {
        auto* b = IconButton(this, Indexed("cmdPos", n), 196, kRowTop[size_t(n)] + 9, n == 6 ? ICON_PLAY() : ICON_CAMERA());
        cmdPos[size_t(n)] = b;
        connect(b, &QPushButton::clicked, this, [this, n] { Guard([this, n] { cmdPos_Action(n); }); });
    }
    for (int n : {0, 1, 2, 4, 6}) {
        auto* b = IconButton(this, Indexed("cmdClearEffects", n), 222, kRowTop[size_t(n)] + 9, ICON_CLEAR());
        cmdClearEffects[size_t(n)] = b;
        connect(b, &QPushButton::clicked, this, [this, n] { Guard([this, n] { cmdClearEffects_Action(n); }); });
    }
    for (int k : kMovieParams) {
        auto* l = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblEffects", k), 263, kBlockTop[size_t(k)] + 2,
                        87, 14);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(SmallFont(l->font()));
        lblEffects[size_t(k)] = l;
    }
    for (int k : kMovieParams) {
        auto* s = Place(new QSlider(Qt::Horizontal, this), Indexed("scrFilter", k), 273, kBlockTop[size_t(k)] + 21, 118,
                        19);
        s->setRange(0, kParam[size_t(k)].max);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setTracking(true);
        s->setTickPosition(QSlider::NoTicks);
        scrFilter[size_t(k)] = s;
        connect(s, &QSlider::valueChanged, this, [this, k] { Guard([this, k] { scrFilter_ValueChanged(k); }); });
    }
    for (int k : kMovieParams) {
        auto* t = Place(new TextFieldAS(this), Indexed("txtFilter", k), 353, kBlockTop[size_t(k)], 36, 19);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(SmallFont(t->font()));
        txtFilter[size_t(k)] = t;
        connect(t, &TextFieldAS::LostFocus, this, [this, k] { Guard([this, k] { txtFilter_LostFocus(k); }); });
    }
    chkReverse[0] = Place(new QCheckBox(QStringLiteral("S"), this), Indexed("chkReverse", 0), 273, 149, 126, 20);
    chkReverse[0]->setFont(SmallFont(chkReverse[0]->font()));
    connect(chkReverse[0], &QCheckBox::toggled, this, [this] { Guard([this] { chkReverse_Action(0); }); });
    for (int j = 0; j < 4; ++j) {
        auto* c = Place(new QCheckBox(QStringLiteral("S"), this), Indexed("chkSoundOption", j), 273, kSoundTop[j],
                        j < 2 ? 126 : 77, 20);
        c->setFont(SmallFont(c->font()));
        chkSoundOption[size_t(j)] = c;
        // A click by the user, not a value put in by code.
        connect(c, &QCheckBox::clicked, this, [this, j] { Guard([this, j] { chkSoundOption_Action(j); }); });
    }
    for (int i = 0; i < 2; ++i) {
        auto* t = Place(new TextFieldAS(this), Indexed("txtSoundOption", i), 353, kSoundTop[2 + i], 36, 19);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(SmallFont(t->font()));
        txtSoundOption[size_t(i)] = t;
        connect(t, &TextFieldAS::LostFocus, this, [this, i] { Guard([this, i] { txtSoundOption_LostFocus(i); }); });
    }
    // The keyboard walks the rows top-down.
    std::vector<QWidget*> chain;
    for (int n : kRowSlots) chain.push_back(chkTurnOn[size_t(n)]);
    for (int k : {6, 0, 1, 2, 4, 5}) {
        chain.push_back(txtFilter[size_t(k)]);
        chain.push_back(scrFilter[size_t(k)]);
        if (k == 1) chain.push_back(chkReverse[0]);
    }
    for (int j = 0; j < 4; ++j) {
        chain.push_back(chkSoundOption[size_t(j)]);
        if (j >= 2) chain.push_back(txtSoundOption[size_t(j - 2)]);
    }
    for (size_t n = 1; n < chain.size(); ++n) setTabOrder(chain[n - 1], chain[n]);
}

// ---- Opening and closing.

void frmEffect::Event_Open() {
    Common::SetHUDStyle(this, false);
    setWindowTitle(Lan("Caption1"));
    for (int n : kSlotOrder) {
        const QString caption = CommonText(42 + n);
        chkTurnOn[size_t(n)]->setText(caption);
        if (lblEffects[size_t(n)]) lblEffects[size_t(n)]->setText(Lan(kParam[size_t(n)].label));
        cmdEffects[size_t(n)]->setToolTip(Format("ToolTip1", caption));
        if (n != 5) cmdPos[size_t(n)]->setToolTip(n == 6 ? Lan("ToolTip4") : Format("ToolTip2", caption));
        if (n < 5) cmdClearEffects[size_t(n)]->setToolTip(Format("ToolTip3", caption));
        pStuff[size_t(n)]->HasBorder();
    }
    const char* options[4] = {"Cut", "Repeat", "FadeIn", "FadeOut"};
    for (int j = 0; j < 4; ++j) chkSoundOption[size_t(j)]->setText(Lan(options[j]));
    chkReverse[0]->setText(Lan("Reverse"));
    if (Local::PROF) Local::PROF->GetEffectWindowPos(*this);
    Guard([this] { LoadCurrentEffect(); });
}

void frmEffect::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}

void frmEffect::Event_Close() {
    CheckSoundStop();
    mClosed = true;
    if (Local::PROF) Local::PROF->LetEffectWindowPos(*this);
    Local::EffectWindowLoaded = false;
}

// ---- Reading the movie.

void frmEffect::CheckDefaultValue(int slot) {
    if (!Local::MORPH) throw std::logic_error("no movie");
    CopyStuff[size_t(slot)] = Local::MORPH->Stuff(slot);
    if (CopyStuff[size_t(slot)]) return;
    auto r = std::make_shared<StuffPack>();
    if (slot == 0 || slot == 2) r->Para1 = 100;
    if (slot == 4) r->Para1 = Local::PROF ? Local::PROF->DefaultLightIntensity + 256 * Local::PROF->DefaultDarkIntensity
                                          : 50 + 256 * 50;
    CopyStuff[size_t(slot)] = r;
}

void frmEffect::ShowStuff(int slot) {
    CanvasAR& c = *pStuff[size_t(slot)];
    const StuffPack& r = *CopyStuff[size_t(slot)];
    c.Cls();
    if (slot == kColour) {
        c.FillColorDemo(r.Para1);
        c.setToolTip(Common::ColorHelpString(uint32_t(r.Para1)));
    } else if (!r.File.IsNull()) {
        if (slot == kSound) {
            c.DrawPicture(ICON_SOUND(), 0, 0, 0, 0);
        } else {
            ShowThumb(c, r.File);  // without an engine it stays empty and still names its file
        }
        c.setToolTip(r.File.NativePath());
    }
    c.Flush();
    Local::Quietly([this, slot, &r] { chkTurnOn[size_t(slot)]->setChecked(r.On); });
}

void frmEffect::LoadCurrentEffect() {
    for (int n : kSlotOrder) {
        CheckDefaultValue(n);
        ShowStuff(n);
    }
    Local::Quietly([this] {
        scrFilter[6]->setValue(SliderOf(6, *CopyStuff[5]));
        scrFilter[0]->setValue(SliderOf(0, *CopyStuff[0]));
        chkReverse[0]->setChecked(ReverseOf(0, *CopyStuff[1]));
        scrFilter[1]->setValue(SliderOf(1, *CopyStuff[1]));
        scrFilter[2]->setValue(SliderOf(2, *CopyStuff[2]));
        scrFilter[4]->setValue(SliderOf(4, *CopyStuff[4]));
        scrFilter[5]->setValue(SliderOf(5, *CopyStuff[4]));
        const StuffPack& sound = *CopyStuff[kSound];
        txtSoundOption[0]->setText(EffectSound::FadeText(sound.Para1 & 0xFF));
        txtSoundOption[1]->setText(EffectSound::FadeText((sound.Para1 & 0xFFFF) >> 8));
        const EffectSound::Options o = EffectSound::OptionsOf(sound.Para2);
        chkSoundOption[0]->setChecked(o.cut);
        chkSoundOption[1]->setChecked(o.repeat);
        chkSoundOption[2]->setChecked(o.fadeIn);
        chkSoundOption[3]->setChecked(o.fadeOut);
        for (int k : kMovieParams)
            txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
    });
    SetOptionsEnabled();
}

void frmEffect::EnableFades() {
    const bool cut = chkSoundOption[0]->isChecked() && chkSoundOption[0]->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{chkSoundOption[2], chkSoundOption[3], txtSoundOption[0],
                                                      txtSoundOption[1]})
        w->setEnabled(cut);
}

void frmEffect::SetOptionsEnabled() {
    auto enableParam = [this](int k, bool c) {
        scrFilter[size_t(k)]->setEnabled(c);
        txtFilter[size_t(k)]->setEnabled(c);
    };
    for (int n : kSlotOrder) {
        const bool hasFile = !CopyStuff[size_t(n)]->File.IsNull();
        if (n != kColour) {
            Common::Enable(*cmdPos[size_t(n)], hasFile, n == kSound ? ICON_PLAY() : ICON_CAMERA());
            Common::Enable(*cmdClearEffects[size_t(n)], hasFile, ICON_CLEAR());
        }
        switch (n) {
        case 5: enableParam(6, Local::MORPH && Local::MORPH->StuffHave(5)); break;
        case 0:
        case 2: enableParam(n, hasFile); break;
        case 1:
            chkReverse[0]->setEnabled(hasFile);
            if (!hasFile) Local::Quietly([this] { chkReverse[0]->setChecked(false); });
            enableParam(1, hasFile);
            break;
        case 4:
            enableParam(4, hasFile);
            enableParam(5, hasFile);
            break;
        case 6:
            for (QCheckBox* box : chkSoundOption) {
                box->setEnabled(hasFile);
                if (!hasFile) Local::Quietly([box] { box->setChecked(false); });
            }
            EnableFades();
            break;
        default: break;
        }
    }
}

// ---- The thumbnails' mouse and drops.

int frmEffect::SlotOfCanvas(const QObject* watched) const {
    for (int n : kSlotOrder)
        if (pStuff[size_t(n)] == watched) return n;
    return -1;
}

bool frmEffect::eventFilter(QObject* watched, QEvent* event) {
    const int slot = SlotOfCanvas(watched);
    if (slot < 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: mPressButton = static_cast<QMouseEvent*>(event)->button(); break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guard([this, slot] { pStuff_DoubleClick(slot); });
            return true;
        }
        break;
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
