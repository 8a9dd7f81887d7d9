// The dialogs' control making: fonts, the header, command and picture buttons.
#include "editor/ui/DialogControls.h"

#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace UI {

namespace {

// The big font of a header's title.
QFont TitleFont(QFont font) {
    // A QFont carries its size in pixels or in points, and pixelSize() is -1 for one sized in
    // points, so the title keeps the unit the label's font came with.
    if (font.pixelSize() > 0)
        font.setPixelSize(24);
    else
        font.setPointSize(18);
    return font;
}

}  // namespace

CanvasAR* Header(QWidget* window, int width, const QColor& back) {
    auto* header = Place(new CanvasAR(window), QStringLiteral("pWiz"), 0, 0, width, 60);
    header->BackColor(back);
    return header;
}

QLabel* HeaderTitle(CanvasAR* header, const QString& text) {
    auto* title = new QLabel(text, header);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(TitleFont(title->font()));
    title->setAttribute(Qt::WA_TranslucentBackground);
    QPalette white = title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(white);
    return title;
}

// Reads the title's present width, so the caller must have placed the title first.
void SetHeaderTitle(QLabel* title, const QString& text) {
    QFont font = TitleFont(title->font());
    const bool pixels = font.pixelSize() > 0;
    // Starts again from the full title size at each call, so a short text after a long one grows
    // back. A pixel font tries 24, 23 and so on down to 7; a text too wide even at 7 is still set
    // at 7.
    for (int size = pixels ? font.pixelSize() : font.pointSize(); size > 6; --size) {
        if (pixels) font.setPixelSize(size);
        else font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= title->width()) break;
    }
    title->setFont(font);
    title->setText(text);
}

PushButtonCP* Command(QWidget* parent, const QString& caption, const QString& name, const QRect& at, bool isDefault) {
    auto* button = Place(new PushButtonCP(caption, parent), name, at.x(), at.y(), at.width(), at.height());
    if (isDefault) button->setDefault(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Return from the default button.
    button->setAutoDefault(isDefault);
    return button;
}

QToolButton* IconButton(QWidget* parent, const QString& name, const QRect& at, const QImage& icon) {
    auto* button = Place(new QToolButton(parent), name, at.x(), at.y(), at.width(), at.height());
    button->setIcon(QIcon(QPixmap::fromImage(icon)));
    // The smaller measure is taken per axis: a 32 by 32 picture on a 24 by 20 button gets an icon
    // area of 24 by 20.
    button->setIconSize(QSize(std::min(at.width(), icon.width()), std::min(at.height(), icon.height())));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace UI
