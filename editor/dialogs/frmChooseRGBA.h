// frmChooseRGBA: the colour chooser. It edits one colour with its alpha, handed in and back through
// Local::ChooseEColor (and, after OK, Local::ChooseEColorARGB and Local::ChooseEColorColor): four
// sliders over gradient bars, four number fields, a quick palette of 112 colours, a picture palette
// and a swatch over the transparency checker board. Local::ChooseCancel is True from the opening
// until OK, so Cancel, Escape and the close box all leave the caller's colour alone.
#pragma once

#include <QDialog>
#include <QColor>

#include <array>
#include <cstdint>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QLabel;
class QSlider;

class frmChooseRGBA : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 249, kHeight = 378;

    explicit frmChooseRGBA(QWidget* parent = nullptr);
    ~frmChooseRGBA() override;

    // The chooser shown modally over `parent`, starting from Local::ChooseEColor; True after OK
    // (Local::ChooseCancel False), False after Cancel, Escape or the close box.
    static bool ShowModal(QWidget* parent);

    // ---- Controls; in every array 0 is red, 1 green, 2 blue and 3 alpha.
    std::array<QLabel*, 4> lblColor{};
    std::array<CanvasAR*, 4> pColorBar{};
    std::array<QSlider*, 4> scrColor{};
    std::array<TextFieldAS*, 4> txtColor{};
    CanvasAR* P = nullptr;
    CanvasAR* pPal = nullptr;
    CanvasAR* PDemo = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    // The quick palette's colours, filled when the window opens.
    std::array<QColor, 112> pColor{};

    // ---- Handlers and methods.
    void scrColor_ValueChanged(int index);
    void txtColor_LostFocus(int index);
    void CheckColorFromP(int32_t x, int32_t y);
    void CheckColorFromPal(int32_t x, int32_t y);
    void ChangeColorSet(uint32_t colour, int32_t alpha);
    void DataAnalys();
    void ShowColorDemo();
    void cmdOK_Action();
    void cmdCancel_Action();

private:
    void CreateControls();
    void Event_Open();
    void InitChooseEColor();
    void FillEasyColorPal();
    void DrawColorBar();
    void DrawRedBar(int32_t green, int32_t blue);
    void DrawGreenBar(int32_t red, int32_t blue);
    void DrawBlueBar(int32_t red, int32_t green);
    void DrawAlphaBar();
    // A ramp on bar `bar`: column i gets the colour `at`(ramp value).
    template <typename F> void DrawRamp(int bar, F at);
};
