// Fuzzes the face library's reading of a face for its cell: any bytes, from memory and from a file,
// give a face with a decoded thumbnail within the limits, or none.
#include "editor/face/FaceLibFile.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

QString FuzzFile() {
    static const QString path = [] {
        char pattern[] = "/tmp/bv-fuzz-face-library-XXXXXX";
        return QString::fromLocal8Bit(mkdtemp(pattern)) + QStringLiteral("/input.blb");
    }();
    return path;
}

void Check(const std::optional<FaceLibFile::FaceCell>& face) {
    if (!face) return;
    const QImage& thumb = face->Thumb;
    if (thumb.isNull() || thumb.width() > FaceLibFile::kMaxThumbSide || thumb.height() > FaceLibFile::kMaxThumbSide)
        std::abort();
    // Each byte of the name field gives at most one character (a byte that is not UTF-8 shows as the
    // replacement character), and the name ends at the field's first zero.
    if (face->Name.size() > FaceLibFile::kNameBytes || face->Name.contains(QChar(0))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(FaceLibFile::ReadFaceCell(bytes));
    QFile f(FuzzFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
    f.close();
    Check(FaceLibFile::ReadFaceCell(FuzzFile()));
    return 0;
}
