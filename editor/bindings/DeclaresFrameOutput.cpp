// The frame-output wrappers: the still format from the file's extension, the writers' calls in order.
#include "editor/bindings/DeclaresFrameOutput.h"

#include <stdexcept>

namespace Declares {

int32_t StillFormatCode(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") || extension == QLatin1String("jpe"))
        return 1;
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff")) return 2;
    if (extension == QLatin1String("png")) return 3;
    if (extension == QLatin1String("tga")) return 4;
    if (extension == QLatin1String("gif")) return 5;
    return 0;
}

void libMorphSaveSetQuality(int32_t quality) { BV_BIND(MorphSaveSetQuality)(quality); }

bool libMorphSaveBMPFrame(const core::FolderItem& file, int32_t resolution) {
    if (file.IsNull()) throw std::invalid_argument("nil file passed to libMorphSaveBMPFrame");
    const int32_t code = StillFormatCode(file.Name());
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(MorphSaveBMPFrame)(url.constData(), code, resolution));
}

}  // namespace Declares
