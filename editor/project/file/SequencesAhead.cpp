// Reading ahead into records, and handing them over as the read order does.
#include "editor/project/file/SequencesAhead.h"

#include "editor/project/file/ProjectFileXML.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <vector>

namespace {

// A sequence's record and then its key frames' records into `read`, through `sequence(record)` and
// `frame(position, record)`, the position counted among the key frames the record names; what
// stopped the reading is kept.
template <typename Read, typename SequenceFn, typename FrameFn>
void ReadRecords(Read& read, const SequenceFn& sequence, const FrameFn& frame) {
    try {
        sequence(read.sequence);
        read.sequenceRead = true;
        int position = 0;
        for (size_t i = 0; i < 2; ++i) {
            if (read.sequence.EditNo[i] < 0) continue;
            auto record = std::make_unique<FramePack>();
            frame(position++, *record);
            read.frames[i] = std::move(record);
        }
    } catch (...) {
        read.failure = std::current_exception();
    }
}

}  // namespace

void SequencesAhead::Settle(Read& read) {
    if (read.sequenceRead)
        for (const std::shared_ptr<StuffPack>& layer : read.sequence.mSeqStuff)
            if (layer) SettleFile(mMoved, mReader, layer->File);
    for (const std::unique_ptr<FramePack>& frame : read.frames)
        if (frame) SettleFile(mMoved, mReader, frame->File);
}

void SequencesAhead::Tell(Read& read) {
    // A reading in order stops in the first sequence that fails, or whose key frame the reader
    // refuses to be told of, and has none of the key frames after.
    size_t told = 0;
    try {
        Settle(read);
        for (; told < 2; ++told)
            if (read.frames[told]) mReader.Coming(*read.frames[told]);
    } catch (...) {
        read.failure = std::current_exception();
        for (size_t i = told + 1; i < 2; ++i) read.frames[i].reset();
    }
    mFailed = read.failure != nullptr;
}

void SequencesAhead::ReadNext() {
    Read& read = mQueue.emplace_back();
    const int32_t index = mRead++;
    ReadRecords(
        read, [&](SequencePack& sequence) { mIo.ReadSequence(index, sequence); },
        [&](int, FramePack& frame) { mIo.ReadFrame(frame); });
    Tell(read);
}

void SequencesAhead::ReadWhole() {
    // In blocks, so that a document whose first sequence fails costs no more than that one block.
    constexpr int32_t kBlock = 512;
    std::vector<Read> reads;
    while (!mFailed && mRead < mTotal) {
        const int32_t first = mRead, count = std::min(kBlock, mTotal - first);
        reads.clear();
        reads.resize(size_t(count));
        threads::RunInSlices(count, threads::SliceCount(count, 16, 2), [&](int begin, int end) {
            for (int at = begin; at < end; ++at) {
                const int32_t index = first + at;
                ReadRecords(
                    reads[size_t(at)], [&](SequencePack& sequence) { mWhole->ReadSequenceAt(index, sequence); },
                    [&](int position, FramePack& frame) { mWhole->ReadFrameAt(index, position, frame); });
            }
        });
        // Told in order, as far as a reading in order goes.
        for (Read& read : reads) {
            ++mRead;
            Tell(read);
            mQueue.push_back(std::move(read));
            if (mFailed) break;
        }
    }
    // Nothing more is read from the document.
    mWhole->LetGoOfDocument();
}

void SequencesAhead::Hand(int32_t index) {
    if (mWhole && mRead == 0 && mTotal > 0) ReadWhole();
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
