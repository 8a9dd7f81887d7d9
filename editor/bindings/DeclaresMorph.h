// The morph-view wrappers of Declares: the engine's one morph view, its preview and its off-screen
// render, the layers, filter chains and captions of the sequence and the movie, the layer and
// multi-source morphs, and the frame-view strip.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/PreviewSurface.h"
#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "platform/framework/FolderItem.h"

#include <cstdint>
#include <vector>

namespace Declares {

// Positions: segment (morph percent), sequence (effect percent) and movie (movie percent), 0 to 1.
// Levels: 0 the current sequence, 1 the movie. Stuff slots: 0 to 5 the movie's layers, 6 to 13 the
// sequence's. The exports that draw with OpenGL draw on the context current at the call: callers
// hold a CurrentSurface of the preview surface around them.

// Makes the morph view on the surface's context (made current for the call when it is not) and writes
// the largest viewport into maxWidth and maxHeight. 1 ready, or the engine's negative code; -4 when
// the context cannot be made current (the engine is then not called). The two software switches
// change nothing here. A null surface raises std::invalid_argument before anything is bound.
int32_t libMorphInit(PreviewSurface* surface, int32_t& maxWidth, int32_t& maxHeight, bool software,
                     bool exportSoftware);
bool libMorphCheckAcceleration();
void libMorphCreatePreviewBack();
void libMorphSetSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                     int32_t frameHeight, int32_t viewWidth, int32_t viewHeight, int32_t flip);
void libMorphSetType(int32_t morphType);
void libMorphSegment(int64_t source, int64_t target);
void libMorphGen();
// The in-between dots of the frame drawn last; `points` is resized to their number (empty for none).
void libMorphGetMidPoint(std::vector<Local::FLOATPOINT>& points);

bool libMorphPreviewPercent(float segment, float sequence, float movie, bool grid, bool triangles, bool tracks,
                            bool filters);
bool libMorphRenderStart(bool software, int32_t width, int32_t height, int32_t flip);
bool libMorphRenderFrame(float segment, float sequence, float movie);
bool libMorphRenderFrameEx(float segment, float sequence, float movie, bool sequenceFilter, bool sequenceCaption,
                           bool movieEffects, bool movieFilter, bool movieCaption);
// Reads the rendered frame back and draws it into the picture at (x, y, w, h), y counted from the top
// of a picture whose height was last given to libImageSetViewHeight.
void libMorphRenderFrameShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
// Reads the rendered frame back and draws nothing: an empty rectangle of `scratch`, for whoever takes
// the frame the engine read back last.
void libMorphReadBackFrame(EnginePicture& scratch);
// Reads the rendered frame back straight into the whole picture, top row first, as
// libMorphRenderFrameShow draws it over a picture cleared to transparent black; false, the picture
// untouched, when no off-screen rendering runs or the picture is not the frame's size.
bool libMorphRenderFrameRead(EnginePicture& pic);
void libMorphShowRender(EnginePicture& pic);
void libMorphRenderEnd();

void libMorphLayerStart();
bool libMorphLayerPercent(float segment, float sequence, float movie, bool sequenceFilter, bool sequenceCaption,
                          bool blend);
void libMorphLayerRender(float movie, bool movieEffects, bool movieFilter, bool movieCaption);
void libMorphLayerPreview(float segment, float sequence, float movie, bool grid, bool triangles, bool tracks,
                          bool filters);

void libMorphMultiComposeStart(int32_t dots);
void libMorphMultiCalc(int64_t keyFrame, int32_t dots, float shapeWeight);
void libMorphMultiCalcTri(int32_t dots);
void libMorphMultiCompose(int64_t keyFrame, float colourWeight, bool last);

// An absent file hands the engine the empty URL text, which it cannot load.
void libMorphStuff(int32_t slot, const core::FolderItem& file);
void libMorphTurnOnStuff(int32_t slot, bool on);
// para2 crosses as its low 16 bits, sign-extended.
void libMorphStuffParam(int32_t slot, int32_t para1, int32_t para2);
void libMorphPrepareStuffForML(int32_t slot);

void libMorphSetFilter(int32_t level, const Local::FILTER_PARAM& chain);
bool libMorphStartFilter();
void libMorphShowFilter(int32_t level, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
void libMorphEndFilter();

// An absent caption (null) calls nothing. The font name crosses cut to kFontNameBytes bytes.
void libMorphSetCaption(int32_t level, const CaptionFields* caption, int32_t frameWidth, int32_t frameHeight);
void libMorphReCreateCaption(int32_t level, float xPos, float yPos, int32_t frameWidth, int32_t frameHeight);

void libMorphInitFrameView(int32_t frames);
void libMorphCreateFrameViewStart(bool software, int32_t width, int32_t height);
void libMorphCreateFrameViewFrame(int32_t index);
void libMorphDrawFrameView(EnginePicture& pic, int32_t columns, int32_t columnStep, int32_t rowStep, int32_t xOffset,
                           int32_t yOffset, int32_t left, int32_t scroll, int32_t rowHeight, int32_t viewHeight);

void libMorphClear();
void libMorphEnd();

// The mid-point block: room for this many points of 8 bytes.
constexpr int32_t kMidPointCapacity = 2048;

}  // namespace Declares
