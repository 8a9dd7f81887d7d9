// A picture held against the kept one of the same name: a missing kept picture is written (as is
// every one with BV_UPDATE_GOLDEN=1); otherwise both must have the same size and every channel of
// every pixel, alpha too, within `tolerance`. A picture that differs is saved beside the test
// program as NAME.actual.png, and the failure names how many pixels differ and the first of them.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace testsupport {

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
    const QImage expected = QImage(kept).convertToFormat(format);
    ASSERT_EQ(expected.size(), actual.size()) << name.toStdString();
    int differing = 0;
    int firstX = -1, firstY = -1;
    QRgb firstExpected = 0, firstActual = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
            if (std::abs(qRed(a) - qRed(e)) > tolerance || std::abs(qGreen(a) - qGreen(e)) > tolerance ||
                std::abs(qBlue(a) - qBlue(e)) > tolerance || std::abs(qAlpha(a) - qAlpha(e)) > tolerance) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                    firstExpected = e;
                    firstActual = a;
                }
            }
        }
    if (differing)
        actual.save(QCoreApplication::applicationDirPath() + u'/' + QFileInfo(name).fileName() +
                        QStringLiteral(".actual.png"),
                    "PNG");
    EXPECT_EQ(differing, 0) << name.toStdString() << ": first at " << firstX << "," << firstY << ", expected "
                            << std::hex << firstExpected << ", got " << firstActual;
}

}  // namespace testsupport
