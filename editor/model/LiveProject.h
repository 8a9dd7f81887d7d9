// The live movie as the reader and the source of the project order, for the editor's open, append
// and save and for the headless export. Read: the movie record unpacked after the sequences
// already there, each sequence into the current one and each key frame's picture into the engine
// as it is read. Written: each sequence made the current one with the key frames it has.
#pragma once

#include "editor/project/file/ProjectOrder.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

class clsMovie;

// A key frame whose picture the engine cannot load; names the file (what()) and says why, in the
// system's or the decoder's words (empty when there are none, as after a question the user
// declined).
class KeyFramePictureError : public std::runtime_error {
public:
    KeyFramePictureError(const std::string& path, QString reason)
        : std::runtime_error(path), mReason(std::move(reason)) {}
    const QString& Reason() const { return mReason; }

private:
    QString mReason;
};

// The reason line's words for a key frame's picture: the one given, else that there is no picture.
QString KeyFramePictureReason(const KeyFramePictureError& error);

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
    // Reads a few dozen sequences ahead, naming their key frames' pictures to the engine, which
    // decodes several at once as the loads come to them. Each file is named once an open: the engine
    // counts a file named again, or already loaded, as the one it has.
    int32_t ReadAhead() const override { return kReadAhead; }
    void Coming(const FramePack& frame) override;
    void FileFound(const core::FolderItem& named, const core::FolderItem& found) override;
    void SequenceDone(int32_t index) override;
    void Failed(const std::exception& error) override;

    // Why the open failed, in the words of the system or the reader ("Permission denied", "the
    // file is too short for the sequences its movie counts"); "" before a failure. For a key frame
    // whose picture cannot be loaded: the picture's path, then why.
    const QString& Failure() const { return mFailure; }
    // Whether a file was taken from elsewhere than the project names it (found beside the project,
    // or a key frame's picture found in a folder the settings or an earlier answer name, or chosen
    // by the user), or a key frame's record fitted to its picture's new size: a save would write
    // them otherwise, so what was read is not what the file holds.
    bool PicturesMoved() const { return mPicturesMoved; }
    // The sequence the file was saved at (the movie record's).
    int32_t SavedSequence() const { return mSavedSequence; }
    // The movie's sequence count once the movie record is read: those before `start` and the file's.
    int32_t SequenceEnd() const { return mSequenceEnd; }

    // The open the editor runs: the project read into the movie, then the movie made whole with the
    // sequence count of its record and sequence `current` (by default the one the file was saved
    // at) switched to, its in-between frames worked out. The language key of what went wrong, ""
    // for nothing; what the reader, the movie or the engine throws passes through.
    QString Open(const core::FolderItem& file, std::optional<int32_t> current = std::nullopt);

protected:
    clsMovie& mMovie;
    const int32_t mStart;

private:
    // The layers' pictures (the movie's when the movie was read, and the sequences read) that are
    // not where the file names them, looked for where the key frames' missing pictures were found.
    void FindMovedLayers();

    static constexpr int32_t kReadAhead = 32;
    std::unique_ptr<SequencePack> mSequence;
    QSet<QString> mNamed;  // the files named to the engine, by path
    int32_t mSavedSequence = 0;
    int32_t mSequenceEnd = 0;
    bool mPicturesMoved = false;
    QString mFailure;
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
