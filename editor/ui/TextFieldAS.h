// The text field of the dialogs and of the main window's inline editors: taking the focus, by Tab,
// by a click or from code, it selects its whole text, ready to be overwritten; once it has the
// focus, clicks and drags place the caret and select as usual.
#pragma once

#include <QLineEdit>

class TextFieldAS : public QLineEdit {
    Q_OBJECT

public:
    explicit TextFieldAS(QWidget* parent = nullptr);

    // The field has the focus and has selected its text on taking it.
    bool HasSelectedOnFocus() const { return fGotFocus; }
    // A closing window takes the focus from its field without telling it: the window's field that
    // holds its focus is left as a focus loss leaves it (LostFocus), so that what was typed there is
    // taken as when the user moves on.
    static void LeaveFocusOf(QWidget* window);

signals:
    // After the text was selected.
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool fGotFocus = false;
    bool mTakeNextPress = false;  // the click that brought the focus places no caret
    bool mPressTaken = false;
};
