// Numbers as the windows show them: in the user's locale (its decimal sign), without a group
// separator, so that "1024,5" and "1024.5" keep the length the labels are laid out for; counts
// alone take the locale's group separator. Numbers in files are written in the C locale instead.
#pragma once

#include <QLocale>
#include <QString>

namespace Common {

inline QLocale ShownLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// `value` with `decimals` digits after the locale's decimal sign.
inline QString ShownNumber(double value, int decimals) { return ShownLocale().toString(value, 'f', decimals); }

// A whole number of pixels or frames, or a place in a list (a picture's size, a frame number), in
// the locale's digits without a group separator, as desktop viewers show "4000 x 3000".
inline QString ShownWhole(qint64 value) { return ShownLocale().toString(value); }

// A count of things or of bytes, as the locale writes it, its group separator included ("12,345";
// "12.345" in German).
inline QString ShownCount(qint64 value) { return QLocale().toString(value); }

// A number as typed into a field, for a reader of numbers with a decimal point: the locale's
// decimal sign becomes the point (a point typed stays one).
inline QString TypedNumber(const QString& text) {
    QString t = text;
    const QString sign = QLocale().decimalPoint();
    if (sign != QLatin1String(".")) t.replace(sign, QStringLiteral("."));
    return t;
}

}  // namespace Common
