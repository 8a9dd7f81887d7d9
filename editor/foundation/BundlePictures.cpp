// Bundle pictures read from the Resources folder. A picture that cannot be read is a null picture
// and is looked for again on the next call.
#include "editor/foundation/BundlePictures.h"

#include "editor/foundation/ResourcesFolder.h"

const QImage& BundlePicture(QImage& kept, const QString& fileName) {
    if (kept.isNull()) {
        // PNG, or JPEG where the name ends in ".jpg"; the content is not sniffed.
        const bool jpeg = fileName.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
        kept.load(Local::ResourcesFolder().Child(fileName).NativePath(), jpeg ? "JPEG" : "PNG");
        if (!kept.isNull()) kept = kept.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return kept;
}

const QImage& CHECKER_BOARD() {
    static QImage picture;
    return BundlePicture(picture, QStringLiteral("alphaback.png"));
}

const QImage& ICON_CROPBORDER() {
    static QImage picture;
    return BundlePicture(picture, QStringLiteral("Cropborder.png"));
}

const QImage& MAG_CROSS() {
    static QImage picture;
    return BundlePicture(picture, QStringLiteral("magcross.png"));
}
