// The "NAME: reason" line of the file messages.
#include "editor/foundation/FileReason.h"

#include <QtGlobal>

namespace Common {

QString FileReason(const QString& name, const QString& reason) {
    if (reason.isEmpty()) return name;
    return name + QStringLiteral(": ") + reason;
}

QString WithFileReason(const QString& message, const QString& name, const QString& reason) {
    if (reason.isEmpty()) return message;
    return message + QLatin1Char('\n') + FileReason(name, reason);
}

QString FileReasonLine(const QString& message, const QString& name, const QString& reason) {
    if (reason.isEmpty()) return message;
    QString line = message;
    if (line.endsWith(QLatin1Char('.'))) line.chop(1);
    line += QStringLiteral(": ");
    return line + (message.contains(name) ? reason : FileReason(name, reason));
}

// In Qt's words, as every file error Qt reports reads (QFileDevice::errorString): the same
// reason whichever part of the program met it.
QString SystemReason(int error) { return qt_error_string(error); }

}  // namespace Common
