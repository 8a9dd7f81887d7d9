// frmTrackCurve: the floating track-curve window of the current sequence, one at a time. It edits
// the sequence's own track record live: every change goes to the sequence, the engine, the
// window's canvas and the main preview, in that order, and marks the project changed. Zoom In and
// Out about the view's centre, Mirror, Flip, Reset to the track of the last load, Set to All
// (every sequence takes the one record) and the tension slider and field. The view and the point editing live in TrackCurveEdit;
// the canvas, the strip, Save and the closing it shares with the timing-curve window in CurveWindow.
#pragma once

#include "editor/effects/CurveLibrary.h"
#include "editor/effects/CurveWindow.h"
#include "editor/effects/StoredRecord.h"
#include "editor/effects/TrackCurveEdit.h"
#include "editor/project/records/TrackCurvePack.h"

#include <array>
#include <cstdint>
#include <memory>

class PushButtonCP;
class TextFieldAS;
class QLabel;
class QSlider;

class frmTrackCurve : public CurveWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 680, kHeight = 348;
    static constexpr int32_t kPositionSlot = 18;   // the window's slot among the curve-window positions

    // ---- Entry points of the editor.
    // The Sequence menu's Track Curve command: opens the window over `parent` (the main window when
    // none) unless it is open; answers the window opened now, or none.
    static frmTrackCurve* ShowPalette(QWidget* parent = nullptr);
    static frmTrackCurve* Instance();
    // The open window reads the current sequence's track again.
    static void ReloadOpen();
    static void CloseOpen();

    explicit frmTrackCurve(QWidget* parent = nullptr);
    ~frmTrackCurve() override;

    // ---- Window operations.
    void Reload() { LoadCurrentCurve(); }
    void LoadCurrentCurve();
    void InitView();
    void DrawCurve(bool toAll);
    void DoZoom(int32_t kind);
    void DoFlip(int32_t kind);
    void DoReset();

    // ---- Track-curve files and the library strip.
    // Fills a newly made record from a track-curve file; its Point stays below 2 when the file is
    // refused.
    static void LoadCurveFile(const core::FolderItem& file, TrackCurvePack& record);
    // Copies the installed track-curve files the user's curve folder lacks; false when a copy failed.
    static bool CopyInstalledCurves();

    // ---- Handlers.
    void cmdTool_Action(int index);
    void cmdSave_Action();
    void scrTension_ValueChanged();
    void txtTension_LostFocus();

    // ---- State.
    std::shared_ptr<TrackCurvePack> mTrack;
    std::shared_ptr<TrackCurvePack> mCopyTrack;
    StoredRecord<TrackCurvePack> mStored;   // the track as the sequences last took it
    TrackCurveEdit Edit;   // mScale, mViewPos, mMoviePos, pw, ph, EditPT, MouseID, DownX, DownY, DragStart

    // ---- Controls besides the canvas P (its wheel zooms), the strip and Save.
    QLabel* lblTension = nullptr;
    QSlider* scrTension = nullptr;
    TextFieldAS* txtTension = nullptr;
    std::array<PushButtonCP*, 6> cmdTool{};

protected:
    void Event_Close() override;

private:
    void CreateControls();
    void Event_Open();
    void ShowTension();
    void ApplyLibraryFile(const QString& path);
};
