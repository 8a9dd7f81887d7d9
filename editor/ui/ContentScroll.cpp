// The scroll area round a window's fixed content.
#include "editor/ui/ContentScroll.h"

#include <QScrollBar>

namespace UI {

ContentScroll::ContentScroll(QSize size, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The controls take the focus, never the area; it scrolls to the one that takes it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    // The window's own background shows through: the area and its viewport paint nothing.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setFixedSize(size);
    setWidget(content);
    resize(size);
}

int ContentScroll::WidthFor(int height) const {
    const int across = widget()->width();
    return widget()->height() > height ? across + verticalScrollBar()->sizeHint().width() : across;
}

}  // namespace UI
