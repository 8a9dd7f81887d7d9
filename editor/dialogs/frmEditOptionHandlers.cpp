// The options window's handlers: dot-style picks, colours through the chooser, check boxes, sliders
// mirrored into their fields, the range checks of the number fields, Reset, Apply, OK and Cancel.
#include "editor/dialogs/frmEditOption.h"

#include "editor/dialogs/OptionTable.h"
#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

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

QString Number(int32_t v) { return QString::number(v); }

}  // namespace

void frmEditOption::pDot_MouseDown(int32_t index, int32_t x, int32_t y) {
    (void)y;
    const int32_t style = DotStyleAt(x);
    if (style == DotStyle[size_t(index)]) return;
    DotStyle[size_t(index)] = style;
    DrawDotStyle(index);
    cmdApply->setEnabled(true);
}

void frmEditOption::pColor_Click(int32_t index) {
    Common::ARGB2EColor(int32_t(DotColor[size_t(index)]));
    frmChooseRGBA::ShowModal(this);
    if (Local::ChooseCancel) return;
    const uint32_t c = uint32_t(Local::ChooseEColorARGB);
    ShowColor(index, c);
    DotColor[size_t(index)] = c;
    if (index < 3) DrawDotStyle(index);
    cmdApply->setEnabled(true);
}

void frmEditOption::chkOption_Action(int32_t index) {
    if (Local::NoAutoChange || mClosing) return;
    if (index == 0) {
        DotMultiColor = chkOption[0]->isChecked();
        cmdApply->setEnabled(true);
    } else if (index == 3) {
        cmdApply->setEnabled(true);
    }
}

void frmEditOption::scrOption_ValueChanged(int32_t index) {
    if (Local::NoAutoChange || mClosing) return;
    const QString value = Number(scrOption[size_t(index)]->value());
    for (int32_t field : FieldsOfSlider(index)) txtOption[size_t(field)]->setText(value);
}

void frmEditOption::txtOption_LostFocus(int32_t index) {
    if (mClosing) return;
    CheckTxtOption(index);
}

void frmEditOption::CheckTxtOption(int32_t index) {
    const int32_t v =
        CheckedNumber(index, FieldNumber(txtOption[size_t(index)]->text()), Local::MAX_WIDTH, Local::MAX_HEIGHT);
    const int32_t slider = FieldRuleOf(index, Local::MAX_WIDTH, Local::MAX_HEIGHT).slider;
    if (slider >= 0) scrOption[size_t(slider)]->setValue(v);
    if ((index == 9 || index == 10) && Local::ShowGrid) cmdApply->setEnabled(true);
    txtOption[size_t(index)]->setText(Number(v));
}

void frmEditOption::CheckFields() {
    for (int32_t i = 0; i <= 10; ++i) {
        // The thumbnail slider stands for the width: a height already in its range keeps its own
        // value here, so that OK does not make a thumbnail size square that the user left alone.
        if (i == 7) {
            const int32_t typed = FieldNumber(txtOption[7]->text());
            if (CheckedNumber(7, typed, Local::MAX_WIDTH, Local::MAX_HEIGHT) == typed) {
                txtOption[7]->setText(Number(typed));
                continue;
            }
        }
        CheckTxtOption(i);
    }
}

void frmEditOption::cmdReset_Action() {
    const ResetValues r;
    for (size_t i = 0; i < 3; ++i) DotStyle[i] = r.dotStyle[i];
    for (size_t i = 0; i < 9; ++i) DotColor[i] = r.dotColor[i];
    DotMultiColor = r.multiColor;
    Local::NoAutoChange = true;
    struct Release {
        ~Release() { Local::NoAutoChange = false; }
    } release;
    chkOption[0]->setChecked(DotMultiColor);
    chkOption[1]->setChecked(r.autoLoop);
    chkOption[2]->setChecked(r.hardware);
    chkOption[3]->setChecked(r.previewFilter);
    for (int32_t i = 0; i <= 8; ++i) {
        if (i < 3) DrawDotStyle(i);
        ShowColor(i, DotColor[size_t(i)]);
    }
    txtOption[0]->setText(Number(r.customWidth));
    txtOption[1]->setText(Number(r.customHeight));
    txtOption[2]->setText(Number(r.defaultFrames));
    txtOption[3]->setText(Number(r.previewRate));
    scrOption[1]->setValue(r.previewRate);
    txtOption[4]->setText(Number(r.limitWidth));
    txtOption[5]->setText(Number(r.limitHeight));
    txtOption[6]->setText(Number(r.thumbWidth));
    txtOption[7]->setText(Number(r.thumbHeight));
    scrOption[0]->setValue(r.thumbWidth);
    cboSize->setCurrentIndex(r.sizeRow);
    chkOption[4]->setChecked(r.memoryProtect);
    txtOption[8]->setText(Number(r.memoryReserve));
    scrOption[2]->setValue(r.memoryReserve);
    Local::NoAutoChange = false;
    cmdApply->setEnabled(true);
}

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
    // The range checks OK runs, so that no typed value outside its range reaches the settings.
    CheckFields();
    ApplyChange();
    cmdApply->setEnabled(false);
}

void frmEditOption::cmdOK_Action() {
    CheckFields();
    ApplyChange();
    mClosing = true;
    accept();
}

void frmEditOption::cmdCancel_Action() {
    mClosing = true;
    reject();
}
