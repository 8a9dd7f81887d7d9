// The binary container's stream, thumbnails and closing.
#include "editor/project/file/ProjectFileBinary.h"

#include "editor/project/file/SafeFileWrite.h"
#include "editor/project/records/RecordErrors.h"

core::BinaryStream& ProjectFileBinary::Stream() {
    if (!bs) throw std::logic_error("the project file is not open");
    return *bs;
}

void ProjectFileBinary::Create(const core::FolderItem& file, bool overwrite) {
    if (!overwrite && file.Exists()) throw std::runtime_error("the file exists");
    mTarget = file;
    mBytes.clear();
    mBuffer.setBuffer(&mBytes);
    mBuffer.open(QIODevice::WriteOnly);
    bs = std::make_unique<core::BinaryStream>(mBuffer);
}

void ProjectFileBinary::Open(const core::FolderItem& file) {
    mFile.setFileName(file.NativePath());
    if (!mFile.open(QIODevice::ReadOnly)) throw std::runtime_error(mFile.errorString().toStdString());
    bs = std::make_unique<core::BinaryStream>(mFile);
}

void ProjectFileBinary::Close() {
    bs.reset();
    if (mBuffer.isOpen()) {
        mBuffer.close();
        ProjectFiles::WriteWholeFile(mTarget, mBytes);
        mBytes.clear();
    }
    mFile.close();
}

void ProjectFileBinary::WriteThumb(const std::optional<QByteArray>& thumb) {
    const qint64 size = thumb ? thumb->size() : 0;
    if (size > ProjectFileLimits::kMaxThumbBytes) throw RecordWriteError("the thumbnail is too large");
    Stream().WriteInt32(int32_t(size));
    if (thumb) Stream().Write(*thumb);
}

void ProjectFileBinary::ReadMovie(MoviePack& movie) {
    movie.ReadFromFile(Stream());
    // Checked before anything is made of the movie: a short file that counts thousands of
    // sequences would otherwise have them all built before it fails.
    if (qint64(movie.SeqTotal) * SequencePack::kLeastBinaryBytes > Stream().BytesLeft())
        throw RecordReadError("the file is too short for the sequences its movie counts");
}

std::optional<QByteArray> ProjectFileBinary::ReadThumb() {
    const int32_t size = Stream().ReadInt32();
    if (size < 1) return std::nullopt;
    if (size > ProjectFileLimits::kMaxThumbBytes) throw RecordReadError("the thumbnail is too large");
    return Stream().Read(size);
}

void ProjectFileBinary::PassThumbData(int32_t version) {
    core::BinaryStream& stream = Stream();
    if (version == 11) {
        const int32_t size = stream.ReadInt32();
        if (size < 0) throw RecordReadError("the thumbnail size is negative");
        stream.Skip(size);
    } else if (version == 10) {
        // Blocks of Int16 width, Int16 height and their rows of 24-bit pixels, until a 0 by 0
        // block or the end of the data. Every block takes at least its four header bytes.
        for (;;) {
            const int16_t width = stream.ReadInt16();
            const int16_t height = stream.ReadInt16();
            if (width == 0 && height == 0) return;
            if (width < 0 || height < 0) throw RecordReadError("a thumbnail block has a negative size");
            // The row size of the old format: only the low 16 bits of 3 x width + 3 count.
            stream.Skip(int64_t((3 * width + 3) & 0xFFFC) * height);
            if (stream.AtEnd()) return;
        }
    }
}
