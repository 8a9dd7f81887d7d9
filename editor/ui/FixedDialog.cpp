// The dialogs' fixed modal window.
#include "editor/ui/FixedDialog.h"

#include "editor/ui/DetachChildren.h"

namespace UI {

void SetUpFixedDialog(QDialog* window, const QString& name, const QString& title, QSize size, Qt::WindowFlags more) {
    window->setObjectName(name);
    window->setWindowTitle(title);
    // CustomizeWindowHint turns off the default title bar buttons, so a close box appears only if
    // `more` brings its hint.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | more);
    window->setModal(true);
    window->setFixedSize(size);
}

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& title, QSize size) : QDialog(parent) {
    SetUpFixedDialog(this, name, title, size);
}

// Runs before the base destructors delete the children, while their signals can still be cut.
FixedDialog::~FixedDialog() { DetachChildren(this); }

}  // namespace UI
