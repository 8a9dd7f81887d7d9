// The export formats this system has no writer for, and the words that say so.
#include "editor/export/clsExport.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

QString clsExport::NotWrittenHere(int32_t format, bool whole) {
    if (format != kAVI && format != kScreenSaver) return {};
    const QString key = format == kAVI ? QStringLiteral("MacAVIError") : QStringLiteral("ExportSCRError");
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), key, QString()) : key;
    if (whole) return text;
    // Beside the format: the message's first sentence, which says why.
    const qsizetype end = text.indexOf(QStringLiteral(". "));
    return end < 0 ? text : text.left(end);
}
