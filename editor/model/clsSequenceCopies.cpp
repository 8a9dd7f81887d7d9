// Copies of a sequence and key frames moved between sequences, with the dots of the receiving
// sequence paired again.
#include "editor/model/clsSequence.h"

#include "editor/foundation/LocalGlobals.h"

#include <algorithm>
#include <stdexcept>

// Curves, track and layers are stored straight into the copy's members, so the engine learns of
// them only through InitSeqEffect or a single push. The camera and caption go through their
// setters, which also hand them to the engine.
std::shared_ptr<clsSequence> clsSequence::Clone() const {
    auto copy = std::make_shared<clsSequence>();
    copy->Description = Description;
    copy->Visible = Visible;
    copy->Frames(mFrames);
    copy->StayFrames = StayFrames;
    for (int i = 0; i < 2; ++i) {
        if (SF[size_t(i)]) {
            copy->EditNo[size_t(i)] = i;
            copy->EditZone[size_t(i)] = SFView[size_t(i)];
            copy->EditViewMode[size_t(i)] = SF[size_t(i)]->ViewMode();
            copy->EditViewScale[size_t(i)] = SF[size_t(i)]->ViewScale();
        } else {
            copy->EditNo[size_t(i)] = -1;
        }
    }
    // Index 2 is the sequence's own view rather than a key frame's, so it is copied without asking
    // for a frame.
    copy->EditZone[2] = SFView[2];
    copy->EditViewMode[2] = mViewMode;
    copy->EditViewScale[2] = mViewScale;
    copy->MorphType(mMorphType);
    for (int i = 0; i < kCurves; ++i) copy->mCurve[size_t(i)] = mCurve[size_t(i)] ? mCurve[size_t(i)]->Clone() : nullptr;
    copy->mTrack = mTrack ? mTrack->Clone() : nullptr;
    if (mCamera) copy->Camera(0, mCamera->Clone());
    for (int i = 0; i < kStuffSlots; ++i) copy->mSeqStuff[size_t(i)] = mSeqStuff[size_t(i)] ? mSeqStuff[size_t(i)]->Clone() : nullptr;
    copy->mFilter = mFilter;
    if (mCaption) copy->Caption(mCaption->Clone());
    for (int i = 0; i < 2; ++i) copy->SF[size_t(i)] = SF[size_t(i)] ? SF[size_t(i)]->Clone(false) : nullptr;
    return copy;
}

void clsSequence::DuplicateFrame() {
    for (auto& frame : SF) {
        // A frame whose picture cannot be loaded keeps no engine key frame of its original's.
        if (frame && !frame->RecreateFrame()) frame->ClearClass();
    }
}

std::shared_ptr<clsFrame> clsSequence::CopyFrame(int32_t frame) const {
    const std::shared_ptr<clsFrame>& f = SF.at(size_t(frame));
    return f ? f->Clone(true) : nullptr;
}

// n must be 0 or 1, as the opposite frame is found as 1 - n. With ownDots the pasted frame brings
// its own dots and lines; without it, it is given the counts of the frame it replaces.
bool clsSequence::PasteFrame(int32_t n, std::shared_ptr<clsFrame> pasted, bool ownDots) {
    if (!pasted) return false;
    std::shared_ptr<clsFrame>& slot = SF.at(size_t(n));
    int32_t dots = 0, lines = 0;
    if (slot) {
        // The counts must be read before the old frame is cleared and dropped; an empty slot
        // leaves both at 0.
        if (!ownDots) {
            dots = slot->DotCount();
            lines = slot->LineCount();
            slot->DotsFormat();
            slot->LineFormat();
        }
        slot->ClearClass();
        slot.reset();
    }
    pasted->Index(n);
    slot = pasted;
    pasted->RecreateFrame();
    if (!ownDots) {
        pasted->DotsTransmit(dots);
        pasted->LineTransmit(lines);
    }
    const std::shared_ptr<clsFrame>& other = SF[size_t(1 - n)];
    if (!other) {
        for (int32_t i = 0; i < pasted->TotalPT; ++i) pasted->DotSetStatus(i, Local::Unpaired);
        return true;
    }
    clsFrame& a = *SF[0];
    clsFrame& b = *SF[1];
    // Dots pair by index. With 5 dots on one side and 8 on the other, 0 to 4 become Paired on
    // both, 5 to 7 of the longer side Unpaired, and the shorter side gets the call
    // DotsAppendPercent(3, 5).
    const int32_t count = std::min(a.DotCount(), b.DotCount());
    for (int32_t i = 0; i < count; ++i) {
        a.DotSetStatus(i, Local::Paired);
        b.DotSetStatus(i, Local::Paired);
    }
    for (auto [more, fewer] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // Since count is the smaller number, at most one side passes this test; equal sides both
        // skip.
        if (more->DotCount() <= count) continue;
        more->DotsFormat();
        for (int32_t i = count; i < more->DotCount(); ++i) more->DotSetStatus(i, Local::Unpaired);
        fewer->DotsAppendPercent(more->DotCount() - count, count);
        break;
    }
    if (ownDots) {
        pasted->LineFormat();
        other->LineTransmit(pasted->LineCount());
    }
    return true;
}
