// frmMovieLength: the modal movie length dialog. It shows the movie's frame count and how long that
// lasts at the four export rates; typing the count or any duration brings the other fields in line,
// and OK hands the count to clsEdit::ChangeMovieFrames, which rescales the sequences. Cancel and the
// close box change nothing.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class PushButtonCP;
class TextFieldAS;
class QLabel;

class frmMovieLength : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 333, kHeight = 214;

    explicit frmMovieLength(QWidget* parent = nullptr);
    ~frmMovieLength() override;

    // The Movie menu's Length command and the wizard's movie-length button: the dialog shown
    // modally over `parent`; afterwards the caller reads clsMovie::Frames.
    static void ShowModal(QWidget* parent);

    std::array<TextFieldAS*, 5> txtFrame{};  // 0 the frame count, 1 to 4 durations
    std::array<QLabel*, 6> lblCap{};
    std::array<QLabel*, 4> lblDW{};
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    std::array<float, 4> FPS{};
    int32_t MinFrames = 0;
    int32_t MaxFrames = 0;

    void txtFrame_TextChange(int index);
    void txtFrame_LostFocus(int index);
    void cmdOK_Action();
    void cmdCancel_Action();
    void ShowLength();

protected:
    // Escape and the close box: nothing is written, and leaving a field no longer beeps.
    void reject() override;

private:
    void CreateControls();
    void Event_Open();
    void ClearDurations();

    bool mDone = false;
};
