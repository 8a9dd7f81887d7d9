// A window's content of a fixed size in a scroll area that scrolls only when the window is made
// smaller than the content (a screen that has no room for it whole): without a frame, drawing
// nothing of its own, its bar showing only then, up and down.
#pragma once

#include <QScrollArea>
#include <QSize>

namespace UI {

class ContentScroll : public QScrollArea {
public:
    // An empty content of `size`, the controls' parent, at the scroll area's top-left corner.
    ContentScroll(QSize size, QWidget* parent);

    QWidget* Content() const { return widget(); }
    // The width that shows the content whole across when the scroll area is `height` high: the
    // content's, and the bar's beside it when the content is higher.
    int WidthFor(int height) const;
};

}  // namespace UI
