// The binary project file: the head, the thumbnail, the movie, then each sequence followed by the
// records of the key frames it has, little-endian, with nothing between them. A new file is built
// in memory and put in place at Close.
#pragma once

#include "editor/project/file/IProjectFile.h"
#include "platform/framework/BinaryStream.h"

#include <QBuffer>
#include <QFile>

#include <memory>

class ProjectFileBinary : public IProjectFile {
public:
    void Close() override;
    void Create(const core::FolderItem& file, bool overwrite) override;
    void Open(const core::FolderItem& file) override;
    // Version 10: the blocks of the old thumbnail picture; version 11: the counted thumbnail bytes.
    void PassThumbData(int32_t version) override;
    void ReadFrame(FramePack& frame) override { frame.ReadFromFile(Stream()); }
    void ReadHead(HeadPack& head) override { head.ReadFromFile(Stream()); }
    // Refuses a movie counting more sequences than the bytes after it can hold.
    void ReadMovie(MoviePack& movie) override;
    void ReadRefFiles() override {}
    void ReadSequence(int32_t, SequencePack& sequence) override { sequence.ReadFromFile(Stream()); }
    std::optional<QByteArray> ReadThumb() override;
    void WriteFrame(const FramePack& frame) override { frame.WriteToFile(Stream()); }
    void WriteHead(const HeadPack& head) override { head.WriteToFile(Stream()); }
    void WriteMovie(const MoviePack& movie) override { movie.WriteToFile(Stream()); }
    void WriteRefFiles() override {}
    void WriteSequence(const SequencePack& sequence) override { sequence.WriteToFile(Stream()); }
    void WriteSequenceListTag() override {}
    void WriteThumb(const std::optional<QByteArray>& thumb) override;

private:
    core::BinaryStream& Stream();

    core::FolderItem mTarget;         // set by Create
    QByteArray mBytes;                // the new file, while it is written
    QBuffer mBuffer;
    QFile mFile;                      // the file read, after Open
    std::unique_ptr<core::BinaryStream> bs;
};
