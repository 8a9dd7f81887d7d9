// The live movie as the reader and the source of the project order, for the editor's open, append
// and save and for the headless export. Read: the movie record unpacked after the sequences
// already there, each sequence into the current one and each key frame's picture into the engine
// as it is read. Written: each sequence made the current one with the key frames it has.
#pragma once

#include "editor/project/file/ProjectOrder.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

class clsMovie;

// A key frame whose picture the engine cannot load; names the file.
class KeyFramePictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reader, after the sequences already there.
class LiveProjectReader : public ProjectReader {
public:
    // The file's sequences go from sequence `start` of `movie` on.
    LiveProjectReader(clsMovie& movie, int32_t start) : mMovie(movie), mStart(start) {}

    void Movie(const MoviePack& record) override;
    SequencePack& NextSequence(int32_t index) override;
    void SequenceRead(int32_t index, SequencePack& record) override;
    FramePack& NextFrame(int32_t index, int frame) override;
    void FrameRead(int32_t index, int frame) override;
    void SequenceDone(int32_t index) override;

    // The sequence the file was saved at (the movie record's).
    int32_t SavedSequence() const { return mSavedSequence; }

protected:
    clsMovie& mMovie;
    const int32_t mStart;

private:
    std::unique_ptr<SequencePack> mSequence;
    int32_t mSavedSequence = 0;
};

// The source; the current sequence is to hand its key frames back first. It leaves the last
// sequence current. No thumbnail unless a subclass draws one.
class LiveProjectSource : public ProjectSource {
public:
    explicit LiveProjectSource(clsMovie& movie) : mMovie(movie) {}

    std::optional<QByteArray> Thumb() override { return std::nullopt; }
    const MoviePack& Movie() override;
    const SequencePack& Sequence(int32_t index) override;
    const FramePack* Frame(int32_t index, int frame) override;

protected:
    clsMovie& mMovie;
};
