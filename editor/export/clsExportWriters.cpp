// The writers' start: the run's result names, the off-screen rendering, and the writer of the
// format opened with the user's settings and the movie's sound.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/ExportReason.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresMovieSound.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "platform/imageio/OutputFile.h"

#include <QFile>

QString clsExport::FrameName(const QString& chosen, int32_t n, int32_t total) {
    const int width = std::min<int>(int(QString::number(std::max(total, 0)).size()), 8);
    QString digits = QString::number(n);
    if (digits.size() < width) digits.prepend(QString(width - digits.size(), QLatin1Char('0')));
    return Common::FileHead(chosen) + digits + QLatin1Char('.') + Common::FileEXT(chosen);
}

QString clsExport::StagedName(const QString& name) {
    return QString::fromStdString(NameWithin(".~", name.toStdString(), ".part"));
}

core::FolderItem clsExport::ConvSoundFile(const core::FolderItem& file) { return file; }

QString clsExport::SoundLeftOut(const core::FolderItem& file) {
    return Common::MainFileMessage(QStringLiteral("ExportSoundError"), file.NativePath(), Declares::SoundFileReason(file));
}

void clsExport::ShowSoundError(const core::FolderItem& file) { Ui().ShowError(SoundLeftOut(file)); }

void clsExport::GetSoundFile(core::FolderItem& layerFile, core::FolderItem& writerFile) {
    layerFile = {};
    writerFile = {};
    const std::shared_ptr<StuffPack> layer = Local::MORPH->Stuff(6);
    if (!layer) return;
    layerFile = layer->File;
    if (!layerFile.IsNull() && layer->On) writerFile = ConvSoundFile(layerFile);
}

bool clsExport::ReportStartFailure(const core::FolderItem& file) {
    mErrorCode = kError;
    ExportShowError(file);
    return false;
}

bool clsExport::DoExportInit(int32_t format, const core::FolderItem& file) {
    clsMovie& movie = *Local::MORPH;
    const clsProfile& prof = *Local::PROF;
    Declares::ClearExportReason();
    mExportPath = file.Parent();
    mResultTotal = 1;
    mResultFiles = QStringList{file.Name()};
    mStaged = {};
    mStagedVideo = {};
    mPackageStage.reset();
    const int32_t total = mTotalResultFrames;

    switch (format) {
    case kImages: {
        if (!ExportPrepare(1, false)) return false;
        mResultTotal = total;
        mResultFiles.clear();
        for (int32_t i = 0; i < total; ++i) mResultFiles.append(FrameName(file.Name(), i + 1, total));
        Declares::libMorphSaveBMPStart(file.NativePath(), prof.Image32Bit());
        Declares::libMorphSaveSetQuality(prof.JPEGQuality());
        // The frames are encoded and written on the engine's worker threads while the next render.
        if (!Declares::libMorphSaveBMPQueueStart()) return ReportStartFailure(file);
        return true;
    }
    case kGIF: {
        if (!ExportPrepare(1, false)) return false;
        Declares::libMorphSaveGIFSetTrans(prof.GIFTrans(), prof.GIFTransAlpha());
        mStaged = mExportPath.Child(StagedName(file.Name()));
        QFile::remove(mStaged.NativePath());
        if (!Declares::libMorphSaveGIFStart(mStaged, QStringLiteral("Created by Blendivore, ") + clsProfile::kMakerHomePage,
                                            total, prof.GIFLooping(), prof.GIFRate())) {
            DropStaged();
            return ReportStartFailure(file);
        }
        return true;
    }
    case kSWF:
    case kHTML: {
        if (!ExportPrepare(1, false)) return false;
        core::FolderItem swf = file;
        if (format == kHTML) {
            const QString head = Common::FileHead(file.Name());
            swf = mExportPath.Child(head + QStringLiteral(".swf"));
            // The page is written under the SWF file's head with ".html", whatever the chosen name.
            // The MP4 that browsers play, written with the SWF.
            mResultTotal = 3;
            mResultFiles = QStringList{head + QStringLiteral(".html"), swf.Name(), head + QStringLiteral(".mp4")};
        }
        Declares::libMorphSaveSetQuality(prof.JPEGQuality());
        const bool link = prof.FlashBindURL() && !prof.FlashURL().trimmed().isEmpty();
        QString refusal;
        if (!Declares::libMorphSaveSWFStart(total, prof.FlashLooping(), link, link ? prof.FlashURL() : QString(),
                                            &refusal)) {
            if (refusal.isEmpty()) return ReportStartFailure(swf);
            // A link address the movie may not carry is the user's to mend: say so instead of a write error.
            mErrorCode = kError;
            Ui().ShowError(refusal);
            return false;
        }
        core::FolderItem layerFile, sound;
        GetSoundFile(layerFile, sound);
        if (!sound.IsNull()) {
            const float seconds = float(double(total) / double(std::max(prof.FlashRate(), 1)));
            const std::shared_ptr<StuffPack> layer = movie.Stuff(6);
            if (!Declares::libMorphSaveSWFAddSound(sound, seconds, layer->Para1, layer->Para2)) ShowSoundError(layerFile);
        }
        if (format == kHTML && !StartPageMovie(mExportPath.Child(mResultFiles.value(2)))) {
            Declares::libImagePackSWFEnd(total, swf, prof.FlashRate(), true);
            return false;
        }
        return true;
    }
    case kPlayer: {
        if (!ExportPrepare(1, false)) return false;
        // Only a plain file or an earlier package at the target is replaced, and only by a whole
        // package: it is written in a fresh folder beside the target and takes its place at the end.
        mPackageStage = std::make_unique<Declares::PackageStage>();
        core::FolderItem sound = movie.StuffSoundHave() ? movie.Stuff(6)->File : core::FolderItem();
        // A sound that cannot be read is left out, as the movies leave it, and said.
        if (!sound.IsNull() && !Declares::SoundFileReadable(sound)) {
            ShowSoundError(sound);
            sound = {};
        }
        if (!mPackageStage->Begin(file) ||
            !Declares::libImagePackEXEStart(mPackageStage->Staged(), movie.Width(), movie.Height(), total, sound)) {
            mPackageStage.reset();
            return ReportStartFailure(file);
        }
        Declares::libMorphSaveBMPStart(mPackageStage->Staged().NativePath(), prof.Image32Bit());
        Declares::libMorphSaveSetQuality(prof.JPEGQuality());
        return true;
    }
    case kMovie: {
        if (!ExportPrepare(1, false)) return false;
        // A movie there already stays until the new one, written beside it, takes its name.
        core::FolderItem layerFile, sound;
        GetSoundFile(layerFile, sound);
        if (!sound.IsNull()) {
            const float seconds = float(double(total) / double(std::max(prof.MOVRate(), 1)));
            const std::shared_ptr<StuffPack> layer = movie.Stuff(6);
            if (!Declares::libMorphSaveMOVSound(sound, seconds, layer->Para1, layer->Para2)) ShowSoundError(layerFile);
        }
        mStaged = mExportPath.Child(StagedName(file.Name()));
        QFile::remove(mStaged.NativePath());
        const int32_t started = Declares::libMorphSaveMOVStart(mStaged, movie.Width(), movie.Height(), total,
                                                               prof.MOVRate(), prof.MOVQuality());
        if (started == -1) {
            // The system lacks the encoders: the notice says which packages bring them, and the
            // export ends without a movie and without a second message.
            DropStaged();
            mErrorCode = kError;
            Ui().MouseNormal();
            Ui().ShowMovieWriterNotice();
            return false;
        }
        if (started == 0) {
            // A start that fails has dropped the sound it was handed.
            DropStaged();
            return ReportStartFailure(file);
        }
        return true;
    }
    case kAVI: {
        // No AVI is made here, so a file of that name is left as it is.
        QString text = Text(QStringLiteral("MAIN"), QStringLiteral("ExportAVIError"), file.NativePath());
        if (prof.AVICodec()) text += QLatin1Char('\n') + Text(QStringLiteral("MAIN"), QStringLiteral("ExportAVICodecError"));
        Ui().ShowError(text);
        mErrorCode = kError;
        return false;
    }
    default:
        return true;
    }
}
