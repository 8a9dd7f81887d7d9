// The live movie as the reader and the source of the project order.
#include "editor/model/LiveProject.h"

#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/LayerPicture.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "platform/framework/SeenFiles.h"

void LiveProjectReader::Movie(const MoviePack& record) {
    mMovie.UnPack(record, mStart);
    mSavedSequence = int32_t(record.mpSeqNo);
    mSequenceEnd = mMovie.SeqTotal;
    Local::SourceReplacePath = {};
}

SequencePack& LiveProjectReader::NextSequence(int32_t index) {
    const int32_t j = mStart + index;
    mMovie.SeqSwitchOnly(j);
    mMovie.MemoryProtect(j);
    mSequence = std::make_unique<SequencePack>();
    return *mSequence;
}

void LiveProjectReader::SequenceRead(int32_t, SequencePack& record) {
    for (size_t i = 0; i < 2; ++i) {
        Local::EF[i] = record.EditNo[i] >= 0 ? std::make_shared<clsFrame>() : nullptr;
        Local::EFNo[i] = record.EditNo[i];
        if (!Local::EF[i]) continue;
        Local::EF[i]->ViewMode(record.EditViewMode[i]);
        Local::EF[i]->ViewScale(record.EditViewScale[i]);
        Local::EFView[i] = record.EditZone[i];
    }
    Local::EFView[2] = record.EditZone[2];
    Local::NOWSEQ->UnPack(record);
}

FramePack& LiveProjectReader::NextFrame(int32_t, int frame) {
    Local::EF[size_t(frame)]->Index(frame);
    Local::NowFramePack = std::make_shared<FramePack>();
    return *Local::NowFramePack;
}

void LiveProjectReader::FrameRead(int32_t, int frame) {
    clsFrame& target = *Local::EF[size_t(frame)];
    if (!target.UnPack(false))
        throw KeyFramePictureError(Local::NowFramePack->File.NativePath().toStdString(), target.LoadFailure());
    // A picture found elsewhere, or a record fitted to its picture's new size, is saved otherwise.
    if (target.File != Local::NowFramePack->File || target.FittedToNewSize()) mPicturesMoved = true;
}

void LiveProjectReader::FileFound(const core::FolderItem&, const core::FolderItem&) { mPicturesMoved = true; }

void LiveProjectReader::Coming(const FramePack& frame) {
    // The file the key frame's load will ask for (clsFrame::LoadSource).
    const core::FolderItem file = Local::PROF ? Local::PROF->GetFullPosFileReplaced(frame.File) : frame.File;
    if (file.IsNull()) return;
    const qsizetype before = mNamed.size();
    mNamed.insert(file.NativePath());
    if (mNamed.size() != before) Declares::libImageFileComing(file);
}

void LiveProjectReader::SequenceDone(int32_t) { Local::NOWSEQ->PushSF(); }

QString KeyFramePictureReason(const KeyFramePictureError& error) {
    return error.Reason().isEmpty() ? QStringLiteral("no picture that can be loaded") : error.Reason();
}

void LiveProjectReader::Failed(const std::exception& error) {
    const QString what = QString::fromUtf8(error.what());
    const auto* picture = dynamic_cast<const KeyFramePictureError*>(&error);
    mFailure = picture ? Common::FileReason(what, KeyFramePictureReason(*picture)) : what;
}

QString LiveProjectReader::Open(const core::FolderItem& file, std::optional<int32_t> current) {
    // The pictures named ahead and not loaded are let go however the open ends.
    struct ComingDone {
        ~ComingDone() { Declares::libImageFilesComingDone(); }
    } done;
    // The key frames' pictures are asked about once a distinct file, not once a key frame.
    const core::SeenFilesHeld seen;
    const ProjectError error = ReadProject(file, *this);
    if (error != ProjectError::None) return ErrorKey(error);
    mMovie.SeqTotal = mSequenceEnd;
    // A folder of pictures that moved holds the layers' pictures too.
    if (!Local::SourceReplacePath.IsNull()) FindMovedLayers();
    const int32_t at = current.value_or(mSavedSequence);
    if (at < 0 || at >= mMovie.SeqTotal) return QStringLiteral("OpenError");
    mMovie.SeqSwitch(at);
    Local::NOWSEQ->CalcMidFrmaes();
    return {};
}

void LiveProjectReader::FindMovedLayers() {
    // A layer found elsewhere is named there by a save, as a key frame's picture is.
    const auto find = [this](const std::shared_ptr<StuffPack>& layer) {
        const bool found = layer && FindLayerPicture(*layer);
        mPicturesMoved = mPicturesMoved || found;
        return found;
    };
    if (mStart == 0) {
        bool any = false;
        for (int32_t slot = 0; slot < MoviePack::kStuffSlots; ++slot) any = find(mMovie.Stuff(slot)) || any;
        if (any) mMovie.SetStuff();
    }
    for (int32_t j = mStart; j < mSequenceEnd; ++j)
        for (int32_t layer = 0; layer < SequencePack::kStuffSlots; ++layer) find(mMovie.Seq[size_t(j)]->SeqStuff(layer));
}

const MoviePack& LiveProjectSource::Movie() { return mMovie; }

const SequencePack& LiveProjectSource::Sequence(int32_t index) {
    mMovie.SeqSwitchOnly(index);
    return *Local::NOWSEQ;
}

const FramePack* LiveProjectSource::Frame(int32_t, int frame) { return Local::EF[size_t(frame)].get(); }
