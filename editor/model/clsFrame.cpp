// The key frame's life cycle, its engine mirror (the lists handed over, the frame image built) and
// its drawing into the edit view's canvas and into pictures.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/MainImageDrawing.h"
#include "editor/ui/UICanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A crop side in whole pixels, truncated toward zero. The zone's edges are singles, and each turn,
// flip or move in the crop dialog puts the far edge back at the near one plus the side, which can
// land a rounding step or a few below a whole side: a 600-pixel side turned by 92 degrees reads
// 599.99998. A side that close below a whole number is that number.
int32_t WholeSide(float from, float to) {
    const double side = double(to) - double(from);
    if (!std::isfinite(side) || std::fabs(side) >= 2147483647.0) return 0;
    const double edge = std::max({std::fabs(double(from)), std::fabs(double(to)), 1.0});
    const double roundingSteps = 16 * edge * double(std::numeric_limits<float>::epsilon());
    const double whole = std::round(side);
    return int32_t(std::fabs(side - whole) <= roundingSteps ? whole : std::trunc(side));
}

// The first element of a list for the engine wrappers, which take no null array: an empty list
// hands over a blank element it never reads.
template <typename T> const T* Elements(const std::vector<T>& list) {
    static const T blank{};
    return list.empty() ? &blank : list.data();
}

}  // namespace

clsFrame::clsFrame() {
    DotClear();
    mIndex = -1;
}

void clsFrame::Clear() {
    mIndex = -1;
    mBLEFile = {};
    File = {};
    mSourceSize = {};
    mAVIFrames = 0;
    mCrop = {};
    mFilter.Total = 0;
    mCaption.reset();
    mViewMode = 11;
}

void clsFrame::ClearClass() { mKFClass.reset(); }

std::shared_ptr<clsFrame> clsFrame::Clone(bool dropHandle) const {
    auto copy = std::make_shared<clsFrame>();
    copy->File = File;
    copy->mSourceSize = mSourceSize;
    copy->mCrop = mCrop;
    copy->mFilter = mFilter;
    copy->mCaption = mCaption ? mCaption->Clone() : nullptr;
    copy->mViewScale = mViewScale;
    copy->mViewMode = mViewMode;
    copy->mShowDest = mShowDest;
    copy->mShowSrc = mShowSrc;
    copy->mAVIFrames = mAVIFrames;
    copy->TotalPT = TotalPT;
    if (TotalPT > 0) copy->PT.assign(PT.begin(), PT.begin() + TotalPT);
    copy->TotalCL = TotalCL;
    if (TotalCL > 0) copy->CL.assign(CL.begin(), CL.begin() + TotalCL);
    copy->LineAddStart = LineAddStart;
    copy->LastDotNo = LastDotNo;
    copy->mIndex = mIndex;
    copy->mKFClass = dropHandle ? nullptr : mKFClass;
    copy->mHasSelect = mHasSelect;
    copy->mSelZone = mSelZone;
    copy->mSelPTTotal = mSelPTTotal;
    if (mSelPTTotal > 0) copy->mSelPT.assign(mSelPT.begin(), mSelPT.begin() + mSelPTTotal);
    copy->mTransform = mTransform;
    copy->mTransMatrix = mTransMatrix;
    copy->mAngle = mAngle;
    copy->mSkew = mSkew;
    return copy;
}

void clsFrame::CreateFrame() {
    if (mIndex < 0) return;
    Declares::libKeyFrameCreateFrame(mIndex);
    DotTrans();
    LineTrans();
}

void clsFrame::SourceSet() {
    if (mIndex >= 0) Declares::libKeyFrameReplaceSource(mIndex, File);
}

void clsFrame::ReleaseMemory() { Declares::libKeyFrameReleaseMemory(KFClass()); }

void clsFrame::ResetTextureParam() {
    if (mIndex >= 0) Declares::libKeyFrameResetTextureParam(mIndex);
}

void clsFrame::SetKeyPointsDirect() { Declares::libKeyFrameSetPointsDirect(KFClass(), TotalPT, Elements(PT)); }

void clsFrame::DotTrans() {
    if (mIndex >= 0) Declares::libKeyFrameSetPoints(mIndex, TotalPT, Elements(PT));
}

void clsFrame::LineTrans() {
    if (mIndex >= 0) Declares::libKeyFrameSetLines(mIndex, TotalCL, Elements(CL));
}

void clsFrame::DotRefresh() {
    if (mIndex < 0) return;
    DotTrans();
    LineTrans();
    ShowRefresh();
}

void clsFrame::ResetTransformState() {
    Declares::libTransformReset();
    mAngle = 0;
    mLastAngle = 0;
    mSkew = {};
    std::vector<float> matrix(6);
    Declares::libTransformGetMatrix(matrix);
    std::copy(matrix.begin(), matrix.end(), mTransMatrix.begin());
}

void clsFrame::DotClear() {
    TotalPT = 0;
    TotalCL = 0;
    LineAddStart = false;
    ResetTransformState();
    mHasSelect = false;
}

void clsFrame::ClearSelect() {
    for (int32_t i = 0; i < TotalPT; ++i) PT[size_t(i)].Selected = 0;
    for (int32_t i = 0; i < TotalCL; ++i) CL[size_t(i)].Selected = 0;
    mHasSelect = false;
    mSelPTTotal = 0;
    mSelPT.clear();
    mTransform = Local::TransformNone;
    ResetTransformState();
}

int32_t clsFrame::FrameWidth() const { return WholeSide(mCrop.Zone.x1, mCrop.Zone.x2); }

int32_t clsFrame::FrameHeight() const { return WholeSide(mCrop.Zone.y1, mCrop.Zone.y2); }

void clsFrame::ShowFrame(int32_t destX, int32_t destY, int32_t destW, int32_t destH, float srcX, float srcY, float srcW,
                         float srcH) {
    auto whole = [](float v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0f ? int32_t(v) : 0; };
    mShowDest.x = destX;
    mShowDest.y = destY;
    mShowDest.w = destW;
    mShowDest.h = destH;
    mShowSrc.x = whole(srcX);
    mShowSrc.y = whole(srcY);
    mShowSrc.w = whole(srcW);
    mShowSrc.h = whole(srcH);
    ShowRefresh();
}

void clsFrame::TakeViewOf(const clsFrame& other) {
    mViewMode = other.mViewMode;
    mViewScale = other.mViewScale;
    mShowSrc = other.mShowSrc;
    mShowDest = other.mShowDest;
}

void clsFrame::ShowRefresh() {
    if (mIndex < 0) return;
    const std::shared_ptr<UICanvas>& canvas = Local::PSF[size_t(mIndex)];
    // A hidden edit view is not on the screen: its place in the main picture belongs to whatever
    // the layout shows there now (the frame sequence, the preview panel), which stays as it is.
    if (!canvas || !canvas->Visible) return;
    const bool uncovered = mShowDest.x != 0 || mShowDest.y != 0 || mShowSrc.x < 0 || mShowSrc.y < 0 ||
                           FrameWidth() < int64_t(mShowSrc.x) + mShowSrc.w || FrameHeight() < int64_t(mShowSrc.y) + mShowSrc.h;
    if (uncovered) canvas->Cls();
    if (mShowDest.w == 0 || mShowDest.h == 0) return;
    Declares::libImageSetViewHeight(Local::MainHeight);
    UI::LendMainImage([&](Declares::EnginePicture& picture) {
        Declares::libKeyFrameShowFrame(mIndex, picture, canvas->Left, canvas->Top, canvas->Width, canvas->Height,
                                       canvas->Left + mShowDest.x, canvas->Top + mShowDest.y, mShowDest.w, mShowDest.h,
                                       float(mShowSrc.x), float(mShowSrc.y), float(mShowSrc.w), float(mShowSrc.h),
                                       Local::ShowGrid, Local::ShowDots, Local::ShowLines, Local::ShowTriangle);
    });
}

void clsFrame::ShowFrameDirect(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    Declares::libImageSetViewHeight(h);
    Declares::libKeyFrameShowFrameDirect(KFClass(), target, x, y, w, h);
}

void clsFrame::ShowFrameThumb(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    Declares::libKeyFrameShowFrameThumb(KFClass(), target, x, y, w, h);
}

bool clsFrame::PrintFrame(Declares::EnginePicture& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    return mIndex >= 0 && Declares::libKeyFramePrintFrame(mIndex, target, x, y, w, h);
}

float clsFrame::PickTolerance() const {
    const double scale = std::isfinite(mViewScale) && mViewScale > 0 ? double(mViewScale) : 1.0;
    return float(4.0 / scale);
}
