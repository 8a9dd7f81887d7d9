// Bundle pictures read from the Resources folder. A picture that cannot be read is a null picture
// and is looked for again on the next call.
#include "editor/foundation/BundlePictures.h"

#include "editor/foundation/ResourcesFolder.h"

namespace {

const QImage& Kept(QImage& picture, const char* fileName) {
    if (picture.isNull()) {
        picture.load(Local::ResourcesFolder().Child(QString::fromLatin1(fileName)).NativePath(), "PNG");
        if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return picture;
}

}  // namespace

const QImage& CHECKER_BOARD() {
    static QImage picture;
    return Kept(picture, "alphaback.png");
}

const QImage& ICON_CROPBORDER() {
    static QImage picture;
    return Kept(picture, "Cropborder.png");
}
