// The still-frame export: the frame the preview shows written as one picture, an edit-frame file
// with its PNG beside it, or a dot-data file, chosen by the file's extension.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/ExportReason.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"

// Writes one frame to the given file, or to one picked in a dialog when the argument is null. A
// bld name goes straight to ExportPointFile; any other name passes through ExportPrepare, the
// writer's settings, a render and the picture writer, and from then on both success and failure
// end in ExportAbort. A ble name yields two files, the edit frame and its picture. False means
// refused, cancelled or failed.
bool clsExport::ExportFrame(const core::FolderItem& given) {
    // The dereferences below rely on this check, and a running export is never interrupted by a
    // still.
    if (!Local::MORPH || !Local::PROF || mRunning) return false;
    clsMovie& movie = *Local::MORPH;
    clsProfile& prof = *Local::PROF;
    core::FolderItem file = given;
    if (file.IsNull()) {
        // A file type without extensions falls back to a built-in one, so the dialog still offers
        // ble and bld.
        const QString filter = Common::JoinFilters(
            {Local::SaveGraphFilter,
             Common::DialogFilter(Local::fileTypes[3].Extensions.isEmpty()
                                      ? core::FileType{QStringLiteral("Edit Frame"), {QStringLiteral(".ble")}}
                                      : Local::fileTypes[3]),
             Common::DialogFilter(Local::fileTypes[4].Extensions.isEmpty()
                                      ? core::FileType{QStringLiteral("Dot Data"), {QStringLiteral(".bld")}}
                                      : Local::fileTypes[4])});
        const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("ExportFrame")) : QString();
        // The main window's sheet, except over the face mixer, whose composite is the frame.
        QWidget* parent = Local::FaceMixerVisible ? nullptr : Local::Neighbours.frmMAIN.data();
        file = Ui().ChooseOutput(parent, prof.ExportPath(), ExportFileHead, filter, title);
        // Cancelling leaves before the export reason or the saved format is touched.
        if (file.IsNull()) return false;
        Ui().CleanUI();
    }
    // Cleared before any writing, so that a reason left by an earlier export is not taken for this
    // one's.
    Declares::ClearExportReason();
    core::FolderItem result = file;
    if (Common::IsFileEXT(file.Name(), QStringLiteral("bld"))) {
        if (!ExportPointFile(file)) {
            ExportShowError(file);
            return false;
        }
    } else {
        core::FolderItem editFrame;
        core::FolderItem picture = file;
        if (Common::IsFileEXT(file.Name(), QStringLiteral("ble"))) {
            editFrame = file;
            // Choosing "face.ble" puts "face.png" in the same folder; for any other name the
            // chosen file is itself the picture.
            picture = file.Parent().Child(Common::FileHead(file.Name()) + QStringLiteral(".png"));
        }
        // The point-file branch never gets here, which is why its failure returns without
        // ExportAbort.
        if (!ExportPrepare(1, true)) return false;
        Declares::libMorphSaveBMPStart(picture.NativePath(), prof.Image32Bit());
        Declares::libMorphSaveSetQuality(prof.JPEGQuality());
        Declares::libMorphSaveGIFSetTrans(prof.GIFTrans(), prof.GIFTransAlpha());
        // Shared exit for failures after ExportPrepare has succeeded: shows the error for the file
        // concerned, ends the export and hands back false for the caller to return.
        auto fail = [&](const core::FolderItem& named) {
            ExportShowError(named);
            ExportAbort(true);
            return false;
        };
        if (Local::FaceMixerVisible) {
            Model::Host().FaceMixerComposite();
            if (!editFrame.IsNull() && !ExportEditingFrame(editFrame, picture)) return fail(editFrame);
            ShowOnPreviewArea();
            if (!Declares::libMorphSaveBMPFrame(picture, prof.ResDPI())) return fail(picture);
            result = editFrame.IsNull() ? picture : editFrame;
        } else {
            movie.SetSegment();
            // Renders at the movie's current sequence, effect and movie positions; a failure is
            // reported under the picture's name, even when a ble file was chosen.
            if (!movie.RenderOneFrameKernel(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), true,
                                            true, true, true, true))
                return fail(picture);
            if (!editFrame.IsNull() && !ExportEditingFrame(editFrame, picture)) return fail(editFrame);
            ShowOnPreviewArea();
            if (Local::PS) Local::PS->Refresh();
            if (!Declares::libMorphSaveBMPFrame(picture, prof.ResDPI())) return fail(picture);
            result = picture;
        }
        ExportAbort(true);
    }
    // Reached only on success, so a failed export leaves the remembered format alone.
    prof.StillImageFormat(Common::FileEXT(result.Name()));
    // A caller that named the file itself gets no automatic opening.
    if (!given.IsNull()) return true;
    if (!Common::IsFileEXT(result.Name(), QStringLiteral("ble"))) Ui().AutoOpenFile(result);
    return true;
}
