// A picture held against the kept one of the same name: a missing kept picture is written (as is
// every one with BV_UPDATE_GOLDEN=1); otherwise both must have the same size and every channel of
// every pixel, alpha too, within `tolerance`. A picture that differs is saved beside the test
// program as NAME.actual.png, and the failure names the first pixel that differs.
#pragma once

#include "tests/support/ImageDifference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace testsupport {

// While it lives, windows show their numbers as in English (the C locale), as the kept pictures
// were taken: the German run's own tests check the decimal comma.
class KeptLocale {
public:
    KeptLocale() { QLocale::setDefault(QLocale::c()); }
    ~KeptLocale() { QLocale::setDefault(mBefore); }
    KeptLocale(const KeptLocale&) = delete;
    KeptLocale& operator=(const KeptLocale&) = delete;

private:
    QLocale mBefore;
};

// `picture` against `folder`/NAME.png. It is written and compared as 32-bit ARGB, or as opaque
// RGB when it is given so.
inline void ExpectLikeKept(const QImage& picture, const QString& folder, const QString& name, int tolerance = 0) {
    const QImage::Format format =
        picture.format() == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    const QImage actual = picture.convertToFormat(format);
    const QString kept = folder + u'/' + name + QStringLiteral(".png");
    if (!QFile::exists(kept) || qEnvironmentVariableIntValue("BV_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(folder);
        ASSERT_TRUE(actual.save(kept, "PNG")) << kept.toStdString();
        std::cout << "[ NOTE     ] wrote the kept picture " << kept.toStdString() << "\n";
        return;
    }
    const std::string difference = FirstDifference(QImage(kept).convertToFormat(format), actual, tolerance);
    if (!difference.empty())
        actual.save(QCoreApplication::applicationDirPath() + u'/' + name + QStringLiteral(".actual.png"), "PNG");
    EXPECT_EQ(difference, "") << name.toStdString();
}

}  // namespace testsupport
