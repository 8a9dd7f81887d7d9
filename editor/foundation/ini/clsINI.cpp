// INI text in and out: the line rules of the reader, the refusals of the writer, and the sorted,
// all-or-nothing save.
#include "editor/foundation/ini/clsINI.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

// Just these four characters count as blanks; other Unicode spaces stay part of a name or value.
bool IsTrimmedSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Leading and trailing blanks, tabs, carriage returns and line feeds removed.
QStringView Trim(QStringView s) {
    // The result is a view into the caller's characters, so they must outlive it. Text made up of
    // blanks gives an empty view.
    qsizetype b = 0, e = s.size();
    while (b < e && IsTrimmedSpace(s[b])) ++b;
    while (e > b && IsTrimmedSpace(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

// Makes lookups blind to letter case and outer blanks: " Main " with "Key" gives "main/key". Store
// and Find must both use it.
QString FoldedKey(const QString& section, const QString& key) {
    return clsINI::Real_Key(section, key).toCaseFolded();
}

bool HasLineBreakOrNul(QStringView s) {
    for (QChar c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0) return true;
    return false;
}

// Calls `line` for every line of the text: lines end at LF, CR LF or CR; the last needs no end.
template <typename F> void ForEachLine(QStringView text, F line) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) continue;
        line(text.sliced(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as an additional empty
        // line.
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) line(text.sliced(start));
}

}  // namespace

QString clsINI::Real_Key(const QString& section, const QString& key) {
    return Trim(section).toString() + QLatin1Char('/') + Trim(key).toString();
}

// The table is created before the existence test, so a missing file leaves an empty store that
// accepts entries, while the empty reference leaves none at all.
clsINI::clsINI(const core::FolderItem& file) : mFileInfo(file) {
    if (file.IsNull()) return;
    INI_Data.emplace();
    if (!file.Exists()) return;
    QFile f(file.NativePath());
    if (!f.open(QIODevice::ReadOnly)) {
        mReadFailed = true;
        mReadReason = f.errorString();
        return;
    }
    QByteArray bytes = f.readAll();
    // readAll does not report failure in its result. Without this test a partly read file would
    // pass for a whole one, and a later Save would drop the rest.
    if (f.error() != QFileDevice::NoError) {
        mReadFailed = true;
        mReadReason = f.errorString();
        return;
    }
    LoadText(std::move(bytes));
}

clsINI::clsINI(Text text) {
    INI_Data.emplace();
    LoadText(text.bytes.toByteArray());
}

void clsINI::LoadText(QByteArray bytes) {
    // Drops the UTF-8 byte order mark, so that a section header on the first line opens with "[".
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // Lives across the lines, as each entry belongs to the last header before it.
    QString section;
    ForEachLine(text, [&](QStringView line) { LoadLine(line, section); });
}

clsINI::clsINI(const core::MemoryBlock& block, int32_t offset) {
    INI_Data.emplace();
    if (!block.Holds(offset, 4)) return;
    // Little-endian whatever byte order the block is set to.
    const QByteArray& bytes = block.Bytes();
    const int32_t length = qFromLittleEndian<qint32>(bytes.constData() + offset);
    const qsizetype begin = qsizetype(offset) + 4;
    // A negative length counts as 0 and an excessive one is cut at the block's end: offset 10 and
    // length 100 in a block of 50 bytes give begin 14 and end 50. The wider type keeps the sum
    // from overflowing.
    const qsizetype end = std::min<qsizetype>(begin + std::max<qsizetype>(length, 0), block.Size());
    QString section;
    for (qsizetype pos = begin; pos < end;) {
        qsizetype nul = bytes.indexOf('\0', pos);
        // The last line may lack its NUL or have it beyond the region; it then ends with the
        // region.
        if (nul < 0 || nul > end) nul = end;
        LoadLine(QString::fromUtf8(bytes.constData() + pos, nul - pos), section);
        pos = nul + 1;
    }
}

void clsINI::LoadLine(QStringView raw, QString& section) {
    const QStringView line = Trim(raw);
    // "[]" sets an empty section, so the lines after it are ignored until the next named header.
    if (line.size() >= 2 && line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']')) {
        section = Trim(line.sliced(1, line.size() - 2)).toString();
        return;
    }
    if (section.isEmpty()) return;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Drops lines without "=", with nothing before it or with nothing after it; an entry without a
    // value thus reads as absent. The first "=" divides, so "A=b=c" stores "b=c" under "A". There
    // is no comment syntax: ";x=1" becomes an entry named ";x".
    if (eq < 1 || eq >= line.size() - 1) return;
    Store(section, Trim(line.first(eq)).toString(), Trim(line.sliced(eq + 1)).toString());
}

// A later entry under the same folded key replaces the earlier one, its spelling of section and
// key included. The caller must have made sure that the table exists.
void clsINI::Store(const QString& section, const QString& key, const QString& value) {
    (*INI_Data)[FoldedKey(section, key)] = Entry{Trim(section).toString(), Trim(key).toString(), value};
}

const clsINI::Entry* clsINI::Find() const {
    if (!INI_Data) return nullptr;
    const auto it = INI_Data->find(FoldedKey(m_sSection, m_sKey));
    return it == INI_Data->end() ? nullptr : &it->second;
}

QString clsINI::Content() const {
    const Entry* e = Find();
    return e ? e->value : QString();
}

bool clsINI::Content(const QString& text) {
    if (!INI_Data) return false;
    // Tested in trimmed form because Store trims it too; otherwise a blank before "[" would hide
    // the bracket.
    const QStringView key = Trim(m_sKey);
    if (HasLineBreakOrNul(m_sSection) || HasLineBreakOrNul(m_sKey) || HasLineBreakOrNul(text)) return false;
    // A "=" in the key would move the dividing point on reading, and the key "[a" with the text
    // "b]" would be written as "[a=b]" and read back as a section header.
    if (key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('['))) return false;
    Store(m_sSection, m_sKey, text);
    return true;
}

QList<std::pair<QString, QString>> clsINI::Keys() const {
    QList<std::pair<QString, QString>> keys;
    if (INI_Data)
        for (const auto& [folded, e] : *INI_Data) keys.append({e.section, e.key});
    return keys;
}

// The file is touched only after the whole text has been built without refusal.
bool clsINI::Save(QString* reason) const {
    QByteArray out;
    return SavedText(out, reason) && WriteText(mFileInfo.NativePath(), out, reason);
}

bool clsINI::SavedText(QByteArray& out, QString* reason) const {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (!INI_Data || mFileInfo.IsNull()) return refuse(QStringLiteral("no settings file"));
    // The store is empty after a failed read, so saving it would replace contents that may still
    // be recoverable.
    if (mReadFailed) return refuse(QStringLiteral("it could not be read, so it is not written over"));
    out.clear();
    const Entry* previous = nullptr;
    for (const auto& [folded, e] : *INI_Data) {
        // Letter case is ignored here as in the sort order, so entries assigned under "Main" and
        // "MAIN" stay beneath one header, in the first one's spelling. A blank line precedes each
        // header but the first.
        if (!previous || QString::compare(previous->section, e.section, Qt::CaseInsensitive) != 0) {
            if (previous) out += '\n';
            out += '[' + e.section.toUtf8() + "]\n";
        }
        out += e.key.toUtf8() + '=' + e.value.toUtf8() + '\n';
        previous = &e;
    }
    return true;
}

bool clsINI::WriteText(const QString& path, const QByteArray& text, QString* reason) {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    // Unbuffered, so that every failed or short write shows here: QSaveFile commits a file whose
    // buffered flush failed, or whose write came up short, as if all were well.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return refuse(f.errorString());
    if (f.write(text) != text.size()) {
        // The error text is fetched before cancelWriting, so that it describes the failed write.
        const QString why = f.errorString();
        f.cancelWriting();
        return refuse(why);
    }
    // The old file is replaced at this point; until then the new text sits in a temporary file.
    return f.commit() || refuse(f.errorString());
}
