// Decoding and tinting skin pictures.
#include "editor/ui/skin/SkinPicture.h"

#include "editor/foundation/CommonPictures.h"

#include <QBuffer>
#include <QImageReader>

namespace Skin {

// Turns the bytes of a package entry into a picture ready for drawing and shifts its colours by
// the user's offsets. Decoding asks the reader for the size first and the pixels second; each
// refusal goes through one lambda that fills the reason, when the caller wants one, and returns a
// null picture.
QImage DecodePicture(const QByteArray& bytes, QString* reason) {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return QImage();
    };
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid()) return refuse(QStringLiteral("not a picture file"));
    // The product is taken in 64 bits. 8192 x 2048 is exactly 4096 x 4096 pixels and passes; 8192
    // x 2049 is refused although neither side is too long.
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        int64_t(size.width()) * size.height() > kMaxPicturePixels)
        return refuse(QStringLiteral("a picture of %1 x %2 pixels is larger than a skin takes")
                          .arg(size.width())
                          .arg(size.height()));
    QImage picture = reader.read();
    if (picture.isNull()) return refuse(QStringLiteral("the picture does not decode: %1").arg(reader.errorString()));
    // A decoder may deliver another size than the header said: hold it to the same limits.
    if (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide)
        return refuse(QStringLiteral("the picture is larger than a skin takes"));
    // TileClipped copies tiles straight into the target only when they have this format.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Tint(QImage& picture, int32_t red, int32_t green, int32_t blue) {
    if (red == 0 && green == 0 && blue == 0) return;
    Common::TransColor(picture, 1.0f, 1.0f, 1.0f, red, green, blue);
}

}  // namespace Skin
