// The one order in which every project is read and written, by the editor's commands, the headless
// export and the tools alike: head, thumbnail, movie, then each sequence with the key frames it
// has, then the embedded files (an older, version-10 file has its thumbnail after the movie). What
// is read goes to a ProjectReader and what is written comes from a ProjectSource, so that the
// editor's live movie and a project held as plain records pass through the same steps.
#pragma once

#include "editor/project/file/IProjectFile.h"
#include "editor/project/file/MovedPictures.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What went wrong, as the language key of its message ("" for nothing).
// NotProject: a file whose head is not a project's (a picture given a project's name, for one).
enum class ProjectError { None, FileLost, VersionError, NotProject, OpenError, SaveError };
QString ErrorKey(ProjectError error);

// Takes a project as it is read. Any exception it throws ends the open as an OpenError.
class ProjectReader {
public:
    virtual ~ProjectReader() = default;

    // The head, before its version is checked.
    virtual void Head(const HeadPack& head) { (void)head; }
    // Whether the thumbnail of a version-11 file is read (and handed to Thumb) or passed over.
    virtual bool KeepsThumb() const { return false; }
    virtual void Thumb(std::optional<QByteArray> thumb) { (void)thumb; }
    // The folder an XML project's embedded files were unpacked into (none for a binary project).
    virtual void Unpacked(const core::FolderItem& folder) { (void)folder; }
    // The movie record; its SeqTotal sequences follow.
    virtual void Movie(const MoviePack& record) = 0;
    // The record sequence `index` (from 0) of the file is read into.
    virtual SequencePack& NextSequence(int32_t index) = 0;
    virtual void SequenceRead(int32_t index, SequencePack& record) = 0;
    // The record key frame `frame` (0 or 1) of that sequence is read into; asked only for the key
    // frames the sequence record names.
    virtual FramePack& NextFrame(int32_t index, int frame) = 0;
    virtual void FrameRead(int32_t index, int frame) = 0;
    // How many sequences to read ahead of the one handed over (0: none): the records of their key
    // frames go to Coming as they are read, before the sequences ahead of them are handed over.
    virtual int32_t ReadAhead() const { return 0; }
    virtual void Coming(const FramePack& frame) { (void)frame; }
    // A file a record names (a key frame's picture, a layer's picture or sound) was not where the
    // project names it (`named`) and was found at `found` beside the project or in its "NAME files"
    // folder, where the record now names it; told as the record is read, before it is handed over,
    // so that a save of what was read names the file where it is.
    virtual void FileFound(const core::FolderItem& named, const core::FolderItem& found) {
        (void)named;
        (void)found;
    }
    // The sequence and its key frames are read.
    virtual void SequenceDone(int32_t index) { (void)index; }
    // The open fails with this exception (the container's or the reader's own).
    virtual void Failed(const std::exception& error) { (void)error; }
};

// Hands over a project as it is written.
class ProjectSource {
public:
    virtual ~ProjectSource() = default;

    virtual std::optional<QByteArray> Thumb() = 0;
    // The movie record, its SeqTotal the number of sequences that follow.
    virtual const MoviePack& Movie() = 0;
    virtual const SequencePack& Sequence(int32_t index) = 0;
    // Key frame `frame` (0 or 1) of the sequence last handed over; none when it lacks it.
    virtual const FramePack* Frame(int32_t index, int frame) = 0;
};

// Reads the project through the container its name chooses. A version that is not read stops the
// open before anything is unpacked. A file a record names that is not there is looked for beside
// the project file (MovedPictures::Find) and, when found there, named there (SettleFile).
ProjectError ReadProject(const core::FolderItem& file, ProjectReader& reader);
// `file` names where `moved` found it when it is not there and is found, and the reader is told.
void SettleFile(MovedPictures::Finder& moved, ProjectReader& reader, core::FolderItem& file);
// Writes the project into a container made for `file` and puts it in place of an earlier file.
// Throws on any failure; an earlier file then stays as it was.
void WriteProject(IProjectFile& io, const core::FolderItem& file, ProjectSource& source);
// Writes the project as a user's save does. A container that names its pictures by path (the
// binary one) keeps copies of the files unpacked from XML projects in the folder "NAME files" beside
// `file`, NAME its name without the extension, so that the project keeps them after the unpacked
// folders are gone; the copies stay only when the file is written.
void WriteProjectKeepingFiles(IProjectFile& io, const core::FolderItem& file, ProjectSource& source);
// The thumbnail of a version-11 project: none for none; VersionError for other versions, NotProject
// for a file that is no project. `reason`, when given, takes what the reader said of a file it could
// not read (the reason an open of the same file gives).
ProjectError ReadProjectThumb(const core::FolderItem& file, std::optional<QByteArray>& thumb,
                              QString* reason = nullptr);
