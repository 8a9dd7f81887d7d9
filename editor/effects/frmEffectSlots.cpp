// The movie effect window's actions: the parameter controls packed into their slot, loading a file
// or choosing the colour, dropping, switching, clearing, the camera buttons, and the sound row's
// options and listening.
#include "editor/effects/frmEffect.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresUnavailable.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/EffectSoundRules.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QMediaPlayer>
#include <QSlider>
#include <QUrl>

using namespace SeqEffect;

namespace {

// Keeps one StuffPack per slot in CopyStuff and carries each edit from the controls into that
// record, then into clsMovie. Parameter edits meet in DoFilterChange, files in SetMovieStuff and
// the sound's options in SetSoundPara. Several handlers return early while Local::NoAutoChange is
// set, so updates the window makes itself are not taken for the user's. Movie() throws
// std::logic_error when no movie is loaded, so these paths need one open.
clsMovie& Movie() {
    if (!Local::MORPH) throw std::logic_error("no movie");
    return *Local::MORPH;
}

void MarkChanged() {
    if (Local::EDIT) Local::EDIT->EditChanged();
}

}  // namespace

// ---- Parameters.

void frmEffect::scrFilter_ValueChanged(int k) { DoFilterChange(k); }

void frmEffect::chkReverse_Action(int index) {
    if (index == 0) DoFilterChange(1);
}

// The text only moves the slider; the record is written by DoFilterChange once the slider reports
// its change. QSlider reports only a different value, so leaving the field without a real change
// writes nothing.
void frmEffect::txtFilter_LostFocus(int k) {
    if (k < 0 || k >= kParams || !scrFilter[size_t(k)]) return;
    scrFilter[size_t(k)]->setValue(SliderFromText(k, txtFilter[size_t(k)]->text()));
}

void frmEffect::DoFilterChange(int k) {
    if (Local::NoAutoChange) return;
    // The control arrays have gaps, so a null slider means that k has no parameter and nothing may
    // be looked up for it.
    if (k < 0 || k >= kParams || !scrFilter[size_t(k)]) return;
    const Controls controls = ShowFieldAndRead(k, chkReverse);
    const int slot = kParam[size_t(k)].slot;
    StuffPack& r = *CopyStuff[size_t(slot)];
    Pack(k, controls, r);
    clsMovie& movie = Movie();
    if (slot == kColour) {
        Common::ARGB2EColor(r.Para1);
        ShowStuff(kColour);
    } else if (slot == 1 || slot == 4) {
        // The engine prepares the mask and the light from Para1 as it takes the file.
        movie.StuffSetPara(slot, r.Para1, r.Para2);
        // Setting the same file again makes the engine redo its preparation, so the parameters
        // must already have been set by the line above.
        movie.StuffSetFile(slot, r.File);
    }
    // Moving a slider switches the layer on, even if its box was off before.
    r.On = true;
    // Without the quiet change, chkTurnOn_Action could run here, and for a slot with no picture it
    // would open the load dialog.
    Local::Quietly([this, slot] { chkTurnOn[size_t(slot)]->setChecked(true); });
    movie.StuffSetOn(slot, true);
    movie.StuffSetPara(slot, r.Para1, r.Para2);
    movie.Preview();
    MarkChanged();
}

// ---- Row actions.

void frmEffect::pStuff_DoubleClick(int slot) { DoLoadEffect(slot); }

void frmEffect::cmdEffects_Action(int slot) { DoLoadEffect(slot); }

void frmEffect::pStuff_Click(int slot, bool contextual) {
    if (contextual && slot != kColour) DoClearEffect(slot);
}

void frmEffect::cmdClearEffects_Action(int slot) { DoClearEffect(slot); }

void frmEffect::pStuff_DropObject(int slot, const core::FolderItem& file) {
    if (slot == kColour || file.IsNull()) return;
    // The engine prepares the slot before the file is set, in the same order as LoadMovieStuff;
    // the sound skips this step.
    if (slot != kSound) Declares::libMorphPrepareStuffForML(slot);
    SetMovieStuff(slot, file, false);
    ShowStuff(slot);
    SetOptionsEnabled();
    if (slot == kSound) CheckSoundStop();
}

void frmEffect::chkTurnOn_Action(int slot) {
    if (Local::NoAutoChange) return;
    clsMovie& movie = Movie();
    // Ticking the box of an empty slot acts as its load button. It returns before the record's On
    // is touched here.
    if (slot != kColour && !movie.StuffHave(slot)) {
        DoLoadEffect(slot);
        return;
    }
    StuffPack& r = *CopyStuff[size_t(slot)];
    const bool on = chkTurnOn[size_t(slot)]->isChecked();
    // The switch is saved with the layer the movie holds; the colour's record, which it may not
    // hold yet, waits for a colour to be chosen.
    const bool changed = r.On != on && movie.StuffHave(slot);
    r.On = on;
    movie.StuffSetOn(slot, r.On);
    if (slot != kSound) movie.Preview();
    if (changed) MarkChanged();
}

void frmEffect::cmdPos_Action(int slot) {
    if (slot == kSound) {
        // The first press makes the player from the file the record holds at that moment; later
        // presses only stop it or play it. A new file is therefore heard only after CheckSoundStop
        // has dropped the old player.
        if (!AddedSound) {
            const StuffPack& r = *CopyStuff[kSound];
            if (r.File.IsNull()) return;
            mAudio = new QAudioOutput(this);
            AddedSound = new QMediaPlayer(this);
            AddedSound->setAudioOutput(mAudio);
            AddedSound->setSource(QUrl::fromLocalFile(r.File.NativePath()));
            AddedSound->play();
            return;
        }
        if (SoundPlaying())
            AddedSound->stop();
        else
            AddedSound->play();
        return;
    }
    // Camera kinds are numbered one above the slots: slot 0 opens kind 1 and slot 4 opens kind 5.
    // A kind whose window is already loaded is not opened again.
    const int kind = slot + 1;
    if (kind < 1 || kind > 6 || Local::CameraWindowLoaded[size_t(kind)]) return;
    frmCameraEdit::OpenKind(kind, parentWidget());
}

bool frmEffect::SoundPlaying() const {
    return AddedSound && AddedSound->playbackState() == QMediaPlayer::PlayingState;
}

void frmEffect::CheckSoundStop() {
    if (!AddedSound) return;
    AddedSound->stop();
    // Deletion waits for the event loop, so a player signal still being handled can finish. The
    // pointers are cleared at once, so the next press builds a new player.
    AddedSound->deleteLater();
    AddedSound = nullptr;
    if (mAudio) mAudio->deleteLater();
    mAudio = nullptr;
}

// ---- Loading.

void frmEffect::DoLoadEffect(int slot) {
    if (slot == kColour)
        ChooseColour();
    else
        LoadMovieStuff(slot);
    // These steps run after a cancelled dialog too, so cancelling the choice of a sound also ends
    // listening.
    ShowStuff(slot);
    SetOptionsEnabled();
    if (slot == kSound) CheckSoundStop();
}

void frmEffect::LoadMovieStuff(int slot) {
    const std::shared_ptr<StuffPack>& r = CopyStuff[size_t(slot)];
    const QString suggested = r && !r->File.IsNull() ? r->File.Name() : QString();
    const QString title =
        !Local::LAN ? QString()
        : slot == kSound
            ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("SelectSound"))
            : Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SelectEffect"), Local::LAN->CommonStr(42 + slot));
    const core::FolderItem folder = Local::PROF ? Local::PROF->StuffPath(slot) : core::FolderItem();
    if (slot == kSound) {
        QStringList filters;
        for (int t = 23; t <= 26; ++t) filters << Common::DialogFilter(Local::fileTypes[size_t(t)]);
        const core::FolderItem file = Common::OpenFile(this, folder, suggested, Common::JoinFilters(filters), title);
        if (!file.IsNull() && file.Exists()) SetMovieStuff(kSound, file, false);
        return;
    }
    Declares::libSetOpenAVIIndex(1);
    const core::FolderItem file = Common::OpenGraphFile(this, folder, suggested, title, false, false);
    // A cancelled dialog ends here, before the slot is prepared, and the record keeps its old
    // file.
    if (file.IsNull()) return;
    Declares::libMorphPrepareStuffForML(slot);
    SetMovieStuff(slot, file, false);
}

void frmEffect::SetMovieStuff(int slot, const core::FolderItem& file, bool noPreview) {
    clsMovie& movie = Movie();
    // A null file leaves the record alone but still previews and marks the change; DoClearEffect
    // relies on this after it has emptied the slot.
    if (!file.IsNull()) {
        TakeFile(*CopyStuff[size_t(slot)], slot, file);
        movie.Stuff(slot, CopyStuff[size_t(slot)]);
        movie.StuffSetFile(slot, file);
    }
    if (!noPreview && slot != kSound) movie.Preview();
    MarkChanged();
}

void frmEffect::ChooseColour() {
    // If no colour is taken, the movie, the preview and the change mark stay untouched.
    if (!ChooseColourOf(*CopyStuff[kColour])) return;
    clsMovie& movie = Movie();
    movie.Stuff(kColour, CopyStuff[kColour]);
    ShowStuff(kColour);
    ShowChosenAlpha();
    movie.Preview();
    MarkChanged();
}

// ---- Clearing.

void frmEffect::DoClearEffect(int slot) {
    if (slot == kColour || slot == 3 || slot < 0 || slot >= kSlots) return;
    // Listening ends before the movie's sound is cleared, so no player goes on with a file the row
    // no longer has.
    if (slot == kSound) CheckSoundStop();
    Movie().StuffClear(slot);
    CheckDefaultValue(slot);
    const StuffPack& r = *CopyStuff[size_t(slot)];
    QCheckBox& on = *chkTurnOn[size_t(slot)];
    // The list names the parameters whose controls are shown cleared: slot 4 owns 4 and 5, slots 0
    // to 2 own the one with their own number, and the sound has none.
    if (slot == 4)
        ShowCleared(on, r, {4, 5});
    else if (slot <= 2)
        ShowCleared(on, r, {slot});
    else
        ShowCleared(on, r, {});
    SetMovieStuff(slot, core::FolderItem(), false);
    ClearThumb(*pStuff[size_t(slot)]);
    SetOptionsEnabled();
}

// ---- The sound's options.

void frmEffect::chkSoundOption_Action(int j) {
    if (Local::NoAutoChange || j < 0 || j > 3) return;
    // Options 2 and 3 go with fields 0 and 1, so j = 3 looks at field 1. A length that reads as
    // zero becomes 1 before SetSoundPara packs it.
    if (j >= 2) {
        TextFieldAS* field = txtSoundOption[size_t(j - 2)];
        if (EffectSound::FieldSeconds(field->text()) == 0) field->setText(QStringLiteral("1"));
    }
    if (j == 0) EnableFades();
    SetSoundPara();
}

void frmEffect::txtSoundOption_LostFocus(int i) {
    if (i < 0 || i > 1) return;
    // The text is read as tenths and written back, so the field shows the length that is stored.
    txtSoundOption[size_t(i)]->setText(EffectSound::FadeText(EffectSound::FadeTenths(txtSoundOption[size_t(i)]->text())));
    SetSoundPara();
}

void frmEffect::SetSoundPara() {
    StuffPack& r = *CopyStuff[kSound];
    // The old values are kept for the comparison at the end. The movie gets the parameters either
    // way; only the change mark depends on a difference.
    const int32_t para1 = r.Para1, para2 = r.Para2;
    r.Para1 = EffectSound::PackLengths(txtSoundOption[0]->text(), txtSoundOption[1]->text());
    r.Para2 = EffectSound::PackOptions({chkSoundOption[0]->isChecked(), chkSoundOption[1]->isChecked(),
                                        chkSoundOption[2]->isChecked(), chkSoundOption[3]->isChecked()});
    clsMovie& movie = Movie();
    movie.StuffSetPara(kSound, r.Para1, r.Para2);
    // The options are saved with the movie's sound; a field left as it was changes nothing.
    if ((r.Para1 != para1 || r.Para2 != para2) && movie.StuffHave(kSound)) MarkChanged();
}
