// The frame just rendered as an edit-frame file (a key frame whose picture is a PNG of the frame,
// with the in-between dots) or as a dot-data file (the in-between dots as text).
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/ExportReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/PointFile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/EditFrameFile.h"
#include "editor/project/records/FramePack.h"
#include "editor/foundation/WholeFileSave.h"


// Nothing is written until the engine has handed over its in-between dots, so a failed engine call
// or a frame without dots returns false and leaves no file. An open movie is a precondition,
// because the source size is read from it.
bool clsExport::ExportEditingFrame(const core::FolderItem& file, const core::FolderItem& picture) {
    std::vector<Local::FLOATPOINT> dots;
    try {
        Declares::libMorphGetMidPoint(dots);
    } catch (const Declares::BindingFailure&) {
        return false;
    }
    if (dots.empty()) return false;
    const clsMovie& movie = *Local::MORPH;
    FramePack frame;
    // The record only refers to the picture; no pixels are written in this method.
    frame.File = picture;
    frame.mSourceSize = {movie.Width(), movie.Height()};
    frame.DotCount(int32_t(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i) frame.PT[i] = {dots[i].x, dots[i].y, 1, 0, 0, 0};
    // This view record is shared, so the values set here stay in it after the export. With no
    // current sequence, scale and mode are both 0.
    Local::NowFrameView.ViewRect = Local::EFView[2];
    Local::NowFrameView.ViewScale = Local::NOWSEQ ? Local::NOWSEQ->ViewScale() : 0.0f;
    Local::NowFrameView.ViewMode = Local::NOWSEQ ? Local::NOWSEQ->ViewMode() : 0;
    try {
        // Write reports failure by throwing; the exception's text is noted as the reason and the
        // caller only sees false.
        EditFrameFiles::Write(file, frame, Local::NowFrameView, nullptr);
    } catch (const std::exception& e) {
        Declares::NoteExportReason(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool clsExport::ExportPointFile(const core::FolderItem& file) {
    std::vector<Local::FLOATPOINT> dots;
    Declares::libMorphGetMidPoint(dots);
    // Unlike ExportEditingFrame, having no dots counts as success here, and no file is made.
    if (dots.empty()) return true;
    QByteArray text;
    for (const Local::FLOATPOINT& d : dots) text += PointFile::DotLine(d.x, d.y) + '\n';
    QString reason;
    if (Common::SaveWholeFile(file.NativePath(), text, &reason)) return true;
    Declares::NoteExportReason(reason);
    return false;
}
