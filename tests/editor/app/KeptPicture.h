// The running program's pictures, as opaque RGB, against kept ones in tests/editor/app/golden, as
// testsupport::ExpectLikeKept holds them.
#pragma once

#include <QImage>
#include <QString>

namespace apptest {

void ExpectLikeKeptPicture(const QImage& actual, const QString& name);

}  // namespace apptest
