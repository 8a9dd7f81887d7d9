// A whole project held as plain records, the way the tools, the fuzz targets and the tests take
// projects: read and written through the same order as the editor's own open and save.
#pragma once

#include "editor/project/file/ProjectOrder.h"
#include "editor/project/records/FramePack.h"
#include "editor/project/records/HeadPack.h"
#include "editor/project/records/MoviePack.h"
#include "editor/project/records/SequencePack.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>
#include <string>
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

// Reads the project; with `keepThumb` the thumbnail of a version-11 file is kept instead of passed
// over. On failure `content` may hold part of the project, and an XML project's unpacked files are
// removed again; `why`, when given, tells what the system or the reader refused ("" when nothing
// more is known than the error).
ProjectError OpenProjectContent(const core::FolderItem& file, ProjectContent& content, bool keepThumb = false,
                                std::string* why = nullptr);
// Writes the project with its sequence count as a user's save does (WriteProjectKeepingFiles: a
// binary file gets copies of the files unpacked from XML projects beside it). A failure leaves an
// earlier file as it was, and `why`, when given, tells what failed.
ProjectError SaveProjectContent(const core::FolderItem& file, const ProjectContent& content, std::string* why = nullptr);
// Deletes the folder an XML project's files were unpacked into.
void RemoveExtraction(ProjectContent& content);
