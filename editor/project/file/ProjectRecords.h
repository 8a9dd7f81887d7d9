// A whole project as records, written and read in the order every project command uses: head,
// thumbnail, movie, then each sequence with the key frames it has, then the embedded files. The
// tools and tests take projects this way; the editor's commands follow the same order with the
// live movie.
#pragma once

#include "editor/project/records/FramePack.h"
#include "editor/project/records/HeadPack.h"
#include "editor/project/records/MoviePack.h"
#include "editor/project/records/SequencePack.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A sequence record and its key frames; a key frame is there exactly when the record counts it.
class StoredSequence : public SequencePack {
public:
    std::array<std::unique_ptr<FramePack>, 2> Frames;

protected:
    bool HasKeyFrame(int index) const override { return Frames[size_t(index)] != nullptr; }
};

struct ProjectContent {
    HeadPack Head;
    std::optional<QByteArray> Thumb;
    MoviePack Movie;
    std::vector<std::unique_ptr<StoredSequence>> Sequences;
    core::FolderItem Extraction;   // where an XML project's files were unpacked
};

// What went wrong, as the language key of its message ("" for nothing).
enum class ProjectError { None, FileLost, VersionError, OpenError, SaveError };
QString ErrorKey(ProjectError error);

// Reads the project; with `keepThumb` the thumbnail of a version-11 file is kept instead of passed
// over. On failure `content` may hold part of the project, and an XML project's unpacked files are
// removed again.
ProjectError OpenProjectRecords(const core::FolderItem& file, ProjectContent& content, bool keepThumb = false);
// Writes the project with its sequence count; a failure leaves an earlier file as it was.
ProjectError SaveProjectRecords(const core::FolderItem& file, const ProjectContent& content);
// The thumbnail of a version-11 project: none for none; VersionError for other versions.
ProjectError ReadProjectThumb(const core::FolderItem& file, std::optional<QByteArray>& thumb);
// Deletes the folder an XML project's files were unpacked into.
void RemoveExtraction(ProjectContent& content);
