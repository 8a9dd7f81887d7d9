// The "NAME: reason" line of the file messages.
#include "editor/foundation/FileReason.h"

#include <cstring>

namespace Common {

QString FileReason(const QString& name, const QString& reason) {
    if (reason.isEmpty()) return name;
    return name + QStringLiteral(": ") + reason;
}

QString WithFileReason(const QString& message, const QString& name, const QString& reason) {
    if (reason.isEmpty()) return message;
    return message + QLatin1Char('\n') + FileReason(name, reason);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace Common
