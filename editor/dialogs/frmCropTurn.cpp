// Turning and flipping the picture in the crop dialog: the rotation buttons, the angle slider and
// field kept in step, and CheckFlip, which applies a change to the crop, the view and the engine.
#include "editor/dialogs/frmCrop.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "platform/framework/LeadingNumber.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

void frmCrop::chkFlip_Action(int index) { CheckFlip(index); }

void frmCrop::optRotate_Action(int index) {
    if (Local::NoAutoChange) return;
    if (index >= 0 && index <= 2) {
        const int angle = index == 0 ? 180 : index == 1 ? 90 : -90;
        const Local::QuietChange quiet;
        scrAngle->setValue(angle + 181);
        txtAngle->setText(QString::number(angle));
    }
    CheckFlip(2);
}

void frmCrop::scrAngle_ValueChanged() {
    if (Local::NoAutoChange) return;
    {
        const Local::QuietChange quiet;
        optRotate[3]->setChecked(true);
    }
    // The field is repainted in the same pass as the preview, which CheckFlip refreshes at once.
    txtAngle->setText(QString::number(scrAngle->value() - 181));
    CheckFlip(2);
}

void frmCrop::txtAngle_LostFocus() {
    const double typed = core::Val(txtAngle->text());
    const int angle = std::isfinite(typed) ? int(std::clamp(std::trunc(typed), -180.0, 180.0)) : 0;
    txtAngle->setText(QString::number(angle));
    txtAngle->repaint();
    scrAngle->setValue(angle + 181);
}

void frmCrop::CheckFlip(int32_t which) {
    if (Local::NoAutoChange) return;
    if (which == 0 || which == 1) {
        View.Flip(which, chkFlip[0]->isChecked(), chkFlip[1]->isChecked());
    } else if (which == 2) {
        const bool on = chkFlip[2]->isChecked();
        int32_t rotate = 0;
        for (int i = 0; i < 4; ++i) {
            optRotate[size_t(i)]->setEnabled(on);
            if (on && optRotate[size_t(i)]->isChecked()) rotate = i == 0 ? 180 : i == 1 ? 90 : i == 2 ? -90 : scrAngle->value() - 181;
        }
        scrAngle->setEnabled(on);
        txtAngle->setEnabled(on);
        View.Turn(rotate);
    } else {
        return;
    }
    RefreshCrop();
    Frame().CropStart(PB->width(), PB->height(), View.ViewScale, View.ViewPos.x1, View.ViewPos.y1, View.ShownWidth(),
                      View.ShownHeight(), palette().color(QPalette::Window));
    ShowCrop(true);
}
