// clsEdit: the editor controller (Local.EDIT), one per main window. This is its display half: the
// controller's state and set-up, the layout of the two edit views and the preview inside the
// rectangles the skin's layout pass hands it, their zoom and drawing, the preview's timeline and
// play position, the results of the crop, filter and caption dialogs and of the options dialog,
// and the switching of the current sequence. It creates no window: the main window builds it after
// the skin, puts in its EditHost (Edit::SetHost), and hands it the preview surface's drawing.
//
// Windows are numbered everywhere as n: 0 the edit view of image 1 (Local.EF(0)), 1 that of
// image 2 (Local.EF(1)), 2 the preview of the current sequence (Local.NOWSEQ).
#pragma once

#include "editor/edit/clsEditUndo.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/model/LocalModelTypes.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CaptionPack;
class UICanvas;
class clsFrame;
struct ProjectAside;

class clsEdit {
public:
    // The dot pictures, line and track colours and grid style handed to the engine from the
    // settings; the view flags, the magnifier at 2, the magnifier slider at 10 of 30 and the play
    // slider at 0 of 100 (their change reactions silenced); a new undo history; the file-type
    // table Local.fileTypes and Local.SaveGraphFilter. Local.PROF and Local.LAN must exist; the
    // sliders are set where the skin has made them.
    clsEdit();
    virtual ~clsEdit() = default;
    clsEdit(const clsEdit&) = delete;
    clsEdit& operator=(const clsEdit&) = delete;

    // ---- State and set-up.
    bool HasFrame(int32_t i) const;
    // One dot is picked (under the pointer, drawn selected) without a selection box.
    bool DotPicked() const;
    void GetTotalFrame();
    int32_t EditIndex() const { return mEditIndex; }
    void EditIndex(int32_t i) { mEditIndex = i; }
    // The project is marked changed by a change that the undo history cannot take back: no undo
    // or redo can give the state last saved or opened again.
    void EditChanged();
    // The project is marked changed by the step the history has just recorded (Undo.Add or
    // AddSequencesStep before the frames changed): undoing it gives the earlier state again. With
    // no step open this is EditChanged.
    void EditChangedRecorded();
    // The project is marked changed by the user's zoom or scroll of a view, which a save writes
    // and no undo step holds: undo and redo leave it, and the state they arrive at is the one
    // last saved or opened only with the views as they were then.
    void EditChangedView();
    // After an undo or a redo: the mark cleared at the state last saved or opened, set anywhere else.
    void EditChangedByUndo();

    // ---- Layout of the windows (the skin's layout pass calls the first two).
    void InitEditWin(const Local::RECTWH& r0, const Local::RECTWH& r1);
    void InitPreviewWin(const Local::RECTWH& r);
    // Lays window n out for its zoom mode, centred on the picture point (x, y); x = 99999 gives no
    // point (the saved view of OldViewZone, if any, decides).
    void InitShowEditFrame(int32_t n, float x, float y);
    static constexpr float kNoPoint = 99999.0f;
    // The halved copies the edit views draw their key frames from at the zoom of their last layout,
    // started on threads beside this one (a layout that follows takes them).
    void HalveAheadForViews();

    // ---- Drawing.
    // Draws window n again at its scroll bars; keepInvalid leaves the repaint to the caller.
    void ShowEditFrame(int32_t n, bool keepInvalid);
    void ReshowMagZone(float scale);
    // Every edit view drawn again in one repaint.
    void RefreshSource();
    // The magnifier, while it is shown, drawn again at its last point (after the dots, their look
    // or the picture changed).
    void RefreshMagnifier();
    // The edit view shown empty; the preview blanked.
    void ClearEditFrame(int32_t i);
    void ClearMovie();

    // ---- Zoom, view modes, scrolling and the preview's mouse.
    void ChangeViewScale(int32_t n, Local::VIEWSCALE_MODE mode);
    void ChangeViewMode(int32_t mode);
    void ChangeViewport(int32_t n, int32_t direction);
    void ChangeFormSize();
    void BackToViewMode();
    void CheckPVMouseDown(float x, float y);
    void CheckPVMouseDrag(float x, float y);
    void CheckPVMouseUp(float x, float y);
    void ZoomView(int32_t n, int32_t step, float x, float y);
    void ZoomFree(int32_t n, int32_t zoomIn, float x, float y);
    // The windows coupled with window n follow its scroll (0 horizontal, 1 vertical, 2 both).
    void CheckSyncMove(int32_t n, int32_t direction);

    // ---- The preview, its timeline and the play position.
    void InitCreatePreview(bool keep);
    void CreatePreview();
    void ChangeMoviePos(bool follow);
    void ForceStopPlay();
    void ChangeMovieFrames(int32_t frames);
    void ChangeMovieSize(int32_t mode);
    // The preview surface's drawing.
    void Preview();
    void RecreateAfterLengthChange();
    void RecreatePreview();
    // The preview made again for the edit frames; the movie takes its size from them as its size
    // mode says, except after undo and redo (`frameSize` false), which put back the size of their step.
    void ReinitCreatePreview(bool frameSize = true);
    void RefreshStoryBoard();

    // ---- Results of the edit dialogs and the options dialog.
    void ChangeCaption(const std::shared_ptr<CaptionPack>& caption);
    void ChangeCrop();
    void ChangeFilter();
    void ChangeExtractor(int32_t n);
    void ChangeDotStyle();
    void ChangeGridStyle();
    void ChangeTriangleStyle(int32_t k);

    // ---- The current sequence.
    void SeqJumpTo(int32_t n, bool keep);
    // Gives each listed sequence the key frames listed for it (undo and redo of a step `action` over several
    // sequences), visiting it so that the engine and the storyboard take them, and comes back to the
    // current sequence, which is not listed.
    void PutBackSequences(const std::vector<SequenceFrames>& frames, int32_t action);
    void SeqSwitch(bool keep);
    void SeqMoveTo(int32_t from, int32_t to);
    void SeqChangeFrames(int32_t frames, int32_t stayStart, int32_t stayEnd, bool allFrames, bool allStart,
                         bool allEnd);
    void SeqChangeVisible();
    void SeqCheckVisible();
    void SeqCheckReloadEffectWindow();
    void SeqClear(bool keepDisplay);
    void SeqClearInvisible();

    // ---- Menu commands, each with its menu's command number (clsEditCommand*.cpp).
    void MenuEditFunc(int32_t item);
    void MenuFileFunc(int32_t item);
    void MenuSeqFunc(int32_t item);
    void MenuViewFunc(int32_t item);
    void MenuMovieFunc(int32_t item);
    void MenuPlayFunc(int32_t item);
    void MenuImageFunc(int32_t item);
    void MenuAddinFunc(int32_t item);
    void MenuToolFunc(int32_t item);
    // Tools > Import Skin File (no file: the user is asked) and the configuration's skin choice.
    bool LoadSkin(core::FolderItem file);
    void SelectSkin(const QString& name);
    void MenuHelpFunc(int32_t item);

    // ---- What the editing half completes: the tool, the cursors and the selection's handles.
    // The tool (8 edit, 9 add, 10 delete, 11 hand, 12 zoom in, 13 zoom out) and its mouse mode.
    virtual void SetNowDo(int32_t tool);
    // Cursor n on both edit canvases (target -1), on edit canvas 0 or 1, or on the preview (2).
    virtual void SetMousePointer(int32_t cursor, int32_t target);
    // The selection's box and handles on canvas P.
    virtual void DrawPickPoint();

    // ---- Fields.
    float AutoSaveTimer = 0;
    std::array<std::array<Local::FLOATPOINT, 3>, 8> BlockPickPoint{};
    std::vector<Local::KEYPOINT> CopyEditObject;
    int32_t CopyEditObjectTotal = 0;
    Local::EDITRECT CopySelZone;
    float DownX = 0;
    float DownY = 0;
    bool DragMove = false;
    bool DragStart = false;
    bool EditChange = false;
    std::vector<int32_t> EditLineNo;
    int32_t EditLineTotal = 0;
    std::vector<int32_t> EditObjectNo;
    core::FolderItem EditProjectName;
    // The file a save writes without asking: EditProjectName, unless the project came from the
    // application folder (a shipped sample), which is saved like a new project.
    core::FolderItem OwnProjectFile() const;
    std::array<Local::RECTWH, 3> EFWin{};  // windows 0 to 2 in main-window pixels, from the layout pass
    Local::FLOATPOINT FixedPoint;
    float LastMagCX = 0;
    float LastMagCY = 0;
    int32_t LastMagIndex = 0;
    float mMagScale = 2.0f;
    int32_t MouseID = 0;
    float mx1 = 0, mx2 = 0, my1 = 0, my2 = 0;
    float m_StartPhi = 0;
    int32_t NowDoID = 0;
    std::array<Local::RECTWH, 3> OldViewZone{};  // one-shot views for the next layout of each window
    std::shared_ptr<UICanvas> P;
    bool PickBoxVisible = false;
    int32_t PickFunc = 0;
    int32_t PickMode = 0;
    bool PreviewCreated = false;
    std::array<Local::RECTWH, 2> PSFPos{};  // the picture inside edit canvas 0 and 1
    bool SelectStart = false;
    Local::EDITRECT SelZone;
    int32_t TotalFrames = 0;
    clsEditUndo Undo;

    // ==== The editing half: tools, gestures in the edit views, the selection and its transforms,
    // feedback drawing, deletion, pairing of the two frames and undo (clsEditTools.cpp,
    // clsEditPicking.cpp, clsEditMouse*.cpp, clsEditSelection*.cpp, clsEditDelete.cpp,
    // clsEditPairing.cpp, clsEditUndoApply.cpp).
public:
    // Where the pointer lies on the selection's box: handle k is k + 1, 9 inside, 99 a band that
    // adds to (Shift) or takes from (Option) the selection.
    enum PICK_MODE : int32_t { PICK_NONE = 0, PICK_INSIDE = 9, PICK_ADD_REMOVE = 99 };
    // The columns of BlockPickPoint.
    enum PICKPOINT_MODE : int32_t { PICKPOINT_BASE = 0, PICKPOINT_SHOWN = 1, PICKPOINT_TRANSFORM = 2 };
    // What the next press in an edit view does (MouseID).
    enum MOUSE_ID : int32_t { MOUSE_PICK = 0, MOUSE_TOOL = 1, MOUSE_GRAB = 2, MOUSE_SELECTION = 3 };

    // The mouse in edit view i (0 or 1) at a frame point. The press answers whether it wants the
    // drag steps and the release.
    bool CheckMouseDown(int32_t i, float x, float y);
    void CheckMouseDrag(int32_t i, float x, float y);
    void CheckMouseUp(int32_t i, float x, float y);
    void CheckMouseMove(int32_t i, float x, float y);
    // 1 or 2 when the main-window point lies inside edit window 0 or 1, else 0.
    int32_t CheckInEditWin(int32_t x, int32_t y) const;
    // The hover pick: True when a dot was picked.
    bool PickObjectFromPoint(int32_t i, float x, float y);
    // The space bar's hand tool and the Option key's opposite zoom.
    void ALTHand(bool pressed);
    void ALTZoom(bool optionDown);
    // Control 14 (dot mode) or 15 (line mode).
    void SetDotLineMode(int32_t button);
    // Edit > Transform: 0 scale, 1 rotate, 2 skew, 4 flip horizontally, 5 flip vertically.
    void TransformSelect(int64_t item);
    void InitBlockPickPoint();
    void TransformSetFixedPoints(bool center);
    void TransformHandle();
    // One blink of the picked dot and its partner (the flash timer's tick).
    virtual void FlashSelectDot();
    // Drops the selection of both frames and hides the box.
    void HideSelect();
    // Edit > Delete (13) and Cut (15).
    void DeleteSelectDots(int32_t action);
    // Dots and lines to the engine, windows and preview again, the project changed; frame -1 both.
    void RefreshDotChange(int32_t frame, bool drawBox);
    // The face locator's close: the frames shown again as RefreshDotChange shows them, the
    // selection dropped; the project's changed mark stays as the locator left it.
    void RefreshFaceLocating();
    // Pairs the dots of the frame just loaded into window index with those of the other frame. The
    // loaded frame's lines become the lines of both; with `keepOtherLines` the other frame's own lines
    // are kept beside them (a build that loads both frames from files).
    void DotProcess(int32_t index, int32_t count, bool keepOtherLines = false);
    // Brings the engine, the windows and the selection in line with the frames undo or redo put back.
    void DoUndoRedo(int32_t action, int32_t actionOn);
    void InitActionString() { Undo.InitActionString(); }
    bool UndoEnabled() const { return Undo.UndoEnabled(); }

private:
    // Window n's rectangle, its picture's size and logical bounds, the thickness of its scroll bars and
    // the zoom factor its view mode gives them; none while its panel is hidden.
    struct WindowFit {
        int32_t W = 0, H = 0, PW = 0, PH = 0, bw = 0, bh = 0;
        float L = 0, T = 0, R = 0, B = 0, F = 0;
    };
    std::optional<WindowFit> FitOf(int32_t n) const;
    void CheckInPickBox(int32_t i, float x, float y);
    // True when the dot added a connect line to frame w.
    bool CheckLineAddDot(int32_t w, int32_t d);
    void GetSkewFixedPoint(int32_t mode);
    void GetCurrentRealSelZone(float& x1, float& y1, float& x2, float& y2) const;
    bool MouseDownTool(int32_t i, float x, float y);
    bool AddNewDot(int32_t i, float x, float y);
    void JumpToPartner(int32_t other, int32_t dot);
    bool MouseDownSelection(int32_t i, float x, float y);
    void DragHandScroll(int32_t i, float x, float y);
    // The hand tool's scroll of window n (2 the preview) by (dx, dy) picture pixels.
    void ScrollByHand(int32_t n, float dx, float dy);
    void DragMoveDots(int32_t i, float x, float y);
    void DragHandle(int32_t i, float x, float y);
    void MagnifyAt(int32_t i, float x, float y);
    void ReleaseGrab(int32_t i);
    void ReleaseBand(int32_t i, float x, float y);
    void BringIntoView(int32_t other, int32_t dot);
    void ShowNewSelection();
    void DrawCurrentBoxStart(float x, float y);
    void DrawCurrentBox();
    void DrawCurrentLine(bool redraw);
    void DrawPickBox(int32_t mode, bool bright);
    void DrawTransformBox(int32_t which);
    void DeleteOneDot(int32_t i);
    void DeleteOneLine(int32_t i);
    // RefreshDotChange without marking the project changed.
    void RefreshDots(int32_t frame, bool drawBox);
    void DoUndoRedoRefresh(int32_t index, int32_t action);
    void DoUndoRedoSelectCheck(int32_t index);

public:
    // The cursor each target (edit canvas 0 and 1, the preview) was last given; -1 the standard one.
    std::array<int32_t, 3> CursorShown{-1, -1, -1};

private:
    bool mLastResult = false;        // the last hover pick found a dot or a line
    bool mMagShown = false;          // the magnifier has shown a point of this project
    bool mLastShowDots = true;
    bool mFlash = false;             // the blink's phase
    bool mContextualPress = false;   // the press of the gesture under way was a contextual click
    bool mTransformMenuAtRelease = false;  // that press was inside the selection box: its menu comes at the release
    bool mAltHandStarted = false;
    int32_t mAltHandLastTool = 0;
    bool mAltZoomStarted = false;
    // ==== End of the editing half.

    // ==== The project half: change tracking and title, the empty project, the save question,
    // autosave and crash recovery, saving, opening and appending, the export entry points
    // (clsEditProjectState.cpp, clsEditProjectSave.cpp, clsEditProjectOpen.cpp,
    // clsEditProjectExport.cpp; the window and the user through Edit::ProjectHost()).
public:
    static constexpr const char* kProductTitle = "Korvenix Blendivore";
    static constexpr const char* kAutoSaveName = "~blautosave.blp";
    // "~blautosave.blp" in the private temporary folder; the empty reference without that folder.
    static core::FolderItem AutoSaveFile();
    // The autosave project goes: what it holds is no longer work that only it keeps.
    static void RemoveAutoSave();
    // The empty project: timers off, frames and movie cleared, the plain title.
    virtual void Clear();
    // Clear, before a project is read in (whose end lays the window out): a window that shows its
    // last layout, of an empty project, is not laid out again for the read.
    void ClearBeforeRead();
    // Offers to save a changed project; False only when the user cancelled.
    virtual bool ProjectCheckChange();
    // The autosave timer's tick.
    virtual void AutoSaveCheck();
    // The editing state after a project's records were loaded.
    virtual void EditStart();
    virtual void SetProjectType(int32_t type);
    virtual void SetWizardFinish();
    // Writes the project; autosave writes no thumbnail and changes no state. False after a failure,
    // which has been shown.
    bool ProjectSave(const core::FolderItem& file, bool autosave);
    // The save of File > Save Project (MenuFileFunc item 9, after its check for a picture), of
    // Share and of the save question: to the project's own file, else to a file the user chooses
    // in the project folder. True when the project was saved; False when the dialog was cancelled
    // or the save failed.
    bool SaveProjectCommand();
    // The save of File > Save Project As: always asks for the file, in the folder of the
    // project's own file or else the project folder.
    bool SaveProjectAsCommand();
    // The name the save dialogs suggest: the project file's, with its extension (the type the dialog
    // starts on, and gives back to the bare name it shows), else "new".
    QString SuggestedProjectName() const;
    // Opens (or appends) a project file; every failure is shown and handled here.
    // True when the file was opened (false when the user kept the open project, or it failed).
    // An opened file is listed among the recent projects unless `listRecent` is False.
    bool ProjectOpen(const core::FolderItem& file, bool append, bool listRecent = true);
    // A project looked at for a while in the place of the open one (the diagnosis's sample), with
    // no save question (clsEditProjectAside.cpp): the open project is held aside as it is, written
    // to the recovery file so that a crash on the way loses nothing, and `file` is opened, not
    // listed among the recent projects. Null, with the open project left as it was, when it could
    // not be written (the failure has been shown).
    std::unique_ptr<ProjectAside> ProjectOpenInstead(const core::FolderItem& file);
    // Closes what is open, unasked, and gives the project held aside back as it was: its name, its
    // changed mark and its undo history.
    void ProjectGiveBack(ProjectAside& aside);
    // A sample project by its menu caption ("&Cat" opens Cat.blp of the samples folder).
    void ProjectOpenSamples(const QString& caption);
    static QString SampleNameOf(const QString& caption);
    // The PNG thumbnail strip of the project's key frames (at most 16 cells of 32 x 32).
    QByteArray ProjectThumbStrip();
    // File > Export Current Frame and File > Export Movie.
    void ExportFrame();
    void ExportStart();
    // Image 2 takes image 1's crop, adjustments and caption (the wizard's one-picture morph); no
    // undo step, no change mark. Nothing without both images.
    void DuplicateFrame();
    // Image 1 and image 2 exchange places with their views, as an undoable edit.
    void SwapFrames();

    // Loads image i from a picture, an edit-frame file ("ble"), a face-library item ("blb") or a
    // dot-data file ("bld"), by the extension in any letter case. True when the image was loaded;
    // every failure has been shown.
    bool SetEditFrame(int32_t i, const core::FolderItem& file);
    // The same for a file given from outside (a drop on an edit view, the desktop, a later start):
    // a picture that is not there is told once, with the reason, and not looked for.
    bool SetGivenEditFrame(int32_t i, const core::FolderItem& file);
    // Reads an edit-frame file or face-library item into Local::NowFramePack and NowFrameView and
    // answers the picture its record names; the empty reference when the file is not found (also
    // by name in the project folder or the folder of replaced sources), too old or damaged.
    core::FolderItem GetEditingFrameInfo(const core::FolderItem& file);
    // Image i's import command: the open dialog, then SetEditFrame.
    void LoadSource(int32_t i);
    // The file image i came from: its edit-frame file, else its picture; empty when it is missing.
    core::FolderItem SourceFile(int32_t i) const;

    // Writes image i as an edit-frame file, or with faceItem as a face-library item (name and
    // thumbnail in front). True when written; a failure has been shown and keeps an earlier file.
    bool ExportBLE(const core::FolderItem& file, int32_t i, bool faceItem);
    // Writes image i in the kind the file's extension names: "ble" an edit-frame file, "bld" the
    // dot-data file, any other the edited picture in that picture format.
    void ExportEditingFrame(const core::FolderItem& file, int32_t i);
    // Image > Export...: the save dialog, then ExportEditingFrame.
    void ExportImage(int32_t i);
    // Image > Save to Face Library...: a face-library item of image i under a free name in the
    // face-library folder, then the face library window on it.
    void ExportFaceLib(int32_t i);
    // True while an open, append, save or export runs: the autosave waits.
    bool ProjectBusy() const { return mProjectBusy > 0; }

private:
    // The project is unchanged: what it holds is what was last saved or opened.
    void EditNoChanged();
    // The changed flag, the window's mark and the autosave timer.
    void MarkChanged();
    // The window's title: the project file's name without extension before the product's, or the
    // product's alone for a project without a file.
    void ShowProjectTitle();
    bool IsAutoSaveFile(const core::FolderItem& file) const;
    void ClearProject(bool beforeRead);
    // Reads the file's records into the movie from sequence `start` on; the language key of the
    // failure's message, or "" when all went well, with why it failed in `reason`, and in `moved`
    // whether a picture or a layer's file was taken from elsewhere than the file names it.
    QString ProjectOpenRead(const core::FolderItem& file, bool append, int32_t start, int32_t oldType, QString& reason,
                            bool& moved);
    void SetExportFileHead();
    // The autosave file that could not be opened goes aside as "~blautosave.blp.bad"; its new
    // path, or "" when it could only be deleted.
    QString SetAsideAutoSave(const core::FolderItem& file);

    int32_t mProjectBusy = 0;
    // The ways of SetEditFrame and what follows each successful one.
    bool ReplacePicture(int32_t i, const core::FolderItem& file);
    bool LoadNewPicture(int32_t i, const core::FolderItem& file);
    bool LoadEditFrameFile(int32_t i, const core::FolderItem& file);
    bool LoadDotFile(int32_t i, const core::FolderItem& file);
    void FinishLoad(int32_t i);
    core::FolderItem mLastFrameFile;  // the edit-frame file GetEditingFrameInfo read last
    friend class ProjectBusyScope;
    // ==== End of the project half.

private:
    // The play position's range: the whole movie's frames when it all plays, else the current
    // sequence's full length; and the slider's top for it, never below 100.
    static int32_t PlayRange();
    static int32_t PosMaxOf(int32_t range);
    static void SetPlaySlider(int32_t maxValue, int32_t value);
    // R1 and R2 of the dialog results: no dot of the edited frame selected, no selection kept.
    void DropSelection(clsFrame& frame);
    void LayoutLabels(int32_t n, float factor);

    int32_t mEditIndex = 0;
};
