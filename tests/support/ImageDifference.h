// The first place where two pictures differ, for the tests that hold pictures against kept ones.
#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace testsupport {

// "size WxH, got WxH" when the sizes differ, else "x,y: expected AARRGGBB, got AARRGGBB" for the
// first differing pixel; empty when the two are alike.
inline std::string FirstDifference(const QImage& expected, const QImage& actual) {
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

}  // namespace testsupport
