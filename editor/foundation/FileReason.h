// How a message says why a file could not be read or written: "NAME: reason", NAME the file or
// folder that failed and reason the words the system or the library gave. The editor's message
// boxes put that line under their message; the headless tools say both on one line.
#pragma once

#include <QString>

namespace Common {

// "NAME: reason"; NAME alone when there is no reason.
QString FileReason(const QString& name, const QString& reason);
// The message, then on a line of its own the file's reason; the message alone without a reason.
QString WithFileReason(const QString& message, const QString& name, const QString& reason);
// The message and the reason on one line, as a console says it: the message without its closing
// full stop, then ": reason" when the message names the file, else ": NAME: reason"; the message
// alone without a reason.
QString FileReasonLine(const QString& message, const QString& name, const QString& reason);
// The system's words for an errno value ("Permission denied", "No space left on device").
QString SystemReason(int error);

}  // namespace Common
