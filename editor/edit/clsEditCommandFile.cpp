// The File menu: new, close, open, append, save, save as and share a project, and the two exports.
// The project life cycle and the dialogs come through Edit::CommandHooks().
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/writers/DeclaresMail.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/EditShare.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"

#include <algorithm>

namespace Edit {

std::vector<core::FolderItem> ShareAttachments(const core::FolderItem& project, clsMovie& movie) {
    std::vector<core::FolderItem> list;
    auto add = [&list](const core::FolderItem& file) {
        if (file.IsNull()) return;
        // Names that differ in case alone are two files here, and the mail needs both.
        for (const core::FolderItem& have : list)
            if (have.NativePath() == file.NativePath()) return;
        list.push_back(file);
    };
    add(project);
    const int32_t current = Local::NOWSEQ ? Local::NOWSEQ->Index() : 0;
    for (int32_t i = 0; i < movie.SeqTotal; ++i) {
        movie.SeqSwitchOnly(i);
        for (const auto& frame : Local::EF)
            if (frame) add(frame->File);
        for (int32_t layer = 0; layer < 5; ++layer)
            if (const auto stuff = Local::NOWSEQ->SeqStuff(layer)) add(stuff->File);
    }
    if (movie.SeqTotal > 0) movie.SeqSwitchOnly(current);
    for (int32_t slot = 0; slot < MoviePack::kStuffSlots; ++slot)
        if (const auto stuff = movie.Stuff(slot)) add(stuff->File);
    return list;
}

}  // namespace Edit

namespace {

enum FileItem {
    kNewWizard = 0, kClose = 1, kVisualOpen = 3, kOpen = 4, kAppend = 7, kSave = 9, kSaveAs = 10, kShare = 11,
    kExportFrame = 13, kExportMovie = 14, kPrintPreview = 18, kPrint = 19,
};
constexpr int32_t kMenuFile = 0;

// Asks for a file in `folder` suggesting `name` and saves there; False when cancelled or not saved.
bool SaveThroughDialog(const core::FolderItem& folder, const QString& name) {
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    if (!hooks.ChooseProjectToSave || !hooks.ProjectSave) return false;
    const core::FolderItem file = hooks.ChooseProjectToSave(folder, name);
    if (file.IsNull()) return false;
    if (Local::PROF) Local::PROF->ProjectPath(file.Parent());
    return hooks.ProjectSave(file, false);
}

core::FolderItem ProjectFolder() { return Local::PROF ? Local::PROF->ProjectPath() : core::FolderItem(); }

}  // namespace

QString clsEdit::SuggestedProjectName() const {
    // With its extension: the dialog starts on the project's own type, so that a shipped ".blp"
    // sample saved elsewhere stays a ".blp" project.
    return EditProjectName.IsNull() ? QStringLiteral("new") : EditProjectName.Name();
}

bool clsEdit::SaveProjectCommand() {
    if (OwnProjectFile().IsNull()) return SaveThroughDialog(ProjectFolder(), SuggestedProjectName());
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    return hooks.ProjectSave && hooks.ProjectSave(EditProjectName, false);
}

bool clsEdit::SaveProjectAsCommand() {
    return SaveThroughDialog(OwnProjectFile().IsNull() ? ProjectFolder() : EditProjectName.Parent(), SuggestedProjectName());
}

void clsEdit::MenuFileFunc(int32_t item) {
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    const auto window = hooks.Windows.find({kMenuFile, item});
    switch (item) {
    case kNewWizard:
    case kClose:
        if (hooks.ProjectCheckChange && !hooks.ProjectCheckChange()) break;
        if (hooks.Clear) hooks.Clear();
        if (item == kNewWizard && window != hooks.Windows.end() && window->second) window->second();
        break;
    case kVisualOpen:
        if (window != hooks.Windows.end() && window->second) window->second();
        break;
    case kOpen:
    case kAppend: {
        if (!hooks.ChooseProjectToOpen || !hooks.ProjectOpen) break;
        // The file dialog is taken down once the project shows.
        const Common::ClosedDialogsWait later;
        const core::FolderItem file = hooks.ChooseProjectToOpen();
        if (file.IsNull() || !file.Exists()) break;
        // The project folder is where the user keeps projects, never the application folder.
        if (Local::PROF && !Local::IsInstalledFile(file)) Local::PROF->ProjectPath(file.Parent());
        hooks.ProjectOpen(file, item == kAppend);
        break;
    }
    case kSave:
        GetTotalFrame();
        if (TotalFrames < 1) break;
        SaveProjectCommand();
        break;
    case kSaveAs:
        GetTotalFrame();
        if (TotalFrames < 1) break;
        SaveProjectAsCommand();
        break;
    case kShare: {
        if (!Local::MORPH) break;
        GetTotalFrame();
        if (Local::MORPH->SeqTotal == 1 && TotalFrames < 1) break;
        // The mail carries the project as saved now: a failed or cancelled save sends nothing.
        if (!SaveProjectCommand()) break;
        if (EditProjectName.IsNull()) break;
        const std::vector<core::FolderItem> files = Edit::ShareAttachments(EditProjectName, *Local::MORPH);
        QString subject, body;
        if (Local::LAN) {
            subject = Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Share"));
            body = Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("ShareHint"), EditProjectName.Name());
        }
        if (!Declares::libSendMail(QString(), subject, body, int32_t(files.size()), &files))
            Edit::ProjectHost().ShowError(Local::CannotMailText());
        break;
    }
    case kExportFrame:
    case kExportMovie: {
        const auto& run = item == kExportFrame ? hooks.ExportFrame : hooks.ExportStart;
        if (!run) break;
        ForceStopPlay();
        if (!Edit::Host().PVVisible()) ChangeViewMode(0);
        run();
        break;
    }
    case kPrintPreview:
    case kPrint: {
        // The preview panel's print button reaches here. The frame goes to the movie's print
        // render, which this system's engine does not offer: the user is told so, and why.
        if (!Local::MORPH) break;
        ForceStopPlay();
        const int32_t w = std::max(Local::MORPH->Width(), 1), h = std::max(Local::MORPH->Height(), 1);
        Declares::EnginePicture page(w, h);
        if (!Local::MORPH->PrintFrame(page, 0, 0, w, h))
            Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("PrintError")));
        break;
    }
    default:  // 15 and 17 not offered here; 21 is the main window's; separators
        break;
    }
}
