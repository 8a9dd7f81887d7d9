// frmTrackCurve: the floating track-curve window of the current sequence, one at a time. It edits
// the sequence's own track record live: every change goes to the sequence, the engine, the
// window's canvas and the main preview, in that order. Zoom In and Out about the view's centre,
// Mirror, Flip, Reset to the track of the last load, Set to All (every sequence takes the one
// record) and the tension slider and field. The view and the point editing live in TrackCurveEdit.
#pragma once

#include "editor/effects/CurveLibrary.h"
#include "editor/effects/TrackCurveEdit.h"
#include "editor/project/records/TrackCurvePack.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QLabel;
class QScrollBar;
class QSlider;

class frmTrackCurve : public QWidget {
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
    void InitDir() { Library->InitDir(); }

    // ---- Handlers.
    void cmdTool_Action(int index);
    void cmdSave_Action();
    void scrTension_ValueChanged();
    void txtTension_LostFocus();
    void P_MouseMove(int x, int y);
    void P_MouseDown(int x, int y);
    void P_MouseDrag(int x, int y);
    void P_MouseUp(int x, int y);
    void P_MouseWheel(int deltaY);

    // ---- State.
    std::shared_ptr<TrackCurvePack> mTrack;
    std::shared_ptr<TrackCurvePack> mCopyTrack;
    TrackCurveEdit Edit;   // mScale, mViewPos, mMoviePos, pw, ph, EditPT, MouseID, DownX, DownY, DragStart
    CurveLibrary* Library = nullptr;   // FileList, PL, TotalFile

    // ---- Controls.
    PushButtonCP* cmdSave = nullptr;
    CanvasAR* panList = nullptr;
    QScrollBar* scrList = nullptr;
    CanvasAR* P = nullptr;
    QLabel* lblTension = nullptr;
    QSlider* scrTension = nullptr;
    TextFieldAS* txtTension = nullptr;
    std::array<PushButtonCP*, 6> cmdTool{};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Close();
    void ShowTension();
    void ApplyCursor();
    void ApplyLibraryFile(const QString& path);

    bool mClosed = false;
    bool mPressContextual = false;
    bool mPressCommand = false;
};
