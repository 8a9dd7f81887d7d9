// The editor's parts wired to each other: the command hooks, the main window's command table and the
// dialog openers, each reaching the controller of the moment (Local.EDIT) when it runs.
#include "editor/app/EditorWiring.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/frmMainInput.h"
#include "editor/app/clsSequenceList.h"
#include "editor/dialogs/frmCaption.h"
#include "editor/dialogs/frmCrop.h"
#include "editor/dialogs/frmEditOption.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/dialogs/frmProperties.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/dialogs/frmVisualOpen.h"
#include "editor/dialogs/packer/frmPacker.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditMenus.h"
#include "editor/app/EditorHooks.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceLib.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/face/frmFaceMixer.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"

#include "editor/effects/frmCameraEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/effects/frmCustomSize.h"
#include "editor/effects/frmEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/skin/clsSkin.h"
#include "platform/framework/FolderItem.h"

#include <QApplication>
#include <QWidget>

namespace App {

namespace {

QWidget* MainWindow() { return Local::Neighbours.frmMAIN.data(); }

// The filter dialog for a key frame (0), the current sequence (1) or the movie (2).
void OpenFilter(int32_t target) {
    Local::EditFilterFor = target;
    frmFilter::ShowModal(MainWindow());
}

// The caption dialog for a key frame (0), the current sequence (1) or the movie (2).
void OpenCaption(int32_t target) {
    Local::EditCaptionFor = target;
    frmCaption::ShowModal(MainWindow());
}

void FillCommandHooks() {
    Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    hooks.UndoEnabled = [] { return Local::EDIT && Local::EDIT->Undo.UndoEnabled(); };
    hooks.RedoEnabled = [] { return Local::EDIT && Local::EDIT->Undo.RedoEnabled(); };
    hooks.DoUndo = [] {
        if (Local::EDIT) Local::EDIT->Undo.DoUndo();
    };
    hooks.DoRedo = [] {
        if (Local::EDIT) Local::EDIT->Undo.DoRedo();
    };
    hooks.DeleteSelectDots = [](int32_t kind) {
        if (Local::EDIT) Local::EDIT->DeleteSelectDots(kind);
    };
    hooks.RefreshDotChange = [](int32_t frame, bool drawBox) {
        if (Local::EDIT) Local::EDIT->RefreshDotChange(frame, drawBox);
    };
    hooks.ShowPickBox = [] {
        if (!Local::EDIT) return;
        Local::EDIT->InitBlockPickPoint();
        Local::EDIT->DrawPickPoint();
    };
    hooks.TransformSelect = [](int32_t item) {
        if (Local::EDIT) Local::EDIT->TransformSelect(item);
    };
    // The project life cycle.
    hooks.ProjectCheckChange = [] { return !Local::EDIT || Local::EDIT->ProjectCheckChange(); };
    hooks.Clear = [] {
        if (Local::EDIT) Local::EDIT->Clear();
    };
    hooks.ProjectOpen = [](const core::FolderItem& file, bool append) {
        if (Local::EDIT) Local::EDIT->ProjectOpen(file, append);
    };
    hooks.ProjectSave = [](const core::FolderItem& file, bool autoSave) {
        return Local::EDIT && Local::EDIT->ProjectSave(file, autoSave);
    };
    hooks.ExportFrame = [] {
        if (Local::EDIT) Local::EDIT->ExportFrame();
    };
    hooks.ExportStart = [] {
        if (Local::EDIT) Local::EDIT->ExportStart();
    };
    // Image: Crop and Adjust of either image (the command has made it the edited one).
    for (int32_t item : {1, 8}) hooks.Windows[{MenuImage, item}] = [] { frmCrop::ShowModal(MainWindow()); };
    for (int32_t item : {2, 9}) hooks.Windows[{MenuImage, item}] = [] { OpenFilter(0); };
    for (int32_t item : {3, 10}) hooks.Windows[{MenuImage, item}] = [] { OpenCaption(0); };
    hooks.Windows[{MenuSeq, 16}] = [] { frmSeqLength::ShowPalette(MainWindow()); };
    hooks.Windows[{MenuSeq, 17}] = [] { frmMorphType::ShowPalette(MainWindow()); };
    // The timing curves of the sequence (19 feature, 20 shape, 21 master) and its track curve.
    hooks.Windows[{MenuSeq, 19}] = [] { frmCurveEdit::ShowFor(1, MainWindow()); };
    hooks.Windows[{MenuSeq, 20}] = [] { frmCurveEdit::ShowFor(2, MainWindow()); };
    hooks.Windows[{MenuSeq, 21}] = [] { frmCurveEdit::ShowFor(0, MainWindow()); };
    hooks.Windows[{MenuSeq, 22}] = [] { frmTrackCurve::ShowPalette(MainWindow()); };
    hooks.Windows[{MenuSeq, 26}] = [] { frmCameraEffect::ShowPalette(MainWindow()); };
    hooks.Windows[{MenuSeq, 27}] = [] { OpenFilter(1); };
    hooks.Windows[{MenuSeq, 28}] = [] { OpenCaption(1); };

    // Sequence: Camera, the sequence's own camera. No control of the new window takes the keyboard:
    // the window itself holds the focus, so that its activation gives it to none of them.
    hooks.Windows[{MenuSeq, 24}] = [] {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        frmCameraEdit::OpenKind(0, MainWindow());
        if (QWidget* window = Local::frmCamera[0].data()) window->setFocus(Qt::OtherFocusReason);
    };
    // View > Storyboard: the strip shown or hidden, the window laid out again around it.
    hooks.Windows[{MenuView, 7}] = [] {
        if (!Local::SEQLIST || !Local::SKIN) return;
        Local::SEQLIST->Visible = !Local::SEQLIST->Visible;
        Local::SKIN->InitView();
    };
    hooks.Windows[{MenuMovie, 1}] = [] { frmMovieLength::ShowModal(MainWindow()); };
    hooks.Windows[{MenuMovie, 3}] = [] { frmEffect::ShowPalette(MainWindow()); };
    hooks.Windows[{MenuMovie, 4}] = [] { OpenFilter(2); };
    hooks.Windows[{MenuMovie, 5}] = [] { OpenCaption(2); };
    hooks.Windows[{MenuMovie, 8}] = [] { frmProperties::ShowModal(MainWindow()); };
    hooks.Windows[{MenuTool, 9}] = [] { frmEditOption::ShowModal(MainWindow()); };

    hooks.Windows[{MenuFile, 3}] = [] { frmVisualOpen::ShowModal(MainWindow()); };
    // File > New Project Wizard; its custom size button reaches the main window's custom size dialog.
    hooks.Windows[{MenuFile, 0}] = [] { frmProjectWizard::ShowModal(MainWindow()); };
    frmProjectWizard::Hooks().ShowCustomSize = [] { Call(Commands().ShowCustomSize); };
    frmProjectWizard::Hooks().ShowMovieEffects = [](QWidget* wizard) { frmEffect::ShowOver(wizard, MainWindow()); };
    frmProjectWizard::Hooks().CloseMovieEffects = [] { frmEffect::CloseOpen(); };
    hooks.Windows[{MenuAddin, 0}] = [] { frmImageViewer::ShowPalette(MainWindow()); };
    // Return or a double-click in the viewer: into the edit view last worked in, as a drop there.
    frmImageViewer::LoadPicture() = [](const core::FolderItem& file) {
        if (Local::EDIT) DropOnEditView(Local::EDIT->EditIndex(), file.NativePath());
    };
    hooks.Windows[{MenuAddin, 1}] = [] { frmPacker::ShowModal(MainWindow()); };

    hooks.Windows[{MenuAddin, 3}] = [] { frmFaceExtractor::ShowModal(MainWindow()); };
    hooks.Windows[{MenuAddin, 4}] = [] { frmFaceLocator::ShowModal(MainWindow()); };
    hooks.Windows[{MenuAddin, 6}] = [] { frmFaceLib::ShowPalette(MainWindow()); };

    hooks.Windows[{MenuAddin, 5}] = [] { frmFaceMixer::ShowWindow(MainWindow()); };
    hooks.FaceMixerComposite = [] { frmFaceMixer::CompositeOpen(); };
    // The face cache lasts as long as the project; the face engine as long as the main window.
    hooks.ClearFaceCache = [] { Face::ClearFaceData(); };
    Hooks().QuitFaceEngine = [] { Face::QuitFaceEngine(); };
}

}  // namespace

void WireEditorCommands() {
    EditorCommands& commands = Commands();
    using Func = void (clsEdit::*)(int32_t);
    const Func funcs[kMenus] = {&clsEdit::MenuFileFunc, &clsEdit::MenuEditFunc,  &clsEdit::MenuViewFunc,
                                &clsEdit::MenuImageFunc, &clsEdit::MenuSeqFunc,  &clsEdit::MenuMovieFunc,
                                &clsEdit::MenuPlayFunc, &clsEdit::MenuToolFunc, &clsEdit::MenuAddinFunc,
                                &clsEdit::MenuHelpFunc};
    for (int32_t m = 0; m < kMenus; ++m) {
        const Func f = funcs[m];
        commands.MenuFunc[size_t(m)] = [f](int32_t item) {
            if (Local::EDIT) ((*Local::EDIT).*f)(item);
        };
    }
    commands.TransformSelect = [](int32_t item) {
        if (Local::EDIT) Local::EDIT->TransformSelect(item);
    };
    commands.ShowCustomSize = [] { frmCustomSize::ShowModal(MainWindow()); };
    commands.CheckInEditWin = [](int32_t x, int32_t y) { return Local::EDIT ? Local::EDIT->CheckInEditWin(x, y) : -1; };
    commands.ALTHand = [](bool held) {
        if (Local::EDIT) Local::EDIT->ALTHand(held);
    };
    commands.LoadSource = [](int32_t i) {
        if (Local::EDIT) Local::EDIT->LoadSource(i);
    };
    commands.SetEditFrame = [](int32_t i, const core::FolderItem& file) {
        if (Local::EDIT && !file.NativePath().isEmpty()) Local::EDIT->SetGivenEditFrame(i, file);
    };
    commands.ShowCrop = [] { frmCrop::ShowModal(MainWindow()); };
    commands.ShowFilter = [] { OpenFilter(0); };
    commands.ShowCaption = [] { OpenCaption(0); };
    commands.ReloadSeqLength = [] { frmSeqLength::ReloadOpen(); };
    commands.ProjectOpenSamples = [](const QString& caption) {
        if (Local::EDIT) Local::EDIT->ProjectOpenSamples(caption);
    };
    // The recent project opens through the controller's ProjectOpen, which asks to save a changed
    // project first, as a sample does.
    commands.FileRecentClick = [](int32_t index) {
        if (Local::PROF) Local::PROF->FileRecentClick(index);
    };
    commands.MenuCheckEnabled = [] {
        if (Local::EDIT) Edit::MenuCheckEnabled(*Local::EDIT, Local::Neighbours.MenuMain);
    };
    commands.CheckMovieSizeMenu = [] {
        if (Local::EDIT) Edit::CheckMovieSizeMenu(*Local::EDIT);
    };
    commands.SetProjectType = [](int32_t type) {
        if (Local::EDIT) Local::EDIT->SetProjectType(type);
    };
}

void WireEditorParts() {
    FillCommandHooks();
    WireEditorCommands();
}

}  // namespace App
