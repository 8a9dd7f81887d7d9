// frmFaceSelector: the modal face selector. It shows a source picture scaled into the window, every
// face detection found in it outlined, and the pick box over the face box of Face::ChooseFaceZone.
// The user moves or resizes the box, or clicks another face to take it, and turns it as the face is
// turned (the Turn field, or the [ and ] keys, 5 degrees a step up to 45 either way); OK leaves the
// chosen box in ChooseFaceZone.Zone and its turn in ChooseFaceZone.Turn with Local::ChooseCancel
// false, Cancel sets ChooseCancel true.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "editor/face/FacePickBox.h"

#include <QDialog>
#include <QSize>

#include <functional>
#include <memory>

class CanvasAR;
class PushButtonCP;
class QLabel;
class QSpinBox;

class frmFaceSelector : public QDialog {
    Q_OBJECT

public:
    explicit frmFaceSelector(QWidget* parent = nullptr);
    ~frmFaceSelector() override;

    // Fills nothing: the caller has set Face::ChooseFaceZone. Runs the selector modally over
    // `parent`; true after OK (Local::ChooseCancel false), false after Cancel.
    static bool ShowModal(QWidget* parent);

    // The size of the main screen the opening measures the picture against (tests put in their own).
    static std::function<QSize()> ScreenSize;

    QWidget* panCont = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    QWidget* panTurn = nullptr;
    QLabel* lblTurn = nullptr;
    QSpinBox* spnTurn = nullptr;  // the box's turn, degrees clockwise on the screen
    CanvasAR* pHand = nullptr;

    Face::FacePickBox Box;
    // The picture at its shown size.
    const QImage& ShownPicture() const { return PS->Image(); }
    // Whether the opening asked for the window to be maximised.
    bool OpenedMaximised() const { return mMaximise; }

    void InitShow();
    void RefreshCrop();
    void DrawPickBox();

    void pHand_MouseDown(int x, int y, bool contextual);
    void pHand_MouseMove(int x, int y);
    void pHand_MouseDrag(int x, int y);
    void pHand_MouseUp(int x, int y);
    void cmdOK_Action();
    void cmdCancel_Action();
    // Turns the box to `degrees`, brought to a whole step within the range.
    void TurnBox(int32_t degrees);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    // The picture, the face guide and the box with its handles.
    void DrawAll();
    void DrawGuide();
    void SetCursor(int32_t cursor);
    template <typename F> void Guard(F&& handler);

    std::unique_ptr<Declares::EnginePicture> PS;
    bool mMaximise = false;
    bool mContextPress = false;
    bool mLaidOut = false;
};
