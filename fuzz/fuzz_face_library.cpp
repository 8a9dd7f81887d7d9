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
    if (face->Name.toUtf8().size() > FaceLibFile::kNameBytes) std::abort();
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
