// frmCurveEdit: the floating timing-curve window, one per curve type (0 master, 1 feature, 2 shape,
// 3 to 17 the speed curves of the cameras). It edits the model's own curve record live: every
// change goes to the sequence (or camera), the engine, the window's edit box and the main preview,
// in that order, and marks the project changed. Linear switches straight lines, Reset returns to
// the curve of the last load, and Set to All (types 0 to 2) hands every sequence the one record.
// The point editing itself lives in CurveEdit; the edit box, the strip, Save and the closing it
// shares with the track window live in CurveWindow.
#pragma once

#include "editor/effects/CurveEdit.h"
#include "editor/effects/CurveLibrary.h"
#include "editor/effects/CurveWindow.h"
#include "editor/effects/StoredRecord.h"
#include "editor/project/records/CurvePack.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class PushButtonCP;
class QCheckBox;

class frmCurveEdit : public CurveWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 431, kHeight = 321;

    // ---- Entry points of the editor.
    // Opens the window of the curve type over `parent` (the main window when none) unless one is
    // open; a speed curve whose camera the model lacks gets that camera, reset, first. Answers the
    // window opened now, or none (already open, no sequence, or a layer that does not exist).
    static frmCurveEdit* ShowFor(int32_t type, QWidget* parent = nullptr);
    // The open window of the type, or none.
    static frmCurveEdit* Instance(int32_t type);
    // Every open window reads the current sequence again, types 0 to 17 in order.
    static void ReloadOpen(int32_t type);
    // Every open window closes, types 0 to 17 in order (before the project is closed or replaced).
    static void CloseAll();
    // The window's title for a curve type.
    static QString TitleFor(int32_t type);
    // Whether the curve of the type can be edited in the current sequence: there is one, and the
    // curve's layer exists.
    static bool CanEdit(int32_t type);
    // Whether the owner already holds the curve: always for a timing curve, for a speed curve once
    // its camera exists.
    static bool HasOwner(int32_t type);
    // Gives the current sequence what a speed curve of the type needs: its camera (reset) when the
    // owner has none. Only an edit written into the sequence calls it. False where CanEdit is false.
    static bool MakeOwner(int32_t type);

    frmCurveEdit(int32_t type, QWidget* parent);
    ~frmCurveEdit() override;

    // ---- Window operations.
    void Load();
    void Reload() { LoadCurrentCurve(true); }
    void LoadCurrentCurve(bool send);
    void DrawCurve(bool toAll);

    // ---- Curve files and the library strip.
    // Fills a newly made record from a curve file; its Point stays below 2 when the file is refused.
    static void LoadCurveFile(const core::FolderItem& file, CurvePack& record);
    // Copies the installed curve files the user's curve folder lacks; false when a copy failed.
    static bool CopyInstalledCurves();

    // ---- Handlers.
    void chkOption_Action();
    void cmdReset_Action();
    void cmdSetAll_Action();
    void cmdSave_Action();

    // ---- State.
    int32_t CurveType = 0;
    std::shared_ptr<CurvePack> mCurve;
    std::shared_ptr<CurvePack> mCopyCurve;
    StoredRecord<CurvePack> mStored;   // the curve as the sequences last took it
    int32_t pw = 0, ph = 0;
    float SHOW_SCALE = 1;
    CurveEdit Edit;   // EditPT, ThrowPT, MouseID, DownX, DownY, DragStart

    // ---- Controls besides the edit box P, the strip and Save.
    QCheckBox* chkOption = nullptr;
    PushButtonCP* cmdReset = nullptr;
    PushButtonCP* cmdSetAll = nullptr;

protected:
    void Event_Close() override;

private:
    void CreateControls();
    void Event_Open();
    void DrawBox();
    void ShowLinear();
    void ApplyLibraryFile(const QString& path);
};
