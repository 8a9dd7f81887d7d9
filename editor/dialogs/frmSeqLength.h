// frmSeqLength: the floating sequence length palette. It shows the current sequence's morph frames
// and its stay frames before and after the morph, their total and how long that lasts at the four
// export rates; a field left with a valid value is applied at once (clsEdit::SeqChangeFrames), and
// each frame row's set-to-all button gives its value to every sequence. One palette at a time;
// Local::SeqLengthWindowLoaded is True while it is open.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class PushButtonCP;
class TextFieldAS;
class QLabel;
class QPushButton;

class frmSeqLength : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 325, kHeight = 252;

    // ---- Entry points of the editor.
    // The Sequence menu's length command: opens the palette over `parent` unless it is open.
    static void ShowPalette(QWidget* parent);
    // The open palette, or none.
    static frmSeqLength* Instance();
    // Reads the current sequence again when the palette is open (the current sequence changed, or
    // the main window's frame box applied a length).
    static void ReloadOpen();
    // Closes the palette when it is open (before the project is closed or replaced).
    static void CloseOpen();

    explicit frmSeqLength(QWidget* parent = nullptr);
    ~frmSeqLength() override;

    void Reload() { LoadCurrentLength(); }

    // ---- Controls.
    std::array<QLabel*, 9> lblCap{};
    std::array<TextFieldAS*, 7> txtFrame{};  // 0 morph, 1 stay before, 2 stay after, 3 to 6 durations
    std::array<QPushButton*, 3> cmdSetAll{};
    std::array<QLabel*, 4> lblDW{};
    QLabel* lblTotalFrames = nullptr;

    // The export rates, read when the palette opens.
    std::array<float, 4> FPS{};

    // ---- Handlers and methods.
    void txtFrame_TextChange(int index);
    void txtFrame_LostFocus(int index);
    void cmdSetAll_Action(int row);
    void LoadCurrentLength();
    int32_t FullLength() const;
    void ShowLength(int k);
    void ApplyChange();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Close();
    // The row's range check as its field is left: true with the value written back as a count,
    // false after a beep with the focus given back to the field.
    bool CheckRow(int row);
    void ClearDurations();

    bool mClosed = false;
};
