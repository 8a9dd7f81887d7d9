// The combo box of the dialogs: one Change per real change of its text, whether a row was chosen
// from the list or the text edited; a change of letter case alone is none.
#pragma once

#include <QComboBox>
#include <QString>

class ComboVB : public QComboBox {
    Q_OBJECT

public:
    explicit ComboVB(QWidget* parent = nullptr);

    // The text the last Change reported.
    QString LastReported() const { return LastText; }

signals:
    void Change();

private:
    void Check();

    QString LastText;
};
