// Pictures of formats the player has no reader for, written into its package as PNG pictures.
#include "editor/bindings/writers/PackedPicture.h"

#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "platform/imageio/OutputFile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PictureWriters.h"

#include <QFile>

#include <cairo.h>

namespace Declares {

namespace {

// The first bytes of a file tell its format (a TGA's header is its first 18 bytes).
constexpr qint64 kHeadBytes = 64;

// A list of what is readable, so a format added to the enumeration later is converted to PNG until
// it is named here. Unknown also gives false, which is why PackedAsPng tests for it separately.
bool PlayerReads(imageio::PictureFormat format) {
    using Format = imageio::PictureFormat;
    return format == Format::Jpeg || format == Format::Png || format == Format::Gif || format == Format::Bmp;
}

}  // namespace

bool PackedAsPng(const core::FolderItem& file) {
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly)) return false;
    // A short file gives fewer bytes than asked for, so the sniffer is passed the size actually
    // read.
    const QByteArray head = in.read(kHeadBytes);
    const imageio::PictureFormat format =
        imageio::SniffFormat({reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size())});
    return format != imageio::PictureFormat::Unknown && !PlayerReads(format);
}

QString PngName(const QString& name) {
    QString head, extension;
    Common::GetNameFromString(name, head, extension);
    // When the split yields no head, the whole name is kept and ".png" is added after it.
    return (head.isEmpty() ? name : head) + QStringLiteral(".png");
}

bool WritePictureAsPng(const core::FolderItem& from, const core::FolderItem& to, QString& reason) {
    std::vector<uint8_t> bytes;
    std::string failure;
    imageio::Decoded picture;
    if (!imageio::ReadFileBytes(from.EncodedPath().toStdString(), bytes, failure) ||
        !imageio::DecodePicture(bytes, picture)) {
        // A failed read has filled `failure` and skipped the decoding; a failed decoding leaves
        // its reason in the picture instead.
        if (failure.empty()) failure = picture.failure;
        reason = Common::FileReason(from.NativePath(), QString::fromStdString(failure));
        return false;
    }
    cairo_surface_t* surface = picture.surface.get();
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    // The data pointer belongs to the surface, so `picture` has to live until the writing is done.
    const PixelView view{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                         picture.hasAlpha};
    OutputFile out;
    // The order matters: Commit is reached only when opening and encoding have both succeeded, and
    // a failure at any of the three steps leads to Discard.
    if (out.Open(to.EncodedPath().toStdString()) && picturewriter::WritePng(view, 0, out) && out.Commit()) return true;
    out.Discard();
    reason = Common::FileReason(to.NativePath(), QString::fromStdString(out.Reason()));
    return false;
}

}  // namespace Declares
