// The face exports: FD finds faces in a key frame's picture with the cascade face detector, FF fits the
// 112 face points into a chosen face box and draws and edits them through the one face-fitting object.
#include "engine/draw/DrawTarget.h"
#include "engine/face/FaceFitting.h"
#include "engine/face/TurnedFaceBox.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/zor/zorDol.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The face tools' smallest face, in pixels of the picture as it shows. The picture is searched whole,
// at every size: the detector reduces it for each window size itself, so a reduced copy would only
// lose the small faces of a large photo and move its boxes.
constexpr int32_t kMinFaceSize = 64;

ZORdol* ah = nullptr;
int32_t FoundFaces = 0;  // faces the last detection found; 0 when its box is the best partial candidate
// The boxes of the last detection (x, y, width, height), every face found however many: a crowd
// photo holds hundreds.
std::vector<std::array<int32_t, 4>> object_location;
FF_ZOR* ZOR = nullptr;

// The key frame with its frame built, so that its frame size is known; null when it cannot be built.
KeyFrame* BuiltKeyFrame(int64_t handle) {
    KeyFrame* k = KeyFrameFromHandle(handle);
    if (k && !k->mTextureImage) k->CreateFrameImage();
    return k;
}

}  // namespace

FF_ZOR* FaceFitter() { return ZOR; }

extern "C" int32_t FDInit(void) {
    if (!ah) ah = zorDolCreate(nullptr);
    return ah ? 1 : 0;
}

extern "C" void FDQuit(void) { zorDolRelease(&ah); }

namespace {

// A detection taken apart: the picture copied from the key frame, and what the search found in it.
struct FaceSearch {
    MemImage picture;
    ZORdolresult* result = nullptr;
    bool pictured = false;  // the copy was made and a result can be held
    FaceSearch(int32_t w, int32_t h) : picture(w, h, 24), result(zorDolResultCreate()) {}
    ~FaceSearch() { zorDolResultRelease(&result); }
    FaceSearch(const FaceSearch&) = delete;
    FaceSearch& operator=(const FaceSearch&) = delete;
};

FaceSearch* SearchFromHandle(int64_t handle) { return reinterpret_cast<FaceSearch*>(static_cast<intptr_t>(handle)); }

}  // namespace

extern "C" int64_t FDDetectTake(int64_t keyFrame) {
    KeyFrame* k = BuiltKeyFrame(keyFrame);
    if (!k) return 0;
    const int32_t w = k->mFrameWidth, h = k->mFrameHeight;
    // The frame as it shows (crop, filters and caption), 8-bit colour.
    auto* search = new FaceSearch(w, h);
    if (search->picture.mBits && search->picture.mContext && search->result) {
        k->DrawSourceImage(search->picture.mContext.get(), 0, 0, w, h, 0, 0, float(w), float(h));
        cairo_surface_flush(cairo_get_target(search->picture.mContext->Cairo()));
        search->pictured = true;
    }
    return int64_t(reinterpret_cast<intptr_t>(search));
}

extern "C" void FDDetectRun(int64_t handle) {
    FaceSearch* search = SearchFromHandle(handle);
    if (!search || !search->pictured || !ah) return;
    const MemImage& picture = search->picture;
    ZORimginfo info = zorImginfo(picture.mBits, ZOR_BGRA32, picture.mWidth, picture.mHeight, picture.mPitch);
    zorDolSearch(ah, &info, kMinFaceSize, search->result);
}

extern "C" void FDDetectDrop(int64_t handle) { delete SearchFromHandle(handle); }

extern "C" int32_t FDDetectEnd(int64_t handle, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    FoundFaces = 0;
    std::unique_ptr<FaceSearch> search(SearchFromHandle(handle));
    if (!search) return 0;
    const ZORdolresult* result = search->pictured ? search->result : nullptr;
    const int32_t n = result ? std::max(result->count, 0) : 0;
    size_t chosen = 0;
    object_location.clear();
    if (n >= 1) {
        // The face square widened to the box the shape model is placed in; the first of the widest
        // is the one written.
        object_location.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            const ZORrect box = FaceSearchBox(result->faces[i]);
            object_location.push_back({box.x, box.y, box.width, box.height});
            if (object_location.back()[2] > object_location[chosen][2]) chosen = object_location.size() - 1;
        }
        FoundFaces = n;
    } else {
        const ZORrect best = search->result ? search->result->best : ZORrect{0, 0, 0, 0};
        object_location.push_back({best.x, best.y, best.width, best.height});
    }
    const std::array<int32_t, 4>& box = object_location[chosen];
    if (x) *x = box[0];
    if (y) *y = box[1];
    if (width) *width = box[2];
    if (height) *height = box[3];
    return int32_t(object_location.size());
}

extern "C" int32_t FDDetect(int64_t keyFrame, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    const int64_t search = FDDetectTake(keyFrame);
    if (!search) {
        FoundFaces = 0;
        return 0;
    }
    FDDetectRun(search);
    return FDDetectEnd(search, x, y, width, height);
}

extern "C" void FDGetFace(int32_t index, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    if (index < 0 || size_t(index) >= object_location.size()) return;
    const std::array<int32_t, 4>& box = object_location[size_t(index)];
    if (x) *x = box[0];
    if (y) *y = box[1];
    if (width) *width = box[2];
    if (height) *height = box[3];
}

extern "C" int32_t FDFound(void) { return FoundFaces; }

extern "C" int32_t FFInit(void) {
    if (!ZOR) ZOR = new FF_ZOR();
    return 1;
}

extern "C" void FFQuit(void) {
    delete ZOR;
    ZOR = nullptr;
}

extern "C" void FFGetMeanShape(float* points) {
    if (ZOR) ZOR->GetMeanShape(points);
}

extern "C" void FFSetFaceModel(const uint8_t* pointKinds, int32_t lineCount, const CONNECTLINE* lines) {
    if (ZOR) ZOR->SetFaceModel(pointKinds, lineCount, lines);
}

extern "C" int32_t FFSetAndPrepare(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                                   int32_t sourceHeight) {
    return FFSetAndPrepareTurned(keyFrame, sourceX, sourceY, sourceWidth, sourceHeight, 0);
}

extern "C" int32_t FFSetAndPrepareTurned(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                                         int32_t sourceHeight, float degrees) {
    if (!ZOR) return 0;
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return 0;
    if (!std::isfinite(degrees) || std::fabs(degrees) > 360) degrees = 0;
    // Cleared first, so that no earlier face shows where this box reaches outside the picture.
    MemImage& search = ZOR->ClearedSearchImage();
    ZOR->SetTurn(degrees);
    if (degrees == 0) {
        if (search.mContext)
            k->DrawSourceImage(search.mContext.get(), 0, 0, kFaceSearchSide, kFaceSearchSide, float(sourceX),
                               float(sourceY), float(sourceWidth), float(sourceHeight));
    } else {
        // The upright square that holds the turned box, one face-space unit a pixel, sampled along the
        // turned axes.
        const int32_t side = turnedface::WideSide(degrees);
        MemImage wide(side, side, 32);
        if (wide.mContext) {
            const double kx = double(sourceWidth) / kFaceSearchSide, ky = double(sourceHeight) / kFaceSearchSide;
            const double cx = sourceX + sourceWidth / 2.0, cy = sourceY + sourceHeight / 2.0;
            k->DrawSourceImage(wide.mContext.get(), 0, 0, side, side, float(cx - side / 2.0 * kx),
                               float(cy - side / 2.0 * ky), float(side * kx), float(side * ky));
            cairo_surface_flush(cairo_get_target(wide.mContext->Cairo()));
            turnedface::SampleTurned(wide, search, degrees);
        }
    }
    return ZOR->SearchPrepare();
}

extern "C" void FFSearchKernel(float* points) {
    if (ZOR) ZOR->SearchKernel(points);
}

extern "C" float FFFitError(void) { return ZOR ? ZOR->FitError() : FF_ZOR::kNoFitError; }
extern "C" float FFFitScore(void) { return ZOR ? ZOR->FitScore() : FF_ZOR::kNoFitError; }

extern "C" void FFGetInitPos(float* points, float scale, float angle, float xOffset, float yOffset) {
    if (ZOR) ZOR->GetInitPos(points, scale, angle, xOffset, yOffset);
}

extern "C" void FFDrawFaceImage(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t width,
                                int32_t height, float sourceX, float sourceY, float sourceWidth, float sourceHeight) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return;
    k->DrawSourceImage(ContextForTarget(context), x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

extern "C" void FFDrawFace(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                           uint32_t lineColour, uint32_t selectedColour) {
    if (ZOR) ZOR->DrawFace(ContextForTarget(context), points, scale, xOffset, yOffset, lineColour, selectedColour);
}

extern "C" void FFDrawFaceModel(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                                int32_t selectedPoint, int32_t selectedLine, uint32_t lineColour,
                                uint32_t highlightColour) {
    if (ZOR)
        ZOR->DrawFaceModel(ContextForTarget(context), points, scale, xOffset, yOffset, selectedPoint, selectedLine,
                           lineColour, highlightColour);
}

extern "C" void FFDrawDots(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset) {
    if (ZOR) ZOR->DrawDots(ContextForTarget(context), points, scale, xOffset, yOffset);
}

extern "C" int32_t FFEditCheck(const float* points, float x, float y, float tolerance) {
    return ZOR ? ZOR->SelectLineCheck(points, x, y, tolerance) : -1;
}

extern "C" void FFEditSelectClear(void) {
    if (ZOR) ZOR->SelectClear();
}

extern "C" void FFEditSelectSet(int32_t pointCount, const int32_t* points, int32_t lineCount, const int32_t* lines) {
    if (ZOR) ZOR->SelectSet(pointCount, points, lineCount, lines);
}

extern "C" void FFEditMove(float* points, int32_t* fixedFlags, float* fixedPositions, float dx, float dy,
                           int32_t moveOnly) {
    if (ZOR) ZOR->SelectMove(points, fixedFlags, reinterpret_cast<FPOINT*>(fixedPositions), dx, dy, moveOnly != 0);
}
