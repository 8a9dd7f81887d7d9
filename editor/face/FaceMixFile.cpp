// Writing and checking face-mix files.
#include "editor/face/FaceMixFile.h"

#include "platform/framework/LeadingNumber.h"

#include <QList>
#include <QString>

#include <cmath>

namespace FaceMix {

namespace {

// A negative weight too small for seven decimals is written as the zero it reads back as: with its
// sign, "-0.0000000" would read as a negative zero, which is written "0.0000000", so that a file
// saved from a loaded one would not keep its bytes.
void Weight(QByteArray& out, float w) {
    const QByteArray text = QByteArray::number(double(w), 'f', 7);
    out += text == "-0.0000000" ? text.sliced(1) : text;
}

void Pair(QByteArray& out, float feature, float shape) {
    Weight(out, feature);
    out += ',';
    Weight(out, shape);
    out += '\n';
}

// "nan" or "inf" after blanks and a sign: a number the file must not hold.
bool NamesNonFinite(const QByteArray& field) {
    QByteArray t = field.trimmed().toLower();
    if (t.startsWith('+') || t.startsWith('-')) t.remove(0, 1);
    return t.startsWith("nan") || t.startsWith("inf");
}

// A line "feature,shape[,...]": false when it has no comma or a weight is not a finite single.
bool ReadPair(const QByteArray& line, float& feature, float& shape) {
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() < 2) return false;
    float v[2];
    for (int i = 0; i < 2; ++i) {
        if (NamesNonFinite(fields[i])) return false;
        const double d = core::Val(QString::fromLatin1(fields[i]));
        v[i] = float(d);
        if (!std::isfinite(d) || !std::isfinite(v[i])) return false;
    }
    feature = v[0];
    shape = v[1];
    return true;
}

}  // namespace

QByteArray WriteMixFile(const MixFileContent& content) {
    QByteArray out;
    const size_t n = content.current.size();
    out += QByteArray::number(qulonglong(n)) + '\n';
    for (const auto& [feature, shape] : content.current) Pair(out, feature, shape);
    out += QByteArray::number(qulonglong(content.candidates.size())) + '\n';
    for (const std::vector<float>& c : content.candidates)
        for (size_t k = 0; k < n; ++k) Pair(out, k < c.size() ? c[k] : 0.0f, n + k < c.size() ? c[n + k] : 0.0f);
    return out;
}

MixFileRead ReadMixFile(const QByteArray& bytes, int32_t sources, MixFileContent& out, QString* why) {
    out = {};
    const auto bad = [why](const QString& reason) {
        if (why) *why = reason;
        return MixFileRead::Bad;
    };
    const auto noPair = [&bad](qsizetype line) {
        return bad(QStringLiteral("line %1 holds no two numbers with a comma").arg(line + 1));
    };
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    const qsizetype total = lines.size();
    if (total < 1 || sources < 0) return MixFileRead::OtherCount;
    if (NamesNonFinite(lines[0]) || core::Val(QString::fromLatin1(lines[0])) != double(sources))
        return MixFileRead::OtherCount;
    const qsizetype n = sources;
    if (total < 1 + n) return bad(QStringLiteral("the file ends before the weights of its %1 sources").arg(n));
    MixFileContent read;
    for (qsizetype i = 0; i < n; ++i) {
        float feature = 0, shape = 0;
        if (!ReadPair(lines[1 + i], feature, shape)) return noPair(1 + i);
        read.current.emplace_back(feature, shape);
    }
    const qsizetype countLine = 1 + n;
    const double m = countLine < total ? std::trunc(core::Val(QString::fromLatin1(lines[countLine]))) : 0.0;
    if (countLine < total && NamesNonFinite(lines[countLine]))
        return bad(QStringLiteral("line %1 holds no number of kept mixes").arg(countLine + 1));
    if (m >= 1) {
        if (m > kMaxFileCandidates)
            return bad(QStringLiteral("line %1 names more than %2 kept mixes").arg(countLine + 1).arg(kMaxFileCandidates));
        const qsizetype count = qsizetype(m);
        if (count * n > total - countLine - 1)
            return bad(QStringLiteral("the file ends before the weights of its %1 kept mixes").arg(count));
        qsizetype at = countLine + 1;
        for (qsizetype c = 0; c < count; ++c) {
            std::vector<float> row(size_t(2 * n), 0.0f);
            for (qsizetype k = 0; k < n; ++k, ++at) {
                if (!ReadPair(lines[at], row[size_t(k)], row[size_t(n + k)])) return noPair(at);
            }
            read.candidates.push_back(std::move(row));
        }
    }
    out = std::move(read);
    return MixFileRead::Apply;
}

}  // namespace FaceMix
