// The options window's handlers: dot-style picks, colours through the chooser, check boxes, sliders
// mirrored into their fields, the range checks of the number fields, and Reset.
#include "editor/dialogs/frmEditOption.h"

#include "editor/dialogs/OptionTable.h"
#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/QuietChange.h"
#include "editor/ui/FieldNote.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSlider>
#include <QTabWidget>

#include <stdexcept>
#include <vector>

using namespace EditOptions;

namespace {

QString Number(int32_t v) { return QString::number(v); }

}  // namespace

// Picks a style for one of the three dot kinds from the click's x alone. The pick goes into the
// working copy DotStyle and the preview strip; the settings stay as they are until Apply or OK. A
// click on the style already chosen returns early, so it does not make Apply available.
void frmEditOption::pDot_MouseDown(int32_t index, int32_t x, int32_t y) {
    (void)y;
    const int32_t style = DotStyleAt(x);
    if (style == DotStyle[size_t(index)]) return;
    DotStyle[size_t(index)] = style;
    DrawDotStyle(index);
    cmdApply->setEnabled(true);
}

// The chooser takes and returns the colour through shared state, not through arguments:
// ARGB2EColor is called for its effect before the window opens, and the answer is read from
// ChooseCancel and ChooseEColorARGB. Another use of those globals between ShowModal and the reads
// would change the result.
void frmEditOption::pColor_Click(int32_t index) {
    Common::ARGB2EColor(int32_t(DotColor[size_t(index)]));
    frmChooseRGBA::ShowModal(this);
    if (Local::ChooseCancel) return;
    const uint32_t c = uint32_t(Local::ChooseEColorARGB);
    ShowColor(index, c);
    DotColor[size_t(index)] = c;
    // Colours 0 to 2 also tint a dot-style strip, which reads DotColor and so is redrawn after the
    // new value is stored.
    if (index < 3) DrawDotStyle(index);
    cmdApply->setEnabled(true);
}

// ValuesOfWindow takes the multi-colour choice from DotMultiColor and not from box 0, so that copy
// must follow the box here. The other boxes are read directly when the values are gathered.
void frmEditOption::chkOption_Action(int32_t index) {
    if (Local::NoAutoChange || mClosing) return;
    if (index == 0) {
        DotMultiColor = chkOption[0]->isChecked();
        cmdApply->setEnabled(true);
    } else if (index == 3) {
        cmdApply->setEnabled(true);
    }
}

// One slider can feed several fields: moving the thumbnail slider writes the same number into
// width and height.
void frmEditOption::scrOption_ValueChanged(int32_t index) {
    if (Local::NoAutoChange || mClosing) return;
    const QString value = Number(scrOption[size_t(index)]->value());
    for (int32_t field : FieldsOfSlider(index)) txtOption[size_t(field)]->setText(value);
}

// While focus is being handed back to a refused field, the field it leaves reports a loss too;
// mReturningFocus keeps that from starting another check. The number is normalised only after
// FieldTakes has accepted the text.
void frmEditOption::txtOption_LostFocus(int32_t index) {
    if (mClosing || mReturningFocus) return;
    if (FieldTakes(index)) CheckTxtOption(index);
}

bool frmEditOption::FieldTakes(int32_t index) {
    TextFieldAS* field = txtOption[size_t(index)];
    if (TakenNumber(index, field->text(), Local::MAX_WIDTH, Local::MAX_HEIGHT)) {
        UI::FieldTaken(field);
        return true;
    }
    // The user stays in the field, told what it takes; nothing is changed behind the user's back.
    UI::KeepInField(field, Common::WholeRangeNote(RangeOf(index, Local::MAX_WIDTH, Local::MAX_HEIGHT)), mReturningFocus);
    return false;
}

// The slider is set before the text. A slider that moves runs scrOption_ValueChanged, which writes
// into the slider's fields, so the last line makes sure this field ends up showing v. A negative
// slider index means the field has none.
void frmEditOption::CheckTxtOption(int32_t index) {
    const int32_t v =
        CheckedNumber(index, FieldNumber(txtOption[size_t(index)]->text()), Local::MAX_WIDTH, Local::MAX_HEIGHT);
    const int32_t slider = FieldRuleOf(index, Local::MAX_WIDTH, Local::MAX_HEIGHT).slider;
    if (slider >= 0) scrOption[size_t(slider)]->setValue(v);
    if ((index == 9 || index == 10) && Local::ShowGrid) cmdApply->setEnabled(true);
    txtOption[size_t(index)]->setText(Number(v));
}

bool frmEditOption::CheckFields() {
    // Every field must take its text before anything is written: the one the user is in first, then
    // the others in order. A refused one is shown on its tab with the user in it.
    std::vector<int32_t> order;
    // The focused field goes in twice, here and in the full run below. The second look reads the
    // same text, so it costs nothing but a repeat.
    for (int32_t i = 0; i < kFields; ++i)
        if (txtOption[size_t(i)]->hasFocus()) order.push_back(i);
    for (int32_t i = 0; i < kFields; ++i) order.push_back(i);
    for (int32_t i : order) {
        if (TakenNumber(i, txtOption[size_t(i)]->text(), Local::MAX_WIDTH, Local::MAX_HEIGHT)) continue;
        // The tab is turned first, so that the field is on the visible page when FieldTakes puts
        // the user back into it.
        tabPage->setCurrentIndex(txtOption[size_t(i)]->property(kFieldTab).toInt());
        FieldTakes(i);
        return false;
    }
    // Reached when every text has been accepted; a refusal above returns before any field is
    // rewritten.
    for (int32_t i = 0; i < kFields; ++i) {
        UI::FieldTaken(txtOption[size_t(i)]);
        // The thumbnail slider stands for the width: a height already in its range keeps its own
        // value here, so that OK does not make a thumbnail size square that the user left alone.
        if (i == 7) {
            // With 160 by 90 in range, CheckTxtOption(7) would move the slider to 90, and the
            // slider's handler would then write 90 into the width as well.
            const int32_t typed = FieldNumber(txtOption[7]->text());
            if (CheckedNumber(7, typed, Local::MAX_WIDTH, Local::MAX_HEIGHT) == typed) {
                txtOption[7]->setText(Number(typed));
                continue;
            }
        }
        CheckTxtOption(i);
    }
    return true;
}

// Fills the working copies and controls with the defaults and stores nothing; Apply or OK does
// that. The copies come first because DrawDotStyle reads them.
void frmEditOption::cmdReset_Action() {
    const ResetValues r;
    for (size_t i = 0; i < 3; ++i) DotStyle[i] = r.dotStyle[i];
    for (size_t i = 0; i < 9; ++i) DotColor[i] = r.dotColor[i];
    DotMultiColor = r.multiColor;
    {
        // Without the quiet scope, setting the thumbnail slider further down would send the width
        // through scrOption_ValueChanged into field 7, over the height just written there.
        const Local::QuietChange quiet;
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
    }
    cmdApply->setEnabled(true);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the tabs. Going back adds n - 1 instead of subtracting 1,
// which keeps the remainder from turning negative: with four tabs, back from 0 gives (0 + 3) % 4 =
// 3, and forward from 3 gives 0.
void frmEditOption::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool back = event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && tabPage->count() > 0) {
        const int n = tabPage->count();
        tabPage->setCurrentIndex((tabPage->currentIndex() + (back ? n - 1 : 1)) % n);
        return;
    }
    QDialog::keyPressEvent(event);
}
