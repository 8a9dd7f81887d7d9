// A window's own handlers detached from its children's signals as the window goes: a field that
// loses the focus while the window is torn down must not run a handler of the part of the window
// already destroyed (applying a typed value after Cancel, or worse).
#pragma once

#include <QObject>

namespace UI {

inline void DetachChildren(QObject* owner) {
    for (QObject* child : owner->findChildren<QObject*>()) QObject::disconnect(child, nullptr, owner, nullptr);
}

}  // namespace UI
