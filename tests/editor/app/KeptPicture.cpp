#include "tests/editor/app/KeptPicture.h"
#include "tests/support/ImageDifference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace apptest {

using testsupport::FirstDifference;

void ExpectLikeKeptPicture(const QImage& picture, const QString& name) {
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    const QString kept = QStringLiteral(BV_APP_GOLDEN_DIR "/") + name + QStringLiteral(".png");
    if (!QFile::exists(kept) || qEnvironmentVariableIntValue("BV_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QStringLiteral(BV_APP_GOLDEN_DIR));
        ASSERT_TRUE(actual.save(kept, "PNG")) << kept.toStdString();
        std::cout << "[ NOTE     ] wrote the kept picture " << kept.toStdString() << "\n";
        return;
    }
    const std::string difference = FirstDifference(QImage(kept).convertToFormat(QImage::Format_RGB32), actual);
    if (!difference.empty())
        actual.save(QCoreApplication::applicationDirPath() + u'/' + name + QStringLiteral(".actual.png"), "PNG");
    EXPECT_EQ(difference, "") << name.toStdString();
}

}  // namespace apptest
