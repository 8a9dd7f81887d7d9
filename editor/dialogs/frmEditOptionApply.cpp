// The options window's Apply, OK and Cancel: the window's values gathered and written into the
// settings, with the editor's refreshes behind each change.
#include "editor/dialogs/frmEditOption.h"

#include "editor/dialogs/OptionTable.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <stdexcept>

using namespace EditOptions;

namespace {

// What a changed setting asks of the editor: the controller's refreshes, the movie's size mode, the
// current sequence's frame view and the main window's play timer.
class EditorEffects : public OptionEffects {
public:
    void ChangeDotStyle() override { Controller().ChangeDotStyle(); }
    void ChangeTriangleStyle(int32_t index) override { Controller().ChangeTriangleStyle(index); }
    void ChangeGridStyle() override { Controller().ChangeGridStyle(); }
    void FrameShowSizeChanged() override {
        if (Local::NOWSEQ) Local::NOWSEQ->FrameViewRedraw(true);
        if (Edit::Host().ViewMode() != 3 || !Local::SKIN) return;
        Local::SKIN->InitFrameView();
        if (UI::Neighbours.PB) UI::Neighbours.PB->Invalidate();
    }
    void PlayPeriod(int32_t milliseconds) override { Edit::Host().PlayTimerPeriod(milliseconds); }
    int32_t MovieWidth() const override { return TheMovie().Width(); }
    int32_t MovieSizeMode() const override { return TheMovie().SizeMode; }
    void MovieSizeMode(int32_t mode) override { TheMovie().SizeMode = mode; }
    void ReinitCreatePreview() override { Controller().ReinitCreatePreview(); }

private:
    static clsEdit& Controller() {
        if (!Local::EDIT) throw std::logic_error("the options need the editor controller (Local.EDIT)");
        return *Local::EDIT;
    }
    static clsMovie& TheMovie() {
        if (!Local::MORPH) throw std::logic_error("the options need the movie (Local.MORPH)");
        return *Local::MORPH;
    }
};

}  // namespace

OptionValues frmEditOption::ValuesOfWindow() const {
    OptionValues v;
    v.dotStyle = DotStyle;
    v.dotColor = DotColor;
    v.multiColor = DotMultiColor;
    const auto field = [this](int i) { return FieldNumber(txtOption[size_t(i)]->text()); };
    v.gridEvery = field(9);
    v.gridSubdivisions = field(10);
    v.imageSizeLimit = {field(4), field(5)};
    v.frameShowSize = {field(6), field(7)};
    v.previewRate = scrOption[1]->value();
    v.defaultFrames = field(2);
    v.defaultSize = Local::GetcboSizeItem(cboSize->currentIndex());
    v.autoLoop = chkOption[1]->isChecked();
    v.hardware = chkOption[2]->isChecked();
    v.previewFilter = chkOption[3]->isChecked();
    v.customSize = {field(0), field(1)};
    v.memoryProtect = chkOption[4]->isChecked();
    v.memoryReserve = scrOption[2]->value();
    v.autoRecover = chkOption[5]->isChecked();
    v.autoSaveEvery = scrOption[3]->value();
    return v;
}

void frmEditOption::ApplyChange() {
    if (!Local::PROF) throw std::logic_error("the options window needs the settings (Local.PROF)");
    const OptionValues v = ValuesOfWindow();
    ImageSizeLimit = v.imageSizeLimit;
    FrameShowSize = v.frameShowSize;
    CustomSize = v.customSize;
    EditorEffects effects;
    ApplyOptions(v, GridSpace, SubGrid, *Local::PROF, effects);
}

void frmEditOption::cmdApply_Action() {
    // What is written is what the fields show: nothing while a field refuses its text.
    if (!CheckFields()) return;
    ApplyChange();
    // What the user confirmed is kept at once, not only at the end.
    Local::PROF->Keep();
    cmdApply->setEnabled(false);
}

void frmEditOption::cmdOK_Action() {
    if (!CheckFields()) return;
    ApplyChange();
    Local::PROF->Keep();
    mClosing = true;
    accept();
}

void frmEditOption::cmdCancel_Action() {
    mClosing = true;
    reject();
}
