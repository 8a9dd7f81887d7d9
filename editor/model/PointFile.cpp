// Writing and reading point files.
#include "editor/model/PointFile.h"

#include "editor/model/LocalModelTypes.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace PointFile {
namespace {

// The number with five decimals after `columnOfPoint` - p blanks, p being the 1-based place of its
// decimal point: the point lands in that column while the part before it is short enough.
QByteArray Field(float value, int columnOfPoint) {
    const QByteArray number = QByteArray::number(double(value), 'f', 5);
    const int p = int(number.indexOf('.')) + 1;
    return QByteArray(std::max(0, columnOfPoint - p), ' ') + number;
}

// The decimal number at the start of the field: optional sign, digits, optional point and fraction;
// 0 when the field starts with no number.
double LeadingNumber(const QByteArray& field) {
    qsizetype i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
    double value = 0;
    bool digits = false;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        digits = true;
    }
    if (i < field.size() && field[i] == '.') {
        double scale = 0.1;
        for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i, scale /= 10) {
            value += (field[i] - '0') * scale;
            digits = true;
        }
    }
    if (!digits || !std::isfinite(value)) return 0;
    return negative ? -value : value;
}

// The two numbers of a line split at every blank: none when it splits into fewer than two fields;
// of the non-empty fields the first two, a missing one as 0.
bool TwoNumbers(const QByteArray& line, double& a, double& b) {
    const QList<QByteArray> split = line.split(' ');
    if (split.size() < 2) return false;
    QList<QByteArray> fields;
    for (const QByteArray& f : split) {
        if (!f.isEmpty()) fields << f;
    }
    a = fields.size() > 0 ? LeadingNumber(fields[0]) : 0;
    b = fields.size() > 1 ? LeadingNumber(fields[1]) : 0;
    return true;
}

int16_t LineEnd(double v) {
    const double t = std::trunc(v);
    return t < -32768 ? int16_t(-32768) : t > 32767 ? int16_t(32767) : int16_t(t);
}

}  // namespace

QByteArray DotLine(float x, float y) { return Field(x, 6) + Field(y, 7); }

QByteArray Write(std::span<const Local::KEYPOINT> dots, std::span<const Local::CONNECTLINE> lines) {
    QByteArray text;
    for (const Local::KEYPOINT& dot : dots) text += DotLine(dot.x, dot.y) + '\n';
    if (!lines.empty()) {
        text += "# " + QByteArray::number(qsizetype(lines.size())) + '\n';
        for (const Local::CONNECTLINE& line : lines)
            text += QByteArray::number(line.Dot0) + ' ' + QByteArray::number(line.Dot1) + '\n';
    }
    return text;
}

Content Parse(const QByteArray& text) {
    QByteArray normal = text;
    normal.replace("\r\n", "\n");
    normal.replace('\r', '\n');
    QList<QByteArray> rows = normal.split('\n');
    if (normal.endsWith('\n')) rows.removeLast();

    Content content;
    std::vector<Local::CONNECTLINE> entries;
    bool header = false;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QByteArray& row = rows[r];
        if (row.startsWith('#')) {
            header = true;
            const qsizetype space = row.indexOf(' ');
            const double asked = space < 0 ? 0 : std::trunc(LeadingNumber(row.mid(space + 1)));
            const int32_t count = int32_t(std::clamp(asked, 0.0, 32767.0));
            for (int32_t j = 0; j < count; ++j) {
                double a = 0, b = 0;
                const qsizetype at = r + 1 + j;
                if (at >= rows.size() || !TwoNumbers(rows[at], a, b)) a = b = 0;
                entries.push_back({LineEnd(a), LineEnd(b), 0});
            }
            break;
        }
        double x, y;
        if (!TwoNumbers(row, x, y)) continue;
        if (content.dots.size() < size_t(Local::kMaxDots)) content.dots.push_back({float(x), float(y)});
    }
    if (header) {
        const int32_t kept = int32_t(content.dots.size());
        for (const Local::CONNECTLINE& line : entries) {
            if (line.Dot0 >= 0 && line.Dot0 < kept && line.Dot1 >= 0 && line.Dot1 < kept) content.lines.push_back(line);
        }
    }
    return content;
}

}  // namespace PointFile
