// The camera track wrappers: by-name binding of the Camera exports, the 24-byte key block, the corner
// copy-back and the editor's own angle.
#include "editor/bindings/DeclaresCamera.h"

#include "editor/bindings/DeclaresCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Declares {

namespace {

// Keys 0 to count - 1, 24 bytes each: five singles and the aspect widened with its sign.
Block CameraKeyBlock(const std::vector<Local::CAMERAPOINT>& keys, size_t count) {
    // The block starts empty and grows by six 4-byte fields for each key, so 3 keys make 72 bytes.
    // The engine reads it as its own CAMERAPOINT records, so the order and width of the puts must
    // match that declaration. A count beyond the keys raises out_of_range from at().
    Block block;
    for (size_t i = 0; i < count; ++i) {
        const Local::CAMERAPOINT& key = keys.at(i);
        block.PutFloat(key.OffsetX);
        block.PutFloat(key.OffsetY);
        block.PutFloat(key.ScaleX);
        block.PutFloat(key.ScaleY);
        block.PutFloat(key.Rotate);
        block.PutInt32(key.Aspect);
    }
    return block;
}

int32_t KeyCount(const std::vector<Local::CAMERAPOINT>& keys) {
    return static_cast<int32_t>(std::min<size_t>(keys.size(), INT32_MAX));
}

void RequireKey(const std::vector<Local::CAMERAPOINT>& keys, int32_t index) {
    // An empty list has a count of 0, so every index is refused. With 4 keys, 0 to 3 pass.
    if (index < 0 || index >= KeyCount(keys)) throw std::out_of_range("camera key index outside the keys");
}

// The four corners of a 32-byte block into elements 0 to 3.
void CopyCorners(const FPOINT (&block)[4], std::vector<Local::FLOATPOINT>& corners) {
    for (size_t i = 0; i < 4; ++i) {
        // The caller must bring at least four elements, as nothing is resized here. A shorter
        // vector raises out_of_range, after the engine call has run and the elements that exist
        // were overwritten.
        Local::FLOATPOINT& to = corners.at(i);
        to.x = block[i].x;
        to.y = block[i].y;
    }
}

}  // namespace

void libCameraSetTrack(int32_t kind, const CameraPack* track) {
    if (track == nullptr) {
        // No track clears both halves: the keys under kind and the curve under kind + 3, so kind 1
        // also clears curve 4.
        BV_BIND(CameraSetTrack)(kind, 0, nullptr, 0);
        libCurveSetPoint(kind + 3, nullptr, 0);
        return;
    }
    // Checked before the engine is touched, so a track that raises here leaves the engine's keys
    // and curve as they were. The test for a positive count comes first because a negative one
    // would turn into a huge size_t.
    if (track->Point > 0 && static_cast<size_t>(track->Point) > track->TSR.size())
        throw std::out_of_range("camera track holds fewer keys than it counts");
    // A negative count becomes 0, and keys beyond kMaxCameraKeys are not sent.
    const int32_t count = std::clamp(track->Point, 0, kMaxCameraKeys);
    if (count == 0) {
        BV_BIND(CameraSetTrack)(kind, 0, nullptr, 0);
    } else {
        Block block = CameraKeyBlock(track->TSR, static_cast<size_t>(count));
        BV_BIND(CameraSetTrack)(kind, count, block.As<CAMERAPOINT>(), track->Tension);
    }
    // Sent for a track without keys too: only a null track clears the curve outright.
    libCurveSetPoint(kind + 3, track->Curve.get(), 0);
}

void libCameraGetPos(int32_t kind, int32_t frameWidth, int32_t frameHeight, float position,
                     std::vector<Local::FLOATPOINT>& corners, bool raw) {
    // Zeroed so that the corners come back as zeros, not stray memory, if the export writes
    // nothing.
    FPOINT block[4] = {};
    BV_BIND(CameraGetPos)(kind, frameWidth, frameHeight, position, block, Flag(raw));
    CopyCorners(block, corners);
}

void libCameraDrawPreviewBox(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, float position,
                             int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                             uint32_t colour, std::vector<Local::FLOATPOINT>& corners) {
    FPOINT block[4] = {};
    // Binding makes the drawing surface's context current, and it comes before pic.Target() is
    // evaluated. A missing export raises here, before the picture is asked for its target.
    auto draw = BV_BIND(CameraDrawPreviewBox);
    draw(kind, pic.Target(), x, y, position, frameLeft, frameTop, frameWidth, frameHeight, colour, block);
    CopyCorners(block, corners);
}

void libCameraDrawPreviewBoxes(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t count,
                               int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                               uint32_t colour, std::vector<Local::FLOATPOINT>& corners) {
    FPOINT block[4] = {};
    auto draw = BV_BIND(CameraDrawPreviewBoxes);
    draw(kind, pic.Target(), x, y, count, frameLeft, frameTop, frameWidth, frameHeight, colour, block);
    CopyCorners(block, corners);
}

void libCameraDrawEditBox(EnginePicture& pic, int32_t x, int32_t y, const std::vector<Local::CAMERAPOINT>& keys,
                          int32_t index, int32_t frameLeft, int32_t frameTop, int32_t frameWidth,
                          int32_t frameHeight, uint32_t colour, std::vector<Local::FLOATPOINT>& corners) {
    // The engine gets the index along with a raw block, so an index outside the keys is stopped
    // before the call.
    RequireKey(keys, index);
    Block block = CameraKeyBlock(keys, keys.size());
    FPOINT box[4] = {};
    auto draw = BV_BIND(CameraDrawEditBox);
    draw(pic.Target(), x, y, block.As<CAMERAPOINT>(), KeyCount(keys), index, frameLeft, frameTop, frameWidth,
         frameHeight, colour, box);
    CopyCorners(box, corners);
}

int32_t libCameraCheckInEditBox(int32_t first, int32_t last, const std::vector<Local::CAMERAPOINT>& keys,
                                int32_t frameLeft, int32_t frameTop, int32_t frameWidth, int32_t frameHeight,
                                float x, float y) {
    // With first above last the range is empty and needs no keys: 0 and -1 pass even for an empty
    // list, where the block still gives a non-null pointer with a count of 0. Otherwise checking
    // both ends covers everything between them.
    if (first <= last) {
        RequireKey(keys, first);
        RequireKey(keys, last);
    }
    Block block = CameraKeyBlock(keys, keys.size());
    auto check = BV_BIND(CameraCheckInEditBox);
    return check(first, last, block.As<CAMERAPOINT>(), KeyCount(keys), frameLeft, frameTop, frameWidth, frameHeight,
                 x, y);
}

void libCameraDrawEditGrid(EnginePicture& pic, int32_t x, int32_t y, int32_t originX, int32_t originY,
                           int32_t frameWidth, int32_t frameHeight, int32_t areaWidth, int32_t areaHeight,
                           int32_t centred) {
    // Bound before the picture's target is fetched, as in the box wrappers. No corners come back
    // from this one.
    auto draw = BV_BIND(CameraDrawEditGrid);
    draw(pic.Target(), x, y, originX, originY, frameWidth, frameHeight, areaWidth, areaHeight, centred);
}

void libCameraTrackDraw(int32_t kind, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                        float viewLeft, float viewTop, float viewWidth, float viewHeight, int32_t mark) {
    auto draw = BV_BIND(CameraTrackDraw);
    draw(kind, pic.Target(), x, y, width, height, viewLeft, viewTop, viewWidth, viewHeight, mark);
}

int32_t libCameraTrackCheck(int32_t kind, int32_t width, int32_t height, float viewLeft, float viewTop,
                            float viewWidth, float viewHeight, float x, float y, float tolerance) {
    auto check = BV_BIND(CameraTrackCheck);
    return check(kind, width, height, viewLeft, viewTop, viewWidth, viewHeight, x, y, tolerance);
}

int32_t libCameraTrackCatch(int32_t kind, float x, float y) { return BV_BIND(CameraTrackCatch)(kind, x, y); }

float libCameraPercentCatch(int32_t kind, int32_t index) { return BV_BIND(CameraPercentCatch)(kind, index); }

void libCameraPercentLocate(int32_t kind, float position, float& x, float& y) {
    // The engine writes through the two pointers straight into the caller's variables, so there is
    // no block to copy back.
    BV_BIND(CameraPercentLocate)(kind, position, &x, &y);
}

float libCameraCalcRotate(float x, float y) {
    // Computed here without the engine, in degrees from the positive x axis and between about -180
    // and 180. (0, 1) gives 90, (-1, 0) gives 180, and (0, 0) gives 0 because atan2 defines it so.
    return static_cast<float>(std::atan2(double(y), double(x)) / 3.1415927 * 180.0);
}

Local::FLOATPOINT CameraViewUnits(float px, float py, int32_t x, int32_t y, int32_t width, int32_t height,
                                  float viewLeft, float viewTop, float viewWidth, float viewHeight) {
    Local::FLOATPOINT units;
    // Maps a pixel to view units in proportion to its place in the rectangle. With x 10, width
    // 200, viewLeft -2 and viewWidth 4, pixel 60 gives -2 + 50 * 4 / 200 = -1. Pixels outside are
    // not clamped: 0 gives -2.2. A width or height of 0 or less gives the view's edge instead of a
    // division by zero.
    units.x = width > 0 ? viewLeft + (px - float(x)) * viewWidth / float(width) : viewLeft;
    units.y = height > 0 ? viewTop + (py - float(y)) * viewHeight / float(height) : viewTop;
    return units;
}

}  // namespace Declares
