// The caption dialog's settings: the working copy made from the target's caption and the controls
// filled from it, and each control's handler writing its own field of the working copy.
#include "editor/dialogs/frmCaption.h"

#include "editor/dialogs/CaptionRules.h"
#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

}  // namespace

// Copies the target's caption into mEditCaption and shows it in the controls. From then on a
// changed control writes its own field of that copy, and ShowDemo redraws the preview from it. The
// handlers do nothing while mEditCaption is null, so this must run before they have any effect.
// OldCaption stays untouched for OK to compare with; it is null when the target has no caption,
// and the copy then starts from CaptionRules::NewCaption.
void frmCaption::LoadCaption() {
    OldCaption = mTarget->Record();
    mEditCaption = std::make_shared<CaptionPack>();
    if (OldCaption)
        mEditCaption->Restore(*OldCaption);
    else
        mEditCaption->Restore(*CaptionRules::NewCaption());
    // Holds to the end of the method. The working copy already exists, so without it each control
    // being filled would run its handler, writing fields back and asking for a redraw.
    const Local::QuietChange quiet;
    const CaptionPack& c = *mEditCaption;
    lstFont->clearSelection();
    // With no row chosen first, a caption whose font is not in the list shows no selection, while
    // its Name stays in the working copy.
    lstFont->setCurrentRow(-1);
    for (int row = 0; row < lstFont->count(); ++row) {
        if (QString::compare(lstFont->item(row)->text(), c.Name, Qt::CaseInsensitive) == 0) {
            lstFont->setCurrentRow(row);
            lstFont->scrollToItem(lstFont->item(row));
            break;
        }
    }
    for (int i = 0; i < CaptionRules::kSizeBoxes; ++i) {
        // The index is cleared before the text is set, because changing it also changes the edit
        // text. A size that is not among the rows can still be shown this way.
        cboSize[size_t(i)]->setCurrentIndex(-1);
        cboSize[size_t(i)]->setEditText(QString::number(CaptionRules::SizeField(c, i)));
    }
    ShowColor(0, c.TColor);
    ShowColor(1, c.BColor);
    ShowColor(2, c.SDColor);
    for (int i = 0; i < 4; ++i) chkStyle[size_t(i)]->setChecked(CaptionRules::StyleBoxTicked(c.Style, i));
    const int option = CaptionRules::AlignmentOption(c.Alignment);
    for (int i = 0; i < 3; ++i) {
        // Unticked one by one, so that an alignment without an option shows none.
        optAlign[size_t(i)]->setAutoExclusive(false);
        optAlign[size_t(i)]->setChecked(i == option);
        optAlign[size_t(i)]->setAutoExclusive(true);
    }
    chkStyle[4]->setChecked(CaptionRules::VerticalTicked(c.Alignment));
    txtText->setPlainText(c.Text);
    ShowPositions(false);
}

// During a drag or a key move, repaint draws the numbers at once and does not wait for the event
// loop.
void frmCaption::ShowPositions(bool repaint) {
    txtPos[0]->setText(CaptionRules::PositionText(mEditCaption->XPos));
    txtPos[1]->setText(CaptionRules::PositionText(mEditCaption->YPos));
    if (!repaint) return;
    txtPos[0]->repaint();
    txtPos[1]->repaint();
}


void frmCaption::ShowColor(int index, int32_t colour) {
    CanvasAR* swatch = pColor[size_t(index)];
    swatch->FillColorDemo(colour);
    swatch->DrawBorder();
    swatch->Flush();
    swatch->setToolTip(Common::ColorHelpString(uint32_t(colour)));
}

void frmCaption::lstFont_Change() {
    if (Local::NoAutoChange || !mEditCaption) return;
    const QList<QListWidgetItem*> selected = lstFont->selectedItems();
    // An emptied selection keeps the last font name.
    if (selected.isEmpty()) return;
    mEditCaption->Name = selected.front()->text();
    ShowDemo();
}

void frmCaption::cboSize_Change(int index) {
    if (Local::NoAutoChange || !mEditCaption) return;
    // SizeField gives a reference, so the assignment writes straight into the working copy, at
    // each change of the text.
    CaptionRules::SizeField(*mEditCaption, index) = CaptionRules::SizeValue(index, cboSize[size_t(index)]->currentText());
    ShowDemo();
}

// Replaces what was typed by the value in use: if the field holds 12 and the box reads "012", it
// becomes "12".
void frmCaption::cboSize_LostFocus(int index) {
    if (!mEditCaption) return;
    const QString shown = QString::number(CaptionRules::SizeField(*mEditCaption, index));
    ComboVB* box = cboSize[size_t(index)];
    if (box->currentText() == shown) return;
    // The value it already holds: its change handler has nothing to write.
    const Local::QuietChange quiet;
    box->setEditText(shown);
}

void frmCaption::pColor_Click(int index) {
    if (!mEditCaption) return;
    // The indexes are those LoadCaption gives to ShowColor: 0 is the text, 1 the border, 2 the
    // shadow. As a reference, the field is written only after the chooser was accepted.
    int32_t& field = index == 0 ? mEditCaption->TColor : index == 1 ? mEditCaption->BColor : mEditCaption->SDColor;
    Common::ARGB2EColor(field);
    if (!frmChooseRGBA::ShowModal(this)) return;
    field = Local::ChooseEColorARGB;
    ShowColor(index, field);
    ShowDemo();
}

void frmCaption::chkStyle_Action(int index) {
    if (Local::NoAutoChange || !mEditCaption) return;
    if (index == 4) {
        const int option = CaptionRules::AlignmentOption(mEditCaption->Alignment);
        // Keeps the alignment while only the vertical part changes. Where no option button
        // matches, the remainder by 4 stands in: 7 would give 3.
        const int32_t low = option >= 0 ? option : mEditCaption->Alignment % 4;
        mEditCaption->Alignment = CaptionRules::AlignmentOf(low, chkStyle[4]->isChecked());
    } else {
        // The whole style is rebuilt from all four boxes, whichever was clicked.
        mEditCaption->Style = CaptionRules::StyleOf(chkStyle[0]->isChecked(), chkStyle[1]->isChecked(),
                                                    chkStyle[2]->isChecked(), chkStyle[3]->isChecked());
    }
    ShowDemo();
}

void frmCaption::optAlign_Action(int index) {
    if (Local::NoAutoChange || !mEditCaption) return;
    // The vertical tick is read again here, since both settings share the one Alignment value.
    mEditCaption->Alignment = CaptionRules::AlignmentOf(index, chkStyle[4]->isChecked());
    ShowDemo();
}

void frmCaption::txtText_TextChange() {
    if (Local::NoAutoChange || !mEditCaption) return;
    mEditCaption->Text = txtText->toPlainText();
    ShowDemo();
}

// The typed text is read as a number, and the field then shows that number as it was understood.
// cmdOK_Action also calls this directly for a field that still has the focus.
void frmCaption::txtPos_LostFocus(int index) {
    if (!mEditCaption) return;
    const float value = CaptionRules::ReadPosition(txtPos[size_t(index)]->text());
    (index == 0 ? mEditCaption->XPos : mEditCaption->YPos) = value;
    txtPos[size_t(index)]->setText(CaptionRules::TypedPositionText(value));
    ShowDemo();
}
