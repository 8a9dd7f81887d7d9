/*
 * Forwards app pictures to the shared check, supplying their golden folder.
 */
#include "tests/editor/app/KeptPicture.h"
#include "tests/support/KeptPicture.h"

namespace apptest {

void ExpectLikeKeptPicture(const QImage& picture, const QString& name) {
    // Converting first keeps the alpha channel out of the comparison.
    testsupport::ExpectLikeKept(picture.convertToFormat(QImage::Format_RGB32), QStringLiteral(BV_APP_GOLDEN_DIR), name);
}

}  // namespace apptest
