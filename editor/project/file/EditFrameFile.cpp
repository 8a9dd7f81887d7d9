// Edit-frame files and face-library items.
#include "editor/project/file/EditFrameFile.h"

#include "editor/project/file/IProjectFile.h"
#include "editor/project/file/SafeFileWrite.h"
#include "editor/project/records/HeadPack.h"
#include "platform/framework/BinaryStream.h"

#include <QBuffer>
#include <QFile>

#include <stdexcept>

namespace EditFrameFiles {

namespace {

QByteArray ReadWhole(const core::FolderItem& file) {
    QFile f(file.NativePath());
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the file cannot be opened");
    // Tested before reading, so that a file over 64 MiB is never loaded into memory.
    if (f.size() > kMaxFileBytes) throw std::runtime_error("the file is too large for an edit frame");
    QByteArray bytes = f.readAll();
    // readAll has no error result of its own; without this test a read that broke off would pass
    // as a shorter file.
    if (f.error() != QFileDevice::NoError) throw std::runtime_error("the file cannot be read");
    return bytes;
}

HeadPack ReadHead(core::BinaryStream& stream) {
    HeadPack head;
    head.ReadFromFile(stream);
    return head;
}

// The thumbnail's length at offset 48, checked against the file.
int32_t ThumbLength(core::BinaryStream& stream) {
    const int32_t n = stream.ReadInt32();
    // The length is a signed number taken from the file, so a negative one must be refused as well
    // as one that runs past the end.
    if (n < 0 || n > kMaxThumbBytes || n > stream.BytesLeft()) throw std::runtime_error("the thumbnail length is wrong");
    return n;
}

}  // namespace

QByteArray FaceNameField(const QString& name) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > kFaceNameBytes - 1) {
        // For a name of 20 two-byte characters (40 bytes), byte 31 is a continuation byte, so the
        // cut moves back to 30 and 15 whole characters remain, followed by two zeros.
        qsizetype cut = kFaceNameBytes - 1;
        // Step back over continuation bytes so that no character is split.
        while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.truncate(cut);
    }
    // At most 31 bytes are left here, so at least one zero is added, which is where FaceNameOf
    // stops.
    bytes.append(QByteArray(kFaceNameBytes - bytes.size(), '\0'));
    return bytes;
}

QString FaceNameOf(const QByteArray& field) {
    const qsizetype end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

// Pass face exactly when IsFaceItem holds for the file, as Read decides by the extension whether
// to skip a name and thumbnail. Everything is built in memory first, so a record that fails to
// write throws before the disk is touched.
void Write(const core::FolderItem& file, const FramePack& frame, const Local::FrameView& view, const FaceBlock* face) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    core::BinaryStream stream(buffer);
    HeadPack head;
    head.ID = QString::fromLatin1(kID);
    head.Version = kVersion;
    head.WriteToFile(stream);
    if (face) {
        // The same limit as in ThumbLength; a larger thumbnail could be written but not read back.
        if (face->Thumb.size() > kMaxThumbBytes) throw std::runtime_error("the thumbnail is too large");
        stream.Write(FaceNameField(face->Name));
        stream.WriteInt32(int32_t(face->Thumb.size()));
        stream.Write(face->Thumb);
    }
    frame.WriteToFile(stream);
    stream.Write(view.StringValue(true));
    buffer.close();
    ProjectFiles::WriteWholeFile(file, bytes);
}

bool IsFaceItem(const core::FolderItem& file) {
    const QString name = file.Name();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts: "a.BLB" is a face item, "a.blb.ble" and a plain
    // "blb" are not.
    return dot >= 0 && name.mid(dot + 1).compare(QLatin1String("blb"), Qt::CaseInsensitive) == 0;
}

int32_t Read(const core::FolderItem& file, FramePack& frame, Local::FrameView& view) {
    QByteArray bytes = ReadWhole(file);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    const HeadPack head = ReadHead(stream);
    if (head.Version < kOldestVersion) throw ProjectVersionError("the edit frame is of a version that is not read");
    if (IsFaceItem(file)) {
        stream.Skip(kFaceNameBytes);
        stream.Skip(ThumbLength(stream));
    }
    frame.ReadFromFile(stream);
    // The view follows the record with no length between them, so the record must be read to its
    // exact end. When this throws, frame has already been filled.
    if (!view.StringValue(true, stream.Read(sizeof(Local::FrameView))))
        throw std::runtime_error("the frame view is cut short");
    return head.Version;
}

}  // namespace EditFrameFiles
