// The close of a run: the writer finished (or abandoned after a stop), what was written measured
// and shown, the rendering ended and the editor put back; and the result buttons' open, send and
// erase.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/DeclaresMail.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

// Gives 0 for a path where nothing exists. For a folder it adds up the files at every depth,
// hidden ones included; symbolic links are left out, so nothing outside the folder is counted.
uint64_t SizeOf(const core::FolderItem& item) {
    const QFileInfo info(item.NativePath());
    if (!info.exists()) return 0;
    if (!info.isDir()) return uint64_t(info.size());
    uint64_t sum = 0;
    QDirIterator it(item.NativePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        sum += uint64_t(it.fileInfo().size());
    }
    return sum;
}

}  // namespace

// Shortens a list of results for display: five files f1 to f5 become "f1, f2, ... f5". Each name
// travels with the text that follows it, and the last one has none. An index past the end of names
// yields an empty name instead of failing.
ExportResultNames clsExport::ImageNames(const QStringList& names, int32_t total) {
    if (total < 1 || names.isEmpty()) return {};
    if (total == 1) return {{names.value(0), QString()}};
    if (total == 2) return {{names.value(0), QStringLiteral(", ")}, {names.value(1), QString()}};
    return {{names.value(0), QStringLiteral(", ")}, {names.value(1), QStringLiteral(", ... ")}, {names.value(total - 1), QString()}};
}

QString clsExport::ResultLine(const ExportResultNames& names) {
    QString line;
    for (const ExportResultName& n : names) line += n.name + n.after;
    return line;
}

QString clsExport::ImageInfo(const QStringList& names, int32_t total) { return ResultLine(ImageNames(names, total)); }

// Puts the staged file in its final place. With nothing staged there is nothing to move and the
// answer is true. mStaged is null afterwards whether or not the move worked, so a later DropStaged
// cannot touch the finished output.
bool clsExport::FinishStaged(const core::FolderItem& file) {
    if (mStaged.IsNull()) return true;
    // rename(2) replaces the output in one step.
    const bool ok = std::rename(mStaged.EncodedPath().constData(), file.EncodedPath().constData()) == 0;
    if (!ok) {
        // errno is taken before DropStaged, whose file deletion may overwrite it.
        Declares::NoteExportSystemError(errno);
        DropStaged();
    }
    mStaged = {};
    return ok;
}

// Removes whatever the run has staged so far: the package, the main file and the page's movie.
// Null entries are skipped, so it can be called at any stage of a run and more than once.
void clsExport::DropStaged() {
    mPackageStage.reset();
    for (core::FolderItem* staged : {&mStaged, &mStagedVideo}) {
        if (staged->IsNull()) continue;
        Common::ForceDeleteFile(*staged);
        *staged = {};
    }
}

// The common way out when the closing step fails. The error code has to be set before ExportAbort,
// which hands it to the dialog as the result of the run.
void clsExport::FailEnd(const core::FolderItem& file) {
    mErrorCode = kError;
    DropStaged();
    ExportShowError(file);
    ExportAbort(false);
}

// Closes the writer for the format, moves its output into place and reports the result.
// Single-file formats and the player break out to the shared tail; images and the HTML page have
// several files, so they report for themselves and return. Every failure leaves through FailEnd,
// which also ends the rendering.
void clsExport::DoExportEnd(int32_t format, const core::FolderItem& file) {
    const clsProfile& prof = *Local::PROF;
    const clsMovie& movie = *Local::MORPH;
    const int32_t total = mTotalResultFrames;
    switch (format) {
    case kImages: {
        // Every frame handed to the engine's writers is on disk before the run counts as done.
        if (!Declares::libMorphSaveBMPQueueEnd(false)) {
            DropFramesAfterFailure(total - 1);
            // If every picture is on disk although the queue reported a failure, no single frame
            // can be blamed and the error names the output folder.
            const core::FolderItem failed = FirstUnwrittenFrame(total - 1);
            return FailEnd(failed.IsNull() ? mExportPath : failed);
        }
        uint64_t sum = 0;
        for (int32_t i = 0; i < total; ++i) sum += SizeOf(Result(i));
        ExportEnd(ImageNames(mResultFiles, total), total, total, sum, false);
        // Remembers the extension of the first file as the still image format in the settings.
        if (!mResultFiles.isEmpty()) Local::PROF->StillImageFormat(Common::FileEXT(mResultFiles.value(0)));
        return;
    }
    case kGIF:
        // FinishStaged runs only if the writer closed well; otherwise the staged file never
        // replaces an existing output and FailEnd deletes it. The movie case relies on the same
        // order.
        if (!Declares::libImagePackGIFEnd() || !FinishStaged(file)) return FailEnd(file);
        break;
    case kSWF:
        // The stage is created beside the output because rename(2) cannot move a file from one
        // file system to another.
        mStaged = mExportPath.Child(StagedName(file.Name()));
        if (!Declares::libImagePackSWFEnd(total, mStaged, prof.FlashRate(), false) || !FinishStaged(file))
            return FailEnd(file);
        break;
    case kHTML: {
        // Both movies are complete under their hidden names before either takes its own.
        const core::FolderItem swf = Result(1), video = Result(2);
        mStaged = mExportPath.Child(StagedName(swf.Name()));
        if (!Declares::libImagePackSWFEnd(total, mStaged, prof.FlashRate(), false)) {
            // The MP4 writer is still open here and has to be ended as abandoned; DropStaged in
            // FailEnd would only delete its file.
            AbortPageMovie();
            return FailEnd(swf);
        }
        if (!FinishPageMovie()) return FailEnd(video);
        if (!FinishStaged(swf)) return FailEnd(swf);
        // FinishStaged has just cleared mStaged, so the same member can now carry the MP4 through
        // the same rename.
        mStaged = TakePageMovie();
        if (!FinishStaged(video)) return FailEnd(video);
        // ExportHTML reports failure by throwing. The text of the exception is noted as the export
        // reason before FailEnd shows the error.
        try {
            ExportHTML(swf, movie.Width(), movie.Height(), video);
        } catch (const std::exception& e) {
            Declares::NoteExportReason(QString::fromUtf8(e.what()));
            return FailEnd(Result(0));
        }
        const uint64_t size = SizeOf(Result(0)) + SizeOf(swf) + SizeOf(video);
        ExportEnd({{mResultFiles.value(0), QStringLiteral(", ")}, {mResultFiles.value(1), QStringLiteral(", ")}, {mResultFiles.value(2), QString()}},
                  3, total, size, false);
        return;
    }
    case kPlayer:
        // The whole package takes the target's place, an earlier one going only then; an
        // unfinished package goes, and only it.
        if (!mPackageStage || !Declares::libImagePackEXEEnd(mPackageStage->Staged()) || !mPackageStage->Place()) {
            mPackageStage.reset();
            return FailEnd(file);
        }
        mPackageStage.reset();
        break;
    case kMovie:
        if (!Declares::libImagePackMOVEnd(file, false) || !FinishStaged(file)) return FailEnd(file);
        break;
    default:
        break;
    }
    uint64_t size = 0;
    // The size is only shown to the user, so an error while measuring counts as 0 bytes and does
    // not spoil a finished export.
    try {
        size = SizeOf(file);
    } catch (...) {
        size = 0;
    }
    ExportEnd({{file.Name(), QString()}}, 1, total, size, false);
}

// Looks for the first frame up to and including last whose picture is not on disk, or returns null
// if all are there. It goes through FramePicture, so for a .ble frame the .png beside it is what
// counts.
core::FolderItem clsExport::FirstUnwrittenFrame(int32_t last) const {
    for (int32_t i = 0; i <= last && i < mResultFiles.size(); ++i) {
        const core::FolderItem picture = FramePicture(i);
        if (!QFileInfo(picture.NativePath()).isFile()) return picture;
    }
    return {};
}

// Skips the unbroken row of written pictures, then deletes the .ble files that come after the
// first gap. With pictures 0 and 1 present and 2 missing, i stops at 2 and deletion begins at 3.
// Other file types are left alone.
void clsExport::DropFramesAfterFailure(int32_t last) {
    int32_t i = 0;
    while (i <= last && i < mResultFiles.size() && QFileInfo(FramePicture(i).NativePath()).isFile()) ++i;
    for (++i; i <= last && i < mResultFiles.size(); ++i)
        if (Common::IsFileEXT(mResultFiles[i], QStringLiteral("ble"))) Common::ForceDeleteFile(mExportPath.Child(mResultFiles[i]));
}

// Abandons the writer after a cancel or a failed frame; mErrorCode tells the two apart. It does
// not end the rendering, so DoExportMorph calls ExportAbort right after it.
void clsExport::DoExportAbortOneFrame(int32_t format, const core::FolderItem& file, int32_t index) {
    const clsProfile& prof = *Local::PROF;
    // A page whose MP4 could not take its frame names the MP4.
    const bool videoFailed = format == kHTML && mErrorCode == kError && !Declares::MovieWriterError().isEmpty();
    switch (format) {
    case kImages:
        // A stop still writes the few frames already handed over, so the files on disk are every frame
        // the run got to; after an error the frames not yet started are dropped.
        Declares::libMorphSaveBMPQueueEnd(mErrorCode == kError);
        if (mErrorCode == kError) {
            DropFramesAfterFailure(index);
            const core::FolderItem failed = FirstUnwrittenFrame(index);
            ExportShowError(failed.IsNull() ? Result(index) : failed);
        }
        break;
    case kGIF:
        // The outcome of closing does not matter here, since the staged file is deleted next.
        Declares::libImagePackGIFEnd();
        DropStaged();
        break;
    case kSWF:
        Declares::libImagePackSWFEnd(mTotalResultFrames, file, prof.FlashRate(), true);
        break;
    case kHTML:
        Declares::libImagePackSWFEnd(mTotalResultFrames, Result(1), prof.FlashRate(), true);
        AbortPageMovie();
        break;
    case kPlayer:
        // Only the package this run was writing goes; its index is dropped unwritten, and whatever
        // stood at the target stays as it was.
        Declares::exeINI.reset();
        mPackageStage.reset();
        break;
    case kMovie:
        Declares::libImagePackMOVEnd(file, true);
        DropStaged();
        break;
    default:
        break;
    }
    // A frame that failed is said, with its reason; a stop is not (an image sequence's was said above).
    if (mErrorCode == kError && format != kImages) ExportShowError(format == kHTML ? Result(videoFailed ? 2 : 1) : file);
}

// Ends the rendering and restores the editor after every run, the successful ones too, since
// ExportEnd comes through here. It leaves mErrorCode alone and passes it to the dialog. With still
// set, the dialog's run controls and result are not touched.
void clsExport::ExportAbort(bool still) {
    // Once this is false, ExportRunGuard has nothing left to do when ExportHub returns.
    mRunning = false;
    mMovieRun = false;
    Declares::libMorphRenderEnd();
    CoverPreview(false);
    const bool dialog = mDialog && Local::ExportWindowLoaded;
    if (dialog) {
        if (CanvasAR* view = mDialog->FrameView()) view->hide();
    }
    Ui().SeqJumpToAfterExport(CurrectSeqBeforeExport);
    if (Local::lblEdit[12] && Local::MORPH) {
        const clsMovie& movie = *Local::MORPH;
        // Taken after the jump back, so that without AutoAll the count comes from the sequence
        // current at that point, or is 0 if there is none.
        const int32_t frames = movie.AutoAll ? movie.Frames() : (Local::NOWSEQ ? Local::NOWSEQ->FullFrames() : 0);
        Local::lblEdit[12]->Text(QString::number(frames));
    }
    if (!still && dialog) {
        mDialog->SetRunControlsEnabled(true);
        mDialog->ExportShowResult(mErrorCode);
    }
    Ui().MouseNormal();
}

// The time is read before ExportAbort, so that restoring the editor is not counted as export time.
// mExportedFormat must be set before OpenResults, which checks it.
void clsExport::ExportEnd(const ExportResultNames& names, int32_t files, int32_t frames, uint64_t bytes, bool still) {
    const float seconds = float(double(mStart.elapsed()) / 1000.0);
    ExportAbort(still);
    if (mDialog && Local::ExportWindowLoaded) mDialog->ExportShowInfo(names, files, frames, bytes, seconds);
    mExportedFormat = mRunFormat;
    OpenResults();
}

void clsExport::ExportShowError(const core::FolderItem& file) { ExportShowError(file, file, Declares::LastExportReason()); }

// The message text names file, while the path of failed is passed separately, so the two may
// differ.
void clsExport::ExportShowError(const core::FolderItem& file, const core::FolderItem& failed, const QString& reason) {
    Ui().ShowFileError(Text(QStringLiteral("MAIN"), QStringLiteral("ExportError"), file.NativePath()), failed.NativePath(),
                       reason);
}

// Opens only the first result, which for a web page is the HTML file.
void clsExport::OpenResults() {
    if (mExportedFormat == kScreenSaver || mResultFiles.isEmpty()) return;
    Ui().AutoOpenFile(Result(0));
}

// Deletes the results one by one and asks again for each that is still there. If the user gives
// up, false is returned and mResultTotal keeps its value, so a later call goes through the whole
// list again; files already gone pass the check at once.
bool clsExport::EraseResults() {
    if (mResultTotal < 1) return true;
    for (int32_t i = 0; i <= mResultTotal - 1; ++i) {
        const core::FolderItem item = Result(i);
        while (true) {
            if (item.IsFolder())
                Common::DeleteFolder(item);
            else
                Common::ForceDeleteFile(item);
            const QFileInfo left(item.NativePath());
            // exists() follows a link and is false for one whose target is gone, so the link
            // itself is tested as well.
            if (!left.exists() && !left.isSymLink()) break;
            if (!Ui().AskRetry(Text(QStringLiteral("MAIN"), QStringLiteral("EraseFileError"), item.NativePath())))
                return false;
        }
    }
    mResultTotal = 0;
    return true;
}

void clsExport::SendResults() {
    std::vector<core::FolderItem> files;
    for (int32_t i = 0; i < mResultTotal; ++i) files.push_back(Result(i));
    // A player package is a folder: a mail without it would go as if it held the result.
    const auto folder = std::find_if(files.begin(), files.end(), [](const core::FolderItem& f) { return f.IsFolder(); });
    if (folder != files.end()) {
        Ui().ShowError(Local::CannotMailFolderText(folder->NativePath()));
        return;
    }
    const QString subject = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("EXPORT"), QStringLiteral("Share")) : QString();
    const QString body = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("EXPORT"), QStringLiteral("ShareHint")) : QString();
    if (!Declares::libSendMail(QString(), subject, body, mResultTotal, &files)) Ui().ShowError(Local::CannotMailText());
}
