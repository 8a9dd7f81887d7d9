// The texts of the language table's MAIN section with their file put in: the messages the editor
// shows and the headless tools print, worded alike.
#pragma once

#include <QString>

namespace Common {

// The text of `key` with `argument` in place of its "%s"; without a language table, the key and
// the argument.
QString MainText(const QString& key, const QString& argument = {});
// The message of `key` about `file`, then on a line of its own the file and the reason
// ("FILE: reason"), as the editor's message boxes show it; the message alone without a reason.
QString MainFileMessage(const QString& key, const QString& file, const QString& reason);
// The same message with the reason on the same line, as the headless tools print it
// ("The file "FILE" cannot be opened: reason").
QString MainFileLine(const QString& key, const QString& file, const QString& reason);

}  // namespace Common
