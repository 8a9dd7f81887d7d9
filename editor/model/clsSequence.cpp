// A sequence's life (a new, empty one and its end), the hand-over of its key frames and view
// rectangles to the edit views, engine memory, and a read sequence record taken in.
#include "editor/model/clsSequence.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/foundation/LocalFilterKinds.h"

#include <algorithm>
#include <stdexcept>

clsSequence::clsSequence() : clsSequence(Unsent{}) {
    Declares::libMorphSetType(0);
    for (int32_t i = 0; i < kStuffSlots; ++i) SeqStuffClear(i);
    InitSeqEffect();
}

clsSequence::clsSequence(Unsent) {
    Visible = true;
    if (Local::MORPH && Local::MORPH->ProjectType == 1) {
        mFrames = Local::MORPH->Frames();
    } else {
        if (!Local::PROF) throw std::logic_error("the settings are not open");
        mFrames = Local::PROF->DefaultFrames();
    }
    StayFrames = {0, 0};
    mViewMode = 11;
    mPreviewSize = {};
    mMorphType = 0;
    mCurve = {};
    mTrack.reset();
    mCamera.reset();
    mSeqStuff = {};
    mFilter = {};
    mCaption.reset();
}

clsSequence::~clsSequence() {
    // The end of a sequence cannot fail: an engine that is gone has no layers left to clear.
    try {
        for (int32_t i = 0; i < 6; ++i) SeqStuffClear(i);
    } catch (...) {
    }
    for (auto& frame : SF) {
        if (!frame) continue;
        frame->ClearClass();
        frame.reset();
    }
}

void clsSequence::PopSF() {
    PopSFOnly();
    Local::EFView = SFView;
}

void clsSequence::PopSFOnly() { Local::EF = SF; }

void clsSequence::PushSF() {
    SF = Local::EF;
    SFView = Local::EFView;
}

void clsSequence::ReleaseMemory(int32_t frame) {
    const std::shared_ptr<clsFrame>& f = SF.at(size_t(frame));
    if (f) f->ReleaseMemory();
}

void clsSequence::MorphType(int32_t type) {
    mMorphType = type;
    Declares::libMorphSetType(type);
    mbolFrameViewRedraw = true;
}

void clsSequence::UnPack(const SequencePack& record) {
    Description = record.Description;
    Visible = record.Visible;
    mViewMode = record.EditViewMode[2];
    mViewScale = record.EditViewScale[2];
    // Lengths from a file are held to what the positions can divide by and the file can hold again.
    mFrames = std::clamp(record.mFrames, 2, 32767);
    StayFrames[0] = std::clamp(record.StayFrames[0], 0, 32767);
    StayFrames[1] = std::clamp(record.StayFrames[1], 0, 32767);
    mMorphType = record.mMorphType;
    Declares::libMorphSetType(mMorphType);
    mCurve = record.mCurve;
    mTrack = record.mTrack;
    mCamera = record.mCamera;
    mSeqStuff = record.mSeqStuff;
    mFilter = record.mFilter;
    Local::RepairFilterChain(mFilter);
    mCaption = record.mCaption;
}
