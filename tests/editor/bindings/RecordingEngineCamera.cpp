// The recording stand-in's camera, curve, track, transform, geometry and face exports. Besides the
// last call, each of these keeps its call in a history the test reads back (RecHistory*), so that the
// order of several calls made by one wrapper shows. Exports that fill the caller's memory write
// recognisable values: corner i (100 + i, 200 + i), matrix 1 to 6, shape value k at 0.5 k.
#include "tests/editor/bindings/RecordingEngine.h"

#include <cstring>

namespace {

using recording::AddBytes;
using recording::Begin;
using recording::Call;
using recording::Keep;

// Holds copies, one for each Logged object, added in the order those objects are destroyed. It is
// one list for the whole process and lasts until RecHistoryClear, so a test that counts or indexes
// calls has to clear it before the wrapper runs.
std::vector<Call> history;

// Begins a call and files it in the history once the export has filled it.
class Logged {
public:
    // Begin runs on entry and the object keeps only a reference to the call it handed back, so
    // what the export then writes through the object lands in that call directly.
    explicit Logged(const char* name) : mCall(Begin(name)) {}
    // Filing in the destructor covers every way out, including the early returns of FDDetect,
    // FDGetFace and FDDetectEnd. push_back copies the call as it stands at that moment, so the
    // object must be a named local: an unnamed temporary would be filed before the export had set
    // any numbers.
    ~Logged() { history.push_back(mCall); }
    // A copy would run the destructor a second time and file the same call twice.
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;
    // The star form gives Keep and AddBytes the call itself, and the arrow form below reaches its
    // fields.
    Call& operator*() { return mCall; }
    Call* operator->() { return &mCall; }

private:
    Call& mCall;
};

// A null pointer is accepted and leaves nothing written; otherwise the caller's array needs room
// for four points, the last of which becomes (103, 203).
void FillCorners(FPOINT* corners) {
    if (!corners) return;
    for (int32_t i = 0; i < 4; ++i) corners[i] = {100.0f + float(i), 200.0f + float(i)};
}

// The four values differ so that a wrapper that mixes up x, y, width and height shows: base 10
// gives 11, 12, 13 and 14. The pointers are not checked, so all four must be valid whenever a
// caller gets this far.
void FillBox(int32_t* x, int32_t* y, int32_t* width, int32_t* height, int32_t base) {
    *x = base + 1;
    *y = base + 2;
    *width = base + 3;
    *height = base + 4;
}

// The floats in a face shape: 112 x values followed by 112 y values, so point p is at p and p +
// 112. FFGetInitPos and FFEditMove rely on this split.
constexpr int32_t kShape = 224;
// FDDetect, FDDetectEnd and FDFound answer this number and FDGetFace checks its index against it,
// so the valid indices are 0 to 4 and the two sides must change together.
constexpr int32_t kFaces = 5;  // the faces the stand-in's detector "finds"

}  // namespace

extern "C" {

// Counts the calls whose exports have returned, since a call is filed only as its export ends.
BV_EXPORT int32_t RecHistorySize() { return int32_t(history.size()); }
BV_EXPORT void RecHistoryClear() { history.clear(); }
// The pointer leads into the stored entry, so it must be read or copied before another logged call
// or a clear, either of which can move or destroy the string. An index outside the history makes
// at() throw; a negative one turns into a huge size_t and throws too.
BV_EXPORT const char* RecHistoryName(int32_t i) { return history.at(size_t(i)).name.c_str(); }
// Here j is the position in the list the export assigned to ints, so reordering such a list
// changes what the tests read. For CurveSetPoint, j = 1 is the count.
BV_EXPORT int64_t RecHistoryInt(int32_t i, int32_t j) { return history.at(size_t(i)).ints.at(size_t(j)); }
// Answers the full size whatever was copied, so a call with a null out asks for the size first.
// With 16 bytes kept and a capacity of 10, it copies 10 and still answers 16.
BV_EXPORT int32_t RecHistoryBytes(int32_t i, uint8_t* out, int32_t capacity) {
    const std::vector<uint8_t>& bytes = history.at(size_t(i)).bytes;
    const auto n = int32_t(bytes.size());
    if (out) std::memcpy(out, bytes.data(), size_t(n < capacity ? n : capacity));
    return n;
}

// ---- Timing curves and the track curve.

void CurveSetPoint(int32_t curve, int32_t count, const BYTEPOINT* points, int32_t linear, int32_t skip) {
    Logged c("CurveSetPoint");
    // The last number is 1 for a null pointer and 0 otherwise, which tells a wrapper that passes
    // null for an empty list from one that passes a pointer to nothing.
    c->ints = {curve, count, linear, skip, points == nullptr};
    // The count is checked before the cast because a negative one would become an enormous size_t.
    // With a count of zero or less the block is never read and may be null.
    if (count > 0) Keep(*c, points, size_t(count) * sizeof(BYTEPOINT));
}

void CurveDraw(int32_t curve, BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
               int32_t xRange, int32_t yRange, int32_t selected) {
    Logged c("CurveDraw");
    // The target's width stands for the target itself: a test that gives it a distinctive width
    // can see that the right one arrived. The context is read without a check, here and in the
    // other drawing exports, so it must not be null.
    c->ints = {curve, x, y, width, height, xRange, yRange, selected, context->width};
}

void CurveDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count, const BYTEPOINT* points,
                    int32_t linear) {
    Logged c("CurveDrawThumb");
    c->ints = {width, height, count, linear, context->width};
    if (count > 0) Keep(*c, points, size_t(count) * sizeof(BYTEPOINT));
}

void TrackSetPoint(int32_t count, const FPOINT* points, int32_t tension) {
    Logged c("TrackSetPoint");
    // Tension and the null flag are kept as numbers beside the count, while the points themselves
    // go into the bytes.
    c->ints = {count, tension, points == nullptr};
    if (count > 0) Keep(*c, points, size_t(count) * sizeof(FPOINT));
}

void TrackDraw(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height, float originX,
               float originY, float xRange, float yRange, int32_t selected) {
    Logged c("TrackDraw");
    c->ints = {x, y, width, height, selected, context->width};
    // Floats go into a list of their own, so their order relative to the integer arguments is not
    // kept; each list follows the parameter order within its own kind.
    c->floats = {originX, originY, xRange, yRange};
}

void TrackDrawThumb(BVDrawTarget* context, int32_t width, int32_t height, int32_t count, const FPOINT* points,
                    int32_t tension) {
    Logged c("TrackDrawThumb");
    c->ints = {width, height, count, tension, context->width};
    if (count > 0) Keep(*c, points, size_t(count) * sizeof(FPOINT));
}

// Answers the tolerance as an integer, so the test chooses the word the wrapper reads.
int32_t TrackCheck(float x, float y, float tolerance) {
    Logged c("TrackCheck");
    c->floats = {x, y, tolerance};
    // The cast cuts towards zero, so 2.9 answers 2. A tolerance of 256 answers 0x100, a non-zero
    // word whose low byte is zero, which shows whether the wrapper reads the word or only the
    // byte.
    return int32_t(tolerance);
}

int32_t TrackCatch(float x, float y) {
    Logged c("TrackCatch");
    c->floats = {x, y};
    // A fixed answer unrelated to the coordinates, so the test can check that the wrapper passes
    // the value through.
    return 7;
}

void TrackDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t size,
                       int32_t unused, int32_t width, int32_t height) {
    Logged c("TrackDrawEditGrid");
    c->ints = {x, y, originX, originY, size, unused, width, height, context->width};
}

// ---- The edit matrix and the geometry helpers.

void TransformReset(void) { Logged c("TransformReset"); }

void TransformSet(int32_t kind, float x, float y, float cx, float cy, float degrees) {
    Logged c("TransformSet");
    c->ints = {kind};
    c->floats = {x, y, cx, cy, degrees};
}

// Keeps the input block and writes each point doubled, plus 1 in y.
void TransformGet(int32_t count, const FPOINT* input, FPOINT* output) {
    Logged c("TransformGet");
    c->ints = {count, input == nullptr, output == nullptr};
    // The input is kept before the loop writes, so the recorded bytes are the original points even
    // when the caller passes the same array for input and output.
    if (count > 0) Keep(*c, input, size_t(count) * sizeof(FPOINT));
    // Point (3, 4) comes back as (6, 9); the extra 1 makes swapped coordinates visible. The output
    // needs room for count points.
    for (int32_t i = 0; i < count; ++i) output[i] = {input[i].x * 2, input[i].y * 2 + 1};
}

void TransformGetMatrix(float* a, float* b, float* c, float* d, float* tx, float* ty) {
    // The logged call is named differently here and in TransformSetMatrix because c is already one
    // of the matrix parameters.
    Logged call("TransformGetMatrix");
    *a = 1;
    *b = 2;
    *c = 3;
    *d = 4;
    *tx = 5;
    *ty = 6;
}

void TransformSetMatrix(float a, float b, float c, float d, float tx, float ty) {
    Logged call("TransformSetMatrix");
    call->floats = {a, b, c, d, tx, ty};
}

void CalcRotateSize(float width, float height, int32_t degrees, float* rotatedWidth, float* rotatedHeight) {
    Logged c("CalcRotateSize");
    c->ints = {degrees};
    // The two sizes are read as well as written, so the values the caller put there are recorded
    // before 11 and 22 replace them. Both must be set before the call.
    c->floats = {width, height, *rotatedWidth, *rotatedHeight};
    *rotatedWidth = 11;
    *rotatedHeight = 22;
}

void CalcRotatePoint(float centreX, float centreY, float* x, float* y, int32_t degrees) {
    Logged c("CalcRotatePoint");
    c->ints = {degrees};
    // The point goes in and out through the same pointers; recording it first keeps the caller's
    // coordinates, which the next lines overwrite with 33 and 44.
    c->floats = {centreX, centreY, *x, *y};
    *x = 33;
    *y = 44;
}

// Keeps the box and answers x as an integer.
int32_t CheckInEditBox(const FPOINT* corners, float x, float y) {
    Logged c("CheckInEditBox");
    // There is no count to go by: the box is always four points, and the array must hold that
    // many.
    Keep(*c, corners, 4 * sizeof(FPOINT));
    c->floats = {x, y};
    // Cut towards zero, so the test picks the answer through x: 256.0 gives 256, whose low byte is
    // zero.
    return int32_t(x);
}

// ---- Camera tracks.

void CameraSetTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension) {
    Logged c("CameraSetTrack");
    c->ints = {kind, count, tension, keys == nullptr};
    // Keeps whole CAMERAPOINT structures, so a test that compares the bytes depends on the layout
    // the engine header gives that type.
    if (count > 0) Keep(*c, keys, size_t(count) * sizeof(CAMERAPOINT));
}

void CameraGetPos(int32_t kind, int32_t width, int32_t height, float position, FPOINT* corners, int32_t raw) {
    Logged c("CameraGetPos");
    c->ints = {kind, width, height, raw};
    c->floats = {position};
    // The corners may be null here, as in the box-drawing exports; the call is recorded either
    // way.
    FillCorners(corners);
}

void CameraDrawEditBox(BVDrawTarget* context, int32_t x, int32_t y, const CAMERAPOINT* keys, int32_t count,
                       int32_t index, int32_t originX, int32_t originY, int32_t width, int32_t height,
                       uint32_t colour, FPOINT* corners) {
    Logged c("CameraDrawEditBox");
    // The colour is unsigned and widens to 64 bits without a sign, so 0xFF000000 is read back as
    // 4278190080 and not as a negative number.
    c->ints = {x, y, count, index, originX, originY, width, height, colour, context->width};
    if (count > 0) Keep(*c, keys, size_t(count) * sizeof(CAMERAPOINT));
    FillCorners(corners);
}

int32_t CameraCheckInEditBox(int32_t first, int32_t last, const CAMERAPOINT* keys, int32_t count, int32_t originX,
                             int32_t originY, int32_t width, int32_t height, float x, float y) {
    Logged c("CameraCheckInEditBox");
    c->ints = {first, last, count, originX, originY, width, height};
    c->floats = {x, y};
    if (count > 0) Keep(*c, keys, size_t(count) * sizeof(CAMERAPOINT));
    // Answered whatever the keys and the point are; no hit test takes place.
    return 9;
}

void CameraDrawPreviewBox(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, float position, int32_t originX,
                          int32_t originY, int32_t width, int32_t height, uint32_t colour, FPOINT* corners) {
    Logged c("CameraDrawPreviewBox");
    c->ints = {kind, x, y, originX, originY, width, height, colour, context->width};
    c->floats = {position};
    FillCorners(corners);
}

void CameraDrawPreviewBoxes(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t count, int32_t originX,
                            int32_t originY, int32_t width, int32_t height, uint32_t colour, FPOINT* corners) {
    Logged c("CameraDrawPreviewBoxes");
    c->ints = {kind, x, y, count, originX, originY, width, height, colour, context->width};
    // Four corners are written whatever count says, so only the first four points of a longer
    // array change.
    FillCorners(corners);
}

void CameraDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY,
                        int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height, int32_t centred) {
    Logged c("CameraDrawEditGrid");
    c->ints = {x, y, originX, originY, frameWidth, frameHeight, width, height, centred, context->width};
}

void CameraTrackDraw(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                     float originX, float originY, float xRange, float yRange, int32_t selected) {
    Logged c("CameraTrackDraw");
    c->ints = {kind, x, y, width, height, selected, context->width};
    c->floats = {originX, originY, xRange, yRange};
}

int32_t CameraTrackCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY, float xRange,
                         float yRange, float x, float y, float tolerance) {
    Logged c("CameraTrackCheck");
    c->ints = {kind, width, height};
    // The view's origin and range come first, then the point and the tolerance, so x is at index 4
    // and the tolerance at index 6.
    c->floats = {originX, originY, xRange, yRange, x, y, tolerance};
    return -1;
}

int32_t CameraTrackCatch(int32_t kind, float x, float y) {
    Logged c("CameraTrackCatch");
    c->ints = {kind};
    c->floats = {x, y};
    return 4;
}

float CameraPercentCatch(int32_t kind, int32_t index) {
    Logged c("CameraPercentCatch");
    c->ints = {kind, index};
    // This value, like 0.75 and 0.5 in CameraPercentLocate, is exact in binary, so a test can
    // compare for equality.
    return 0.25f;
}

void CameraPercentLocate(int32_t kind, float position, float* x, float* y) {
    Logged c("CameraPercentLocate");
    c->ints = {kind};
    c->floats = {position};
    *x = 0.75f;
    *y = 0.5f;
}

// ---- Face-tool drawing.

void FaceGraphDrawBegin(BVDrawTarget* context, int32_t height) {
    Logged c("FaceGraphDrawBegin");
    c->ints = {height, context->width};
}

void FaceGraphDrawEnd(BVDrawTarget* context) {
    Logged c("FaceGraphDrawEnd");
    c->ints = {context->width};
}

void FaceDrawLine(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                  int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    Logged c("FaceDrawLine");
    c->ints = {clipX, clipY, clipWidth, clipHeight, x1, y1, x2, y2, colour, context->width};
}

void FaceDrawRect(BVDrawTarget* context, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                  int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    Logged c("FaceDrawRect");
    c->ints = {clipX, clipY, clipWidth, clipHeight, x, y, width, height, colour, context->width};
}

// ---- Face detection and face fitting.

int32_t FDInit(void) {
    Logged c("FDInit");
    return 1;
}

void FDQuit(void) { Logged c("FDQuit"); }

// Key frame 0 answers 0 and writes nothing; any other finds kFaces faces, the largest box 11 to 14.
int32_t FDDetect(int64_t keyFrame, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    Logged c("FDDetect");
    c->ints = {keyFrame};
    // The call is already recorded here and is filed on return, but the four outputs keep whatever
    // the caller had in them.
    if (keyFrame == 0) return 0;
    FillBox(x, y, width, height, 10);
    return kFaces;
}

// Face i's box is 10 (i + 1) + 1 to 4; an index outside the faces writes nothing.
void FDGetFace(int32_t index, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    Logged c("FDGetFace");
    c->ints = {index};
    // Checked after the numbers are set, so an index outside the faces still shows in the history.
    if (index < 0 || index >= kFaces) return;
    // Face 2 gets base 30 and so the box 31, 32, 33, 34. Face 0 gets base 10, the same box
    // FDDetect reports as the largest.
    FillBox(x, y, width, height, 10 * (index + 1));
}

// The detection in steps: key frame 0 gives no search; any other's search is its handle plus one, and
// ends as FDDetect does.
int64_t FDDetectTake(int64_t keyFrame) {
    Logged c("FDDetectTake");
    c->ints = {keyFrame};
    // The search differs from the key frame's handle, so a wrapper that passes the wrong one on
    // shows: key frame 41 gives search 42, which FDDetectRun, FDDetectEnd and FDDetectDrop should
    // then record.
    return keyFrame == 0 ? 0 : keyFrame + 1;
}

void FDDetectRun(int64_t search) {
    Logged c("FDDetectRun");
    c->ints = {search};
}

int32_t FDDetectEnd(int64_t search, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    Logged c("FDDetectEnd");
    c->ints = {search};
    // Pairs with FDDetectTake, which answers 0 for key frame 0: ending that search finds no face
    // and leaves the outputs untouched.
    if (search == 0) return 0;
    FillBox(x, y, width, height, 10);
    return kFaces;
}

void FDDetectDrop(int64_t search) {
    Logged c("FDDetectDrop");
    c->ints = {search};
}

// Every detection but of key frame 0 finds its faces.
int32_t FDFound(void) {
    // Reads no state from earlier calls, so the answer is the same before and after any detection.
    Logged c("FDFound");
    return kFaces;
}

int32_t FFInit(void) {
    Logged c("FFInit");
    return 1;
}

void FFQuit(void) { Logged c("FFQuit"); }

void FFGetMeanShape(float* points) {
    Logged c("FFGetMeanShape");
    // Writes all 224 values, so the caller's array must be that long; value 3 is 1.5 and the last
    // one 111.5.
    for (int32_t k = 0; k < kShape; ++k) points[k] = 0.5f * float(k);
}

// Keeps the kinds (112 bytes, none when null) and then the lines.
void FFSetFaceModel(const uint8_t* pointKinds, int32_t lineCount, const CONNECTLINE* lines) {
    Logged c("FFSetFaceModel");
    c->ints = {lineCount, pointKinds == nullptr};
    // Both blocks are appended to the same bytes, so the lines start at byte 112 when there are
    // kinds and at byte 0 when there are none. The second number recorded tells the two cases
    // apart.
    if (pointKinds) AddBytes(*c, pointKinds, 112);
    if (lineCount > 0) AddBytes(*c, lines, size_t(lineCount) * sizeof(CONNECTLINE));
}

int32_t FFSetAndPrepare(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                        int32_t sourceHeight) {
    Logged c("FFSetAndPrepare");
    c->ints = {keyFrame, sourceX, sourceY, sourceWidth, sourceHeight};
    // Gives 1 for any key frame but 0, so a test can see both outcomes through the wrapper.
    return keyFrame != 0;
}

int32_t FFSetAndPrepareTurned(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                              int32_t sourceHeight, float degrees) {
    Logged c("FFSetAndPrepareTurned");
    c->ints = {keyFrame, sourceX, sourceY, sourceWidth, sourceHeight};
    c->floats = {degrees};
    return keyFrame != 0;
}

// Keeps what it was handed and writes every value plus 1.
void FFSearchKernel(float* points) {
    Logged c("FFSearchKernel");
    // Kept before the loop below changes the array in place; otherwise the record would show the
    // results and not the input.
    Keep(*c, points, kShape * sizeof(float));
    for (int32_t k = 0; k < kShape; ++k) points[k] += 1;
}

float FFFitError(void) {
    Logged c("FFFitError");
    return 2.5f;
}

float FFFitScore(void) {
    Logged c("FFFitScore");
    return 1.25f;
}

void FFGetInitPos(float* points, float scale, float angle, float xOffset, float yOffset) {
    Logged c("FFGetInitPos");
    Keep(*c, points, kShape * sizeof(float));
    c->floats = {scale, angle, xOffset, yOffset};
    // The first 112 values take the x offset and the rest the y offset: an x value of 2 with scale
    // 3 and x offset 10 becomes 16. The angle is recorded but has no part in the result.
    for (int32_t k = 0; k < kShape; ++k) points[k] = points[k] * scale + (k < 112 ? xOffset : yOffset);
}

void FFDrawFaceImage(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                     float sourceX, float sourceY, float sourceWidth, float sourceHeight) {
    Logged c("FFDrawFaceImage");
    c->ints = {keyFrame, x, y, width, height, context->width};
    c->floats = {sourceX, sourceY, sourceWidth, sourceHeight};
}

void FFDrawFace(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                uint32_t lineColour, uint32_t selectedColour) {
    Logged c("FFDrawFace");
    Keep(*c, points, kShape * sizeof(float));
    // Only the numbers go here; the shape is in the bytes and the scale and offsets are in the
    // floats.
    c->ints = {lineColour, selectedColour, context->width};
    c->floats = {scale, xOffset, yOffset};
}

void FFDrawFaceModel(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset,
                     int32_t selectedPoint, int32_t selectedLine, uint32_t lineColour, uint32_t highlightColour) {
    Logged c("FFDrawFaceModel");
    Keep(*c, points, kShape * sizeof(float));
    c->ints = {selectedPoint, selectedLine, lineColour, highlightColour, context->width};
    c->floats = {scale, xOffset, yOffset};
}

void FFDrawDots(BVDrawTarget* context, const float* points, float scale, float xOffset, float yOffset) {
    Logged c("FFDrawDots");
    Keep(*c, points, kShape * sizeof(float));
    c->ints = {context->width};
    c->floats = {scale, xOffset, yOffset};
}

int32_t FFEditCheck(const float* points, float x, float y, float tolerance) {
    Logged c("FFEditCheck");
    Keep(*c, points, kShape * sizeof(float));
    c->floats = {x, y, tolerance};
    return -1;
}

void FFEditSelectClear(void) { Logged c("FFEditSelectClear"); }

// Keeps the point indices and then the line indices.
void FFEditSelectSet(int32_t pointCount, const int32_t* points, int32_t lineCount, const int32_t* lines) {
    Logged c("FFEditSelectSet");
    c->ints = {pointCount, lineCount};
    // Each index takes 4 bytes, so with 3 points the line indices start at byte 12. The recorded
    // counts are needed to split the bytes again.
    if (pointCount > 0) AddBytes(*c, points, size_t(pointCount) * 4);
    if (lineCount > 0) AddBytes(*c, lines, size_t(lineCount) * 4);
}

// Keeps shape, flags and positions one after another; then moves point 0 by (dx, dy), sets flag 5 to 9
// (any non-zero word) and clears flag 6, and writes position 2 as (dx, dy).
void FFEditMove(float* points, int32_t* fixedFlags, float* fixedPositions, float dx, float dy, int32_t moveOnly) {
    Logged c("FFEditMove");
    c->ints = {moveOnly};
    c->floats = {dx, dy};
    // All three arrays are kept before any is changed. The shape takes bytes 0 to 895, the flags
    // 896 to 1343 and the positions 1344 to 2239.
    AddBytes(*c, points, kShape * sizeof(float));
    AddBytes(*c, fixedFlags, 112 * sizeof(int32_t));
    AddBytes(*c, fixedPositions, kShape * sizeof(float));
    points[0] += dx;
    // Index 112 is the y of point 0, since the shape holds all x values first. The fixed positions
    // are laid out differently, as x and y pairs, which is why position 2 is at indices 4 and 5
    // below.
    points[112] += dy;
    fixedFlags[5] = 9;
    fixedFlags[6] = 0;
    fixedPositions[4] = dx;
    fixedPositions[5] = dy;
}

}  // extern "C"
