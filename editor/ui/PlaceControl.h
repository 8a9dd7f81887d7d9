// A control of a window named and placed at its rectangle, as the windows make their controls.
#pragma once

#include <QString>

namespace UI {

template <typename W> W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
    return w;
}

}  // namespace UI
