// How the dialogs make their controls: the picture header with its title, command buttons, picture
// buttons, text blocks and the fonts they take. Each control is named and placed as UI::Place
// places it.
#pragma once

#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

class CanvasAR;
class QImage;
class QToolButton;

namespace UI {

// The header across the top of a window `width` wide, 60 high, on `back`.
CanvasAR* Header(QWidget* window, int width, const QColor& back);
// The header's title in the title font, white on the header's picture; the caller places it.
QLabel* HeaderTitle(CanvasAR* header, const QString& text);
// Sets the header title's text, in the title font or, for a text that needs more than the title's
// width, the largest smaller size that holds it.
void SetHeaderTitle(QLabel* title, const QString& text);

// A push button; the default button (the one Return presses) when `isDefault`.
PushButtonCP* Command(QWidget* parent, const QString& caption, const QString& name, const QRect& at,
                      bool isDefault = false);
// The same, its clicks going to `slot` of `receiver`.
template <typename R, typename S>
PushButtonCP* Command(QWidget* parent, const QString& caption, const QString& name, const QRect& at, R* receiver,
                      S slot, bool isDefault = false) {
    PushButtonCP* button = Command(parent, caption, name, at, isDefault);
    QObject::connect(button, &QPushButton::clicked, receiver, slot);
    return button;
}
// A push button of the window itself, its clicks going to the window's `action`.
template <typename W, typename A>
PushButtonCP* Command(W* window, const char* caption, const char* name, const QRect& at, A action,
                      bool isDefault = false) {
    return Command(window, QString::fromLatin1(caption), QString::fromLatin1(name), at, window, action, isDefault);
}

// A button that shows `icon` (no larger than the button) and never takes the focus.
QToolButton* IconButton(QWidget* parent, const QString& name, const QRect& at, const QImage& icon);

// A label of several lines, wrapping within its width, when it is higher than one line (17),
// else of one line, centred in its height.
template <typename L> L* TextBlock(L* label) {
    const bool lines = label->height() > 17;
    label->setWordWrap(lines);
    label->setAlignment(Qt::AlignLeft | (lines ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

}  // namespace UI
