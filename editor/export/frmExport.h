// frmExport: the export dialog. The user picks the format and the range of sequences, sets the
// format's options (panels stacked in the "Format Settings" frame) and the export's own, starts the
// export (the start button then stops it), watches progress and the frames, and afterwards opens,
// sends or erases the results. Every option lives in the settings (Local::PROF); the dialog reads
// them at open and stores them before a start and at close. Controls sit at the dialog's own
// coordinates; the members of a frame are shown, hidden, enabled and disabled with it.
#pragma once

#include "editor/export/ExportUi.h"

#include <QDialog>
#include <QFontMetrics>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CanvasAR;
class ComboVB;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class frmExport : public QDialog, public ExportDialogLink {
    Q_OBJECT

public:
    static constexpr int kWidth = 683, kHeight = 459;

    explicit frmExport(QWidget* parent = nullptr);
    ~frmExport() override;

    // The editor's export command: the dialog shown modally, on the exporter Local::EXPORT.
    static void ShowModal(QWidget* parent);

    // ---- Controls, by name and index as the layout names them.
    std::array<QGroupBox*, 5> fraProp{};
    std::array<QLabel*, 12> lblCap{};     // 0 to 8 and 11; 9 and 10 do not exist
    std::array<QLabel*, 9> lblSet{};      // 1 to 8
    std::array<QLabel*, 2> lblRange{};
    std::array<TextFieldAS*, 2> txtRange{};
    std::array<QRadioButton*, 3> optExportZone{};
    std::array<PushButtonCP*, 3> cmdResult{};
    std::array<QCheckBox*, 15> chkOption{};
    std::array<QWidget*, 18> panOpt{};
    std::array<TextFieldAS*, 8> txtOption{};
    std::array<QLabel*, 9> lblOption{};
    std::array<QSlider*, 3> scrOption{};
    std::array<QRadioButton*, 2> optQTFormat{};
    ComboVB* cboFormat = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    PushButtonCP* cmdFormat = nullptr;
    QPushButton* cmdSet = nullptr;
    QProgressBar* PG = nullptr;
    QLabel* lblPG = nullptr;
    CanvasAR* pShow = nullptr;

    bool ExportStart = false;    // an export started here is running and not asked to stop
    int32_t OriginalHeight = kHeight;

    // ---- ExportDialogLink.
    void SetRunControlsEnabled(bool on) override;
    CanvasAR* FrameView() override;
    void DrawProgress(float fraction) override;
    void ExportShowResult(int32_t code) override;
    void ExportShowInfo(const ExportResultNames& names, int32_t files, int32_t frames, uint64_t bytes, float seconds) override;
    // The result's names one a line, each with what follows it, each whole or, where `width` pixels
    // in `metrics` cannot hold it, shortened in the middle so that its start and its extension show.
    static QString FittedNames(const ExportResultNames& names, const QFontMetrics& metrics, int width);
    QWidget* Window() override { return this; }

    // ---- Methods.
    void GetExportRange(int32_t& first, int32_t& last) const;
    void GetOptions();
    void ProgressClear();
    void SetResultButtonVisible(bool on);
    void ShowFormatSettings();
    void ShowMovieSettings();
    void ShowOptionDrop();
    void ShowOptPan(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    // The size text of the information rows: "0.0KB" below 1 MiB, else "0.00MB".
    static QString SizeText(uint64_t bytes);
    // Whether an export is on the stack (from the start until the exporter returns).
    bool Busy() const { return mBusy; }
    // The frame's members shown or hidden with it.
    void SetFrameVisible(int index, bool on);

    // ---- Handlers.
    void txtOption_LostFocus(int index);
    void scrOption_ValueChanged(int index);
    void chkOption_Action(int index);
    void lblRange_MouseDown(int index);
    void txtRange_GotFocus(int index);
    void txtRange_LostFocus(int index);
    void optExportZone_Action(int index);
    void cboFormat_Change();
    void cmdFormat_Action();
    void cmdResult_Action(int index);
    void cmdOK_Action();
    void optQTFormat_Action(int index);
    void cmdCancel_Action();
    void cmdSet_Action();
    void cmdSet_Open();

    // Why the format in row `row` of the format list cannot be written on this system ("AVI
    // movies cannot be made on this system"), or "" for one that can: the list greys those rows
    // with the reason beside them, and Export refuses them with the whole message.
    static QString NotWrittenHere(int row, bool whole = false);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateOptionPanels();
    void Event_Open();
    void Event_Close();
    // A language text of section EXPORT, or the design text when there is none.
    QString Lan(const QString& key, const QString& design) const;
    QString Split(const QString& key, const QString& value, const QString& design) const;
    QString Common(int32_t index, const QString& design) const;
    // The settings' clamp of a typed number field.
    static int32_t WholeValue(const QString& text);
    void SetFrameEnabled(int index, bool on);

    std::array<std::vector<QWidget*>, 5> mFrameMembers;
    bool mBusy = false;
    bool mClosed = false;
};
