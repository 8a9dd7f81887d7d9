// The face wrappers of Declares: drawing on the editor's pictures (the flipped bracket, dashed lines and
// rectangles, box text, and the main window's backup), and the face detector and face fitter with
// their 112-point face shapes.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/records/LocalPoints.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace Declares {

// A face shape: x of point i at element i, y at element kFacePoints + i.
constexpr int32_t kFacePoints = 112;
constexpr int32_t kFaceShapeValues = 2 * kFacePoints;

// Between begin and end the picture's y runs downward from `height`; clips set by the drawings stay.
void libFaceGraphDrawBegin(EnginePicture& pic, int32_t height);
void libFaceGraphDrawEnd(EnginePicture& pic);
void libFaceDrawLine(EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                     int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void libFaceDrawRect(EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight,
                     int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour);

// Text flags of libFaceDrawText: placement (mask 3: 0 left, 1 centred, 2 right), 4 bold, 8 italic,
// 16 underline, 32 a black copy first at +1 pixel along the offset direction, 64 a white copy first at
// -1 along it, 128 the offset direction +1 (else -1), bits 8 to 15 the copies' opacity.
namespace FaceText {
constexpr int32_t kPlacement = 3;
constexpr int32_t kCentred = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kBold = 4;
constexpr int32_t kItalic = 8;
constexpr int32_t kUnderline = 16;
constexpr int32_t kBlackCopy = 32;
constexpr int32_t kWhiteCopy = 64;
constexpr int32_t kOffsetForward = 128;
constexpr int32_t kCopyOpacity = 0xFF00;
}  // namespace FaceText

// The font libFaceDrawText draws in: the family, the size in pixels (rounded, at least 1) and the
// flags' bold, italic and underline.
QFont FaceTextFont(const QString& fontName, float size, int32_t flags);
// Draws the text in the box (x, y, w, h) of the picture, nothing outside it, centred vertically and placed
// horizontally as the flags say; a box narrower than the text shows the short text instead (nothing when
// it is empty), placed by its own width. The size is in pixels, the colour 0xAARRGGBB (its alpha the
// main string's opacity). A null picture draws nothing.
void libFaceDrawText(QImage* pic, const QString& text, const QString& shortText, int32_t x, int32_t y, int32_t w,
                     int32_t h, int32_t flags, const QString& fontName, float size, uint32_t colour);
// Local::MainImageCopy becomes a copy of Local::MainImage (std::invalid_argument while it has none);
// Restore draws its region back onto Local::MainImage, nothing before the first backup.
void libFaceGraphBackup();
void libFaceGraphRestore(int32_t x, int32_t y, int32_t w, int32_t h);

// The face detector: a key frame's faces as boxes x, y, width, height of its picture.
bool libFDInit();
void libFDQuit();
int32_t libFDDetect(int64_t keyFrame, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
void libFDGetFace(int32_t index, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
// How many faces the last detection found: 0 when its one box is only the search's best guess.
int32_t libFDFound();
// libFDDetect in three steps, the search beside the caller's thread: the picture taken from the key frame
// (a search handle, 0 for none), the search of that copy alone (any thread, one at a time), and its end,
// which makes it the last detection as libFDDetect does; libFDDetectDrop frees a search not wanted.
int64_t libFDDetectTake(int64_t keyFrame);
void libFDDetectRun(int64_t search);
int32_t libFDDetectEnd(int64_t search, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
void libFDDetectDrop(int64_t search);

// The face fitter. Shape arrays hold at least 224 values, kind arrays 112, flag arrays 112, position arrays
// 224, line and selection arrays their count: shorter ones raise std::out_of_range before the call (for
// libFFGetMeanShape, which only reads back, after it).
bool libFFInit();
void libFFQuit();
void libFFGetMeanShape(std::vector<float>& shape);
// Lines whose dot indices are not both points 0 to 111 are left out; the engine is told how many remain.
void libFFSetFaceModel(const std::vector<uint8_t>& pointKinds, int32_t lineCount,
                       const std::vector<Local::CONNECTLINE>& lines);
// `turn` in degrees, clockwise on the screen: the box is searched along its turned axes and the points
// come back in the upright box's search picture (export FFSetAndPrepareTurned; FFSetAndPrepare for 0).
void libFFSetAndPrepare(int64_t keyFrame, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                        int32_t sourceHeight, float turn = 0);
void libFFSearchKernel(std::vector<float>& shape);
// The last search's fit error, lower for a better fit; negative when there was none.
float libFFFitError();
// How well the last search's point searches matched the face its shape ended on (the mean score of
// their windows), higher for a better fit; negative when there was no search.
float libFFFitScore();
// angle in radians.
void libFFGetInitPos(std::vector<float>& shape, float scale, float angle, float xOffset, float yOffset);
void libFFDrawFaceImage(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t width, int32_t height,
                        float sourceX, float sourceY, float sourceWidth, float sourceHeight);
void libFFDrawFace(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset, float yOffset,
                   uint32_t lineColour, uint32_t selectedColour);
void libFFDrawFaceModel(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset,
                        float yOffset, int32_t selectedPoint, int32_t selectedLine, uint32_t lineColour,
                        uint32_t highlightColour);
void libFFDrawDots(EnginePicture& pic, const std::vector<float>& shape, float scale, float xOffset, float yOffset);
int32_t libFFEditCheck(const std::vector<float>& shape, float x, float y, float tolerance);
void libFFEditSelectClear();
void libFFEditSelectSet(int32_t pointCount, const std::vector<int32_t>& points, int32_t lineCount,
                        const std::vector<int32_t>& lines);
// Shape, flags and positions go in and come back; positions hold an (x, y) pair per point.
void libFFEditMove(std::vector<float>& shape, std::vector<bool>& fixedFlags, std::vector<float>& fixedPositions,
                   float dx, float dy, bool moveOnly);

}  // namespace Declares
