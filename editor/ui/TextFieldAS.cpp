// The text field's focus selection. Qt moves the focus before it delivers the press that caused it,
// so a focus that arrives by a click marks that click as taken: it neither places the caret nor
// starts a selection, and its release selects the whole text again.
#include "editor/ui/TextFieldAS.h"

#include <QFocusEvent>
#include <QMouseEvent>

TextFieldAS::TextFieldAS(QWidget* parent) : QLineEdit(parent) {}

void TextFieldAS::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!fGotFocus) {
        fGotFocus = true;
        selectAll();
        mTakeNextPress = event->reason() == Qt::MouseFocusReason;
    }
    emit GotFocus();
}

void TextFieldAS::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The field's own context menu leaves the focus where it was.
    if (event->reason() == Qt::PopupFocusReason) return;
    fGotFocus = false;
    mTakeNextPress = false;
    mPressTaken = false;
    emit LostFocus();
}

void TextFieldAS::LeaveFocusOf(QWidget* window) {
    auto* field = window ? qobject_cast<TextFieldAS*>(window->focusWidget()) : nullptr;
    if (!field || !field->fGotFocus) return;
    field->fGotFocus = false;
    field->mTakeNextPress = false;
    field->mPressTaken = false;
    emit field->LostFocus();
}

void TextFieldAS::mousePressEvent(QMouseEvent* event) {
    if (mTakeNextPress) {
        mTakeNextPress = false;
        mPressTaken = true;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextFieldAS::mouseMoveEvent(QMouseEvent* event) {
    if (mPressTaken) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TextFieldAS::mouseReleaseEvent(QMouseEvent* event) {
    if (!mPressTaken) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    mPressTaken = false;
    event->accept();
    setFocus(Qt::MouseFocusReason);
    selectAll();
}
