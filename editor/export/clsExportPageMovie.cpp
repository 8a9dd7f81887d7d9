// The web page's movie: the MP4 that the HTML page's video plays, written by the movie writer with
// the SWF, frame for frame at the SWF's own rate and with its sound, under a hidden name until the
// run is complete. The export's page and the packer's page are written through it alike.
#include "editor/export/clsExport.h"

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresMovieSound.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"

#include <QFile>

#include <utility>

bool clsExport::StartPageMovie(const core::FolderItem& video, int32_t width, int32_t height, int32_t frames,
                               const core::FolderItem& sound, int32_t fade, int32_t options) {
    const clsProfile& prof = *Local::PROF;
    const int32_t rate = std::max(prof.FlashRate(), 1);
    // A sound that cannot be read was said for the SWF already; the movie is then written without it.
    if (!sound.IsNull()) Declares::libMorphSaveMOVSound(sound, float(double(frames) / double(rate)), fade, options);
    mStagedVideo = video.Parent().Child(StagedName(video.Name()));
    QFile::remove(mStagedVideo.NativePath());
    // The page's one quality setting is the SWF's picture quality; the movie follows it too.
    const int32_t started = Declares::libMorphSaveWebMovieStart(mStagedVideo, width, height, rate, prof.JPEGQuality());
    if (started == 1) return true;
    Common::ForceDeleteFile(mStagedVideo);
    mStagedVideo = {};
    if (started == -1) {
        // The system lacks the H.264 encoder: the notice says which packages bring it.
        Ui().MouseNormal();
        Ui().ShowMovieWriterNotice();
        return false;
    }
    ExportShowError(video);
    return false;
}

bool clsExport::StartPageMovie(const core::FolderItem& video) {
    const clsMovie& movie = *Local::MORPH;
    core::FolderItem layerFile, sound;
    GetSoundFile(layerFile, sound);
    const std::shared_ptr<StuffPack> layer = movie.Stuff(6);
    const int32_t fade = layer ? layer->Para1 : 0, options = layer ? layer->Para2 : 0;
    if (StartPageMovie(mExportPath.Child(video.Name()), movie.Width(), movie.Height(), mTotalResultFrames, sound, fade,
                       options))
        return true;
    mErrorCode = kError;
    return false;
}

bool clsExport::PageMovieFrame(int32_t position) {
    Declares::avfExportPosition = position;
    return Declares::libMorphSaveMOVFrame();
}

bool clsExport::FinishPageMovie() { return Declares::libImagePackMOVEnd(mStagedVideo, false); }

void clsExport::AbortPageMovie() {
    Declares::libImagePackMOVEnd(mStagedVideo, true);
    if (!mStagedVideo.IsNull()) Common::ForceDeleteFile(mStagedVideo);
    mStagedVideo = {};
}
