// The program's palettes: the dark look of the tool windows and the light look of the others, both
// with disabled texts and check marks that can still be read.
#include "editor/foundation/ReadablePalette.h"

#include <QApplication>
#include <QColor>

#include <algorithm>
#include <cmath>

namespace Common {

namespace {

// The relative luminance of a colour on screen (sRGB), from 0 for black to 1 for white.
double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// `back` of the same hue, darkened under light text or lightened under dark text, until `text`
// stands out of it by 4.5:1; as it is when it already does.
QColor ReadableBehind(QColor back, const QColor& text) {
    const bool lightText = Luminance(text) > Luminance(back);
    for (int step = 0; step < 64 && ContrastRatio(back, text) < 4.5; ++step)
        back = lightText ? back.darker(103) : back.lighter(103);
    return back;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(QColor text, const QColor& ground) {
    // above this luminance black stands out of a ground more than white does
    const bool lightGround = Luminance(ground) > 0.179;
    for (int step = 0; step < 128 && ContrastRatio(text, ground) < 4.5; ++step)
        text = lightGround ? text.darker(103) : text.lighter(103);
    return text;
}

QPalette DarkPalette() {
    QPalette p;
    const QColor text(230, 230, 230), dimmed(160, 160, 160), dimmedOnButton(200, 200, 200);
    p.setColor(QPalette::Window, QColor(50, 50, 50));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(42, 42, 42));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dimmed);
    p.setColor(QPalette::Highlight, QColor(47, 101, 202));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(45, 45, 45));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, dimmed);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, dimmedOnButton);
    return p;
}

QPalette MarkPalette(const QPalette& window) {
    QPalette p = window;
    // The outline is the palette's window colour darkened by 1.4: a light grey on a dark window,
    // a mid grey on a light one.
    const bool dark = window.color(QPalette::Window).lightness() < 128;
    p.setColor(QPalette::Window, dark ? QColor(220, 220, 220) : QColor(160, 160, 160));
    return p;
}

void UseReadablePalette() {
    QPalette p = QApplication::palette();
    const QColor dimmed(102, 102, 102);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dimmed);
    // Selected rows and tiles: their text on the highlight reads as well as any other text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight,
                   ReadableBehind(p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)));
    QApplication::setPalette(p);
    const QPalette marks = MarkPalette(p);
    QApplication::setPalette(marks, "QCheckBox");
    QApplication::setPalette(marks, "QRadioButton");
}

}  // namespace Common
