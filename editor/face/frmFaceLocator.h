// frmFaceLocator: the face locator window. It collects every distinct source picture of the movie
// into a strip, detects and fits the 112 face points of the shown source, and lets the user correct
// them on the face canvas (a point dragged and held with a new fit, or moved alone while Alt is
// held; a picked line moves its whole figure), zoom in ten steps, pan, undo and redo. Every result
// stays in the face cache, so reopening shows each source as it was left.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "editor/face/FaceApply.h"
#include "editor/face/FaceApplyAsk.h"
#include "editor/face/FaceApplyStep.h"
#include "editor/face/FaceModelFile.h"
#include "editor/face/FaceStripWindow.h"
#include "editor/face/FaceUndo.h"
#include "editor/face/FaceView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CanvasAR;
class PushButtonCP;
class QLabel;
class QTimer;
class QToolButton;

class frmFaceLocator : public FaceStripWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 612, kHeight = 540;
    static constexpr int kCanvasSide = 410;
    static constexpr const char* kLog = "face locator";

    explicit frmFaceLocator(QWidget* parent = nullptr);
    ~frmFaceLocator() override;

    // Add-Ins > Face Locator: runs the window modally over `parent`.
    static void ShowModal(QWidget* parent);

    // ---- Controls, by name and index.
    std::array<PushButtonCP*, 4> cmdApply{};
    PushButtonCP* cmdCancel = nullptr;
    std::array<QToolButton*, 2> cmdZoom{};
    std::array<QToolButton*, 2> cmdUndo{};
    QToolButton* cmdFaceSelect = nullptr;
    QToolButton* cmdFaceModel = nullptr;
    QLabel* lblFaceNote = nullptr;
    QTimer* tmrKey = nullptr;

    // ---- State.
    Face::FaceView View;
    Face::FaceUndoList Undo;
    int32_t FDNo = 0;
    bool ControlDown = false;
    float DownX = 0, DownY = 0;
    bool DragStart = false;
    Face::Shape dotXYStart{};
    int32_t MouseID = 0;
    bool MoveManualMode = false;
    bool LineTouchTest = true;
    int32_t OldSeqPos = 0;
    // A fitted face is on the canvas: without one (no usable face box) the canvas edits nothing.
    bool FaceShown = false;
    // The modifier keys as the key timer reads them (the keyboard's state; tests put in their own).
    std::function<Qt::KeyboardModifiers()> KeyState;

    // ---- Showing a source.
    void JumpToSource() override;
    void DoFaceLocating();
    void RefreshViewport();
    void ShowFace();
    // The note on a face that the detector did not find, beside the face view.
    void ShowFaceNote();
    void SwitchManualMode();
    // The shown source's cache entry.
    Face::FACEBASE& Shown();

    // ---- Editing.
    void PickObjectFromPoint(float x, float y);
    bool EditCheck(float x, float y, float tolerance);
    void EditMove(float dx, float dy, bool moveOnly);
    // After the user moved points: the fit's doubt ends, and its note with it.
    void EditedByHand();
    void DoZoom(int32_t direction);
    void DoMove(float& dx, float& dy);
    void UndoAdd();
    void UndoAction(int32_t n);
    void UndoClear();
    void SetUndoEnable();

    // ---- Handlers.
    void pHand_MouseMove(int x, int y) override;
    void pHand_MouseDown(int x, int y, bool contextual) override;
    void pHand_MouseDrag(int x, int y) override;
    void pHand_MouseUp(int x, int y) override;
    void pHand_MouseWheel(int deltaY);
    void pHand_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void tmrKey_Action();
    void cmdZoom_Action(int index);
    void cmdUndo_Action(int index);
    void cmdApply_Action(int index);
    // The face-model button: the face model dialog over this window; after OK (or its close box) the
    // shown face is drawn again with the model.
    void cmdFaceModel_Action();
    // The face model the dialog left: the 112 point kinds and the counted lines.
    static Face::FaceModelData FaceModel();
    void cmdCancel_Action();
    void cmdFaceSelect_Action();

    // ---- Writing located faces into the key frames of the current sequence (slot k, 0 or 1).
    void ApplyOne(int32_t source, int32_t k);
    void AppendOne(int32_t source, int32_t k);
    // While an apply command is writing (Applying), the window takes no input and cannot close.

    // Runs a handler as every handler of the window runs: an error ends it with what it has done.
    void Handle(const std::function<void()>& handler);

    // The face picture the canvas shows (the key frame's face box at the canvas size).
    const QImage& FaceImagePicture() const { return FaceImage->Image(); }

public slots:
    void reject() override;

protected:
    // The canvas's wheel and keys, and the key timer running while the canvas has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void EnableEditing(bool on);
    void SetCursor(int32_t cursor);
    // Shows the first source not yet located.
    void ShowSources() override;
    // Makes the opening's sequence current again and has the edit views show the located faces.
    void Event_Close() override;

    std::unique_ptr<Declares::EnginePicture> FaceImage;  // the face box at the canvas size
    std::unique_ptr<Declares::EnginePicture> mShownFace; // FaceImage with the points over it
    // The held flags and positions at the press of a point drag, restored with the points when the
    // pointer comes back to where it was pressed.
    Face::HeldFlags mPressFlags{};
    Face::HeldPositions mPressPositions{};
    void RestorePress();  // the last press on the canvas was a contextual one
    int32_t mRefused = 0;  // key frames an apply command left unwritten for want of dot room
    std::optional<Face::ApplyStep> mStep;  // the running apply's undo step
    // What a write of a face into a key frame of the current sequence came to: counted when refused
    // for want of dot room, noted in the step when written.
    void NoteWrite(Face::ApplyResult result);
    // Looks for a face on every source not searched yet, the strip and the note following; the
    // sources where none was found, none when a close was asked during a search.
    std::optional<Face::Unfound> FindEveryFace();
    // Detects and fits each of `sources` that lacks it, the strip and the note following; false when
    // a close was asked during a search.
    bool LocateEveryFace(const std::vector<int32_t>& sources);
    // The note while sources are searched, and the window repainted.
    void ShowSearching(int32_t searched, int32_t total);
};
