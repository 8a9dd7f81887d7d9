// The spine of an export run: the output chosen, the writer started, every sequence of the range
// rendered forward and, when asked, backward, and the writer closed; the start of the off-screen
// rendering shared with the still-frame export; progress; and the frame count of a range.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/writers/PackagePlacement.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/MainImageDrawing.h"
#include "editor/ui/UICanvas.h"

#include <QFileInfo>
#include <QPalette>
#include <QWidget>

namespace {

// A file type by its index in Local::fileTypes, or the given stand-in while the table is not built.
core::FileType TypeOr(int index, const QString& name, const QStringList& extensions) {
    // An entry without extensions counts as not built. The index is not checked here, so callers
    // must pass one that lies in the table.
    const core::FileType& type = Local::fileTypes[size_t(index)];
    if (!type.Extensions.isEmpty()) return type;
    return {name, extensions};
}

}  // namespace

clsExport::clsExport() : mUi(std::make_shared<ExportUi>()) {}

clsExport::~clsExport() = default;

// A null argument brings back the plain ExportUi, so mUi is never left empty.
void clsExport::SetUi(std::shared_ptr<ExportUi> ui) { mUi = ui ? std::move(ui) : std::make_shared<ExportUi>(); }

// Without a language table, or when it has no text for the key, the section and key themselves are
// shown, so a message is never blank: "MAIN/RenderError", or "MAIN/ExportError: " followed by the
// argument.
QString clsExport::Text(const QString& section, const QString& key, const QString& argument) const {
    if (Local::LAN) {
        const QString text = Local::LAN->GetFormatStr(section, key, argument);
        if (!text.isEmpty()) return text;
    }
    return argument.isEmpty() ? section + QLatin1Char('/') + key : section + QLatin1Char('/') + key + QStringLiteral(": ") + argument;
}

// Closes a run that an error thrown from inside left open, so that the dialog stays usable.
class ExportRunGuard {
public:
    explicit ExportRunGuard(clsExport& e) : mExport(e) {}
    // Does nothing after a run that ended normally, because ExportAbort has already cleared
    // mRunning. Otherwise it closes the image queue or the page's movie, drops the staged files
    // and ends the run as an error.
    ~ExportRunGuard() {
        if (!mExport.mRunning) return;
        // This may run while an exception is already on its way out, and a second one leaving a
        // destructor would terminate the program. Clearing mRunning in the handler at least lets
        // ExportHub accept another run.
        try {
            mExport.mErrorCode = clsExport::kError;
            if (mExport.mRunFormat == clsExport::kImages) Declares::libMorphSaveBMPQueueEnd(true);
            if (mExport.mRunFormat == clsExport::kHTML) mExport.AbortPageMovie();
            mExport.DropStaged();
            mExport.ExportAbort(false);
        } catch (...) {
            mExport.mRunning = false;
        }
    }

private:
    clsExport& mExport;
};

namespace {

bool ThereAlready(const core::FolderItem& file) {
    const QFileInfo info(file.NativePath());
    // A link whose target is gone does not exist for QFileInfo, yet it still occupies the name.
    return info.exists() || info.isSymLink();
}

}  // namespace

QStringList clsExport::ExistingBeside(int32_t format, const core::FolderItem& chosen, int32_t frames) {
    if (chosen.IsNull()) return {};
    if (format == kImages) {
        const bool editFrames = Common::IsFileEXT(chosen.Name(), QStringLiteral("ble"));
        QStringList names;
        // Frame numbers in names start at 1, and a count of 0 gives no names.
        for (int32_t n = 1; n <= frames; ++n) {
            const QString name = FrameName(chosen.Name(), n, frames);
            if (ThereAlready(chosen.Parent().Child(name))) names.append(name);
            // An edit frame is written as a pair, the .ble file and a .png of the same name, so
            // both are looked for.
            if (!editFrames) continue;
            const QString picture = EditFramePictureName(name);
            if (ThereAlready(chosen.Parent().Child(picture))) names.append(picture);
        }
        return names;
    }
    if (format != kHTML) return {};
    const QString head = Common::FileHead(chosen.Name());
    QStringList names;
    for (const char* extension : {".html", ".swf", ".mp4"}) {
        const QString name = head + QLatin1String(extension);
        if (name == chosen.Name()) continue;
        if (ThereAlready(chosen.Parent().Child(name))) names.append(name);
    }
    return names;
}

// Runs a whole export of the sequences first to last, both included. A given file skips the dialog
// and its questions about replacing files. From DoExportInit on, each way out ends the run:
// DoExportEnd on completion, ExportAbort after a failure or cancel, and the guard if an error is
// thrown.
void clsExport::ExportHub(int32_t format, int32_t first, int32_t last, const core::FolderItem& given) {
    if (!Local::MORPH || !Local::PROF) throw std::logic_error("no movie or settings to export");
    // One run at a time; the screen saver has no writer here, and other numbers name no format.
    if (mRunning || format < kImages || format > kMovie || format == kScreenSaver) return;
    clsMovie& movie = *Local::MORPH;
    core::FolderItem file = given;
    if (file.IsNull()) {
        const QString display = Local::LAN ? Local::LAN->CommonStr(32 + format) : QString();
        const QString title = Text(QStringLiteral("MAIN"), QStringLiteral("ExportCaption"), display);
        QString name = ExportFileHead;
        QString filter;
        auto one = [&](int index, const QString& n, const QStringList& ext) {
            core::FileType type = TypeOr(index, n, ext);
            if (!display.isEmpty() && index >= 13 && index <= 19) type.Name = display;
            filter = Common::DialogFilter(type);
            name += type.Extensions.value(0);
        };
        switch (format) {
        case kImages:
            filter = Common::JoinFilters({Local::SaveGraphFilter,
                                          Common::DialogFilter(TypeOr(3, QStringLiteral("Edit Frame"), {QStringLiteral(".ble")})),
                                          Common::DialogFilter(TypeOr(4, QStringLiteral("Dot Data"), {QStringLiteral(".bld")}))});
            break;
        case kAVI: one(13, QStringLiteral("AVI"), {QStringLiteral(".avi")}); break;
        case kGIF: one(14, QStringLiteral("GIF"), {QStringLiteral(".gif")}); break;
        case kSWF: one(15, QStringLiteral("SWF"), {QStringLiteral(".swf")}); break;
        case kHTML: one(16, QStringLiteral("HTML"), {QStringLiteral(".html")}); break;
        case kPlayer: one(18, QStringLiteral("Player"), {QStringLiteral(".app")}); break;
        case kMovie: {
            const int32_t m = Local::PROF->MOVFormat();
            // Each value of the setting maps to a table entry: 0 or less gives 19, 1 gives 20, 2
            // gives 21 and anything else 22. Subtracting 19 therefore stays within 0 to 3 for the
            // two lists below.
            const int index = m <= 0 ? 19 : m == 1 ? 20 : m == 2 ? 21 : 22;
            static const QStringList names{QStringLiteral("QuickTime"), QStringLiteral("MP4"), QStringLiteral("3GP"),
                                           QStringLiteral("M4V")};
            static const QList<QStringList> exts{{QStringLiteral(".mov"), QStringLiteral(".mp4")},
                                                 {QStringLiteral(".mp4"), QStringLiteral(".mov")},
                                                 {QStringLiteral(".3gp")}, {QStringLiteral(".m4v")}};
            core::FileType type = TypeOr(index, names[index - 19], exts[index - 19]);
            if (index == 19 && !display.isEmpty()) type.Name = display;
            filter = Common::DialogFilter(type);
            break;
        }
        default: break;
        }
        QWidget* parent = mDialog ? mDialog->Window() : nullptr;
        // Files the run writes beside the chosen one are asked about too; No goes back to the choice,
        // which shows the name chosen.
        core::FolderItem folder = Local::PROF->ExportPath();
        // Only image names depend on the number of frames, so the other formats do not need it
        // here.
        const int32_t frames = format == kImages ? movie.FullExportFrames(first, last) : 0;
        while (true) {
            file = Ui().ChooseOutput(parent, folder, name, filter, title);
            if (file.IsNull()) return;
            QStringList beside = ExistingBeside(format, file, frames);
            // A long sequence is named by its first files.
            constexpr qsizetype kNamed = 10;
            // With 25 files in the way, the question lists ten of them and an ellipsis.
            if (beside.size() > kNamed) beside = beside.mid(0, kNamed) << QStringLiteral("…");
            const QString key = format == kImages ? QStringLiteral("ExportReplaceFrames") : QStringLiteral("ExportReplaceBeside");
            if (beside.isEmpty() || Ui().AskReplace(parent, Text(QStringLiteral("MAIN"), key, beside.join(QLatin1Char('\n')))))
                break;
            folder = file.Parent();
            name = file.Name();
        }
    }
    if (format == kPlayer) {
        // Checked before the writer and the rendering start, so a refused name leaves nothing to
        // undo.
        const QString refusal = Declares::PackageNameRefusal(file);
        if (!refusal.isEmpty()) return Ui().ShowError(refusal);
    }
    // The frame count and the end adjustments of the sequences, for the range and the settings of
    // this run.
    ResultFrames(first, last);
    // Created before DoExportInit so that an error thrown in there is covered too. It stays idle
    // as long as mRunning is false.
    ExportRunGuard guard(*this);
    // ShowInFrameView, the guard and ExportEnd read the format from this member, so it has to be
    // set before any of them can run.
    mRunFormat = format;
    if (!DoExportInit(format, file)) {
        ExportAbort(false);
        return;
    }
    // Counts the frames over the whole run. DoExportMorph adds the length of each pass, so
    // numbering continues across sequences and into the reverse pass.
    ExpFullPos = 0;
    ExpSlidePos = 0;
    movie.SeqSwitchForce();
    const bool sequential = movie.ProjectType == 0;
    for (int32_t i = first; i <= last; ++i) {
        // A sequence outside the movie, or one that cannot be switched to, is passed over without
        // ending the run.
        if (i < 0 || i >= movie.SeqTotal) continue;
        if (!movie.SeqSwitchKernel(i)) continue;
        if (sequential && !DoExportAVI(format, file, 0, 0)) return;
        // On false, DoExportMorph has already abandoned the writer and ended the rendering, so
        // returning is enough.
        if (!DoExportMorph(format, file, 0)) return;
        if (sequential && !DoExportAVI(format, file, 1, 0)) return;
    }
    if (Local::PROF->ExportReverse() && format != kScreenSaver && format != kPlayer) {
        // The way back takes the sequences in opposite order and plays each one backward: a range
        // of 0 to 2 gives 0, 1, 2, 2, 1, 0.
        for (int32_t i = last; i >= first; --i) {
            if (i < 0 || i >= movie.SeqTotal) continue;
            if (!movie.SeqSwitchKernel(i)) continue;
            if (sequential && !DoExportAVI(format, file, 1, 1)) return;
            if (!DoExportMorph(format, file, 1)) return;
            if (sequential && !DoExportAVI(format, file, 0, 1)) return;
        }
    }
    DoExportEnd(format, file);
}

// Starts the off-screen rendering and marks the run as open. If the rendering cannot start, it
// reports this and returns false before mRunning is set. A still export leaves the cancel flag,
// the error code and the run controls as they are.
bool clsExport::ExportPrepare(int32_t flip, bool still) {
    clsMovie& movie = *Local::MORPH;
    Ui().MouseWait();
    // Noted before the run switches sequences; ExportAbort jumps back to it.
    CurrectSeqBeforeExport = Local::NOWSEQ ? Local::NOWSEQ->Index() : 0;
    if (!Declares::libMorphRenderStart(Local::PROF->ExportForceSoftware(), movie.Width(), movie.Height(), flip)) {
        Ui().MouseNormal();
        Ui().ShowError(Text(QStringLiteral("MAIN"), QStringLiteral("RenderError")));
        if (!still) mErrorCode = kError;
        return false;
    }
    mRunning = true;
    mMovieRun = !still;
    if (!still) {
        if (mDialog && Local::ExportWindowLoaded) mDialog->SetRunControlsEnabled(false);
        // A cancel request left over from an earlier run would otherwise stop this one at its
        // first frame.
        Local::ChooseCancel = false;
        mErrorCode = kSuccessful;
    }
    CoverPreview(true);
    if (mDialog && Local::ExportWindowLoaded) {
        if (CanvasAR* view = mDialog->FrameView()) {
            view->AutoRedraw();
            view->show();
            view->raise();
        }
    }
    mStart.start();
    return true;
}

// Only raises a flag, which DoExportMorph checks before each frame; that is where the writer is
// closed and the run ended. Still exports cannot be cancelled this way.
void clsExport::Cancel() {
    if (mRunning && mMovieRun) Local::ChooseCancel = true;
}

// Hides the preview surface and shows PS in its place, or reverses that. The surface comes back
// only if it was visible when covered, and the flag is then cleared, so uncovering without an
// earlier cover changes nothing about it.
void clsExport::CoverPreview(bool cover) {
    QWidget* surface = Local::Neighbours.frmMAIN_P.data();
    if (cover) {
        if (!Local::PS) return;
        if (surface) {
            const QRect area = surface->geometry();
            Local::PS->Move(area.x(), area.y(), area.width(), area.height());
            // Has to be read before hide(), after which it would be false.
            mSurfaceCovered = surface->isVisible();
            surface->hide();
        }
        Local::PS->Visible = true;
        return;
    }
    if (Local::PS) {
        Local::PS->Visible = false;
        Local::PS->Cls();
    }
    if (surface && mSurfaceCovered) surface->show();
    mSurfaceCovered = false;
}

void clsExport::ShowOnPreviewArea() {
    Declares::EnginePicture* main = Local::MainHandle();
    // With nowhere to draw, the frame is still read back, because the writers take the frame that
    // was read back last.
    if (!main || !Local::PS || Local::PS->Width <= 0 || Local::PS->Height <= 0) {
        ReadBackAlone();
        return;
    }
    Declares::libImageSetViewHeight(Local::MainHeight);
    Declares::libMorphRenderFrameShow(*main, Local::PS->Left, Local::PS->Top, Local::PS->Width, Local::PS->Height);
}

// Redraws the view and the progress, then lets pending events through, which gives a cancel
// request the chance to arrive between frames. The position is not used.
void clsExport::ExportRefresh(int32_t position, float fraction) {
    (void)position;
    if (mDialog && Local::ExportWindowLoaded) {
        if (CanvasAR* view = mDialog->FrameView()) view->ForceRefresh();
        mDialog->DrawProgress(fraction);
    }
    Ui().Progress(fraction);
    Ui().DoEvents();
}

void clsExport::SettingsFromMovie(clsProfile& settings, const clsMovie& movie) {
    settings.ExportReverse(movie.AutoReverse);
}

// Stores the count as well as returning it. ExportHub calls it before DoExportInit because the
// writers and the progress fraction depend on the stored total. Without a movie it is 0.
int32_t clsExport::ResultFrames(int32_t first, int32_t last) {
    mTotalResultFrames = Local::MORPH ? Local::MORPH->FullExportFrames(first, last) : 0;
    return mTotalResultFrames;
}

// Writes nothing and always returns true, so the calls around each sequence in ExportHub never end
// a run.
bool clsExport::DoExportAVI(int32_t, const core::FolderItem&, int32_t, int32_t) { return true; }
