// The container through which the project commands write and read a project file, binary or XML,
// always in the same order (head, thumbnail, movie, sequences each with their key frames, embedded
// files). Every failure is an exception: std::runtime_error and its kin for what the file holds or
// the disk refuses, ProjectVersionError for a version that is not read.
#pragma once

#include "editor/project/records/FramePack.h"
#include "editor/project/records/HeadPack.h"
#include "editor/project/records/MoviePack.h"
#include "editor/project/records/SequencePack.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <stdexcept>

class ProjectVersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the factory for a file name that ends in neither "blp" nor "xml".
class TypeMismatchException : public std::invalid_argument {
public:
    TypeMismatchException() : std::invalid_argument("not a project file name") {}
};

class IProjectFile {
public:
    virtual ~IProjectFile() = default;

    // After Create: puts the finished file in place of any earlier one, whole or not at all. A
    // container dropped without Close leaves the earlier file as it was.
    virtual void Close() = 0;
    virtual void Create(const core::FolderItem& file, bool overwrite) = 0;
    virtual void Open(const core::FolderItem& file) = 0;
    virtual void PassThumbData(int32_t version) = 0;
    virtual void ReadFrame(FramePack& frame) = 0;
    virtual void ReadHead(HeadPack& head) = 0;
    virtual void ReadMovie(MoviePack& movie) = 0;
    virtual void ReadRefFiles() = 0;
    virtual void ReadSequence(int32_t index, SequencePack& sequence) = 0;
    virtual std::optional<QByteArray> ReadThumb() = 0;
    virtual void WriteFrame(const FramePack& frame) = 0;
    virtual void WriteHead(const HeadPack& head) = 0;
    virtual void WriteMovie(const MoviePack& movie) = 0;
    virtual void WriteRefFiles() = 0;
    virtual void WriteSequence(const SequencePack& sequence) = 0;
    virtual void WriteSequenceListTag() = 0;
    virtual void WriteThumb(const std::optional<QByteArray>& thumb) = 0;
};

namespace ProjectFileLimits {
constexpr qint64 kMaxThumbBytes = qint64(16) << 20;
constexpr qint64 kMaxEmbeddedFileBytes = qint64(256) << 20;
constexpr qint64 kMaxXmlDocumentBytes = qint64(1) << 30;
}  // namespace ProjectFileLimits
