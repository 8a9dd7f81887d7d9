// The web page's HTML5 check: a small tag reader over the page's text (the page is written by the
// program, so it holds no comments, scripts or character data with markup in it).
#include "tests/editor/export/PageCheck.h"

#include <QRegularExpression>
#include <QStringList>

namespace exporttest {

// Walks the page once from tag to tag with a stack of open elements and returns a message at the
// first fault. The stack settles both the nesting and whether a meta or title counts as in the
// head. Language, charset and title are only noted on the way and judged after the walk, so a
// nesting fault is reported before any of these.
QString Html5Fault(const QByteArray& bytes) {
    const QString page = QString::fromUtf8(bytes);
    // Decoding puts replacement characters in place of invalid bytes, so the text encoded again
    // differs from the input.
    if (page.toUtf8() != bytes) return QStringLiteral("the page is not UTF-8");
    if (!page.startsWith(QStringLiteral("<!DOCTYPE html>"), Qt::CaseInsensitive)) return QStringLiteral("no doctype first");
    static const QStringList kVoid{QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
                                   QStringLiteral("br"),    QStringLiteral("img"),   QStringLiteral("link"),
                                   QStringLiteral("input"), QStringLiteral("embed"), QStringLiteral("track")};
    // Values must stand in double quotes or be left out; single quotes, bare values and a closing
    // slash as in <br/> do not match.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)((?:\\s+[^\\s\"'>/=]+(?:=\"[^\"]*\")?)*)\\s*>"));
    static const QRegularExpression attribute(QStringLiteral("([^\\s\"'>/=]+)(?:=\"([^\"]*)\")?"));
    QStringList open;
    bool charset = false, title = false, lang = false;
    qsizetype at = page.indexOf(QLatin1Char('>')) + 1;
    while (true) {
        const qsizetype next = page.indexOf(QLatin1Char('<'), at);
        if (page.mid(at, next < 0 ? -1 : next - at).contains(QLatin1Char('>'))) return QStringLiteral("a stray '>'");
        if (next < 0) break;
        // Anchored, the match must begin at this '<'; otherwise an unreadable tag would be skipped
        // for a later one.
        const QRegularExpressionMatch m = tag.match(page, next, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) return QStringLiteral("a tag that cannot be read at ") + QString::number(next);
        const QString name = m.captured(2).toLower();
        if (name != m.captured(2)) return QStringLiteral("an element in capitals: ") + m.captured(2);
        if (!m.captured(1).isEmpty()) {
            // Only the innermost element may close: in <p><b></p> the last open is b, so </p> is
            // the fault.
            if (open.isEmpty() || open.last() != name) return QStringLiteral("</") + name + QStringLiteral("> closes nothing open");
            open.removeLast();
        } else {
            QStringList seen;
            auto it = attribute.globalMatch(m.captured(3));
            while (it.hasNext()) {
                const QRegularExpressionMatch a = it.next();
                const QString key = a.captured(1).toLower();
                if (seen.contains(key)) return QStringLiteral("an attribute given twice: ") + key;
                seen.append(key);
                if (name == QLatin1String("meta") && key == QLatin1String("charset") && open.contains(QLatin1String("head")))
                    charset = a.captured(2).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0;
                // "de" and "de-AT" pass; an empty or missing value does not.
                if (name == QLatin1String("html") && key == QLatin1String("lang"))
                    lang = QRegularExpression(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]+)*$")).match(a.captured(2)).hasMatch();
            }
            if (name == QLatin1String("html") && !open.isEmpty()) return QStringLiteral("<html> inside another element");
            if (name != QLatin1String("html") && open.isEmpty()) return QStringLiteral("<") + name + QStringLiteral("> outside <html>");
            if (name == QLatin1String("title") && open.contains(QLatin1String("head"))) title = true;
            // Void elements never join the stack, so they need no closing tag, and one such as
            // </br> is a fault.
            if (!kVoid.contains(name)) open.append(name);
        }
        // Going on behind the whole match keeps a '>' inside a quoted value from counting as
        // stray.
        at = m.capturedEnd(0);
    }
    if (!open.isEmpty()) return QStringLiteral("<") + open.last() + QStringLiteral("> is never closed");
    if (!lang) return QStringLiteral("no language in <html lang>");
    if (!charset) return QStringLiteral("no UTF-8 charset in the head");
    if (!title) return QStringLiteral("no title in the head");
    return {};
}

}  // namespace exporttest
