// The geometry and hit rules of the curve windows' library strip: thumbnails of 50 x 50 pixels two
// to a row on a pitch of 51, scrolled by a pixel offset s; which of them are in view, which one a
// press hits, where the wheel and a click on a partly hidden row scroll to, and the name the Save
// button suggests. No widgets: the strip (CurveLibrary) asks these and draws.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

namespace CurveLibraryRules {

constexpr int32_t kPitch = 51;       // cell pitch in both directions
constexpr int32_t kThumb = 50;       // a thumbnail's width and height
constexpr int32_t kPageStep = 50;    // the scroll bar's page step once the strip overflows

// How far the content of `total` thumbnails passes a view `viewHeight` high; 0 or less when it fits.
int32_t Overflow(int32_t total, int32_t viewHeight);
// The first and last thumbnails drawn at offset s (last is below first when none is listed).
int32_t FirstInView(int32_t s);
int32_t LastInView(int32_t s, int32_t viewHeight, int32_t total);
// Thumbnail i's place in the drawable area at offset s, and its highlight's outline.
QRect ThumbRect(int32_t i, int32_t s);
QRect HighlightRect(int32_t i, int32_t s);
// The thumbnail under the press at (x, y) of the drawable area, or -1.
int32_t HitIndex(int32_t x, int32_t y, int32_t s, int32_t total);
// The offset after deltaY wheel units (positive towards later rows), held to 0 .. maximum.
int32_t WheelOffset(int32_t s, int32_t deltaY, int32_t pageStep, int32_t maximum);
// The offset that shows the row of thumbnail i: s itself when the row is wholly in view, else the
// one that puts the row's top at the middle of the view, held to 0 .. maximum.
int32_t OffsetShowing(int32_t i, int32_t s, int32_t viewHeight, int32_t maximum);
// The Save button's suggestion: total + 1 with at least four digits, then the extension.
QString SuggestedName(int32_t total, const QString& extension);

}  // namespace CurveLibraryRules
