// frmCaption: the caption dialog. It edits the caption of a key frame, the current sequence or the
// movie (Local.EditCaptionFor) on a working copy: font, size, colours, border, shadow, style,
// alignment, text and place, over a picture of the frame the caption lies on, where the caption
// can be dragged or moved with the arrow keys. OK applies a changed caption (a key frame's as one
// undo step); Cancel, Escape and the close box apply nothing. Local.ChooseCancel tells which. The
// field rules are CaptionRules, the preview's geometry CaptionPlacement, the targets CaptionTarget.
#pragma once

#include "editor/dialogs/CaptionTarget.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/project/records/CaptionPack.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>

class CanvasAR;
class ComboVB;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

class frmCaption : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 734, kHeight = 452;

    // Built and opened on the target of Local.EditCaptionFor (and, for a key frame,
    // clsEdit.EditIndex); the preview is made when the window is first shown. Raises
    // std::logic_error when that value names no target.
    explicit frmCaption(QWidget* parent = nullptr);
    ~frmCaption() override;

    // The caption commands: the dialog shown modally over `parent` (the main window, which it is
    // centred on). True when OK applied a change; afterwards Local.ChooseCancel says the opposite.
    // A value that names no target shows nothing.
    static bool ShowModal(QWidget* parent);

    // ---- Controls, by the names and indexes of the design.
    std::array<QGroupBox*, 3> fraCaption{};
    std::array<QLabel*, 14> lblFont{};
    QListWidget* lstFont = nullptr;
    std::array<ComboVB*, 5> cboSize{};
    std::array<CanvasAR*, 3> pColor{};
    std::array<QCheckBox*, 5> chkStyle{};
    std::array<QRadioButton*, 3> optAlign{};
    QPlainTextEdit* txtText = nullptr;
    std::array<TextFieldAS*, 2> txtPos{};
    CanvasAR* PP = nullptr;
    CanvasAR* P = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    // ---- Properties.
    std::shared_ptr<CaptionPack> mEditCaption;  // the working copy; shared with the target after OK
    std::shared_ptr<CaptionPack> OldCaption;    // the target's own record, never written here
    QImage PBImage;
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    float ViewScale = 0;
    Local::EDITRECT mBound{};
    int32_t PickMode = 0;
    int32_t DownX = 0;
    int32_t DownY = 0;
    // How often the preview has been drawn.
    int32_t Draws() const { return mDraws; }

    // ---- Handlers, each with the index of the array member that raised the event.
    void lstFont_Change();
    void cboSize_Change(int index);
    void cboSize_LostFocus(int index);
    void pColor_Click(int index);
    void chkStyle_Action(int index);
    void optAlign_Action(int index);
    void txtText_TextChange();
    void txtPos_LostFocus(int index);
    void cmdOK_Action();
    void cmdCancel_Action();
    void P_MouseMove(int32_t x, int32_t y);
    void P_MouseDown(int32_t x, int32_t y);
    void P_MouseDrag(int32_t x, int32_t y);
    // The key's character code (28 to 31 the arrows); never consumes the key.
    bool P_KeyDown(int32_t code, bool ctrl);

    // ---- Methods.
    // The preview: the canvas placed and scaled, the background rendered once, the first ShowDemo.
    // Runs when the window is first shown; the working copy and the controls are filled at opening.
    void InitShow();
    void ShowDemo();
    void CheckInBox(int32_t x, int32_t y);
    void ShowColor(int index, int32_t colour);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    // The working copy made from the target's record and the controls filled from it.
    void LoadCaption();
    void ShowPositions(bool repaint);
    QString Lan(const QString& key) const;

    std::unique_ptr<CaptionTarget> mTarget;
    int32_t mDraws = 0;
    bool mShown = false;
    bool mPreviewReady = false;
    bool mApplied = false;
    bool mClosed = false;
};
