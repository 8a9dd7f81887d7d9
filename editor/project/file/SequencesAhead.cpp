// Reading ahead into records, and handing them over as the read order does.
#include "editor/project/file/SequencesAhead.h"

void SequencesAhead::ReadNext() {
    Read& read = mQueue.emplace_back();
    const int32_t index = mRead++;
    try {
        mIo.ReadSequence(index, read.sequence);
        read.sequenceRead = true;
        for (size_t i = 0; i < 2; ++i) {
            if (read.sequence.EditNo[i] < 0) continue;
            auto frame = std::make_unique<FramePack>();
            mIo.ReadFrame(*frame);
            read.frames[i] = std::move(frame);
            mReader.Coming(*read.frames[i]);
        }
    } catch (...) {
        read.failure = std::current_exception();
        mFailed = true;
    }
}

void SequencesAhead::Hand(int32_t index) {
    while (!mFailed && mRead < mTotal && mRead <= index + mAhead) ReadNext();
    if (mQueue.empty()) throw std::logic_error("a sequence handed over before it was read");
    const Read read = std::move(mQueue.front());
    mQueue.pop_front();
    SequencePack& sequence = mReader.NextSequence(index);
    if (!read.sequenceRead) std::rethrow_exception(read.failure);
    sequence = read.sequence;
    mReader.SequenceRead(index, sequence);
    for (size_t i = 0; i < 2; ++i) {
        if (read.sequence.EditNo[i] < 0) continue;
        FramePack& frame = mReader.NextFrame(index, int(i));
        if (!read.frames[i]) std::rethrow_exception(read.failure);
        frame = *read.frames[i];
        mReader.FrameRead(index, int(i));
    }
    mReader.SequenceDone(index);
}
