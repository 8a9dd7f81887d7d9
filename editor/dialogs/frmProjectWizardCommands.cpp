// The wizard's commands: the welcome choices and recent tiles, the type page, the path fields and
// the list buttons of the source page, the edit, movie and effects pages' dialogs, and the ways out.
#include "editor/dialogs/frmProjectWizard.h"

#include "editor/dialogs/DialogBeep.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/frmCaption.h"
#include "editor/dialogs/frmCrop.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalMovieSizes.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>

// Turns the clicks, key presses and focus losses of the wizard's controls into calls on
// Local::EDIT, and keeps NowTask, the chosen project type that the page code reads. A source
// picture comes in either as a typed path through CheckFileName or through the file buttons of
// cmdFile_Action; both leave the picture's path in the field's tool tip, which marks it as loaded.
// The commands that open a modal dialog set the Local globals it needs first and, for crop and
// filter, look at Local::ChooseCancel afterwards.
void frmProjectWizard::optWelcome_Action(int32_t index) {
    if (index != 0) return;
    CloseWindow();
    if (Local::EDIT) Local::EDIT->MenuFileFunc(3);
}

// Also reached from the keyboard through pRecentPrj_KeyDown, which passes 0, 0 as the position.
// The tile is redrawn in its pressed state and held for 0.2 seconds so the press can be seen
// before the window goes.
void frmProjectWizard::pRecentPrj_MouseDown(int32_t index, int x, int y) {
    (void)x;
    (void)y;
    if (!Local::PROF) return;
    DrawRecentTile(index, 2);
    pRecentPrj[size_t(index)]->Refresh();
    Common::Wait(0.2f);
    CloseWindow();
    Common::CleanUI();
    Local::PROF->FileRecentClick(index);
}

void frmProjectWizard::chkDontShowWizard_Action() {
    if (Local::PROF) Local::PROF->DontShowWizard(chkDontShowWizard->isChecked());
}

void frmProjectWizard::optType_Action(int32_t index) { NowTask = index; }

bool frmProjectWizard::lblPrjType_MouseDown(int32_t index, int x, int y) {
    (void)x;
    (void)y;
    // Label 0 has no radio button; label n belongs to button n - 1, so a click on label 3 checks
    // optType[2] and sets NowTask to 2.
    if (index < 1 || index > 4) return false;
    QRadioButton* radio = optType[size_t(index - 1)];
    radio->setChecked(true);
    // setChecked does not emit clicked, so the task is set here directly.
    optType_Action(index - 1);
    radio->setFocus(Qt::MouseFocusReason);
    return false;
}

void frmProjectWizard::txtFileName_LostFocus(int32_t index) { CheckFileName(index); }

// Loads the path typed in field `index` into the edit frame of the same number. It runs on focus
// loss and again from SourcePictureNext, and reports nothing back: an empty field or a refused
// path simply leaves the frame as it was.
void frmProjectWizard::CheckFileName(int32_t index) {
    TextFieldAS* field = txtFileName[size_t(index)];
    const QString text = field->text();
    if (text.isEmpty()) return;
    core::FolderItem file(text);
    // Only an existing regular file is taken: a folder is refused like a missing file.
    if (!QFileInfo(text).isFile()) {
        Dialogs::Beep();
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The tool tip holds the path last loaded, so leaving the field with the same picture in it
    // does not load it a second time.
    if (field->toolTip() == file.NativePath()) return;
    if (Common::IsFileEXT(file.Name(), QStringLiteral("ble"))) {
        if (!Local::EDIT) return;
        // A .ble file is not a picture itself; the picture obtained from it takes its place from
        // here on, and an empty path ends the attempt.
        file = Local::EDIT->GetEditingFrameInfo(file);
        if (file.NativePath().isEmpty()) return;
    }
    if (!Local::EDIT) return;
    Local::EDIT->SetEditFrame(index, file);
    field->setToolTip(file.NativePath());
    // A one-picture project fills both frames with the same picture.
    if (NowTask == Wizard::kOnePicture) Local::EDIT->SetEditFrame(1, file);
}

void frmProjectWizard::cmdFile_Action(int32_t index) {
    switch (index) {
    case 0:
    case 1: {
        if (!Local::EDIT) return;
        Local::EDIT->LoadSource(index);
        // LoadSource returns nothing that is used here, so the outcome is read back from the
        // frame; an empty path leaves the field as it was.
        const core::FolderItem file = Local::EDIT->SourceFile(index);
        if (file.NativePath().isEmpty()) return;
        txtFileName[size_t(index)]->setText(file.NativePath());
        // Without this the field's next focus loss would load the same picture again in
        // CheckFileName.
        txtFileName[size_t(index)]->setToolTip(file.NativePath());
        if (NowTask == Wizard::kOnePicture) Local::EDIT->SetEditFrame(1, file);
        return;
    }
    case 2: mList->DoAdd(); return;
    case 3: mList->DoDelete(); return;
    case 4: mList->DoMoveUp(); return;
    case 5: mList->DoMoveDown(); return;
    case 6: mList->DoDuplicate(); return;
    default: return;
    }
}

void frmProjectWizard::cmdEdit_Action(int32_t index) {
    if (!Local::EDIT) return;
    // The buttons form two rows of three, one row for each picture: index 4 edits frame 1 (4 / 3)
    // with the filter dialog (4 % 3 = 1).
    Local::EDIT->EditIndex(index / 3);
    switch (index % 3) {
    case 0:
        // Cleared beforehand, so that a cancel left over from an earlier dialog is not taken for
        // this one.
        Local::ChooseCancel = false;
        frmCrop::ShowModal(this);
        break;
    case 1:
        Local::ChooseCancel = false;
        Local::EditFilterFor = 0;
        frmFilter::ShowModal(this);
        break;
    default:
        Local::EditCaptionFor = 0;
        frmCaption::ShowModal(this);
        return;
    }
    // Both frames must stay alike in a one-picture project, so an accepted crop or filter is
    // carried over. The caption branch has returned before this.
    if (NowTask == Wizard::kOnePicture && !Local::ChooseCancel) Local::EDIT->DuplicateFrame();
}

void frmProjectWizard::cboSize_Change() {
    if (Local::NoAutoChange || !Local::EDIT || cboSize->currentIndex() < 0) return;
    Local::EDIT->ChangeMovieSize(Local::GetcboSizeItem(cboSize->currentIndex()));
}

void frmProjectWizard::cmdMovieProp_Action(int32_t index) {
    if (index == 0) {
        if (Hooks().ShowCustomSize) Hooks().ShowCustomSize();
        if (Local::MORPH && Local::MORPH->SizeMode == 3) {
            // Refilling the list and selecting an entry would otherwise run cboSize_Change and set
            // the movie size again.
            const Local::QuietChange quiet;
            Local::AddcboSizeItem(*cboSize, true);
            cboSize->setCurrentIndex(std::max(0, Local::GetcboSizeIndex(Local::MORPH->SizeMode)));
        }
        return;
    }
    frmMovieLength::ShowModal(this);
    if (Local::MORPH) txtFrame->setText(QString::number(Local::MORPH->Frames()));
}

bool frmProjectWizard::txtFrame_KeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) ChangeFrames();
    return false;
}

void frmProjectWizard::txtFrame_LostFocus() { ChangeFrames(); }

void frmProjectWizard::ChangeFrames() {
    if (!Local::MORPH || !Local::EDIT) return;
    const clsMovie& movie = *Local::MORPH;
    const bool own = NowTask == Wizard::kSequenceList;
    // A sequence list project takes its limits from the movie; the other types use 2 to 999.
    // Without a usable number the field goes back to the movie's present count.
    const std::optional<int32_t> n =
        Wizard::FramesFromText(txtFrame->text(), own ? movie.MinFramesCanBe() : 2, own ? movie.MaxFramesCanBe() : 999);
    if (!n) {
        txtFrame->setText(QString::number(movie.Frames()));
        return;
    }
    Local::EDIT->ChangeMovieFrames(*n);
}

void frmProjectWizard::cmdMovieEffects_Action(int32_t index) {
    switch (index) {
    case 0:
        // Shown first: the window opens only while it is not marked open.
        if (Hooks().ShowMovieEffects) Hooks().ShowMovieEffects(this);
        Local::EffectWindowLoaded = true;
        return;
    case 1:
        // The edit page opens the same filter dialog with 0; the value has to be set before the
        // modal call, which returns only when the dialog is done.
        Local::EditFilterFor = 2;
        frmFilter::ShowModal(this);
        return;
    default:
        Local::EditCaptionFor = 2;
        frmCaption::ShowModal(this);
        return;
    }
}

void frmProjectWizard::cmdFaceLocator_Action() {
    // The locator places the dots on the project built here and comes back to this page, whose
    // Finish still ends the wizard.
    Common::CleanUI();
    if (Hooks().ShowFaceLocator) Hooks().ShowFaceLocator();
}

void frmProjectWizard::cmdNext_Action() { GoNextPage(); }

void frmProjectWizard::cmdBack_Action() {
    const int32_t target = Wizard::BackTarget(NowShowNo, NowTask);
    // A negative target means there is no page to go back to.
    if (target >= 0) ShowWizardPage(target);
}

void frmProjectWizard::cmdCancel_Action() {
    CloseWindow();
    if (Local::EffectWindowLoaded && Hooks().CloseMovieEffects) Hooks().CloseMovieEffects();
    if (Local::EDIT) Local::EDIT->Clear();
}
