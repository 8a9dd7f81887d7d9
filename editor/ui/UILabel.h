// The skin's text label, painted straight into the main window's picture in the skin's font. Four
// labels light up and pass their click to a drop-down button beside them; the frame-count label
// opens the main window's frame-count field; the two picture-name labels show the file name alone
// when the whole path does not fit, and carry the path as their tooltip.
#pragma once

#include "editor/foundation/records/LocalFontProp.h"
#include "editor/ui/UIControl.h"

#include <QString>

#include <cstdint>

class UILabel : public UIControl {
public:
    static constexpr int32_t kNoButton = 91;

    Local::FontProp Font;  // name, size, style bits (as the box-text drawer reads them) and colour

    QString Text() const { return mText; }
    // Keeps the text and, while the label is visible, paints it (the empty text blanks the label).
    void Text(const QString& value);

    // The drop-down button of the label: 20, 21, 22 or 23 for labels 57, 61, 62 and 63; kNoButton
    // for every other label.
    int32_t GetcmdDrop() const;

protected:
    void Event_Click() override;
    bool Event_MouseDown(int32_t x, int32_t y) override;
    void Event_MouseEnter(int32_t x, int32_t y) override;
    void Event_MouseExit() override;
    void Event_MouseUp(int32_t x, int32_t y) override;

private:
    // Paints the drop-down button in the state, when the label has one.
    void LightButton(int32_t state);

    QString mText;
};
