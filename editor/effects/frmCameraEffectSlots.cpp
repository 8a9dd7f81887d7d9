// The sequence effect window's slot actions: loading a picture or choosing a colour, dropping a
// file on a thumbnail, switching, clearing, copying a slot to every other sequence, and the slot's
// camera track.
#include "editor/effects/frmCameraEffect.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresUnavailable.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

using namespace SeqEffect;

namespace {

// Returns whichever sequence is current at the moment of the call, so a reference must be fetched
// again after a switch, as SetAll does. Throws when there is none.
clsSequence& NowSeq() {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    return *Local::NOWSEQ;
}

void PreviewAndMark(bool preview, bool mark) {
    if (preview && Local::MORPH) Local::MORPH->Preview();
    if (mark && Local::EDIT) Local::EDIT->EditChanged();
}

}  // namespace

// ---- Handlers.

void frmCameraEffect::pStuff_DoubleClick(int slot) { DoLoadEffect(slot); }

void frmCameraEffect::cmdEffects_Action(int slot) { DoLoadEffect(slot); }

void frmCameraEffect::pStuff_Click(int slot, bool contextual) {
    if (contextual && IsPictureSlot(slot)) DoClearEffect(slot);
}

void frmCameraEffect::cmdClearEffects_Action(int slot) { DoClearEffect(slot); }

void frmCameraEffect::cmdSetAll_Action(int slot) { SetAll(slot); }

void frmCameraEffect::pStuff_DropObject(int slot, const core::FolderItem& file) {
    if (!IsPictureSlot(slot) || file.IsNull()) return;
    // The engine is prepared before the file is taken, the same order as in LoadCameraStuff.
    // SetCameraStuff does not touch the controls, so the row is redrawn afterwards here.
    Declares::libMorphPrepareStuffForML(EngineSlot(slot));
    SetCameraStuff(slot, file, false);
    ShowStuff(slot);
    SetOptionsEnabled();
}

void frmCameraEffect::chkTurnOn_Action(int slot) {
    // Boxes set by code under NoAutoChange, as when the rows are loaded, must not act as a user's
    // switch.
    if (Local::NoAutoChange) return;
    clsSequence& seq = NowSeq();
    if (!seq.SeqStuffHave(slot)) {
        // Switching an empty slot on asks for its picture or colour; a cancel leaves it off.
        DoLoadEffect(slot);
        return;
    }
    if (slot == 6 || slot == 7) {
        seq.SeqStuffSetFile(slot, core::FolderItem());
        Common::Enable(*cmdPos[size_t(slot)], true, ICON_CAMERA());
    }
    const bool on = chkTurnOn[size_t(slot)]->isChecked();
    // The switch is saved with the layer.
    const bool changed = CopyStuff[size_t(slot)]->On != on;
    CopyStuff[size_t(slot)]->On = on;
    seq.SeqStuffSetOn(slot, on);
    PreviewAndMark(true, changed);
}

void frmCameraEffect::cmdPos_Action(int slot) {
    const int kind = CameraKind(slot);
    // The range is tested before the index is used. A camera kind whose window is already open is
    // left alone.
    if (kind < 0 || kind >= Local::kCameraTypes || Local::CameraWindowLoaded[size_t(kind)]) return;
    // The camera window gets this window's parent, not this window, so it is not destroyed as a
    // child when the effect window closes.
    frmCameraEdit::OpenKind(kind, parentWidget());
}

// ---- Loading.

void frmCameraEffect::DoLoadEffect(int slot) {
    if (IsPictureSlot(slot))
        LoadCameraStuff(slot);
    else
        ChooseColour(slot);
    // Runs after a cancel too, which puts the on box back to what the record says;
    // chkTurnOn_Action depends on that.
    ShowStuff(slot);
    SetOptionsEnabled();
}

void frmCameraEffect::LoadCameraStuff(int slot) {
    Declares::libSetOpenAVIIndex(1);
    const std::shared_ptr<StuffPack>& r = CopyStuff[size_t(slot)];
    const QString suggested = r && !r->File.IsNull() ? r->File.Name() : QString();
    const QString title = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SelectEffect"),
                                                                Local::LAN->CommonStr(CaptionIndex(slot)))
                                     : QString();
    const core::FolderItem folder = Local::PROF ? Local::PROF->StuffPath(slot) : core::FolderItem();
    const core::FolderItem file = Common::OpenGraphFile(this, folder, suggested, title, false, false);
    // A cancelled dialog leaves the record and the engine untouched.
    if (file.IsNull()) return;
    Declares::libMorphPrepareStuffForML(EngineSlot(slot));
    SetCameraStuff(slot, file, false);
}

// With a null file nothing is loaded and only the preview and the edit mark follow; DoClearEffect
// uses it that way.
void frmCameraEffect::SetCameraStuff(int slot, const core::FolderItem& file, bool noPreview) {
    if (!file.IsNull()) {
        TakeFile(*CopyStuff[size_t(slot)], slot, file);
        clsSequence& seq = NowSeq();
        // The parameters reach the engine before the file, which it prepares with them.
        seq.SeqStuff(slot, CopyStuff[size_t(slot)]);
        seq.SeqStuffSetFile(slot, file);
    }
    PreviewAndMark(!noPreview, true);
}

void frmCameraEffect::ChooseColour(int slot) {
    // Without a chosen colour nothing is handed over, previewed or marked.
    if (!ChooseColourOf(*CopyStuff[size_t(slot)])) return;
    clsSequence& seq = NowSeq();
    seq.SeqStuff(slot, CopyStuff[size_t(slot)]);
    if (slot == 5) {
        ShowChosenAlpha();
    } else {
        seq.SeqStuffSetFile(slot, core::FolderItem());
    }
    PreviewAndMark(true, true);
}

// ---- Clearing.

void frmCameraEffect::DoClearEffect(int slot) {
    if (!IsPictureSlot(slot)) return;
    NowSeq().SeqStuffClear(slot);
    // Must follow the clear: CopyStuff still points at the old record, and this fetches the slot's
    // state again or makes a default.
    CheckDefaultValue(slot);
    const StuffPack& r = *CopyStuff[size_t(slot)];
    // Slot 4 resets both its parameters, 4 and 5. For the other picture slots passed here, the
    // parameter has the slot's own number.
    if (slot == 4)
        ShowCleared(*chkTurnOn[4], r, {4, 5});
    else
        ShowCleared(*chkTurnOn[size_t(slot)], r, {slot});
    SetCameraStuff(slot, core::FolderItem(), false);
    ClearThumb(*pStuff[size_t(slot)]);
    SetOptionsEnabled();
}

// ---- Set to all.

void frmCameraEffect::SetAll(int slot) {
    // Visits the other sequences by making each one current in turn, then returns to the first.
    // The window's own rows are not reloaded, since the sequence they show is unchanged.
    if (!Local::MORPH) throw std::logic_error("no movie");
    clsMovie& movie = *Local::MORPH;
    const int32_t current = NowSeq().Index();
    // Holding the shared pointer keeps the source record alive throughout the loop.
    const std::shared_ptr<StuffPack> source = CopyStuff[size_t(slot)];
    try {
        for (int32_t i = 0; i < movie.SeqTotal; ++i) {
            if (i == current) continue;
            movie.SeqSwitchOnly(i);
            clsSequence& seq = NowSeq();
            // Sequences whose slot is empty are skipped, so the copy replaces existing contents
            // and adds none.
            if (!seq.SeqStuffHave(slot)) continue;
            // Each sequence needs its own clone; with a shared record, an edit in one would change
            // the others.
            std::shared_ptr<StuffPack> copy = source->Clone();
            seq.SeqStuff(slot, copy);
            seq.SeqStuffSetFile(slot, copy->File);
            // Each sequence keeps a camera track of its own, equal to the source's.
            seq.Camera(CameraKind(slot), copy->Camera);
        }
    } catch (...) {
        // An error part way must not leave another sequence current, so the switch is undone
        // before the error goes on. Sequences already handled keep their copies.
        movie.SeqSwitchOnly(current);
        throw;
    }
    movie.SeqSwitchOnly(current);
    // No preview is asked for, because the current sequence did not change; the project is still
    // marked as edited.
    PreviewAndMark(false, true);
}
