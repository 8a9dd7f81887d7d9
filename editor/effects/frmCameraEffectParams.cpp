// The sequence effect window's parameter controls: a slider, box or number field packed into its
// slot's parameter words, handed to the engine, and the slot switched on.
#include "editor/effects/frmCameraEffect.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QSlider>

using namespace SeqEffect;

void frmCameraEffect::scrFilter_ValueChanged(int k) { DoFilterChange(k); }

void frmCameraEffect::chkReverse_Action(int box) {
    if (box < 0 || box >= kReverses) return;
    DoFilterChange(kReverseParam[size_t(box)]);
}

void frmCameraEffect::txtFilter_LostFocus(int k) {
    if (k < 0 || k >= kParams) return;
    scrFilter[size_t(k)]->setValue(SliderFromText(k, txtFilter[size_t(k)]->text()));
}

void frmCameraEffect::DoFilterChange(int k) {
    if (Local::NoAutoChange) return;
    if (k < 0 || k >= kParams) return;
    const Controls controls = ShowFieldAndRead(k, chkReverse);
    const int slot = kParam[size_t(k)].slot;
    StuffPack& r = *CopyStuff[size_t(slot)];
    Pack(k, controls, r);

    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    clsSequence& seq = *Local::NOWSEQ;
    if (slot == 5) {
        Common::ARGB2EColor(r.Para1);  // the chooser's colour follows the alpha
        ShowStuff(5);
    } else if (slot == 1 || slot == 4) {
        // The engine prepares the mask and the light from Para1 as it takes the file.
        seq.SeqStuffSetPara(slot, r.Para1, r.Para2);
        seq.SeqStuffSetFile(slot, r.File);
    }
    r.On = true;
    QCheckBox* on = chkTurnOn[size_t(slot)];
    {
        const Local::QuietChange quiet;
        on->setChecked(true);
    }
    seq.SeqStuffSetOn(slot, true);
    seq.SeqStuffSetPara(slot, r.Para1, r.Para2);
    if (Local::MORPH) Local::MORPH->Preview();
    if (Local::EDIT) Local::EDIT->EditChanged();
}
