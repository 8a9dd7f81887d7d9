// frmCustomSize: the modal custom movie size dialog. Two fields for the width and the height, a box
// that locks them to the proportion the movie's custom size had at opening, and OK, which stores
// the size, switches the movie to its custom size and rebuilds the preview. Cancel, Escape and the
// close box change nothing.
#pragma once

#include "editor/foundation/records/LocalPoints.h"

#include <QDialog>

#include <array>
#include <cstdint>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QLabel;

class frmCustomSize : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 308, kHeight = 110;

    // Movie > Size > Set Custom Size and the wizard: the dialog shown modally over `parent`;
    // afterwards the caller reads the movie's size mode and custom size.
    static void ShowModal(QWidget* parent);

    explicit frmCustomSize(QWidget* parent = nullptr);
    ~frmCustomSize() override;

    Local::POINTAPI CustomSize{};

    std::array<QLabel*, 2> lblSize{};
    std::array<TextFieldAS*, 2> txtOption{};  // 0 width, 1 height
    CanvasAR* pAspect = nullptr;
    QCheckBox* chkOption = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    void txtOption_TextChange(int index);
    void txtOption_LostFocus(int index);
    void chkOption_Action();
    void CheckValue(int index);
    void cmdOK_Action();
    void cmdCancel_Action();

private:
    void CreateControls();
    void Event_Open();
};
