// The sequence effect window: its controls, opening, closing, loading the current sequence's slots
// into the rows and the enabling of the rows.
#include "editor/effects/frmCameraEffect.h"

#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

using namespace SeqEffect;

namespace {

// A QPointer turns null by itself when the window is destroyed, so the static entry points can
// test it without a dangling pointer.
QPointer<frmCameraEffect> gWindow;

// The top of each slot's row, and of each parameter block.
constexpr std::array<int, kSlots> kRowTop = {60, 106, 177, 223, 294, 14, 386, 457};
// Indexed by parameter, not by slot. Slot 4 has two blocks, 4 at 294 and 5 at 340, so from there
// on the parameter number is one above the slot: slot 5 uses block 6 at 14, the top of the window.
constexpr std::array<int, kParams> kBlockTop = {60, 106, 177, 223, 294, 340, 14, 386, 457};
// The slot of each Reverse or Overlay box.
constexpr std::array<int, kReverses> kReverseSlot = {1, 3, 6, 7};

}  // namespace

// ---- Entry points.

void frmCameraEffect::ShowPalette(QWidget* parent) {
    // A current sequence is required because loading the rows throws without one.
    if (Local::SeqEffectWindowLoaded || !Local::NOWSEQ) return;
    auto* window = new frmCameraEffect(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

frmCameraEffect* frmCameraEffect::Instance() { return gWindow.data(); }

void frmCameraEffect::ReloadOpen() {
    // Both tests matter: deletion on close is deferred, so gWindow can still be set for a window
    // that has closed and cleared the loaded flag.
    if (Local::SeqEffectWindowLoaded && gWindow) gWindow->Reload();
}

void frmCameraEffect::CloseOpen() {
    if (gWindow) gWindow->close();
}

// ---- The window.

frmCameraEffect::frmCameraEffect(QWidget* parent)
    : EffectWindow(parent, QStringLiteral("frmCameraEffect"), QSize(kWidth, kHeight), "sequence effect window") {
    // The pointer is set before Open so that Instance already finds the window while it opens.
    // Open is called from this constructor because, during the base constructor, virtual calls
    // would not reach overrides such as CreateControls and Event_Open.
    gWindow = this;
    Open();
}

// Closing is done here, while this class's Event_Close can still be reached; in the base
// destructor the override would be gone.
frmCameraEffect::~frmCameraEffect() { CloseOnce(); }

void frmCameraEffect::Reload() {
    Guard([this] { LoadCurrentEffect(); });
}

// ---- Controls, in the order the window makes them.

void frmCameraEffect::CreateControls() {
    // The three parts fill the control arrays between them. SetTabOrder must come last, since it
    // links controls from all of them.
    CreateControls0();
    CreateControls1();
    CreateControls2();
    SetTabOrder();
}

void frmCameraEffect::CreateControls0() {
    MakeFields({5, 4, 3, 0, 1, 2, 6, 7, 8}, kBlockTop);
    MakeThumbs(pStuff, {5, 0, 1, 2, 3, 4, 6, 7}, kRowTop);
    MakeOnBoxes(chkTurnOn, {5, 0, 1, 2, 3, 4, 6, 7}, kRowTop);
    // Each box sits 43 below the top of its slot's row: box 0 belongs to slot 1, so its top is 106
    // + 43 = 149.
    for (int k : {1, 2, 3, 0})
        chkReverse[size_t(k)] = Box("chkReverse", k, QRect(273, kRowTop[size_t(kReverseSlot[size_t(k)])] + 43, 126, 20),
                                    &EffectWindow::chkReverse_Action);
    MakeLabels({5, 4, 3, 0, 1, 2, 6, 7, 8}, kBlockTop, 16);
}

void frmCameraEffect::CreateControls1() {
    MakeSliders({6, 0, 1, 2, 3, 4, 5, 7, 8}, kBlockTop, 24);
    // The cast is needed because cmdSetAll_Action is declared in this class, while the other
    // handlers are named through EffectWindow.
    for (int i : {5, 0, 1, 2, 3, 4, 6, 7})
        cmdSetAll[size_t(i)] = RowButton("cmdSetAll", i, 400, kRowTop[size_t(i)] + 5, ICON_SETTOALL(),
                                         static_cast<Handler>(&frmCameraEffect::cmdSetAll_Action));
    for (int i : {5, 0, 1, 2, 3}) cmdEffects[size_t(i)] = LoadButton(i);
}

void frmCameraEffect::CreateControls2() {
    for (int i : {4, 6, 7}) cmdEffects[size_t(i)] = LoadButton(i);
    auto pos = [this](int i) {
        cmdPos[size_t(i)] =
            RowButton("cmdPos", i, 196, kRowTop[size_t(i)] + 9, ICON_CAMERA(), &EffectWindow::cmdPos_Action);
    };
    // Slots 0 to 4 get both a camera and a clear button, 6 and 7 only a camera button, and slot 5
    // neither. The unfilled entries stay null, so code that walks these arrays must test them.
    for (int i = 0; i <= 4; ++i) {
        pos(i);
        cmdClearEffects[size_t(i)] = RowButton("cmdClearEffects", i, 222, kRowTop[size_t(i)] + 9, ICON_CLEAR(),
                                               &EffectWindow::cmdClearEffects_Action);
    }
    pos(6);
    pos(7);
}

QPushButton* frmCameraEffect::LoadButton(int slot) {
    return RowButton("cmdEffects", slot, 170, kRowTop[size_t(slot)] + 9, ICON_LOAD(), &EffectWindow::cmdEffects_Action);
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
    // Links each control to the one before it, so the order of the chain is the tab order.
    for (size_t n = 1; n < chain.size(); ++n) setTabOrder(chain[n - 1], chain[n]);
}

// ---- Opening and closing.

void frmCameraEffect::Event_Open() {
    Common::SetHUDStyle(this, false);
    setWindowTitle(Lan("Caption2"));
    for (int i = 0; i < kSlots; ++i) {
        const QString caption = CommonText(CaptionIndex(i));
        chkTurnOn[size_t(i)]->setText(caption);
        cmdEffects[size_t(i)]->setToolTip(Format("ToolTip1", caption));
        if (cmdPos[size_t(i)]) cmdPos[size_t(i)]->setToolTip(Format("ToolTip2", caption));
        if (cmdClearEffects[size_t(i)]) cmdClearEffects[size_t(i)]->setToolTip(Format("ToolTip3", caption));
        cmdSetAll[size_t(i)]->setToolTip(CommonText(11));
    }
    for (int j = 0; j < kParams; ++j) lblEffects[size_t(j)]->setText(Lan(kParam[size_t(j)].label));
    for (CanvasAR* c : pStuff) c->HasBorder();
    // Boxes 0 and 1 belong to slots 1 and 3 and read Reverse; boxes 2 and 3 belong to slots 6 and
    // 7 and read Overlay.
    for (int k = 0; k < kReverses; ++k) chkReverse[size_t(k)]->setText(Lan(k < 2 ? "Reverse" : "Overlay"));
    if (Local::PROF) Local::PROF->GetCameraEffectWindowPos(*this);
    Local::SeqEffectWindowLoaded = true;
    Guard([this] { LoadCurrentEffect(); });
}

void frmCameraEffect::Event_Close() {
    mClosed = true;
    if (Local::PROF) Local::PROF->LetCameraEffectWindowPos(*this);
    Local::SeqEffectWindowLoaded = false;
}

// ---- Loading the current sequence.

void frmCameraEffect::LoadCurrentEffect() {
    // All records must be in place before the controls are set, because the sliders and boxes
    // below dereference CopyStuff. Parameters 4 and 5 both read slot 4.
    for (int i = 0; i < kSlots; ++i) {
        CheckDefaultValue(i);
        ShowStuff(i);
    }
    // Setting a slider would otherwise run DoFilterChange, which switches the slot on and marks
    // the project as edited merely because it was shown.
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
        // The text is taken from the slider after it was set, so the field shows the value the
        // slider really holds, within its range.
        for (int k = 0; k < kParams; ++k)
            txtFilter[size_t(k)]->setText(QString::number(FieldOf(k, scrFilter[size_t(k)]->value())));
    });
    SetOptionsEnabled();
}

// Fills CopyStuff for one slot and never leaves it null. It must be called again when the sequence
// changes or its slot is cleared, or the row would keep the old record.
void frmCameraEffect::CheckDefaultValue(int slot) {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    CopyStuff[size_t(slot)] = Local::NOWSEQ->SeqStuff(slot);
    if (CopyStuff[size_t(slot)]) return;
    Defaults d;
    if (Local::PROF) d = {Local::PROF->DefaultTransitionBorder, Local::PROF->DefaultLightIntensity,
                          Local::PROF->DefaultDarkIntensity};
    // The default record belongs to the window alone until SetCameraStuff or ChooseColour hands it
    // to the sequence.
    CopyStuff[size_t(slot)] = DefaultRecord(slot, d);
}

void frmCameraEffect::ShowStuff(int slot) {
    ShowSlot(*pStuff[size_t(slot)], *chkTurnOn[size_t(slot)], *CopyStuff[size_t(slot)], IsColourSlot(slot));
}

// Slots 0 to 4 are judged by the file in the window's record, slots 5 to 7 by asking the sequence.
// It must run after any change to a slot's contents.
void frmCameraEffect::SetOptionsEnabled() {
    for (int i = 0; i <= 4; ++i) {
        const bool c = !CopyStuff[size_t(i)]->File.IsNull();
        Common::Enable(*cmdPos[size_t(i)], c, ICON_CAMERA());
        Common::Enable(*cmdClearEffects[size_t(i)], c, ICON_CLEAR());
        EnableParam(i, c);
        if (i == 1 || i == 3) {
            QCheckBox* box = chkReverse[i == 1 ? 0 : 1];
            box->setEnabled(c);
            // A box without a picture is also unchecked, quietly, so that this does not come back
            // as an edit through DoFilterChange.
            if (!c) Local::Quietly([box] { box->setChecked(false); });
        }
        // The second parameter of slot 4 follows the same picture.
        if (i == 4) EnableParam(5, c);
    }
    const bool have5 = Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(5);
    EnableParam(6, have5);
    for (int i : {6, 7}) {
        const bool c = Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(i);
        // Past slot 4 the parameter is one above the slot: slot 6 enables parameter 7 and box 2,
        // slot 7 parameter 8 and box 3.
        EnableParam(i + 1, c);
        chkReverse[size_t(i - 4)]->setEnabled(c);
    }
    for (int i : {6, 7})
        Common::Enable(*cmdPos[size_t(i)], Local::NOWSEQ && Local::NOWSEQ->SeqStuffHave(i), ICON_CAMERA());
}
