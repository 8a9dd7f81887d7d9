// The face library window's numbers and names.
#include "editor/face/FaceLibRules.h"

#include <algorithm>
#include <cmath>

namespace FaceLibRules {

Span DirRowsInView(int32_t v, int32_t h, int32_t total) {
    Span span;
    span.first = v / kDirRow;
    span.last = std::min(int32_t(std::trunc((double(v) + h) / kDirRow)), total - 1);
    return span;
}

int32_t DirRowAt(int32_t y, int32_t v) { return (v + y) / kDirRow; }

ScrollSetup DirScroll(int32_t total, int32_t h) {
    ScrollSetup s;
    const int32_t over = total * kDirRow - h;
    if (over > 0) s = ScrollSetup{true, over, h, kDirRow};
    return s;
}

int32_t WheelValue(int32_t v, double delta, int32_t step, int32_t maximum) {
    const double wanted = std::trunc(double(v) + double(step) * delta / 6.0);
    return int32_t(std::clamp(wanted, 0.0, double(std::max(maximum, 0))));
}

int32_t DirRevealValue(int32_t row, int32_t v, int32_t h, int32_t maximum) {
    const int32_t top = row * kDirRow - v;
    if (top >= 0 && top + kDirRow <= h) return v;
    const int32_t wanted = int32_t(std::trunc(double(row) * kDirRow - double(h) / 2.0));
    return std::max(std::min(wanted, maximum), 0);
}

int32_t Columns(int32_t width, int32_t scrollWidth) { return (width - scrollWidth - 3) / kPitchX; }

int32_t Rows(int32_t total, int32_t columns) { return columns < 1 || total < 1 ? 0 : (total - 1) / columns + 1; }

int32_t CellLeft(int32_t i, int32_t columns) { return (i % columns) * kPitchX + kMargin; }

int32_t CellTop(int32_t i, int32_t columns, int32_t v) { return (i / columns) * kPitchY + kMargin - v; }

Span FacesInView(int32_t v, int32_t h, int32_t columns, int32_t total) {
    Span span;
    if (columns < 1 || total < 1) return span;
    span.first = ((v - kMargin) / kPitchY) * columns;
    const int32_t lastRow = int32_t(std::trunc((double(h) + v - kMargin) / kPitchY));
    span.last = std::min((lastRow + 1) * columns - 1, total - 1);
    return span;
}

std::optional<int32_t> FaceAt(int32_t x, int32_t y, int32_t v, int32_t columns, int32_t total) {
    if (columns < 1) return std::nullopt;
    const int32_t c = (x - kMargin) / kPitchX;
    const int32_t r = (v + y - kMargin) / kPitchY;
    if (c < 0 || c >= columns || r < 0) return std::nullopt;
    const int32_t i = r * columns + c;
    if (i < 0 || i >= total) return std::nullopt;
    return i;
}

ScrollSetup FaceScroll(int32_t total, int32_t columns, int32_t h) {
    ScrollSetup s;
    const int32_t over = Rows(total, columns) * kPitchY + kMargin - h;
    if (total >= 1 && over > 0) s = ScrollSetup{true, over, h, kPitchY};
    return s;
}

int32_t FaceRevealValue(int32_t i, int32_t columns, int32_t v, int32_t h, int32_t maximum) {
    if (columns < 1) return v;
    const int32_t top = (i / columns) * kPitchY + kMargin;
    if (top - v >= 0 && top - v + kCellHeight <= h) return v;
    const int32_t wanted = int32_t(std::trunc(double(top) + 72.0 - double(h) / 2.0));
    return std::max(std::min(wanted, maximum), 0);
}

QString FreeFolderName(const std::function<bool(const QString&)>& taken) {
    const QString base = QStringLiteral("New Folder");
    QString name = base;
    for (int64_t n = 1; taken(name); ++n) name = base + u'_' + QString::number(n);
    return name;
}

QString FreeFileName(const QString& fileName, const std::function<bool(const QString&)>& taken) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString ext = dot > 0 ? fileName.mid(dot) : QString();
    QString name = fileName;
    for (int64_t n = 1; taken(name); ++n) name = base + u'_' + QString::number(n) + ext;
    return name;
}

bool PlainFolderName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(u'/') || name.contains(QChar(0))) return false;
    if (name.front().isSpace() || name.back().isSpace()) return false;
    return true;
}

}  // namespace FaceLibRules
