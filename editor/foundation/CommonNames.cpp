// Name and path splitting of Common.
#include "editor/foundation/CommonNames.h"

namespace Common {
namespace {

// Splits names and paths as text through two splitters, one at the last dot and one at the last
// separator, which the short functions wrap to return one part. FilePureName chains both:
// "a/b.c.txt" gives the name "b.c.txt", then "b.c".
QString WithoutBlanks(const QString& s, bool leading) {
    qsizetype b = 0, e = s.size();
    if (leading)
        while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.sliced(b, e - b);
}

}  // namespace

void GetNameFromString(const QString& text, QString& head, QString& extension) {
    // Folders are not told apart from the name: "a.b/c" splits into "a" and "b/c". A leading dot
    // leaves the head empty.
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        head = text;
        extension.clear();
        return;
    }
    // `head` must not be the same string as `text`, which is read again for the extension.
    head = text.first(dot);
    extension = text.sliced(dot + 1);
}

QString FileEXT(const QString& text) {
    QString head, extension;
    GetNameFromString(text, head, extension);
    return extension;
}

QString FileHead(const QString& text) {
    QString head, extension;
    GetNameFromString(text, head, extension);
    return head;
}

bool IsFileEXT(const QString& fileName, const QString& extension) {
    return QString::compare(FileEXT(fileName), extension, Qt::CaseInsensitive) == 0;
}

void GetPathFromString(const QString& text, QString& folder, QString& name) {
    QString path = text;
    // The returned folder therefore carries backslashes even when the text had none.
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype separator = path.lastIndexOf(QLatin1Char('\\'));
    if (separator < 0) {
        folder.clear();
        name = WithoutBlanks(path, true);
        return;
    }
    folder = path.first(separator + 1);
    name = WithoutBlanks(path.sliced(separator + 1), false);
}

QString FileName(const QString& path) {
    QString folder, name;
    GetPathFromString(path, folder, name);
    return name;
}

QString FilePureName(const QString& path) { return FileHead(FileName(path)); }

QString FullPath(const QString& text) {
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

}  // namespace Common
