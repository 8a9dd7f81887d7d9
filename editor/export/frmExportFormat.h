// frmExportFormat: the export format chooser. Eight formats, each a radio button with a few lines
// of description; OK stores the chosen one in the settings. The caller learns the answer from
// Local::ChooseCancel (False after OK, True after Cancel; the close button leaves it as it was).
#pragma once

#include <QDialog>

#include <array>

class PushButtonCP;
class QLabel;
class QRadioButton;

class frmExportFormat : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 610, kHeight = 496;

    explicit frmExportFormat(QWidget* parent = nullptr);

    std::array<QRadioButton*, 8> optFormat{};
    std::array<QLabel*, 8> lblFormat{};
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    void cmdOK_Action();
    void cmdCancel_Action();
    void lblFormat_MouseDown(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
};
