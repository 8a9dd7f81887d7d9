// The first place where two pictures differ, for the tests that hold pictures against kept ones.
#pragma once

#include <QImage>
#include <QString>

#include <cstdlib>
#include <string>

namespace testsupport {

// "size WxH, got WxH" when the sizes differ, else "x,y: expected AARRGGBB, got AARRGGBB" for the
// first pixel with a channel (alpha too) more than `tolerance` apart; empty when the two are alike.
inline std::string FirstDifference(const QImage& expected, const QImage& actual, int tolerance = 0) {
    if (expected.size() != actual.size())
        return "size " + std::to_string(expected.width()) + "x" + std::to_string(expected.height()) + ", got " +
               std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    const auto apart = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
            if (apart(qRed(e), qRed(a)) || apart(qGreen(e), qGreen(a)) || apart(qBlue(e), qBlue(a)) ||
                apart(qAlpha(e), qAlpha(a)))
                return std::to_string(x) + "," + std::to_string(y) + ": expected " +
                       QString::number(e, 16).toStdString() + ", got " + QString::number(a, 16).toStdString();
        }
    return {};
}

}  // namespace testsupport
