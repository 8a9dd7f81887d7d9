// Text in the tests' windows drawn alike on every machine: the packaged DejaVu Sans as the
// application's font.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace testsupport {

// Makes `font` (a DejaVu Sans) the application's font; false when the packaged font file is missing.
inline bool PinFont(const QFont& font) {
    static const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (id < 0) return false;
    QApplication::setFont(font);
    return true;
}

// DejaVu Sans at a size in pixels.
inline QFont DejaVuPixels(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

}  // namespace testsupport
