// The key-frame wrappers of Declares: the two engine slots of the current segment (0 source,
// 1 target), key frames known by handle, their dots, lines, crop, filter and caption.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "platform/framework/FolderItem.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace Declares {

// The fields of a project's caption record that cross to the engine (colours packed 0xAARRGGBB).
struct CaptionFields {
    QString Text;
    QString Name;  // font name
    int32_t TSize = 0;
    uint32_t TColor = 0;
    int32_t BSize = 0;
    float XPos = 0;
    float YPos = 0;
    uint32_t BColor = 0;
    int32_t Style = 0;
    int32_t Alignment = 0;
    int32_t SDAngle = 0;
    uint32_t SDColor = 0;
    int32_t SDDistance = 0;
    int32_t SDSize = 0;
};

// The engine keeps a font name in 32 bytes with its NUL.
constexpr int kFontNameBytes = 31;

int64_t libKeyFrameSetSource(int32_t slot, const core::FolderItem& file);
bool libKeyFrameReplaceSource(int32_t slot, const core::FolderItem& file);
bool libKeyFrameResetTextureParam(int32_t slot);
// The halvings a draw of the slot's frame at `scale` view pixels a frame pixel takes, made beside the caller.
void libKeyFrameHalveAhead(int32_t slot, float scale);
// The key frame's picture given to the texture of the segment's source (0) or target (1) while an
// open waits for its pictures.
void libKeyFrameUploadWhileLoading(int64_t keyFrame, int32_t which);
bool libKeyFrameSetCrop(int32_t slot, int32_t rotation, int32_t flip, const Local::EDITRECT& zone);
bool libKeyFrameCreateFrame(int32_t slot);
void libKeyFrameReleaseMemory(int64_t keyFrame);
void libKeyFrameClear(int64_t keyFrame);
void libKeyFrameSwap();
bool libKeyFrameSetPoints(int32_t slot, int32_t count, const Local::KEYPOINT* dots);
bool libKeyFrameSetPointsDirect(int64_t keyFrame, int32_t count, const Local::KEYPOINT* dots);
bool libKeyFrameSetLines(int32_t slot, int32_t count, const Local::CONNECTLINE* lines);
int32_t libKeyFrameSelectLineCheck(int32_t slot, float x, float y, float tolerance);
bool libKeyFrameShowSource(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t sourceX, int32_t sourceY, int32_t sourceW, int32_t sourceH);
// The source region drawn turned by `rotation` degrees in place of the key frame's own turn.
bool libKeyFrameShowSourceTurned(int64_t keyFrame, EnginePicture& pic, int32_t rotation, int32_t x, int32_t y,
                                 int32_t w, int32_t h, int32_t sourceX, int32_t sourceY, int32_t sourceW,
                                 int32_t sourceH);
bool libKeyFrameShowFrame(int32_t slot, EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipW,
                          int32_t clipH, int32_t x, int32_t y, int32_t w, int32_t h, float sourceX, float sourceY,
                          float sourceW, float sourceH, bool grid, bool dots, bool lines, bool triangles);
bool libKeyFrameShowFrameDirect(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
void libKeyFrameShowFrameThumb(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
void libKeyFrameStartCrop(int32_t slot, int64_t width, int64_t height, float scale, float x, float y, float w,
                          float h, const QColor& mask);
void libKeyFrameShowCrop(int32_t slot, EnginePicture& pic, int32_t width, int32_t height, float scale,
                         float xOffset, float yOffset, bool ghost);
void libKeyFramePrepareCropDots(int32_t slot, float width, float height);
// Only the dots' x and y change; the block handed over holds `count` records and says so.
void libKeyFrameCalcCropNewDots(int32_t slot, int32_t count, Local::KEYPOINT* dots);
void libKeyFrameEndCrop(int32_t slot);
bool libKeyFrameStartFilter(int32_t slot);
void libKeyFrameSetFilter(int32_t slot, const Local::FILTER_PARAM& chain);
void libKeyFrameShowFilter(int32_t slot, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
void libKeyFrameEndFilter(int32_t slot);
bool libKeyFrameStartCaption(int32_t slot);
// An absent caption (null) calls nothing.
void libKeyFrameSetCaption(int32_t slot, const CaptionFields* caption);
void libKeyFrameShowCaption(int32_t slot, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
void libKeyFrameEndCaption(int32_t slot, bool keep);

// Printing and video-frame sources have no engine function here: these answer false and call
// nothing.
bool libKeyFramePrintFrame(int32_t slot, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
bool libKeyFrameReplaceAVIFrame(int32_t slot, int32_t frame);
// The slot's edited frame written as a picture in the format of the file's extension; true when
// written.
bool libKeyFrameSaveFrame(int32_t slot, const core::FolderItem& file);

// The byte images the wrappers hand over: key points (12 bytes each), connect lines (6 bytes
// each, the selected byte widened to 16 bits), the crop zone (16 bytes), the filter chain (44 bytes).
Block KeyPointBlock(int32_t count, const Local::KEYPOINT* dots);
Block ConnectLineBlock(int32_t count, const Local::CONNECTLINE* lines);
Block CropZoneBlock(const Local::EDITRECT& zone);
Block FilterBlock(const Local::FILTER_PARAM& chain);

}  // namespace Declares
