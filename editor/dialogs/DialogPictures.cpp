// The project dialogs' pictures.
#include "editor/dialogs/DialogPictures.h"

#include "editor/foundation/BundlePictures.h"

// Each accessor owns one function-local static image and passes it with a file name to
// BundlePicture, whose reference it returns unchanged.
const QImage& ICON_COLORPAL() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("colorpal.png"));
}

const QImage& ICON_SETTOALL() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("But_SetAll.png"));
}

const QImage& ICON_DOWNLOAD() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("download.png"));
}
