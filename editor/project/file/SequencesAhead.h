// The sequences of the project order read from the container ahead of the reader that takes them,
// as far as the reader asks, so that it learns the key frames to come (ProjectReader::Coming) before
// it builds the ones it has. The reader is handed everything in the order and with the calls a read
// without looking ahead makes: a record that failed to read stops the reader where it would have
// stopped, only once the sequences before it are handed over.
#pragma once

#include "editor/project/file/ProjectOrder.h"

class ProjectFileXML;

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>

class SequencesAhead {
public:
    // `whole`: the first hand-over reads every sequence and lets go of the document before the first
    // is handed over; the sequences are read side by side on the shared workers, and the reader told
    // of their key frames in order after.
    // `moved`: where the files the records name and that are not there are looked for; a record is
    // settled by it (and the reader told of what was found) before the reader is told of it.
    SequencesAhead(IProjectFile& io, ProjectReader& reader, int32_t total, MovedPictures::Finder& moved,
                   ProjectFileXML* whole = nullptr)
        : mIo(io), mReader(reader), mTotal(total), mAhead(whole ? total : std::max<int32_t>(reader.ReadAhead(), 0)),
          mMoved(moved), mWhole(whole) {}

    // Hands sequence `index` and its key frames over, the sequences before it handed over already;
    // throws what reading it (or the reader) threw.
    void Hand(int32_t index);

private:
    struct Read {
        SequencePack sequence;
        bool sequenceRead = false;
        std::array<std::unique_ptr<FramePack>, 2> frames;  // each once read
        std::exception_ptr failure;                        // what stopped the reading in this sequence
    };
    void ReadNext();
    // Tells the reader of the read sequence's key frames, in order, as far as a reading in order
    // goes; a failure stops the reading.
    void Tell(Read& read);
    // Every sequence of the whole document read at once, queued and told to the reader as far as
    // ReadNext would have read them.
    void ReadWhole();
    // The records of the sequence name their files where they were found (SettleFile).
    void Settle(Read& read);

    IProjectFile& mIo;
    ProjectReader& mReader;
    const int32_t mTotal, mAhead;
    MovedPictures::Finder& mMoved;
    ProjectFileXML* mWhole;
    int32_t mRead = 0;  // sequences read from the container, the last perhaps in part
    bool mFailed = false;
    std::deque<Read> mQueue;
};
