// The MAIN texts with their file and reason.
#include "editor/foundation/MainText.h"

#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

namespace Common {

// Builds messages from the MAIN language texts, falling back to the key itself; the two file
// variants use the path twice, as the text's argument and for the reason.
QString MainText(const QString& key, const QString& argument) {
    // Before the language is loaded, key "Failed" with argument "a.txt" gives "Failed: a.txt".
    if (!Local::LAN) return argument.isEmpty() ? key : key + QStringLiteral(": ") + argument;
    const QString text = Local::LAN->GetFormatStr(QStringLiteral("MAIN"), key, argument);
    return text.isEmpty() ? key : text;
}

QString MainFileMessage(const QString& key, const QString& file, const QString& reason) {
    return WithFileReason(MainText(key, file), file, reason);
}

QString MainFileLine(const QString& key, const QString& file, const QString& reason) {
    return FileReasonLine(MainText(key, file), file, reason);
}

}  // namespace Common
