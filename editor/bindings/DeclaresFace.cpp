// The face wrappers that reach the engine: the flipped drawing bracket, dashed lines and rectangles,
// and the face detector and fitter with their shape, flag, position, kind, line and selection blocks.
#include "editor/bindings/DeclaresFace.h"

#include "editor/bindings/DeclaresKeyFrame.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace Declares {

namespace {

// Guards the unchecked indexing in the block builders. A count of zero or less passes, since
// nothing will be read, and testing the sign first keeps a negative count from becoming a huge
// size. Longer arrays are accepted.
template <typename T>
void RequireSize(const std::vector<T>& array, int32_t count, const char* what) {
    if (count > 0 && array.size() < static_cast<size_t>(count)) throw std::out_of_range(what);
}

// The 224 values of a shape (or of fixed positions) as floats.
Block ShapeBlock(const std::vector<float>& shape, const char* what = "face shape of fewer than 224 values") {
    // The size is settled before the loop, so a short array raises with nothing sent. The finished
    // block is 224 floats, 896 bytes.
    RequireSize(shape, kFaceShapeValues, what);
    Block block;
    for (int32_t k = 0; k < kFaceShapeValues; ++k) block.PutFloat(shape[static_cast<size_t>(k)]);
    return block;
}

// Copies back into the existing elements without resizing. After ShapeBlock has accepted the same
// vector, at() cannot raise; libFFGetMeanShape makes no such check, so there a short vector raises
// partway with the earlier values already written. Elements past the 224th keep their values.
void ReadShape(const Block& block, std::vector<float>& shape) {
    for (int32_t k = 0; k < kFaceShapeValues; ++k)
        shape.at(static_cast<size_t>(k)) = block.FloatAt(4 * static_cast<size_t>(k));
}

// Four bytes an index, in the order given. The index values themselves are not checked, only that
// there are enough of them.
Block IndexBlock(const std::vector<int32_t>& indices, int32_t count, const char* what) {
    RequireSize(indices, count, what);
    Block block;
    for (int32_t i = 0; i < count; ++i) block.PutInt32(indices[static_cast<size_t>(i)]);
    return block;
}

// Points are numbered from 0, so with 112 points 111 is the last one accepted; 112 and negative
// numbers are refused.
bool IsFacePoint(int16_t index) { return index >= 0 && index < kFacePoints; }

}  // namespace

void libFaceGraphDrawBegin(EnginePicture& pic, int32_t height) { BV_BIND(FaceGraphDrawBegin)(pic.Target(), height); }

void libFaceGraphDrawEnd(EnginePicture& pic) { BV_BIND(FaceGraphDrawEnd)(pic.Target()); }

void libFaceDrawLine(EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                     int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    BV_BIND(FaceDrawLine)(pic.Target(), clipX, clipY, clipWidth, clipHeight, x1, y1, x2, y2, colour);
}

void libFaceDrawRect(EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                     int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    BV_BIND(FaceDrawRect)(pic.Target(), clipX, clipY, clipWidth, clipHeight, x, y, width, height, colour);
}

// Only a return of exactly 1 counts as success; any other value, nonzero ones included, gives
// false.
bool libFDInit() { return BV_BIND(FDInit)() == 1; }

void libFDQuit() { BV_BIND(FDQuit)(); }

// The engine writes the rectangle straight into the caller's variables, and its return value is
// passed on unchanged.
int32_t libFDDetect(int64_t keyFrame, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    return BV_BIND(FDDetect)(keyFrame, &x, &y, &width, &height);
}

void libFDGetFace(int32_t index, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    BV_BIND(FDGetFace)(index, &x, &y, &width, &height);
}

int32_t libFDFound() { return BV_BIND(FDFound)(); }

// The detection split into steps: the value returned here is the search handed to libFDDetectRun,
// then to libFDDetectEnd, which gives the rectangle, or to libFDDetectDrop, which gives none.
int64_t libFDDetectTake(int64_t keyFrame) { return BV_BIND(FDDetectTake)(keyFrame); }

void libFDDetectRun(int64_t search) { BV_BIND(FDDetectRun)(search); }

int32_t libFDDetectEnd(int64_t search, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    return BV_BIND(FDDetectEnd)(search, &x, &y, &width, &height);
}

void libFDDetectDrop(int64_t search) { BV_BIND(FDDetectDrop)(search); }

bool libFFInit() { return BV_BIND(FFInit)() == 1; }

void libFFQuit() { BV_BIND(FFQuit)(); }

void libFFGetMeanShape(std::vector<float>& shape) {
    // The engine fills this block rather than reading it, so it is sized in advance, at four bytes
    // a value, and the shape's old contents are not used.
    Block block(4 * static_cast<size_t>(kFaceShapeValues));
    BV_BIND(FFGetMeanShape)(block.As<float>());
    ReadShape(block, shape);
}

float libFFFitError() { return BV_BIND(FFFitError)(); }
float libFFFitScore() { return BV_BIND(FFFitScore)(); }

void libFFSetFaceModel(const std::vector<uint8_t>& pointKinds, int32_t lineCount,
                       const std::vector<Local::CONNECTLINE>& lines) {
    // Both sizes are tested before any element is read, because the loops below index without
    // checks. A negative line count passes and leaves the model without lines.
    RequireSize(pointKinds, kFacePoints, "point kinds of fewer than 112 values");
    RequireSize(lines, lineCount, "fewer connect lines than counted");
    Block kinds;
    for (int32_t i = 0; i < kFacePoints; ++i) kinds.PutByte(pointKinds[static_cast<size_t>(i)]);
    // A line to a point the model does not have is dropped whole.
    std::vector<Local::CONNECTLINE> kept;
    // Lines kept close up over dropped ones: from (0, 1), (5, 112), (3, 4) the middle one goes and
    // two are sent, so (3, 4) moves from place 2 to place 1 in the block.
    for (int32_t i = 0; i < lineCount; ++i) {
        const Local::CONNECTLINE& line = lines[static_cast<size_t>(i)];
        if (IsFacePoint(line.Dot0) && IsFacePoint(line.Dot1)) kept.push_back(line);
    }
    // Counted after the filter, so that the number sent matches the lines in the block, not
    // lineCount.
    const auto count = static_cast<int32_t>(kept.size());
    Block block = ConnectLineBlock(count, kept.data());
    BV_BIND(FFSetFaceModel)(kinds.Data(), count, block.As<CONNECTLINE>());
}

void libFFSetAndPrepare(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                        int32_t sourceHeight, float turn) {
    // The comparison is exact: even a turn of 0.001 takes the turned export, and only zero takes
    // the plain one.
    if (turn == 0) BV_BIND(FFSetAndPrepare)(keyFrame, sourceX, sourceY, sourceWidth, sourceHeight);
    else BV_BIND(FFSetAndPrepareTurned)(keyFrame, sourceX, sourceY, sourceWidth, sourceHeight, turn);
}

// The shape goes both ways: its values are handed in with the call, and what the engine leaves in
// the block replaces them.
void libFFSearchKernel(std::vector<float>& shape) {
    Block block = ShapeBlock(shape);
    BV_BIND(FFSearchKernel)(block.As<float>());
    ReadShape(block, shape);
}

// The engine works on the block, so the caller's shape stays as it was until the call has
// returned.
void libFFGetInitPos(std::vector<float>& shape, float scale, float angle, float xOffset, float yOffset) {
    Block block = ShapeBlock(shape);
    BV_BIND(FFGetInitPos)(block.As<float>(), scale, angle, xOffset, yOffset);
    ReadShape(block, shape);
}

void libFFDrawFaceImage(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                        float sourceX, float sourceY, float sourceWidth, float sourceHeight) {
    auto draw = BV_BIND(FFDrawFaceImage);
    draw(keyFrame, pic.Target(), x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void libFFDrawFace(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset, float yOffset,
                   uint32_t lineColour, uint32_t selectedColour) {
    // Drawing only reads the shape, so nothing is copied back; the same holds for the other
    // drawing calls and the edit check below.
    Block block = ShapeBlock(shape);
    BV_BIND(FFDrawFace)(pic.Target(), block.As<float>(), scale, xOffset, yOffset, lineColour, selectedColour);
}

void libFFDrawFaceModel(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset,
                        float yOffset, int32_t selectedPoint, int32_t selectedLine, uint32_t lineColour,
                        uint32_t highlightColour) {
    Block block = ShapeBlock(shape);
    auto draw = BV_BIND(FFDrawFaceModel);
    draw(pic.Target(), block.As<float>(), scale, xOffset, yOffset, selectedPoint, selectedLine, lineColour,
         highlightColour);
}

void libFFDrawDots(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset, float yOffset) {
    Block block = ShapeBlock(shape);
    BV_BIND(FFDrawDots)(pic.Target(), block.As<float>(), scale, xOffset, yOffset);
}

int32_t libFFEditCheck(const std::vector<float>& shape, float x, float y, float tolerance) {
    Block block = ShapeBlock(shape);
    return BV_BIND(FFEditCheck)(block.As<float>(), x, y, tolerance);
}

void libFFEditSelectClear() { BV_BIND(FFEditSelectClear)(); }

void libFFEditSelectSet(int32_t pointCount, const std::vector<int32_t>& points, int32_t lineCount,
                        const std::vector<int32_t>& lines) {
    // Negative counts become 0 before the size tests, so a count of -1 with an empty list sends an
    // empty selection instead of raising.
    const int32_t p = std::max(pointCount, 0), l = std::max(lineCount, 0);
    // Both blocks are built before the call, so a list that is too short raises with the engine's
    // selection unchanged.
    Block pointBlock = IndexBlock(points, p, "fewer selected points than counted");
    Block lineBlock = IndexBlock(lines, l, "fewer selected lines than counted");
    BV_BIND(FFEditSelectSet)(p, pointBlock.As<int32_t>(), l, lineBlock.As<int32_t>());
}

void libFFEditMove(std::vector<float>& shape, std::vector<bool>& fixedFlags, std::vector<float>& fixedPositions,
                   float dx, float dy, bool moveOnly) {
    // Shape, flags and positions all go in and come back. Every size is tested before the call, so
    // a short array raises while all three are still untouched.
    Block shapeBlock = ShapeBlock(shape);
    RequireSize(fixedFlags, kFacePoints, "fixed flags of fewer than 112 values");
    Block flags;
    // std::vector<bool> packs its flags and has no array of integers to point at, so each flag is
    // widened to a 32-bit integer, 448 bytes for the 112 points.
    for (int32_t i = 0; i < kFacePoints; ++i) flags.PutInt32(Flag(fixedFlags[static_cast<size_t>(i)]));
    Block positions = ShapeBlock(fixedPositions, "fixed positions of fewer than 224 values");
    BV_BIND(FFEditMove)(shapeBlock.As<float>(), flags.As<int32_t>(), positions.As<float>(), dx, dy, Flag(moveOnly));
    ReadShape(shapeBlock, shape);
    // The flags come back as little-endian integers, flag i at byte 4 * i, so flag 10 is read at
    // byte 40. Any nonzero value counts as fixed.
    for (int32_t i = 0; i < kFacePoints; ++i)
        fixedFlags[static_cast<size_t>(i)] = qFromLittleEndian<int32_t>(flags.Data() + 4 * i) != 0;
    ReadShape(positions, fixedPositions);
}

}  // namespace Declares
