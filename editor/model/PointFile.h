// The point file (".bld"): a key frame's dots and connect lines as text. One line per dot, its x
// and y with five decimals, x's point in column 6 and y's in column 18; then, when there are lines,
// "# " and their count, and one "Dot0 Dot1" line each. Numbers in the C locale, lines ended by LF;
// the reader takes CR, LF and CR LF.
#pragma once

#include "editor/foundation/records/LocalPoints.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

namespace PointFile {

QByteArray Write(std::span<const Local::KEYPOINT> dots, std::span<const Local::CONNECTLINE> lines);
// One dot's line without its line end, as the point file and the exported dot-data file write it.
QByteArray DotLine(float x, float y);

struct Content {
    std::vector<Local::FLOATPOINT> dots;       // at most Local::kMaxDots
    std::vector<Local::CONNECTLINE> lines;     // every end a dot of `dots`
};
// The dots and lines of the text. A line header's count is held to 0..32767, so a file cannot make
// the reader hold more entries than a frame could; lines whose ends are not dots that were kept
// are dropped, the others kept in their order.
Content Parse(const QByteArray& text);

// The largest file the reader takes.
constexpr qint64 kMaxFileBytes = qint64(16) << 20;

}  // namespace PointFile
