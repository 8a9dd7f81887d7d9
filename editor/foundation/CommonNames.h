// Common's splitting of file names and paths, as pure text: the file system is never touched.
#pragma once

#include <QString>

namespace Common {

// Splits at the last "." anywhere in the text: head before it, extension after it; without a "."
// the head is the whole text and the extension empty. Nothing is trimmed.
void GetNameFromString(const QString& text, QString& head, QString& extension);
QString FileEXT(const QString& text);
QString FileHead(const QString& text);
// Whether the name's extension is `extension`, ignoring letter case.
bool IsFileEXT(const QString& fileName, const QString& extension);

// Turns every "/" into "\", then splits at the last "\": the folder part keeps that "\", the name
// loses its trailing blanks. Without a separator the folder part is empty and the name is the text
// without leading and trailing blanks.
void GetPathFromString(const QString& text, QString& folder, QString& name);
QString FileName(const QString& path);
// The last path component without its last extension.
QString FilePureName(const QString& path);

// The text with "/" appended unless it already ends with one; the empty text gives "/".
QString FullPath(const QString& text);

}  // namespace Common
