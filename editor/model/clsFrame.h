// clsFrame: one key frame of the editor, a picture between which a sequence morphs, with its dots,
// connect lines, selection, crop, filter chain and caption, mirrored into an engine key frame. The
// persistent part is the frame record it extends; the rest lives while the editor runs. It reaches
// the engine by slot (Index: 0 or 1, the segment being edited; -1 none) and by its own handle.
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/model/EngineKeyFrame.h"
#include "editor/model/LocalModelTypes.h"
#include "editor/project/records/FramePack.h"
#include "platform/framework/FolderItem.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Declares {
class EnginePicture;
}

class clsFrame : public FramePack {
public:
    // No dots, no lines, no selection, the engine's selection transform at the identity, no slot.
    clsFrame();
    clsFrame(const clsFrame&) = delete;
    clsFrame& operator=(const clsFrame&) = delete;

    // ---- Life cycle and engine mirror.
    // Empties the picture part (file, size, crop, filter, caption; slot -1, zoom mode 11); dots,
    // lines, selection and the engine key frame stay.
    void Clear();
    // Lets go of the frame's engine key frame, which the engine frees unless an undo copy holds it.
    void ClearClass();
    // A copy: its own caption record; with dropHandle no engine key frame, else the same one.
    std::shared_ptr<clsFrame> Clone(bool dropHandle) const;
    // Builds the engine key frame's frame image, then hands it the dots and lines.
    void CreateFrame();
    void SourceSet();
    void ReleaseMemory();
    void ResetTextureParam();
    void SetKeyPointsDirect();
    void DotTrans();
    void LineTrans();
    void DotRefresh();
    void DotClear();
    void ClearSelect();

    // ---- Drawing into the edit view's canvas and into pictures.
    void ShowFrame(int32_t destX, int32_t destY, int32_t destW, int32_t destH, float srcX, float srcY, float srcW,
                   float srcH);
    void ShowRefresh();
    void ShowFrameDirect(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h);
    void ShowFrameThumb(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h);
    // The engine has no printing: false, nothing drawn.
    bool PrintFrame(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h);

    // ---- The source picture.
    bool LoadSource(core::FolderItem file, bool replace, bool checkSize, bool resetCrop);
    // Why the last LoadSource (or UnPack) got no picture, in the system's or the decoder's words
    // ("Permission denied", "Premature end of JPEG file"); empty after a load that worked, or when
    // the user, asked for a file in place of a missing one, chose none.
    const QString& LoadFailure() const { return mLoadFailure; }
    bool UnPack(bool replace);
    // Why the last UnPack came to nothing: its picture was not loaded (LoadFailure says why, empty
    // when it could not be found and the user looked for none), the user would not fit the record
    // to the picture's new size, or the record's dots do not fit in a key frame.
    enum class UnPackFault { None, Picture, Declined, Record };
    UnPackFault LastUnPackFault() const { return mUnPackFault; }
    // Whether the last UnPack fitted the record to its picture's new size, as the user agreed: what a
    // save writes then differs from the file read.
    bool FittedToNewSize() const { return mFittedToNewSize; }
    bool RecreateFrame();
    // Video sources do not exist here: false, nothing changes.
    bool LoadAVIFrame(int32_t frame);

    // ---- Dots. Operations that add dots refuse to pass Local::kMaxDots (false, nothing added).
    bool DotAdd(float x, float y, Local::KEYPOINT_STATUS status);
    bool DotAddPercent(float fx, float fy, Local::KEYPOINT_STATUS status);
    bool DotAddLineSimilar(int32_t line, float rx, float ry, Local::KEYPOINT_STATUS status);
    // Like a partner relative to dots a and b: where a dot stands to them as the dot that
    // DotPosScale measured stood to its two nearest dots in a picture of measuredWidth x
    // measuredHeight. False, and nothing added, also when that place is off this picture.
    bool DotAddDotsSimilar(int32_t a, int32_t b, float scale, float angle, int32_t measuredWidth, int32_t measuredHeight,
                           Local::KEYPOINT_STATUS status);
    void DotSet(int32_t i, float x, float y, Local::KEYPOINT_STATUS status);
    void DotSetStatus(int32_t i, Local::KEYPOINT_STATUS status);
    void DotMove(int32_t i, float dx, float dy);
    int32_t HaveDumyDot() const;
    bool IsDumyDot(int32_t i) const;

    // ---- Dots through the fraction buffer Local::PTBuf.
    void DotsFormat() const;
    bool DotsTransmit(int32_t count);
    bool DotsAddPercent(int32_t count, Local::KEYPOINT_STATUS status);
    bool DotsAppendPercent(int32_t count, int32_t from);
    bool DotsSetPercent(int32_t count, int32_t start, Local::KEYPOINT_STATUS status);
    bool DotLoad(int32_t count);

    // ---- Deleting dots.
    void DotDel(int32_t index);
    // False, and nothing changed, when an entry is not a dot of the frame.
    bool DotsDel(std::span<const int32_t> dots);

    // ---- Connect lines.
    // 0 nothing, 1 a line started at the dot, 2 the line went on to it, 9 drawing ended.
    int32_t LineAddDot(int32_t dot);
    bool LineLastDotPos(float& x, float& y) const;
    void LineAdd(int32_t count, std::span<const int32_t> dots);
    void LineInsert(int32_t line, float x, float y);
    void LineDel(int32_t line);
    void LineFormat() const;
    void LineTransmit(int32_t count);
    void LineLoad(int32_t count, bool keep);
    void LinesAdd(int32_t count);
    void LineSelect(std::span<const int32_t> lines, std::span<const int32_t> dots);
    bool LineTouchCheck(float x, float y, std::vector<int32_t>& lines, std::vector<int32_t>& dots, bool connected);

    // ---- Selection, hit tests and positions.
    void DotSelect(int32_t i);
    void DotsSelect(std::span<const int32_t> dots);
    void GetSelect(std::span<int32_t> list) const;
    void DotsMakeSelection(std::span<const int32_t> dots);
    int32_t PickObjectFromPoint(float x, float y) const;
    bool PickObjectFromBox(float& left, float& top, float& right, float& bottom, std::vector<int32_t>& list,
                           float zoneLeft, float zoneTop, float zoneRight, float zoneBottom) const;
    void DotPos(int32_t i, float& x, float& y) const;
    void DotPosScale(int32_t& a, int32_t& b, float& scale, float& angle) const;
    void DotScreenPos(int32_t i, int32_t& x, int32_t& y) const;
    bool EnsureDotVisible(int32_t i, float& x, float& y) const;
    Local::RECTWH GetShowSrc() const { return mShowSrc; }
    // The zoom and the shown part of `other`'s view, which no undo step holds: undo and redo hand
    // them to the frame they put back.
    void TakeViewOf(const clsFrame& other);
    void GetBoundSize(int32_t& width, int32_t& height, float& left, float& top, float& right, float& bottom) const;
    void Magnify(float x, float y, float magnification);

    // ---- Transforms of the picked dots.
    void DotsTransform(std::span<const int32_t> dots, Local::TRANSFORM_MODE mode, float a, float b, float c, float d);
    void DotsTransformFinish();
    void DotsTransformSet();
    void DotsMove(std::span<const int32_t> dots, float dx, float dy);
    void TransformAntiRotate(float& x1, float& y1, float& x2, float& y2) const;

    // ---- Crop, filter and caption.
    void CropPrepare() const;
    void CropSet();
    void CropTrans();
    void CropPrepareDots(float w, float h);
    void CropChange();
    void CropStart(int32_t width, int32_t height, float zoom, float left, float top, float shownWidth, float shownHeight,
                   const QColor& background);
    void CropShow(Declares::EnginePicture& target, int32_t width, int32_t height, float zoom, float left, float top,
                  bool ghost);
    void CropEnd();
    // The face extractor's crop: the dots move with the picture by (dx, dy), and those the new frame
    // leaves outside go, with their partners in the other key frame, whatever the crop setting says.
    void ExtractorChange(float dx, float dy);
    // The same for a crop that also turned: the dots, prepared through the source picture before the
    // new crop was set (CropPrepareDots), are carried into it.
    void ExtractorTurnChange();
    void FilterPrepare() const;
    void FilterSet();
    void FilterTrans();
    bool FilterStart();
    void FilterShow(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h);
    void FilterEnd();
    bool CaptionStart();
    void CaptionShow(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h);
    void CaptionTrans();
    void CaptionEnd(bool apply);

    // ---- Point files (".bld").
    bool ExportPointFile(const core::FolderItem& file) const;
    bool ImportPointFile(const core::FolderItem& file);

    // ---- Properties.
    int32_t AVIFrames() const { return mAVIFrames; }
    const std::shared_ptr<CaptionPack>& Caption() const { return mCaption; }
    // Without a caption the frame takes this one itself; with one it takes its values.
    void Caption(const std::shared_ptr<CaptionPack>& caption);
    int32_t Flip() const { return mCrop.Flip; }
    const core::FolderItem& BLEFile() const { return mBLEFile; }
    void BLEFile(const core::FolderItem& file) { mBLEFile = file; }
    int32_t FrameWidth() const;
    int32_t FrameHeight() const;
    float FramePosX() const { return mCrop.Zone.x1; }
    float FramePosY() const { return mCrop.Zone.y1; }
    bool HasSelect() const { return mHasSelect; }
    int32_t Index() const { return mIndex; }
    void Index(int32_t slot) { mIndex = slot; }
    int64_t KFClass() const { return mKFClass ? mKFClass->Handle() : 0; }
    int32_t Rotate() const { return mCrop.Rotate; }
    const Local::EDITRECT& SelZone() const { return mSelZone; }
    void SelZone(const Local::EDITRECT& zone) { mSelZone = zone; }
    Local::VIEWSCALE_MODE ViewMode() const { return mViewMode; }
    void ViewMode(Local::VIEWSCALE_MODE mode) { mViewMode = mode; }
    float ViewScale() const { return mViewScale; }
    void ViewScale(float scale) { mViewScale = scale; }

    // Read by the editor's line drawing and selection.
    int32_t LastDotNo = 0;
    bool LineAddStart = false;
    int32_t SelPTTotal() const { return mSelPTTotal; }
    const std::vector<Local::FLOATPOINT>& SelPT() const { return mSelPT; }
    const std::array<float, 6>& TransMatrix() const { return mTransMatrix; }
    float Angle() const { return mAngle; }
    const Local::FLOATPOINT& Skew() const { return mSkew; }

private:
    QString mLoadFailure;
    UnPackFault mUnPackFault = UnPackFault::None;
    bool mFittedToNewSize = false;
    void AppendDot(float x, float y, uint8_t status);
    bool RoomForDots(int64_t more) const { return int64_t(TotalPT) + more <= Local::kMaxDots; }
    void ResetTransformState();
    void CheckCropDeleteDots();
    // Deletes the dots outside the frame, and the dots of the same numbers in the other edit frame.
    void DeleteDotsOutside();
    void CheckLineConnectedTo(int32_t dot, std::vector<int32_t>& dots, int32_t fromLine);
    void LineReplace(int32_t count);
    // Drops the lines whose ends are not dots of the frame, keeping the others in their order.
    void DropLinesOutsideDots();
    // Tolerance of 4 screen pixels in frame pixels; a view scale that is not positive counts as 1.
    float PickTolerance() const;

    float mAngle = 0;
    int32_t mAVIFrames = 0;
    core::FolderItem mBLEFile;
    bool mHasSelect = false;
    int32_t mIndex = -1;
    std::shared_ptr<EngineKeyFrame> mKFClass;
    float mLastAngle = 0;
    Local::FLOATPOINT mLastSkew;
    std::vector<Local::FLOATPOINT> mSelPT;
    int32_t mSelPTTotal = 0;
    Local::EDITRECT mSelZone;
    Local::RECTWH mShowDest;
    Local::RECTWH mShowSrc;
    Local::FLOATPOINT mSkew;
    Local::TRANSFORM_MODE mTransform = Local::TransformNone;
    std::array<float, 6> mTransMatrix{1, 0, 0, 1, 0, 0};
    Local::VIEWSCALE_MODE mViewMode = 0;
    float mViewScale = 0;
};

// One step of the undo history: the edit, and copies of the two edit frames that share their engine
// key frames (Clone with dropHandle false).
// The two key frames of one sequence in a step that changed several sequences.
struct SequenceFrames {
    int32_t Seq = 0;
    std::array<std::shared_ptr<clsFrame>, 2> Image;
};

struct UndoData {
    int32_t Action = 0;       // Local.EDIT_ACTION
    int32_t ActionOn = 0;     // Local.EDIT_ACTION_ON
    int32_t EditObjectTotal = 0;
    std::array<std::shared_ptr<clsFrame>, 2> Image;
    // A step over several sequences (the face tools' applies): the frames of the other sequences
    // in this state; empty for a step of the current sequence alone.
    std::vector<SequenceFrames> Others;
    // The movie's size and size mode in this state, taken whenever the history leaves the record: a
    // step can change the size (a crop of the picture the movie takes its size from, the face
    // extractor), which the frames alone do not give back.
    Local::POINTAPI MovieSize;
    int32_t MovieSizeMode = 0;
    // A selection step during which the project changed too, so that the step changed more than the
    // selection.
    bool ChangedProject = false;
};
