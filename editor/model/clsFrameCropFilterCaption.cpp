// A key frame's crop, filter chain and caption as the dialogs edit them: the copies to and from the
// editing buffers, the settings handed to the engine key frame, its live previews, dots that keep
// their place on the picture when the crop changes, and dots outside a new crop deleted.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/CaptionFieldsOf.h"

#include <stdexcept>

// Local::EditCrop is one buffer shared by the frames, so preparing another frame overwrites edits
// that CropSet has not yet taken back.
void clsFrame::CropPrepare() const { Local::EditCrop = mCrop; }

void clsFrame::CropSet() {
    mCrop = Local::EditCrop;
    // The record must be replaced first, because CropTrans reads mCrop and not the editing buffer.
    CropTrans();
}

void clsFrame::CropTrans() {
    // Without a slot only the record holds the crop; the engine learns of it when CropTrans runs
    // again with a slot set.
    if (mIndex >= 0) Declares::libKeyFrameSetCrop(mIndex, mCrop.Rotate, mCrop.Flip, mCrop.Zone);
}

// Has to run while the old crop is still in force: CropChange and ExtractorTurnChange later ask
// the engine to carry the dots into the new one.
void clsFrame::CropPrepareDots(float w, float h) {
    if (mIndex >= 0) Declares::libKeyFramePrepareCropDots(mIndex, w, h);
}

void clsFrame::CropChange() {
    if (TotalPT <= 0 || mIndex < 0) return;
    // The engine rewrites the first TotalPT dots in place, so the outside test that follows
    // already sees the new frame's coordinates.
    Declares::libKeyFrameCalcCropNewDots(mIndex, TotalPT, PT.data());
    CheckCropDeleteDots();
}

// The settings must be open before a crop change on a frame with dots, or this throws.
void clsFrame::CheckCropDeleteDots() {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    if (!Local::PROF->CropDeleteOutside()) return;
    DeleteDotsOutside();
}

void clsFrame::DeleteDotsOutside() {
    // The sides stay fractional here, unlike FrameWidth and FrameHeight, and dots are measured
    // from the frame's own corner. With a zone from x 100 to 500, w is 400: a dot at 400 stays,
    // one at 400.5 or -0.1 goes.
    const float w = mCrop.Zone.x2 - mCrop.Zone.x1;
    const float h = mCrop.Zone.y2 - mCrop.Zone.y1;
    std::vector<int32_t> outside;
    // Numbers are collected first and deleted in one call, since deleting inside the loop would
    // shift the dots still to be tested.
    for (int32_t i = 0; i < TotalPT; ++i) {
        const Local::KEYPOINT& dot = PT[size_t(i)];
        if (dot.x < 0 || dot.y < 0 || dot.x > w || dot.y > h) outside.push_back(i);
    }
    if (outside.empty()) return;
    DotsDel(outside);
    // Dots pair up by number across the two edit frames, so the same numbers go from the other
    // slot to keep the pairs aligned. The identity check stops a second deletion from hitting dots
    // that have moved up to those numbers.
    if (mIndex == 0 || mIndex == 1) {
        const std::shared_ptr<clsFrame>& other = Local::EF[size_t(1 - mIndex)];
        if (other && other.get() != this) other->DotsDel(outside);
    }
}

void clsFrame::CropStart(int32_t width, int32_t height, float zoom, float left, float top, float shownWidth,
                         float shownHeight, const QColor& background) {
    if (mIndex >= 0)
        Declares::libKeyFrameStartCrop(mIndex, width, height, zoom, left, top, shownWidth, shownHeight, background);
}

void clsFrame::CropShow(Declares::EnginePicture& target, int32_t width, int32_t height, float zoom, float left, float top,
                        bool ghost) {
    if (mIndex >= 0) Declares::libKeyFrameShowCrop(mIndex, target, width, height, zoom, left, top, ghost);
}

void clsFrame::CropEnd() {
    if (mIndex >= 0) Declares::libKeyFrameEndCrop(mIndex);
}

void clsFrame::ExtractorChange(float dx, float dy) {
    mCrop.Aspect = 7;
    mCrop.Scape = 0;
    // The shift needs no engine, so it also works without a slot. With dx -15 a dot at x 10 lands
    // at -5 and is then deleted.
    for (int32_t i = 0; i < TotalPT; ++i) {
        PT[size_t(i)].x += dx;
        PT[size_t(i)].y += dy;
    }
    // A dot outside the frame marks nothing the key frame shows.
    if (TotalPT > 0) DeleteDotsOutside();
}

void clsFrame::ExtractorTurnChange() {
    // Both crop fields change even when the frame has no dots or no slot, because they are set
    // before the early return.
    mCrop.Aspect = 7;
    mCrop.Scape = 0;
    if (TotalPT <= 0 || mIndex < 0) return;
    Declares::libKeyFrameCalcCropNewDots(mIndex, TotalPT, PT.data());
    // Called directly rather than through CheckCropDeleteDots, which would leave the outside dots
    // in place when the setting is off.
    DeleteDotsOutside();
}

void clsFrame::FilterPrepare() const { Local::EditFilter = mFilter; }

void clsFrame::FilterSet() {
    mFilter = Local::EditFilter;
    FilterTrans();
}

void clsFrame::FilterTrans() {
    if (mIndex >= 0) Declares::libKeyFrameSetFilter(mIndex, mFilter);
}

// Fills the editing buffer itself, so no FilterPrepare is needed first. Without a slot it returns
// false and leaves the buffer as it was.
bool clsFrame::FilterStart() {
    if (mIndex < 0) return false;
    Local::EditFilter = mFilter;
    return Declares::libKeyFrameStartFilter(mIndex);
}

void clsFrame::FilterShow(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (mIndex >= 0) Declares::libKeyFrameShowFilter(mIndex, target, x, y, w, h);
}

void clsFrame::FilterEnd() {
    if (mIndex >= 0) Declares::libKeyFrameEndFilter(mIndex);
}

bool clsFrame::CaptionStart() { return mIndex >= 0 && Declares::libKeyFrameStartCaption(mIndex); }

void clsFrame::CaptionShow(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (mIndex >= 0) Declares::libKeyFrameShowCaption(mIndex, target, x, y, w, h);
}

void clsFrame::CaptionTrans() {
    if (mIndex < 0) return;
    // Without a caption an empty one goes over, so the engine key frame drops one it had.
    const Declares::CaptionFields fields = CaptionFieldsOf(mCaption ? *mCaption : CaptionPack());
    Declares::libKeyFrameSetCaption(mIndex, &fields);
}

// The record is updated before CaptionTrans, which sends whatever mCaption then holds.
void clsFrame::Caption(const std::shared_ptr<CaptionPack>& caption) {
    TakeCaption(mCaption, caption);
    CaptionTrans();
}

// The choice goes to the engine key frame alone; mCaption is not touched here.
void clsFrame::CaptionEnd(bool apply) {
    if (mIndex >= 0) Declares::libKeyFrameEndCaption(mIndex, apply);
}
