// The hand-off of a message with attachments to the user's mail program: the desktop's
// "xdg-email", found on PATH and run with an argument vector, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

namespace Local {

struct MailMessage {
    QString recipient;        // one bare address, or empty for none
    QString subject;
    QString body;
    QStringList attachments;  // native paths, in order
};

// Whether the text is one bare mail address that the mail program can take as its recipient:
// local part "@" domain, no blanks or control characters, no leading "-", none of the characters
// that would end or extend the address in a mailto link ("?", "&", "#", "%", ",", ";", ":", "<", ">",
// brackets, double quotes, backslash, backquote).
bool IsPlainMailAddress(const QString& text);

// The message as a mailto link: the recipient (empty for none), then the subject and the body when
// they are not empty, every character but the unreserved ones percent-encoded as UTF-8. The mail
// program takes the link as it stands, so texts reach it unchanged whatever they hold (a "--subject"
// text would pass through the shell's echo, which eats backslashes and a lone "-n", and an empty one
// is refused).
QString MailtoLink(const MailMessage& message);

// The arguments "xdg-email" is given for the message: "--utf8", one "--attach" and its path per
// attachment, then the mailto link.
QStringList MailArguments(const MailMessage& message);

// Runs "xdg-email" with MailArguments and waits for it to end, at most `waitMs` milliseconds: a
// mail program that keeps it running longer has taken the message and is left to run on. False,
// with the reason in `error`, when the recipient is not a plain address, when "xdg-email" cannot be
// found or started, or when it ended with a non-zero status or by a signal. Its output is dropped.
bool SendMail(const MailMessage& message, QString& error, int waitMs = 30000);

}  // namespace Local
