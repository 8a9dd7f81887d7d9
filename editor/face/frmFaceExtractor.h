// frmFaceExtractor: the face extractor window. A template of the movie frame holds a square box
// that marks where, and how large, a face is to stand; the result view previews the selected source
// cropped so that its face lands in that box. Apply One crops every key frame that shows the
// selected source, Apply All every source's key frames, then closes. Crops move the dots with the
// picture, each apply is one undo step of the editor, and the face cache follows them.
#pragma once

#include "editor/face/FaceApplyStep.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceStripWindow.h"
#include "editor/foundation/records/LocalRects.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CanvasAR;
class PushButtonCP;
class QLabel;
class QToolButton;

class frmFaceExtractor : public FaceStripWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 570, kHeight = 444;
    // The note's band: under the two views (whose bottom is at 294), across the strip's width.
    static constexpr int kNoteLeft = 20, kNoteTop = 300, kNoteWidth = 529;
    static constexpr const char* kLog = "face extractor";

    explicit frmFaceExtractor(QWidget* parent = nullptr);
    ~frmFaceExtractor() override;

    // Add-Ins > Face Extractor: runs the window modally over `parent`.
    static void ShowModal(QWidget* parent);

    // ---- Controls, by name and index.
    CanvasAR* pResult = nullptr;
    std::array<PushButtonCP*, 2> cmdApply{};
    std::array<QLabel*, 2> lblMode{};
    QToolButton* cmdEdit = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    QLabel* lblFaceNote = nullptr;  // under the views: the face was not found, or several were

    // ---- State.
    std::vector<Local::RECTWH> ExtractZone;  // the crop of source k at k, in source pixels; all 0 until shown
    // The turn of source k's crop at k, degrees: its key frame's own, or that less its face's lean.
    std::vector<int32_t> ExtractTurn;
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
    void JumpToSource() override;
    void DoEdit();
    void ShowFaceNote();

    // ---- The crop, its preview, and writing it into key frames.
    void DoFaceExtracting();
    void ApplyOne(int32_t source, int32_t frame);
    void cmdApply_Action(int index);

    // ---- Handlers.
    void pHand_MouseDown(int x, int y, bool contextual) override;
    void pHand_MouseMove(int x, int y) override;
    void pHand_MouseDrag(int x, int y) override;
    void pHand_MouseUp(int x, int y) override;
    void pResult_DoubleClick(int x, int y);
    void cmdEdit_Action();
    void cmdCancel_Action();
    // The close box: as Cancel.
    void reject() override;

private:
    void CreateControls();
    void Event_Open();
    void ShowSources() override;
    // Makes the opening's sequence current again.
    void Event_Close() override;
    void SetCursor(int32_t cursor);
    // Writes the applied sources' crops into their cache entries.
    void UpdateEntries(const std::vector<bool>& applied);
    void NoteSkipped(int32_t source);
    // True unless the source's face box is only a guess and the user declines to crop on it.
    bool ConfirmGuess(int32_t source);
    // The crop zone of source `source` as an apply would write it (its faces found first when that
    // has not happened); empty without a usable face box.
    Local::RECTWH CropZoneOf(int32_t source);
    // The size the movie would have after Apply One (0) or Apply All (1) while its size follows its
    // pictures; nothing when it does not.
    std::optional<Local::POINTAPI> MovieSizeAfter(int index);
    // Before the apply: when the crops would change the movie's size, asks whether the movie keeps
    // it (it becomes the custom size) or follows the pictures. False when the user cancels.
    bool AskMovieSize(int index);
    // After the apply, back on the opening's sequence: a size that follows the pictures is the one
    // this sequence's pictures give.
    void FollowPictures();
    // Puts the history kept before the apply back and adds the apply to it as one step.
    void RecordStep();
    // Names the sources that the apply left alone for want of a face.
    void ReportSkipped() const;

    std::optional<Face::ApplyStep> mStep;  // the running apply's undo step
    int mNoteBand = 0;  // the height the note's band adds to the window
    std::vector<bool> mApplied;  // sources whose crop went into a key frame during the running apply
    std::vector<int32_t> mNamed;  // sources without a face that the apply's question named already

protected:
    // The contextual press on the template, the double click on the result view.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
