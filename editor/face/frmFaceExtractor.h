// frmFaceExtractor: the face extractor window. A template of the movie frame holds a square box
// that marks where, and how large, a face is to stand; the result view previews the selected source
// cropped so that its face lands in that box. Apply One crops every key frame that shows the
// selected source, Apply All every source's key frames, then closes. Crops move the dots with the
// picture, each apply is one undo step of the editor, and the face cache follows them.
#pragma once

#include "editor/edit/clsEditUndo.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceSourceStrip.h"
#include "editor/foundation/records/LocalRects.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class CanvasAR;
class PushButtonCP;
class QLabel;
class QScrollBar;
class QToolButton;

class frmFaceExtractor : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 570, kHeight = 444;

    explicit frmFaceExtractor(QWidget* parent = nullptr);
    ~frmFaceExtractor() override;

    // Add-Ins > Face Extractor: runs the window modally over `parent`.
    static void ShowModal(QWidget* parent);

    // ---- Controls, by name and index.
    CanvasAR* pHand = nullptr;
    CanvasAR* pResult = nullptr;
    CanvasAR* pClip = nullptr;
    QScrollBar* scrP = nullptr;
    std::array<PushButtonCP*, 2> cmdApply{};
    std::array<PushButtonCP*, 2> cmdPos{};
    std::array<QLabel*, 2> lblMode{};
    QToolButton* cmdEdit = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    QLabel* lblFaceNote = nullptr;  // over the result view: the face was not found

    // ---- State.
    Face::FaceSourceStrip Strip;          // SourceData, SourceTotal, SelectSource, EFIndex, P, PSW, PSH
    std::vector<Local::RECTWH> ExtractZone;  // the crop of source k at k, in source pixels; all 0 until shown
    int32_t FDNo = 0;
    Local::RECTWH FaceExtractRect;        // the template box, in movie pixels
    int32_t LastMovieWidth = 0, LastMovieHeight = 0;
    Face::FacePickBox Box{Face::kExtractorRules};
    int32_t OldSeqPos = 0;
    // Sources that the last apply left as they were for want of a usable face box, once each.
    std::vector<int32_t> Skipped;

    // ---- The template (the pick box over the movie frame).
    void InitBlockPickPoint();
    void DrawPickBox();
    void RefreshCrop();

    // ---- Sources and the face choice.
    void JumpToSource();
    void DoEdit();
    void ShowFaceNote();

    // ---- The crop, its preview, and writing it into key frames.
    void DoFaceExtracting();
    void ApplyOne(int32_t source, int32_t frame);
    void cmdApply_Action(int index);
    // An apply command is writing.
    bool Applying() const { return mApplying; }
    // The window has closed (by Cancel, its close button or Apply All).
    bool Closed() const { return mClosed; }

    // ---- Handlers.
    void pHand_MouseDown(int x, int y, bool contextual);
    void pHand_MouseMove(int x, int y);
    void pHand_MouseDrag(int x, int y);
    void pHand_MouseUp(int x, int y);
    void pResult_DoubleClick(int x, int y);
    void pClip_MouseDown(int x, int y);
    void scrP_ValueChanged();
    void cmdPos_Action(int index);
    void cmdEdit_Action();
    void cmdCancel_Action();

public slots:
    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void ShowSources();
    void Event_Close();
    void CloseOnce();
    void SetCursor(int32_t cursor);
    // Writes the applied sources' crops into their cache entries.
    void UpdateEntries(const std::vector<bool>& applied);
    void NoteSkipped(int32_t source);
    // The current sequence took a crop during the running apply.
    void NoteChanged();
    // Puts the history kept before the apply back and adds the apply to it as one step.
    void RecordUndo(const std::vector<SequenceFrames>& before, clsEditUndo::Kept kept);
    // Names the sources that the apply left alone for want of a face.
    void ReportSkipped() const;
    template <typename F> void Guard(F&& handler);

    bool mShown = false;
    bool mClosed = false;
    bool mApplying = false;
    bool mContextPress = false;
    std::vector<int32_t> mChangedSeqs;  // sequences whose key frames the running apply cropped
    std::vector<bool> mApplied;  // sources whose crop went into a key frame during the running apply
};
