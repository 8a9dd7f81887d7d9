#include "tests/editor/app/KeptPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace apptest {
namespace {

std::string FirstDifference(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size())
        return "size " + std::to_string(expected.width()) + "x" + std::to_string(expected.height()) + ", got " +
               std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": expected " +
                       QString::number(expected.pixel(x, y), 16).toStdString() + ", got " +
                       QString::number(actual.pixel(x, y), 16).toStdString();
    return {};
}

}  // namespace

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
