// The window skin (Local.SKIN): the skin package in memory, its settings read into the objects,
// captions, fonts, colours and limits of the layout, the numbered skin pictures tinted by the
// user's colour offsets, the 91 skinned controls of the main window, and the drawing of skin
// pictures into the main window's picture.
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/records/LocalFontProp.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/ui/skin/SkinLayoutFields.h"
#include "editor/ui/skin/SkinLayoutRecord.h"
#include "editor/ui/skin/SkinPackage.h"
#include "editor/ui/skin/SkinShownWindow.h"
#include "platform/framework/FolderItem.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

class UIControl;
class UIMainCanvas;

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsSkin : public Skin::LayoutFields {
public:
    using OBJ_SET = Skin::OBJ_SET;
    using OBJ_POS_STR = Skin::OBJ_POS_STR;

    // Makes the 91 skinned controls, fills the object codes and loads the package that the setting
    // NowSkin names (Local.PROF): a built-in name, or the path of an imported package, which falls
    // back to "Standard" when it cannot be used. With DebugSkin on, the skin folder under
    // development ("Skin/Debug" of the settings folder) is used instead while it reads.
    clsSkin();
    // The same with this package, whatever the settings say (tools and tests).
    explicit clsSkin(Skin::Package package);
    virtual ~clsSkin();
    clsSkin(const clsSkin&) = delete;
    clsSkin& operator=(const clsSkin&) = delete;

    // The skin made last and not yet destroyed: the one the skinned controls draw with.
    static clsSkin* Current();

    // ---- Loading (the first reading, a change of skin or colours, an import)
    // First reading of settings and pictures; both panels shown, view mode 0.
    virtual void InitSkin();
    // Loads the built-in package that NowSkin names. Any other name is a user package's path: the
    // package in memory when it is that file, else the file is read; one that is gone or cannot be
    // used (MAIN/"SkinErr3" with the file and the reason) gives way to Standard, NowSkin with it.
    // A built-in package that is missing or damaged is refused with MAIN/"SkinErr1" and the package
    // in memory stays.
    virtual void ExtractSkin();
    // Loads a user package: False when there is no such file, and False after MAIN/"SkinErr2" with
    // the file and the reason when it cannot be read or is damaged; the package in memory then stays.
    virtual bool ImportSkin(const core::FolderItem& file);
    // The user package in memory (its native path), empty for a built-in one.
    const QString& PackageFile() const { return mPackageFile; }
    // Re-reads settings and pictures of the package in memory and lays the window out again.
    virtual void UpdateSkin();

    // ---- Layout expressions
    int32_t GetExpValue(const QString& expression) const;
    // Told each expression the layout evaluates: where it is written, its text and its value.
    using ExpressionObserver = std::function<void(const QString& entry, const QString& expression, int32_t value)>;
    // Object i's rectangle for the current view mode, stored in OBJ(i): width and height first, held
    // between their limits for the edit panels and the preview, then left and top from the layout
    // origin. A view mode outside 0 to 5 throws std::out_of_range.
    void ComputeFaceObject(int32_t i, const ExpressionObserver& observe = {});

    // ---- Skin pictures
    // The set starting at picture n over (x, y, w, h) of g in drawing mode `mode` (0 to 9).
    virtual void FaceGraphDrawKernel(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                                     int32_t mode);
    // The same into Local.MainImage.
    virtual void FaceGraphDraw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t mode);
    // Cell s of picture n (rows s x h to s x h + h - 1) copied unscaled to (x, y) of Local.MainImage;
    // nothing when picture n is absent.
    virtual void FaceGraphControlDraw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t s);
    // The w x h part of picture n at (sx, sy) copied unscaled to (x, y) of Local.MainImage.
    virtual void FaceGraphDrawFree(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t sx, int32_t sy);
    // The size of picture n; w and h unchanged when it is absent.
    virtual void FaceGraphSize(int32_t n, int32_t& w, int32_t& h) const;

    // ---- Window state that the controls and the editor read
    bool BatchRefresh() const { return mBatchRefresh; }
    // False repaints the whole main canvas once (not while WaitRefresh holds).
    void BatchRefresh(bool value);
    int32_t ViewMode() const { return mViewMode; }
    // 0 to 4 also set which panels are shown; other values are kept and leave the panels.
    void ViewMode(int32_t mode);
    bool ESVisible() const { return mEditPanelVisible; }
    bool PVVisible() const { return mPreviewPanelVisible; }
    void ResizeOn(int32_t value) { mDualResizeOn = value; }
    // Storyboard colour k (0 to 4); out of bounds throws.
    QColor SeqColor(int32_t k) const { return mSeqColors.at(size_t(k)); }
    // No effect; the editor calls it when it switches the view mode.
    void DualViewClose() {}
    // What the window shows now, and what it showed as the last layout pass of the window
    // (InitView) ended; none before one.
    Skin::ShownWindow ShownNow() const;
    const std::optional<Skin::ShownWindow>& LastLaidOut() const { return mLaidOut; }
    // True holds BatchRefresh's repaint back; False repaints the whole main canvas once.
    void WaitRefresh(bool value);

    // ---- The layout pass of the main window
    // Sizes Local.MainImage to the window (enlarging a window below the skin's least size for the
    // view mode), reserves the storyboard strip, hides every skinned control, paints the panels,
    // captions and controls of the view mode, and hands the rectangles of "SC", "DC" (OBJ(21),
    // OBJ(22)) and "PC" (OBJ(24)) to the editor controller (Skin::Neighbours). Modes 0 to 2 and 3
    // repaint the canvas once at the end; mode 4 paints only the strip and repaints nothing.
    virtual void InitView();
    // Writes a sequence's description into a storyboard row picture in the "SQCAP" box and font:
    // the current row bold in storyboard colour 4. A description wider than the box is cut.
    virtual void SeqDrawDesc(QImage& row, const QString& text, bool current);
    // In view mode 0: first = bottom of "ES", second = left of "PE" as last computed, and True.
    // Other modes: False, both unchanged.
    virtual bool GetStoryBoardZone(int32_t& first, int32_t& second) const;
    // The container canvas of the preview panel's controls (22 to 53, 62 to 66).
    void SetMovieControls(UIMainCanvas* canvas);

    // ---- The layout pass without a window (skin_tool, tests)
    // The main window's layout pass run for the case instead of the window: the window enlarged to
    // the skin's least size, the strip on the case's side, the view mode, splitter offsets and play
    // state of the case, and the same panels, captions and controls; nothing is handed to the
    // editor or the storyboard, and no canvas is repainted. View mode 3 gives the frame cell and its
    // number box for the case's thumbnail size. With `paint`, the window is painted into it at its
    // size (controls in their normal state); Local.MainImage is left as it was. The view mode,
    // splitter offsets, layout area, object rectangles and controls are left as the pass set them.
    Skin::LayoutRecord LayOut(const Skin::LayoutCase& c, QImage* paint = nullptr);

    // ---- Splitters: 1 X, 2 Y, 3 Z (zones 0 "EX", 1 "EY", 2 "EZ")
    // The point lies in zone i's last computed rectangle, which has a width.
    bool CheckInSplit(int32_t i, float x, float y) const;
    // Offset n starts from its start expression (EXYZ) at the present layout.
    void SplitBegin(int32_t n);
    // Splitter 1 and 3 take dx, splitter 2 dy; other numbers nothing.
    void SplitActing(int32_t n, int32_t dx, int32_t dy);
    void SplitRestore(int32_t n);
    void SplitReset();

    // ---- The frame-sequence view (view mode 3)
    // Lays the grid of thumbnails out from the movie's size and FrameShowSize, renders the
    // thumbnails through the movie and shows the page at the scroll bar's value.
    virtual void InitFrameView();
    // Draws the background, the visible cells with their numbers, the thumbnails and the scroll bar
    // for the scroll position top (pixels); the caller repaints the window.
    virtual void ShowFramePage(int32_t top);
    // Stores (w, h) as the thumbnail size, then gives "FC"'s view-mode-3 expressions: (x, y) the
    // thumbnail's offset in a cell, (w, h) the cell's size.
    void GetFrameViewPos(int32_t& x, int32_t& y, int32_t& w, int32_t& h, const ExpressionObserver& observe = {});
    // The number box ("FVCAP", label 3) and its font name, size (whole) and colour.
    void GetFrameViewTextPos(Local::RECTWH& box, QString& fontName, int32_t& fontSize, int32_t& colour,
                             const ExpressionObserver& observe = {});
    void DrawFrameViewBack();
    // In view mode 3: lays the window out again after the movie changed (view mode 0 when the
    // movie has no pictures).
    virtual void CheckFrameViewRefresh();

    // frmMAIN.LastWidth, LastHeight: the window size Local.MainImage was last made for.
    int32_t LastWidth = 0;
    int32_t LastHeight = 0;

    // The package in memory (empty before one was loaded).
    const Skin::Package& SkinPackage() const { return mSkinData; }

    // ---- Fields
    std::vector<QImage> FaceGraph;     // skin pictures by number; a null picture is an empty slot
    int32_t FaceGraphTotal = 0;        // picture numbers given out
    QStringList FaceGraphEntry;        // the entry each picture number was read from
    bool mDontUseHue = false;          // pictures are added without tint while set
    QString CSkinPath;                 // the folder of a skin under development
    std::array<OBJ_POS_STR, Skin::kLabels> LabelPos;     // caption boxes
    std::array<Local::FontProp, Skin::kLabels> LabelFont;
    std::array<int32_t, Skin::kViewModes> MinWidth{};    // least window size per view mode
    std::array<int32_t, Skin::kViewModes> MinHeight{};
    QString ESWMin, ESWMax, ESHMin, ESHMax, PVWMin, PVWMax;  // panel limits (expressions)
    std::array<QString, 3> EXYZ;                              // splitter start expressions
    std::array<QColor, 5> mSeqColors;                         // storyboard colours
    int32_t mViewMode = 0;
    bool mEditPanelVisible = false;
    bool mPreviewPanelVisible = false;
    bool mDualViewVisible = false;
    int32_t mDualResizeOn = 0;
    bool mBatchRefresh = false;
    bool mWaitRefresh = false;
    Local::RECTWH FramesRect;          // frame-sequence view
    Local::RECTWH FramesTextRect;
    int32_t FramesColWidth = 0;
    int32_t FramesRowHeight = 0;
    int32_t FramesPerRow = 0;
    int32_t FramesViewDX = 0;
    QString FramesFName;
    int32_t FramesFSize = 0;
    int32_t FramesFColor = 0;
    QImage FrameViewFrame;

protected:
    // Tells the user that a skin entry cannot be used: MAIN/"SkinErr1" with the entry's name in a
    // modal box. Tools replace it to collect the names.
    virtual void ReportSkinError(const QString& name);
    // Tells the user that a skin file cannot be used: the language message `key` about the file,
    // then the file and the reason.
    virtual void ReportSkinFile(const QString& key, const QString& file, const QString& reason);
    // Empties the picture list.
    void FaceGraphClear();
    // Adds one picture by entry name, with the fallback names of edit window 2, the preview and
    // their picture areas; an entry missing or not decoding reports itself and leaves an empty slot.
    void FaceGraphAdd(const QString& name);
    // The settings readers, over INI.
    void ReadFaceData();
    void InitControls();
    void ReadViewData();
    // Creates the 91 controls of the main window into Local.uiCont and the module-level names.
    void InitUIControls();

    // ---- Steps of the layout pass
    // What one pass lays out for, and what it does besides placing.
    struct Pass {
        bool storyboard = false;        // the strip is shown
        std::function<bool()> playing;  // the play state; empty: the main window's play timer
        bool paint = true;              // panels, captions and controls painted into Local.MainImage
        // The main window's pass: the storyboard buttons enabled by the movie, the frame-count field
        // over its label. Without it the controls are painted in their normal state.
        bool window = true;
        Skin::LayoutRecord* record = nullptr;  // told each expression, object, caption and control
    };
    // The least window width of the view mode, with the strip when it is shown.
    int32_t LeastWidth(bool storyboard) const;
    // The strip's column taken from the layout area at its left or its right.
    void ReserveStrip(bool left);
    // The panels of the view mode after the size pass: every skinned control hidden, the strip's
    // frame, and in modes 0 to 2 the panels, the background snapshot, the controls and the overlay;
    // in mode 3 the strip only (the frame-sequence view follows); in mode 4 the strip's frame only.
    void LayOutPanels(const Pass& pass);
    // The expression's value, told to the pass's record as written at "<key> <field>".
    int32_t Value(const Pass& pass, const QString& key, const char* field, const QString& expression) const;
    // Control id at the origin (the layout area's, or the strip's for the storyboard's controls)
    // plus its position, sized by its size entries, each read as an expression or as a plain number.
    // Recorded when `shown`.
    enum class Read { Plain, Expression };
    UIControl& PlaceControl(const Pass& pass, int32_t id, Read position, Read size, bool shown = true);
    // A placed control drawn when the pass paints.
    void DrawControl(const Pass& pass, UIControl& control) const;
    // Object i laid out for the view mode (ComputeFaceObject) and drawn unless its mode is 0 or its
    // width below 1.
    void DrawFaceObject(const Pass& pass, int32_t i);
    // The text `CommonStr(text)` in caption box k with label font k; nothing when the box has no
    // size, and nothing when the text is wider than the box.
    void DrawCaption(const Pass& pass, int32_t text, int32_t k);
    // The window's background picture over the layout area and its overlay "BKOV".
    void DrawBackground(const Pass& pass);
    void DrawEditPart(const Pass& pass);
    void DrawEditControls(const Pass& pass);
    void DrawPreviewPart(const Pass& pass);
    void DrawPreviewControls(const Pass& pass);
    void DrawSeqListBack(const Pass& pass);
    void DrawSeqListControls(const Pass& pass);
    void DrawFinalPart(const Pass& pass);

    std::unique_ptr<clsINI> INI;  // the settings store; exists only while the settings are read

private:
    static inline uint64_t sLayoutPasses = 0;  // by every skin of the process
    std::optional<Skin::ShownWindow> mLaidOut;
    // The parts of the constructor after the controls exist.
    void Construct();
    // Makes the settings store over the package's "skin" entry (an empty store when none).
    void OpenSettings();
    // Reads a skin folder under development into a package; False when it cannot.
    bool LoadDebugFolder();
    // Takes a package read from `bytes`, or reports `name` and keeps the current one.
    bool TakePackage(QByteArray bytes, const QString& name);

    // Reads the user package `path` into memory; False with the reason when it cannot be used.
    bool TakeUserPackage(const QString& path, QString* reason);
    // The built-in Standard in place of a user package that cannot be used, after the message.
    void FallBackToStandard(const QString& file, const QString& reason);
    // At the first reading, a user package whose pictures are missing or do not decode gives way to
    // Standard once its settings were read: one message, then the settings and pictures read again.
    // False when every picture was there.
    bool FallBackFromPictureFaults();

    Skin::Package mSkinData;
    QString mPackageFile;          // the user package in memory, empty for a built-in one
    bool mCollectFaults = false;   // pictures that cannot be added are kept in mPictureFaults
    QStringList mPictureFaults;    // pictures of a user package that could not be added
};

namespace Skin {

// Puts the skin's entries into the skinned controls' neighbour services; each goes through
// clsSkin::Current() at the moment of the call.
void FillUINeighbours();

}  // namespace Skin
