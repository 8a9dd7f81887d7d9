// The File menu's exports: the preview frame as one still and the movie, with the base name of the
// output files and, for the movie, the offer to save the project first.
#include "editor/edit/EditControls.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"

namespace {

// The base name the exporter suggests for its files: the project file's name, else "export".
QString FileHeadOf(const core::FolderItem& project) {
    if (project.NativePath().isEmpty()) return QStringLiteral("export");
    return Common::FilePureName(project.Name());
}

}  // namespace

void clsEdit::SetExportFileHead() {
    if (Local::EXPORT) Local::EXPORT->ExportFileHead = FileHeadOf(EditProjectName);
}

void clsEdit::ExportFrame() {
    if (!PreviewCreated) return;
    ProjectBusyScope busy(*this);
    SetExportFileHead();
    if (Local::PROF) Local::PROF->ExportCrash(true);
    Edit::ProjectHost().ExportPreviewFrame();
    if (Local::PROF) Local::PROF->ExportCrash(false);
}

void clsEdit::ExportStart() {
    if (!PreviewCreated) return;
    ProjectBusyScope busy(*this);
    if (Local::PROF && Local::PROF->AutoSave() && EditChange) {
        GetTotalFrame();
        if (TotalFrames == 2) {
            if (!OwnProjectFile().IsNull()) {
                ProjectSave(EditProjectName, false);
            } else {
                const core::FolderItem chosen = Edit::ProjectHost().AskSaveFile(
                    Local::PROF->ProjectPath(), QStringLiteral("new"), Local::GetProjectFileFilter(),
                    Edit::MainText(QStringLiteral("Save")));
                if (!chosen.NativePath().isEmpty()) {
                    Local::PROF->ProjectPath(chosen.Parent());
                    ProjectSave(chosen, false);
                }
            }
        }
    }
    SetExportFileHead();
    Edit::NowSeq().PushSF();
    Edit::ProjectHost().ShowExportWindow();
}
