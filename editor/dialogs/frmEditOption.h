// frmEditOption: the modal options window. Four tabs show the editing, preview, movie and advanced
// settings: dot styles picked on three previews, ten colour swatches through the colour chooser,
// check boxes, number fields with their sliders and the default movie size. Apply writes them all
// into the settings (Local.PROF) with the refreshes a change asks of the editor, OK applies and
// closes, Reset puts the window's own reset values into the controls, and Cancel or the close box
// write nothing.
#pragma once

#include "editor/dialogs/OptionApply.h"
#include "editor/foundation/records/LocalPoints.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <map>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QTabWidget;

class frmEditOption : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 519, kHeight = 320;

    explicit frmEditOption(QWidget* parent = nullptr);
    ~frmEditOption() override;

protected:
    // Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous tab, from whichever control holds
    // the keyboard (the controls stand on the window, not in the tab set).
    void keyPressEvent(QKeyEvent* event) override;

public:

    // The Tools menu's options command: the window shown modally over `parent` until it closes.
    static void ShowModal(QWidget* parent);

    // ---- Controls. lblOption has the members 0 to 18 and 30 to 32.
    std::map<int, QLabel*> lblOption;
    std::array<CanvasAR*, 3> pDot{};
    std::array<CanvasAR*, 10> pColor{};
    std::array<QCheckBox*, 6> chkOption{};
    std::array<TextFieldAS*, 12> txtOption{};
    std::array<QSlider*, 4> scrOption{};
    QTabWidget* tabPage = nullptr;
    QComboBox* cboSize = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    PushButtonCP* cmdApply = nullptr;
    PushButtonCP* cmdReset = nullptr;

    // ---- Working copies.
    std::array<uint32_t, 10> DotColor{};
    std::array<int32_t, 3> DotStyle{};
    bool DotMultiColor = false;
    Local::POINTAPI CustomSize{};
    Local::POINTAPI FrameShowSize{};
    Local::POINTAPI ImageSizeLimit{};
    int32_t GridSpace = 0;
    int32_t SubGrid = 0;
    QImage dt;  // the dot-style sheet

    // ---- Drawing.
    void DrawDotStyle(int32_t kind);
    void ShowColor(int32_t index, uint32_t colour);

    // ---- Handlers.
    void pDot_MouseDown(int32_t index, int32_t x, int32_t y);
    void pColor_Click(int32_t index);
    void chkOption_Action(int32_t index);
    void txtOption_LostFocus(int32_t index);
    void scrOption_ValueChanged(int32_t index);
    void cmdReset_Action();
    void cmdApply_Action();
    void cmdOK_Action();
    void cmdCancel_Action();

    void CheckTxtOption(int32_t index);
    // Whether field i takes its text (a whole number in its range); when not, the user stays in the
    // field and a note there says its range.
    bool FieldTakes(int32_t index);
    // The name of the property that holds the tab a control stands on.
    static constexpr const char* kFieldTab = "bvTab";
    void ApplyChange();

    // The values Apply would write, read from the controls and working copies.
    EditOptions::OptionValues ValuesOfWindow() const;

private:
    void CreateControls();
    QWidget* MakeTab(const QString& caption);
    QLabel* MakeLabel(int index, QWidget* tab, int left, int top, int width, int height, const QString& caption);
    void MakeColor(int index, QWidget* tab, int left, int top);
    void MakeField(int index, QWidget* tab, int left, int top);
    void MakeCheck(int index, QWidget* tab, int left, int top, int width, const QString& caption);
    void MakeSlider(int index, QWidget* tab, int left, int top, int min, int max, int value, int page);
    void SetTabOrders();
    // Each field wide enough to show the largest number it takes.
    void FitFieldsToTheirNumbers();
    void Event_Open();
    void Captions();
    // Before OK and Apply: every field must take its text (else the user is kept in the first that
    // does not, and the result is false); then the range check of each field, in order.
    bool CheckFields();

    bool mClosing = false;
    bool mReturningFocus = false;  // a refused field takes the focus back
};
