// Colours, regions and points in the skinned-control tests' failure messages as they read.
#pragma once

#include "tests/editor/QtPrinters.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <ostream>

// GoogleTest finds these overloads by argument-dependent lookup, so they stand in the global
// namespace beside the Qt types, and they are inline because several sources may include the
// header.
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << "rgba(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ", " << colour.alpha() << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

inline void PrintTo(const QRegion& region, std::ostream* os) {
    *os << "{";
    // An empty region has no rectangles to visit and prints as {}.
    for (const QRect& rect : region) PrintTo(rect, os);
    *os << "}";
}

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << "(" << point.x() << ", " << point.y() << ")"; }
