// The packer's five writers. Each asks for its output, writes the rows one a frame through the
// engine's picture writers, and opens the result when the run completes. A file is written under a
// hidden name beside the output and takes the output's name only when complete; a player package
// is made in a fresh folder beside its place and moved there at the end. A web page is written with
// its SWF and the MP4 its video plays, through the export's page writer. A stopped or failed run
// leaves whatever stood at the output's place as it was.
#include "editor/dialogs/packer/frmPacker.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresMovieSound.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/bindings/writers/PackagePlacement.h"
#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/packer/PackerRows.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace {

// The hidden file a single-file output is written as until it is complete.
core::FolderItem Staged(const core::FolderItem& output) {
    return output.Parent().Child(clsExport::StagedName(output.Name()));
}

bool PutInPlace(const core::FolderItem& staged, const core::FolderItem& output) {
    if (std::rename(staged.EncodedPath().constData(), output.EncodedPath().constData()) == 0) return true;
    Declares::NoteExportSystemError(errno);
    return false;
}

QString MainText(const QString& key, const QString& argument) {
    return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), key, argument) : argument;
}

void ShowExportError(const core::FolderItem& file) {
    if (Local::EXPORT) Local::EXPORT->ExportShowError(file);
}

// A row's picture the engine could not take: why, for the message that names the output ("PATH:
// No such file or directory" for one that is gone, else the decoder's words for the picture, which
// the engine read last on this thread).
void NotePictureUnread(const core::FolderItem& picture) {
    QFile file(picture.NativePath());
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        reason = Declares::libImageFileFailure();
        if (reason.isEmpty()) reason = QStringLiteral("the picture cannot be read");
    }
    Declares::NoteExportReason(Common::FileReason(picture.NativePath(), reason));
}

}  // namespace

void frmPacker::PackGIF() {
    const core::FolderItem output = AskOutput(QStringLiteral("pack.gif"), 14, 35);
    if (output.IsNull()) return;
    Common::Wait(0.2f);
    const clsProfile& prof = *Local::PROF;
    Declares::libMorphSaveGIFSetTrans(prof.GIFTrans(), prof.GIFTransAlpha());
    const std::vector<core::FolderItem> files = FileList();
    const std::vector<Packer::RowRun> runs = Packer::SamePathRuns(files);
    const core::FolderItem staged = Staged(output);
    QFile::remove(staged.NativePath());
    if (!Declares::libImagePackGIFStart(staged, MovieSize.x(), MovieSize.y(), int32_t(runs.size()), prof.GIFLooping(),
                                        prof.GIFRate(), QString())) {
        Common::ForceDeleteFile(staged);
        ShowExportError(output);
        return;
    }
    Ui().MouseWait();
    bool failed = false, stopped = false;
    for (const Packer::RowRun& run : runs) {
        ShowRow(run.First);
        if (!Declares::libImagePackGIFFrame(files[size_t(run.First)], run.Count - 1)) {
            if (Declares::LastExportReason().isEmpty()) NotePictureUnread(files[size_t(run.First)]);
            ShowExportError(output);
            failed = true;
            break;
        }
        if (!EventsAndGoOn()) {
            stopped = true;
            break;
        }
    }
    const bool ended = Declares::libImagePackGIFEnd();
    Ui().MouseNormal();
    if (!failed && !stopped) {
        if (ended && PutInPlace(staged, output)) return Finished(output);
        ShowExportError(output);
    }
    Common::ForceDeleteFile(staged);
    if (stopped) Stopped(output);
}

void frmPacker::PackFlash(bool page) {
    const core::FolderItem chosen = page ? AskOutput(QStringLiteral("pack.html"), 16, 37, true)
                                         : AskOutput(QStringLiteral("pack.swf"), 15, 36);
    if (chosen.IsNull()) return;
    const QString head = Common::FilePureName(chosen.Name());
    const core::FolderItem movie = page ? chosen.Parent().Child(head + QStringLiteral(".swf")) : chosen;
    // The page's video plays this MP4, written with the SWF frame by frame.
    const core::FolderItem video = page ? chosen.Parent().Child(head + QStringLiteral(".mp4")) : core::FolderItem();
    Common::Wait(0.2f);
    Ui().MouseWait();
    const clsProfile& prof = *Local::PROF;
    Declares::libMorphSaveSetQuality(prof.JPEGQuality());
    const bool bind = prof.FlashBindURL() && !prof.FlashURL().trimmed().isEmpty();
    const int32_t total = TotalFile();
    QString refusal;
    if (!Declares::libImagePackSWFStart(total, MovieSize.x(), MovieSize.y(), prof.FlashLooping(), bind,
                                        bind ? prof.FlashURL() : QString(), &refusal)) {
        Ui().MouseNormal();
        // A link the movie may not carry is the user's to mend: say so instead of a write error.
        if (!refusal.isEmpty())
            Ui().ShowError(refusal);
        else
            ShowExportError(chosen);
        return;
    }
    Ui().DoEvents();
    core::FolderItem sound;
    if (!PackSound.IsNull()) {
        sound = Local::EXPORT ? Local::EXPORT->ConvSoundFile(PackSound) : PackSound;
        const float seconds = float(double(total) / double(std::max(prof.FlashRate(), 1)));
        if (sound.IsNull() || !Declares::libMorphSaveSWFAddSound(sound, seconds, 0, 1))
            Ui().ShowError(clsExport::SoundLeftOut(PackSound));
    }
    const core::FolderItem staged = Staged(movie);
    // The page's MP4 while it is open: dropped with its hidden file on every way out but completion.
    struct PageMovie {
        bool open = false;
        ~PageMovie() {
            if (open && Local::EXPORT) Local::EXPORT->AbortPageMovie();
        }
    } pageMovie;
    if (page) {
        pageMovie.open = Local::EXPORT && Local::EXPORT->StartPageMovie(video, MovieSize.x(), MovieSize.y(), total, sound, 0,
                                                                        Declares::kMovieSoundCut);
        if (!pageMovie.open) {
            Declares::libImagePackSWFEnd(total, staged, prof.FlashRate(), true);
            Ui().MouseNormal();
            return;
        }
    }
    const SourceList& list = mList->List();
    bool failed = false, stopped = false;
    for (int32_t i = 0; i < total; ++i) {
        ShowRow(i);
        // A middle row that repeats the row before it (a duplicate) keeps that row's picture on screen.
        const bool repeat = i > 0 && i < total - 1 && list.SameEntry(i, i - 1);
        if (!repeat && !Declares::libImagePackSWFFrame(i, list.File(i))) {
            if (Declares::LastExportReason().isEmpty()) NotePictureUnread(list.File(i));
            ShowExportError(movie);
            failed = true;
            break;
        }
        if (page) {
            // The MP4 has a frame for every row, each picture fitted as the packer's movie fits it.
            Declares::avfExportPosition = i;
            if (!Declares::libImagePackMOVFrame(list.File(i))) {
                if (Declares::LastExportReason().isEmpty()) NotePictureUnread(list.File(i));
                ShowExportError(video);
                failed = true;
                break;
            }
        }
        if (!EventsAndGoOn()) {
            stopped = true;
            break;
        }
    }
    QFile::remove(staged.NativePath());
    const bool written = Declares::libImagePackSWFEnd(total, staged, prof.FlashRate(), failed || stopped);
    // Both movies are complete under their hidden names before either takes its own.
    const bool videoWritten = page && written && !failed && !stopped && Local::EXPORT->FinishPageMovie();
    Ui().MouseNormal();
    if (!failed && !stopped) {
        if (!written) {
            ShowExportError(movie);
        } else if (page && !videoWritten) {
            ShowExportError(video);
        } else if (!PutInPlace(staged, movie)) {
            ShowExportError(movie);
        } else if (!page) {
            return Finished(movie);
        } else {
            pageMovie.open = false;
            const core::FolderItem stagedVideo = Local::EXPORT->TakePageMovie();
            if (!PutInPlace(stagedVideo, video)) {
                Common::ForceDeleteFile(stagedVideo);
                return ShowExportError(video);
            }
            try {
                Local::EXPORT->ExportHTML(movie, MovieSize.x(), MovieSize.y(), video);
                return Finished(movie.Parent().Child(Common::FilePureName(movie.Name()) + QStringLiteral(".html")));
            } catch (const std::exception& e) {
                Declares::NoteExportReason(QString::fromUtf8(e.what()));
                ShowExportError(chosen);
                return;
            }
        }
    }
    Common::ForceDeleteFile(staged);
    if (stopped) Stopped(chosen);
}

void frmPacker::PackEXE() {
    const core::FolderItem bundle = AskOutput(QStringLiteral("pack.app"), 18, 39);
    if (bundle.IsNull()) return;
    if (const QString refusal = Declares::PackageNameRefusal(bundle); !refusal.isEmpty()) return Ui().ShowError(refusal);
    Common::Wait(0.2f);
    // Only nothing, or an earlier player package, may stand where the package goes; the package is
    // written whole beside it first.
    Declares::PackageStage stage;
    if (!stage.Begin(bundle)) return ShowExportError(bundle);
    const core::FolderItem staged = stage.Staged();

    const clsProfile& prof = *Local::PROF;
    Declares::libMorphSaveSetQuality(prof.JPEGQuality());
    Ui().MouseWait();
    const std::vector<core::FolderItem> files = FileList();
    const int32_t total = int32_t(files.size());
    bool stopped = false;
    // A sound that cannot be read is left out, as the movies leave it, and said.
    core::FolderItem sound = PackSound;
    if (!sound.IsNull() && !Declares::SoundFileReadable(sound)) {
        Ui().ShowError(clsExport::SoundLeftOut(sound));
        sound = {};
    }
    bool ok = Declares::libImagePackEXEStart(staged, MovieSize.x(), MovieSize.y(), total, sound);
    if (ok) {
        for (int32_t i = 0; i < total && ok; ++i) {
            if (i > 0) lstFile->setCurrentRow(i - 1, QItemSelectionModel::Deselect);
            ShowRow(i);
            if (!Declares::libImagePackEXEFrame(i, files[size_t(i)], 0)) {
                ok = false;
                break;
            }
            if (Packer::EarlierRowHasPath(files, i)) continue;  // the picture is in the package already
            // The player shows what it can read: a picture that cannot be read is no frame of it.
            int32_t width = 0, height = 0;
            if (!Declares::libImageFileInfo(files[size_t(i)], width, height)) {
                NotePictureUnread(files[size_t(i)]);
                ok = false;
                break;
            }
            if (!Declares::libImagePackEXEFrame(i, files[size_t(i)], 1)) {
                ok = false;
                break;
            }
            if (!EventsAndGoOn()) {
                ok = false;
                stopped = true;
            }
        }
        ok = Declares::libImagePackEXEEnd(staged) && ok;
    }
    Ui().MouseNormal();
    if (ok && stage.Place()) return Finished(bundle);
    // A stop by the user ends with the message too.
    ShowExportError(bundle);
    if (stopped) Stopped(bundle);
}

void frmPacker::PackQT() {
    const clsProfile& prof = *Local::PROF;
    const core::FolderItem output = AskOutput(QStringLiteral("pack"), 19 + std::min(prof.MOVFormat(), 3), 40);
    if (output.IsNull()) return;
    Common::Wait(0.2f);
    Ui().MouseWait();
    const std::vector<core::FolderItem> files = FileList();
    const int32_t total = int32_t(files.size());
    if (!PackSound.IsNull()) {
        const core::FolderItem sound = Local::EXPORT ? Local::EXPORT->ConvSoundFile(PackSound) : PackSound;
        const float seconds = float(double(total) / double(std::max(prof.MOVRate(), 1)));
        if (sound.IsNull() || !Declares::libMorphSaveMOVSound(sound, seconds, 0, Declares::kMovieSoundCut))
            Ui().ShowError(clsExport::SoundLeftOut(PackSound));
    }
    const core::FolderItem staged = Staged(output);
    QFile::remove(staged.NativePath());
    const int32_t started = Declares::libImagePackMOVStart(staged, MovieSize.x(), MovieSize.y(), total, prof.MOVRate(),
                                                           prof.MOVQuality());
    if (started != 1) {
        Common::ForceDeleteFile(staged);
        Ui().MouseNormal();
        // Without the system's encoders the notice says which packages bring them.
        if (started == -1)
            Ui().ShowMovieWriterNotice();
        else
            ShowExportError(output);
        return;
    }
    bool failed = false, stopped = false;
    for (int32_t i = 0; i < total; ++i) {
        ShowRow(i);
        Declares::avfExportPosition = i;
        if (!Declares::libImagePackMOVFrame(files[size_t(i)])) {
            if (Declares::LastExportReason().isEmpty()) NotePictureUnread(files[size_t(i)]);
            ShowExportError(output);
            failed = true;
            break;
        }
        if (!EventsAndGoOn()) {
            stopped = true;
            break;
        }
    }
    const bool ended = Declares::libImagePackMOVEnd(staged, failed || stopped);
    Ui().MouseNormal();
    if (!failed && !stopped) {
        if (ended && PutInPlace(staged, output)) return Finished(output);
        ShowExportError(output);
    }
    Common::ForceDeleteFile(staged);
    if (stopped) Stopped(output);
}
