// frmCrop: the crop dialog. It crops, turns and flips the source picture of the key frame being
// edited (Local::EF at clsEdit::EditIndex) by editing Local::EditCrop on a zoomable preview with eight
// drag handles: every change goes to the key frame and the engine at once; OK with a change hands the
// crop to the editor as one undo step (clsEdit::ChangeCrop), every other way out puts the crop of the
// opening moment back. The geometry lives in clsCropView; this class is the window and its handlers.
#pragma once

#include "editor/dialogs/clsCropView.h"
#include "editor/foundation/records/LocalCropParam.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/ContentScroll.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class CanvasAR;
class ComboVB;
class PushButtonCP;
class TextFieldAS;
class clsFrame;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QWidget;

class frmCrop : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 569, kHeight = 569, kMinWidth = 516, kMinHeight = 569;
    static constexpr int kPanelWidth = 156, kPanelHeight = 544;

    // The window built and filled for the key frame of clsEdit::EditIndex (Event_Open); the preview
    // is laid out when it is first shown.
    explicit frmCrop(QWidget* parent = nullptr);
    ~frmCrop() override;

    // Image > Crop, the edit views' crop buttons and the wizard: the caller sets
    // Local::EDIT->EditIndex(n) (0 image 1, 1 image 2) and stops playback; the dialog runs modally
    // over `parent` (the main window, on which it is centred). True when a changed crop was applied,
    // which is also Local::ChooseCancel == false afterwards.
    static bool ShowModal(QWidget* parent);

    // ---- Controls, by name and index.
    UI::ContentScroll* panCont = nullptr;  // the panel of the groups and buttons, at the right
    std::array<QGroupBox*, 4> fraCrop{};
    TextFieldAS* txtAngle = nullptr;
    std::array<QRadioButton*, 4> optRotate{};
    std::array<QCheckBox*, 3> chkFlip{};
    QSlider* scrAngle = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    PushButtonCP* cmdOK = nullptr;
    std::array<QRadioButton*, 2> optAspectScape{};
    std::array<QLabel*, 5> lblSize{};
    ComboVB* cboAspect = nullptr;
    std::array<QCheckBox*, 3> chkOption{};
    std::array<QLabel*, 3> lblchkOption{};
    CanvasAR* PB = nullptr;

    // ---- State.
    clsCropView View{Local::EditCrop};
    Local::CROP_PARAM OldCrop;
    bool PressButtonExit = false;

    // ---- Operations.
    void InitShowCrop();
    void ShowCrop(bool withHandles);
    void RefreshCrop();
    void ZoomView(int32_t direction);
    void CheckInPickBox(float x, float y);
    void DrawPickBox();
    void GetAspectRatio();
    void CheckAspect();
    void CheckFlip(int32_t which);

    // ---- Handlers.
    void chkOption_Action(int index);
    bool lblchkOption_MouseDown(int index);
    void PB_MouseDown(int x, int y);
    void PB_MouseMove(int x, int y);
    void PB_MouseDrag(int x, int y);
    void PB_MouseUp(int x, int y);
    bool PB_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool PB_MouseWheel(int deltaX, int deltaY);
    void cboAspect_Change();
    void optAspectScape_Action(int index);
    void chkFlip_Action(int index);
    void optRotate_Action(int index);
    void scrAngle_ValueChanged();
    void txtAngle_LostFocus();
    void cmdOK_Action();
    void cmdCancel_Action();

    // The key frame being edited, looked up anew: a missing editor or key frame raises
    // std::logic_error.
    static clsFrame& Frame();

public slots:
    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Close();
    // Event_Close once; an error in it ends it there (the crop preview is freed all the same).
    void CloseOnce();
    void Event_Resized();
    // Runs a handler; an error ends it with what it has done, as every handler of the editor.
    template <typename F> void Guard(F&& handler);
    QString Lan(const QString& key) const;
    bool AllowOutside() const;

    std::shared_ptr<clsFrame> mPreviewFrame;  // the key frame whose crop preview the engine holds
    bool mReady = false;          // the shown size and the dots' record exist: the preview may be laid out
    bool mShown = false;
    bool mClosed = false;
    bool mContextPress = false;   // the last press was a contextual one: its drags and release do nothing
};
