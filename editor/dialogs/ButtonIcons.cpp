// The list tools' button icons.
#include "editor/dialogs/ButtonIcons.h"

#include "editor/foundation/BundlePictures.h"

// Each getter hands BundlePicture a static image of its own along with a file name, so the picture
// outlives the call and no two icons share storage.
const QImage& ICON_ADD() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("But_Add.png"));
}

const QImage& ICON_DEL() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("But_Del.png"));
}

const QImage& ICON_MOVEUP() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("But_MoveUp.png"));
}

const QImage& ICON_MOVEDOWN() {
    static QImage kept;
    return BundlePicture(kept, QStringLiteral("But_MoveDown.png"));
}
