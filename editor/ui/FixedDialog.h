// The dialogs' window: movable, modal and of a fixed size, left through its own buttons (no close
// box unless asked for), its handlers detached from its children as it goes; and the opener that
// runs such a window.
#pragma once

#include <QDialog>

namespace UI {

// The window set up as a fixed dialog: name, title, frame and size.
void SetUpFixedDialog(QDialog* window, const QString& name, const QString& title, QSize size,
                      Qt::WindowFlags more = {});

class FixedDialog : public QDialog {
public:
    // Opens a new window W modally over `parent` and returns when it has closed; a window that
    // closed itself while it was built is not shown.
    template <typename W> static void RunModal(QWidget* parent) {
        W window(parent);
        if (!window.Closed()) window.exec();
    }

protected:
    FixedDialog(QWidget* parent, const QString& name, const QString& title, QSize size);
    // A field that loses the focus while the window is torn down runs no handler of the window.
    ~FixedDialog() override;
};

}  // namespace UI
