// Sequence names from the names in use.
#include "editor/model/SequenceNames.h"

#include "platform/framework/LeadingNumber.h"

#include <algorithm>

namespace SequenceNames {
namespace {

const QString kCopy = QStringLiteral("_copy");

// The number at the start of the text, truncated toward zero, at least 1.
int64_t NumberAtLeastOne(QStringView text) { return std::max<int64_t>(1, core::ValInteger32(text)); }

bool OfTheNewForm(const QString& d) { return d.size() > 4 && d.startsWith(QLatin1String("Seq."), Qt::CaseInsensitive); }

}  // namespace

QString NextNew(const QStringList& names) {
    int64_t m = 0;
    for (const QString& d : names) {
        if (!OfTheNewForm(d)) continue;
        // Starting from 0 makes the first name Seq.1, and the 64-bit maximum leaves room for the +
        // 1 after the largest 32-bit number.
        m = std::max<int64_t>(m, core::ValInteger32(QStringView(d).mid(4)));
    }
    return QStringLiteral("Seq.") + QString::number(m + 1);
}

QString NextCopy(const QString& u, const QStringList& names) {
    int64_t m = 0;
    // The first "_copy" ends the stem, so "A_copy2_copy" is numbered as a copy of "A", with the
    // stem "A_copy".
    const qsizetype at = u.indexOf(kCopy, 0, Qt::CaseInsensitive);
    if (at < 0) {
        for (const QString& t : names) {
            if (t.size() < u.size() + 5 || !t.startsWith(u, Qt::CaseInsensitive)) continue;
            if (QStringView(t).mid(u.size(), kCopy.size()).compare(kCopy, Qt::CaseInsensitive) != 0) continue;
            // A bare "A_copy" counts as 1. With "A_copy" and "A_copy2" in use, m reaches 2 and the
            // result is "A_copy3"; with neither, m stays 0 and the name gets no number.
            m = std::max(m, NumberAtLeastOne(QStringView(t).mid(u.size() + kCopy.size())));
        }
        return u + kCopy + (m > 0 ? QString::number(m + 1) : QString());
    }
    const QString stem = u.left(at + kCopy.size());
    for (const QString& t : names) {
        if (!t.contains(stem, Qt::CaseInsensitive)) continue;
        m = std::max(m, NumberAtLeastOne(QStringView(t).right(t.size() - stem.size())));
    }
    return stem + QString::number(m + 1);
}

QString ForAppended(const QString& name, const QStringList& names) {
    if (name.isEmpty() || !names.contains(name, Qt::CaseInsensitive)) return name;
    // The new form is tested first and needs only some text after "Seq.", so a clashing
    // "Seq.1_copy" takes the next "Seq." number and not a further copy's name.
    return OfTheNewForm(name) ? NextNew(names) : NextCopy(name, names);
}

}  // namespace SequenceNames
