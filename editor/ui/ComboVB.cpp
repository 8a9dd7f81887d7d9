// The combo box's change filter over a row chosen and the text edited.
#include "editor/ui/ComboVB.h"

ComboVB::ComboVB(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::textActivated, this, &ComboVB::Check);
    connect(this, &QComboBox::currentTextChanged, this, &ComboVB::Check);
}

void ComboVB::Check() {
    const QString text = currentText();
    if (QString::compare(text, LastText, Qt::CaseInsensitive) == 0) return;
    LastText = text;
    emit Change();
}
