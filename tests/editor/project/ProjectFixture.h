// Projects for the project-file tests: a two-sequence project whose pictures and sound lie in the
// settings' Project folder (real files, so that an XML save can embed them), and the bytes of
// records written by hand from their documented layouts.
#pragma once

#include "editor/project/file/ProjectContent.h"
#include "tests/editor/project/RecordSandbox.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace recordtest {

class ProjectSandbox : public RecordSandbox {
protected:
    void SetUp() override;

    // A PNG or JPEG picture of that size, written into the Project folder.
    core::FolderItem Picture(const QString& name, int width, int height, QRgb colour);
    // A short WAVE sound in the Project folder.
    core::FolderItem Sound(const QString& name);
    // Sequence 0 with both key frames, curves, track, camera, a layer and a caption; sequence 1 with
    // only its target key frame; a movie with a colour layer, a layer picture and a caption.
    ProjectContent TwoSequences();
    // The same project with its files copied around `folder` (where its file p.blp is to go): a
    // picture and the sound beside it, a picture and the mask in "p files", the movie layer in
    // "layers".
    ProjectContent TwoSequencesAround(const core::FolderItem& folder);

    core::FolderItem Out(const QString& name) const;
    std::string ReadBytes(const core::FolderItem& file) const;
    void WriteBytes(const core::FolderItem& file, const std::string& bytes) const;

    testsupport::TempDir mOut;
};

// A reader that counts the movie records it is handed and drops what it reads.
class MovieCounter : public ProjectReader {
public:
    void Movie(const MoviePack&) override { ++movies; }
    SequencePack& NextSequence(int32_t) override { return sequence = {}; }
    void SequenceRead(int32_t, SequencePack&) override {}
    FramePack& NextFrame(int32_t, int) override { return frame = {}; }
    void FrameRead(int32_t, int) override {}

    int movies = 0;

private:
    SequencePack sequence;
    FramePack frame;
};

// Hand-written record images, from the documented layouts.
namespace handmade {
std::string Int16(int v);
std::string Int32(int32_t v);
// A movie of `sequences` sequences, every other value 0 (292 bytes).
std::string EmptyMovie(int sequences);
// A sequence with the edit numbers given and every other value 0 (336 bytes).
std::string EmptySequence(int editNo0, int editNo1);
// A frame of no picture, no dots and no lines (192 bytes).
std::string EmptyFrame();
std::string Head(int version);
}  // namespace handmade

}  // namespace recordtest
