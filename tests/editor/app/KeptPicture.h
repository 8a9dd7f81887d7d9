// The running program's pictures against kept ones in tests/editor/app/golden: a missing kept
// picture is written (as is every one with BV_UPDATE_GOLDEN=1), a differing one is saved beside
// the test binary as NAME.actual.png and the first differing pixel named.
#pragma once

#include <QImage>
#include <QString>

namespace apptest {

void ExpectLikeKeptPicture(const QImage& actual, const QString& name);

}  // namespace apptest
