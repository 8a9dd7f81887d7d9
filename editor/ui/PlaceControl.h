// A control of a window named and placed at its rectangle, as the windows make their controls, and
// the names of the members of a control set.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace UI {

// The name of member `index` of the control set `name`: "name$index".
inline QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('$') + QString::number(index);
}

template <typename W> W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
    return w;
}

// The rectangle given in the coordinates of a container whose top-left corner is at `origin`.
inline QRect Within(QPoint origin, int left, int top, int width, int height) {
    return QRect(left - origin.x(), top - origin.y(), width, height);
}

template <typename W> W* Place(W* w, const QString& name, QPoint origin, int left, int top, int width, int height) {
    return Place(w, name, left - origin.x(), top - origin.y(), width, height);
}

}  // namespace UI
