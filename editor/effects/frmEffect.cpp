// The movie effect window: its controls, opening, closing, reading the movie's slots, the
// thumbnails and the enabling of the rows.
#include "editor/effects/frmEffect.h"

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
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

using namespace SeqEffect;

namespace {

// Becomes null by itself when the window is destroyed, so the entry points can test it without any
// clearing code.
QPointer<frmEffect> gWindow;

// The rows top-down, the top of each row's thumbnail and of each parameter block.
constexpr int kRowSlots[6] = {5, 0, 1, 2, 4, 6};
// Indexed by slot, not by position on screen: slot 5 is the top row at 14 and slot 6 the lowest at
// 315. The -1 marks slot 3, which has no row here.
constexpr std::array<int, 7> kRowTop = {60, 106, 177, -1, 223, 14, 315};
constexpr int kMovieParams[6] = {0, 1, 2, 4, 5, 6};
// Indexed by parameter, which is not the slot number. Block 6 at 14 stands beside slot 5, while
// blocks 4 and 5, at 223 and 269, both belong to slot 4. Parameters 3, 7 and 8 have no block.
constexpr std::array<int, 9> kBlockTop = {60, 106, 177, -1, 223, 269, 14, -1, -1};
constexpr int kSlotOrder[6] = {0, 1, 2, 4, 5, 6};
constexpr int kSoundTop[4] = {315, 338, 361, 384};

}  // namespace

// ---- The window.

frmEffect::frmEffect(QWidget* parent)
    : EffectWindow(parent, QStringLiteral("frmEffect"), QSize(kWidth, kHeight), "movie effect window") {
    // Registered before Open, so Instance already finds the window while it is being built.
    gWindow = this;
    Open();
}

frmEffect::~frmEffect() { CloseOnce(); }

// ---- Entry points.

void frmEffect::ShowPalette(QWidget* parent) {
    // One window at a time, and none without a movie. The call answers nothing, so ShowOver looks
    // at gWindow afterwards to learn whether a window was made.
    if (Local::EffectWindowLoaded || !Local::MORPH) return;
    auto* window = new frmEffect(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    Local::EffectWindowLoaded = true;
}

namespace {

// Makes the window a window of `parent` where it stands, shown again when it was.
void MoveTo(QWidget* window, QWidget* parent) {
    // Position and visibility are read first because setParent hides a widget and resets its
    // position.
    const QPoint place = window->pos();
    const bool shown = window->isVisible();
    // The window flags are passed along; setParent without them would turn the window into a plain
    // child inside the parent.
    window->setParent(parent, window->windowFlags());
    window->move(place);
    if (shown) window->show();
}

}  // namespace

void frmEffect::ShowOver(QWidget* owner, QWidget* after) {
    if (!gWindow) {
        if (Local::EffectWindowLoaded) return;
        ShowPalette(owner);
        // With no movie nothing was opened, and the lines below need a window.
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
        // When the dialog ends, the window moves on to the next parent, so it is not destroyed
        // along with the dialog. Using the window as context drops the connection if it goes
        // first. If the next parent has gone by then, the pointer is null and the window stands
        // without a parent.
        QObject::connect(dialog, &QDialog::finished, window, [window, next] { MoveTo(window, next.data()); });
    }
}

frmEffect* frmEffect::Instance() { return gWindow.data(); }

void frmEffect::CloseOpen() {
    if (gWindow) gWindow->close();
}

// ---- Controls.

void frmEffect::CreateControls() {
    MakeOnBoxes(chkTurnOn, {0, 1, 2, 4, 5, 6}, kRowTop);
    MakeThumbs(pStuff, {0, 1, 2, 4, 5, 6}, kRowTop);
    for (int n : kSlotOrder)
        cmdEffects[size_t(n)] =
            RowButton("cmdEffects", n, 170, kRowTop[size_t(n)] + 9, ICON_LOAD(), &EffectWindow::cmdEffects_Action);
    // Slot 5 is left out here and in the clear buttons, so code that walks all slots must pass
    // over it before touching either array.
    for (int n : {0, 1, 2, 4, 6})
        cmdPos[size_t(n)] = RowButton("cmdPos", n, 196, kRowTop[size_t(n)] + 9, n == 6 ? ICON_PLAY() : ICON_CAMERA(),
                                      &EffectWindow::cmdPos_Action);
    for (int n : {0, 1, 2, 4, 6})
        cmdClearEffects[size_t(n)] = RowButton("cmdClearEffects", n, 222, kRowTop[size_t(n)] + 9, ICON_CLEAR(),
                                               &EffectWindow::cmdClearEffects_Action);
    MakeLabels({0, 1, 2, 4, 5, 6}, kBlockTop, 14);
    MakeSliders({0, 1, 2, 4, 5, 6}, kBlockTop, 21);
    MakeFields({0, 1, 2, 4, 5, 6}, kBlockTop);
    chkReverse[0] = Box("chkReverse", 0, QRect(273, 149, 126, 20), &EffectWindow::chkReverse_Action);
    for (int j = 0; j < 4; ++j) {
        // A click by the user, not a value put in by code.
        chkSoundOption[size_t(j)] = Box("chkSoundOption", j, QRect(273, kSoundTop[j], j < 2 ? 126 : 77, 20),
                                        static_cast<Handler>(&frmEffect::chkSoundOption_Action), true);
    }
    // The two fields sit beside the third and fourth sound boxes, hence the offset of 2 into the
    // tops.
    for (int i = 0; i < 2; ++i)
        txtSoundOption[size_t(i)] = Field("txtSoundOption", i, QRect(353, kSoundTop[2 + i], 36, 19),
                                          static_cast<Handler>(&frmEffect::txtSoundOption_LostFocus));
    // The keyboard walks the rows top-down.
    std::vector<QWidget*> chain;
    for (int n : kRowSlots) chain.push_back(chkTurnOn[size_t(n)]);
    // Parameters in screen order: 6 comes first because its block stands in the top row. The
    // reverse box follows parameter 1, beneath which it is placed.
    for (int k : {6, 0, 1, 2, 4, 5}) {
        chain.push_back(txtFilter[size_t(k)]);
        chain.push_back(scrFilter[size_t(k)]);
        if (k == 1) chain.push_back(chkReverse[0]);
    }
    for (int j = 0; j < 4; ++j) {
        chain.push_back(chkSoundOption[size_t(j)]);
        // Boxes 2 and 3 are each followed by their own field, 0 and 1.
        if (j >= 2) chain.push_back(txtSoundOption[size_t(j - 2)]);
    }
    for (size_t n = 1; n < chain.size(); ++n) setTabOrder(chain[n - 1], chain[n]);
}

// ---- Opening and closing.

void frmEffect::Event_Open() {
    Common::SetHUDStyle(this, false);
    setWindowTitle(Lan("Caption1"));
    for (int n : kSlotOrder) {
        // Slot names are common texts counted from 42: slot 0 is text 42 and slot 6 is text 48.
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
    // A failure to read the movie does not stop the window from opening.
    Guard([this] { LoadCurrentEffect(); });
}

void frmEffect::Event_Close() {
    CheckSoundStop();
    mClosed = true;
    if (Local::PROF) Local::PROF->LetEffectWindowPos(*this);
    // Lets ShowPalette open a new window again.
    Local::EffectWindowLoaded = false;
}

// ---- Reading the movie.

void frmEffect::CheckDefaultValue(int slot) {
    if (!Local::MORPH) throw std::logic_error("no movie");
    // If the movie has a record for the slot, that one is used. Otherwise a default is made for
    // display and kept only in CopyStuff; the movie is not given it here.
    CopyStuff[size_t(slot)] = Local::MORPH->Stuff(slot);
    if (CopyStuff[size_t(slot)]) return;
    auto r = std::make_shared<StuffPack>();
    if (slot == 0 || slot == 2) r->Para1 = 100;
    // Two values share one number: light in the low byte, dark in the next. The fallback 50 + 256
    // * 50 is 12850; a light of 60 with a dark of 40 would be 10300.
    if (slot == 4) r->Para1 = Local::PROF ? Local::PROF->DefaultLightIntensity + 256 * Local::PROF->DefaultDarkIntensity
                                          : 50 + 256 * 50;
    CopyStuff[size_t(slot)] = r;
}

void frmEffect::ShowStuff(int slot) {
    ShowSlot(*pStuff[size_t(slot)], *chkTurnOn[size_t(slot)], *CopyStuff[size_t(slot)], slot == kColour,
             slot == kSound ? ICON_SOUND() : QImage());
}

void frmEffect::LoadCurrentEffect() {
    // Every slot's record is filled before the controls are read, because the code below
    // dereferences them without a test.
    for (int n : kSlotOrder) {
        CheckDefaultValue(n);
        ShowStuff(n);
    }
    // The controls are being made to match the movie, so their changes must not be taken for edits
    // by the user.
    Local::Quietly([this] {
        // Parameter 6 reads slot 5, and further down parameters 4 and 5 both read slot 4, one for
        // each packed value.
        scrFilter[6]->setValue(SliderOf(6, *CopyStuff[5]));
        scrFilter[0]->setValue(SliderOf(0, *CopyStuff[0]));
        chkReverse[0]->setChecked(ReverseOf(0, *CopyStuff[1]));
        scrFilter[1]->setValue(SliderOf(1, *CopyStuff[1]));
        scrFilter[2]->setValue(SliderOf(2, *CopyStuff[2]));
        scrFilter[4]->setValue(SliderOf(4, *CopyStuff[4]));
        scrFilter[5]->setValue(SliderOf(5, *CopyStuff[4]));
        const StuffPack& sound = *CopyStuff[kSound];
        // The fade-in is the low byte and the fade-out the byte above it. A Para1 of 7690, which
        // is 30 * 256 + 10, passes 10 to the first field and 30 to the second.
        txtSoundOption[0]->setText(EffectSound::FadeText(sound.Para1 & 0xFF));
        txtSoundOption[1]->setText(EffectSound::FadeText((sound.Para1 & 0xFFFF) >> 8));
        const EffectSound::Options o = EffectSound::OptionsOf(sound.Para2);
        chkSoundOption[0]->setChecked(o.cut);
        chkSoundOption[1]->setChecked(o.repeat);
        chkSoundOption[2]->setChecked(o.fadeIn);
        chkSoundOption[3]->setChecked(o.fadeOut);
        // Done after the sliders are set, since the text is taken from the slider's position. A
        // value outside the slider's range therefore shows as the limit it was held to.
        for (int k : kMovieParams)
            txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
    });
    // Comes last because it reads the records and the Cut box set above.
    SetOptionsEnabled();
}

void frmEffect::EnableFades() {
    // The box must be enabled as well as checked, so without a sound file the fades stay off.
    const bool cut = chkSoundOption[0]->isChecked() && chkSoundOption[0]->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{chkSoundOption[2], chkSoundOption[3], txtSoundOption[0],
                                                      txtSoundOption[1]})
        w->setEnabled(cut);
}

void frmEffect::SetOptionsEnabled() {
    for (int n : kSlotOrder) {
        const bool hasFile = !CopyStuff[size_t(n)]->File.IsNull();
        if (n != kColour) {
            Common::Enable(*cmdPos[size_t(n)], hasFile, n == kSound ? ICON_PLAY() : ICON_CAMERA());
            Common::Enable(*cmdClearEffects[size_t(n)], hasFile, ICON_CLEAR());
        }
        switch (n) {
        // This slot is judged by whether the movie has it, not by a file. CopyStuff cannot tell,
        // as it holds a default record when the movie has none.
        case 5: EnableParam(6, Local::MORPH && Local::MORPH->StuffHave(5)); break;
        case 0:
        case 2: EnableParam(n, hasFile); break;
        case 1:
            chkReverse[0]->setEnabled(hasFile);
            // A disabled box should not go on showing an old tick, and clearing it quietly keeps
            // that from counting as an edit.
            if (!hasFile) Local::Quietly([this] { chkReverse[0]->setChecked(false); });
            EnableParam(1, hasFile);
            break;
        case 4:
            EnableParam(4, hasFile);
            EnableParam(5, hasFile);
            break;
        case 6:
            for (QCheckBox* box : chkSoundOption) {
                box->setEnabled(hasFile);
                if (!hasFile) Local::Quietly([box] { box->setChecked(false); });
            }
            // Must follow the loop, because it reads the enabled state and the tick that the loop
            // has just given the Cut box.
            EnableFades();
            break;
        default: break;
        }
    }
}
