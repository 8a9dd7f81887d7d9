// clsExport: the exporter (Local::EXPORT). It renders the movie off screen through the engine and
// hands every frame to the writer of the chosen export format: an image sequence, an animated GIF,
// an SWF movie (alone or with an HTML page), a player package or a QuickTime/MPEG-4 movie. It
// reports progress, stops on a cancel request (Local::ChooseCancel), and keeps the result files of
// the last run for the export dialog's open, send and erase buttons. It also writes the frame the
// preview shows as one still picture, an edit-frame file or a dot-data file.
//
// Single-file outputs (GIF, SWF, movie) are written under a hidden name beside the output and take
// the output's name only when they are complete, so no partial file ever stands under that name.
#pragma once

#include "editor/bindings/writers/PackagePlacement.h"
#include "editor/export/ExportUi.h"
#include "platform/framework/FolderItem.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>

namespace Declares {
class EnginePicture;
}
class clsMovie;
class clsProfile;

class clsExport {
public:
    // Export format numbers.
    enum Format : int32_t {
        kImages = 1, kAVI = 2, kGIF = 3, kSWF = 4, kHTML = 5, kScreenSaver = 6, kPlayer = 7, kMovie = 8
    };
    // Outcomes of a run (ErrorCode).
    enum Outcome : int32_t { kSuccessful = 0, kCancelled = 1, kError = 2 };

    clsExport();
    virtual ~clsExport();
    clsExport(const clsExport&) = delete;
    clsExport& operator=(const clsExport&) = delete;

    // The program around the exporter; the windowed form until another is set.
    void SetUi(std::shared_ptr<ExportUi> ui);
    ExportUi& Ui() const { return *mUi; }
    // The export dialog, while it is open (Local::ExportWindowLoaded also set); null for none.
    void SetDialog(ExportDialogLink* dialog) { mDialog = dialog; }

    // Suggested output name without extension: the project file's name, or "export".
    QString ExportFileHead = QStringLiteral("export");

    // ---- The table of operations.
    virtual core::FolderItem ConvSoundFile(const core::FolderItem& file);
    virtual bool EraseResults();
    virtual bool ExportFrame(const core::FolderItem& file);
    // The page of the SWF movie `swf`; with `video`, the page plays that MP4 and keeps the SWF as
    // the fallback.
    virtual void ExportHTML(const core::FolderItem& swf, int32_t width, int32_t height, const core::FolderItem& video = {});
    virtual void ExportHub(int32_t format, int32_t first, int32_t last, const core::FolderItem& file);
    virtual void ExportShowError(const core::FolderItem& file);
    // The same message for `file`, its reason line naming `failed` (the file, or the folder it could
    // not be made in) and `reason`.
    void ExportShowError(const core::FolderItem& file, const core::FolderItem& failed, const QString& reason);
    // The movie is made without the sound layer's file `file`: said with why it was refused.
    void ShowSoundError(const core::FolderItem& file);
    static QString SoundLeftOut(const core::FolderItem& file);
    virtual void OpenResults();
    virtual int32_t ResultFrames(int32_t first, int32_t last);
    virtual void SendResults();

    // The settings an export of the open movie starts from, as every opening of the export dialog
    // sets them: the backward pass follows the movie's own Auto Reverse play mode. The dialog and
    // the headless exporter both start here, so they write the same frames.
    static void SettingsFromMovie(clsProfile& settings, const clsMovie& movie);

    // ---- What a run left.
    int32_t ErrorCode() const { return mErrorCode; }
    int32_t TotalResultFrames() const { return mTotalResultFrames; }
    const core::FolderItem& ExportPath() const { return mExportPath; }
    QStringList ResultFiles() const { return mResultFiles.mid(0, mResultTotal); }
    int32_t ResultTotal() const { return mResultTotal; }
    bool Running() const { return mRunning; }
    // Asks the movie export under way to stop, as the dialog's Cancel button does: the run ends at
    // its next frame as cancelled (Local::ChooseCancel). Nothing happens while no movie is exported.
    void Cancel();

    // ---- Formats.
    // Why export format `format` (kImages .. kMovie) cannot be written on this system ("AVI movies
    // cannot be made on this system"), or "" for one that can: the format lists grey those formats
    // with the reason beside them, and a run refuses them with the whole message.
    static QString NotWrittenHere(int32_t format, bool whole = false);

    // ---- Names.
    // Frame n (from 1) of an image sequence chosen as `chosen` with `total` frames.
    static QString FrameName(const QString& chosen, int32_t n, int32_t total);
    // The result line of an image sequence's names.
    static QString ImageInfo(const QStringList& names, int32_t total);
    // The names the result line of an image sequence shows: the first, the second and the last of
    // `total` frames, ", ... " before the last when frames are left out between.
    static ExportResultNames ImageNames(const QStringList& names, int32_t total);
    // Names one after the other with what follows each: the result line as text.
    static QString ResultLine(const ExportResultNames& names);
    // The files of an export in `format` to `chosen` that would replace files already there beside it,
    // which the save dialog has not asked about: the web page's movies, and the page itself when it
    // was chosen under another extension; the frame files of a picture sequence of `frames` frames
    // (and the picture written beside each edit frame). Names in the order they are written.
    static QStringList ExistingBeside(int32_t format, const core::FolderItem& chosen, int32_t frames = 0);
    // The hidden name a single-file output is written under until it is complete.
    static QString StagedName(const QString& name);
    // The page's text for the SWF file name and the size, in the language `language` (a BCP 47
    // tag): a video of the MP4 `videoName` (looping with `loop`) with the SWF inside it, or the SWF
    // alone when no video is named; names are percent-encoded in attributes. With a `link` the
    // video, as the SWF, opens that address when clicked.
    static QByteArray HtmlPage(const QString& swfName, int32_t width, int32_t height, const QString& videoName = {},
                               bool loop = false, const QString& language = QStringLiteral("en"), const QString& link = {});
    // The BCP 47 tag of a language file's name ("English", "Deutsch"); "en" for none or one unknown.
    static QString PageLanguage(const QString& languageName);
    // The file name as an attribute value: every byte outside unreserved URL characters encoded.
    static QString AttributeName(const QString& fileName);

    // ---- The MP4 a web page's video plays (the export's page and the packer's).
    // Opens it under the hidden name of `video` beside it: width x height, the SWF's own rate
    // (clsProfile::FlashRate), the movie quality, and `sound` (none: silent) fitted to the length of
    // `frames` frames with `fade` and the sound options. The caller sets avfExportPosition and writes
    // every frame through the movie writer. False when it cannot open: nothing is left on disk and the
    // user has been told (the movie-writer notice, or the export error naming `video`).
    bool StartPageMovie(const core::FolderItem& video, int32_t width, int32_t height, int32_t frames,
                        const core::FolderItem& sound, int32_t fade, int32_t options);
    // Completes it under its hidden name; false when it could not be finished.
    bool FinishPageMovie();
    // The complete movie's hidden file, handed to the caller to give it its name (no longer ours to
    // remove).
    core::FolderItem TakePageMovie() { return std::exchange(mStagedVideo, core::FolderItem()); }
    // Drops it unfinished and removes its hidden file.
    void AbortPageMovie();

private:
    friend class ExportRunGuard;
    // Run.
    bool ExportPrepare(int32_t flip, bool still);
    // Lays the window picture's preview area (Local.PS) over the preview surface while the engine
    // renders off screen, and takes it away again; the surface is hidden under it meanwhile.
    void CoverPreview(bool cover);
    // The frame read back last, drawn into the window picture over the preview area; read back
    // alone when there is no such area.
    void ShowOnPreviewArea();
    void ExportRefresh(int32_t position, float fraction);
    bool DoExportAVI(int32_t format, const core::FolderItem& file, int32_t side, int32_t reverse);
    // Writers.
    bool DoExportInit(int32_t format, const core::FolderItem& file);
    void GetSoundFile(core::FolderItem& layerFile, core::FolderItem& writerFile);
    bool ReportStartFailure(const core::FolderItem& file);
    // The export's web page MP4, written with its SWF frame by frame, with the movie's sound.
    bool StartPageMovie(const core::FolderItem& video);
    bool PageMovieFrame(int32_t position);
    // Frames.
    bool DoExportMorph(int32_t format, const core::FolderItem& file, int32_t reverse);
    bool DoExportOneFrame(int32_t format, int32_t position, int32_t count);
    void ShowInFrameView();
    void ReadBackAlone();
    // End.
    void DoExportEnd(int32_t format, const core::FolderItem& file);
    void DoExportAbortOneFrame(int32_t format, const core::FolderItem& file, int32_t index);
    void ExportAbort(bool still);
    void ExportEnd(const ExportResultNames& names, int32_t files, int32_t frames, uint64_t bytes, bool still);
    bool FinishStaged(const core::FolderItem& file);
    void DropStaged();
    // Ends a run whose writer could not finish `file`, saying so with the reason.
    void FailEnd(const core::FolderItem& file);
    // Edit frames and dots.
    bool ExportEditingFrame(const core::FolderItem& file, const core::FolderItem& picture);
    bool ExportPointFile(const core::FolderItem& file);
    // Texts.
    QString Text(const QString& section, const QString& key, const QString& argument = QString()) const;
    core::FolderItem Result(int32_t i) const { return mExportPath.Child(mResultFiles.value(i)); }
    // The picture file of frame i of an image sequence: the PNG beside an edit-frame file, else the
    // frame's own file.
    core::FolderItem FramePicture(int32_t i) const;
    // The name of the PNG picture written beside the edit-frame file `name`.
    static QString EditFramePictureName(const QString& name);
    // The first frame of an image sequence, up to `last`, that is not on disk: the engine's writers
    // write frames on worker threads, whole or not at all, so the one that failed is the first one
    // missing, whatever frame the run had reached when it heard. The picture beside an edit-frame
    // file stands for it. None when every frame up to `last` is there.
    core::FolderItem FirstUnwrittenFrame(int32_t last) const;
    // After a failed frame: the edit-frame files the run wrote, up to `last`, of the frames after the
    // first one missing go, so that the sequence on disk is the frames before it (the engine's queue
    // removes the pictures it wrote after the failure itself).
    void DropFramesAfterFailure(int32_t last);

    std::shared_ptr<ExportUi> mUi;
    ExportDialogLink* mDialog = nullptr;

    int32_t CurrectSeqBeforeExport = 0;
    int32_t mErrorCode = 0;
    int32_t ExpFullPos = 0;
    QElapsedTimer mStart;
    int32_t ExpSlidePos = 0;
    int32_t mExportedFormat = 0;
    core::FolderItem mExportPath;
    QStringList mResultFiles;
    int32_t mResultTotal = 0;
    int32_t mTotalResultFrames = 0;
    float mLastPos = -1;
    core::FolderItem mStaged;      // the hidden file a single-file writer writes, until it is complete
    core::FolderItem mStagedVideo;  // the web page's MP4 as it is written, until it is complete
    std::unique_ptr<Declares::PackageStage> mPackageStage;  // where this run writes its player package
    std::unique_ptr<Declares::EnginePicture> mReadBack;  // where a frame is read back without a view
    bool mRunning = false;
    bool mMovieRun = false;       // the run under way is a movie's, which a cancel request stops
    int32_t mRunFormat = 0;       // the format of the run under way
    bool mSurfaceCovered = false;  // the preview surface was hidden by CoverPreview
};
