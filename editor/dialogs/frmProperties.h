// frmProperties: the read-only project properties window, a two-column list of the movie's and
// every sequence's facts with the sequence headings shaded, closed by its only button, by Escape or
// by the title bar's close. It changes nothing in the project.
#pragma once

#include <QDialog>

class PushButtonCP;
class QTreeWidget;

class frmProperties : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 480, kHeight = 274;

    explicit frmProperties(QWidget* parent = nullptr);

    // The Movie menu's Properties command: hands the edited key frames back to the current
    // sequence, then shows the window modally over `parent`.
    static void ShowModal(QWidget* parent);

    QTreeWidget* lstP = nullptr;
    PushButtonCP* cmdOK = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Open();
};
