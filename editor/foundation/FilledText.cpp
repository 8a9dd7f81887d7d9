// Texts with their values put in (FilledText.h).
#include "editor/foundation/FilledText.h"

namespace Common {

QString Filled(QString text, std::initializer_list<QString> values) {
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

}  // namespace Common
