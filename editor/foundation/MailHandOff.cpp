// Running "xdg-email" for a message: the recipient checked, the argument vector built, the program's
// end awaited for a while and its status reported.
#include "editor/foundation/MailHandOff.h"

#include "platform/framework/DesktopHandOff.h"

#include <QUrl>

namespace Local {

namespace {

// The characters of an address that the mailto link "xdg-email" makes would read as something else.
bool EndsOrExtendsAddress(QChar c) {
    static const QString kReserved = QStringLiteral("?&#%,;:<>\"()[]\\`");
    return kReserved.contains(c);
}

// Checks one side of an address. The domain side takes only letters, digits, hyphens and dots,
// while the local part may also hold signs such as "+" or "_".
bool IsPlainLabelList(QStringView text, bool domain) {
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.'))) return false;
    if (text.contains(QLatin1String(".."))) return false;
    for (QChar c : text) {
        // Format characters, such as a zero-width space, are refused because they would not be
        // seen in the address.
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return false;
        // The caller splits at the first "@", so a second one turns up in the domain part and is
        // refused here.
        if (EndsOrExtendsAddress(c) || c == QLatin1Char('@')) return false;
        if (domain && !c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.')) return false;
    }
    return true;
}

}  // namespace

bool IsPlainMailAddress(const QString& text) {
    if (text.isEmpty() || text.size() > 254 || text.startsWith(QLatin1Char('-'))) return false;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    // Covers both a missing "@" (-1) and an empty local part (0). An empty domain is left to
    // IsPlainLabelList, which refuses empty text.
    if (at <= 0) return false;
    return IsPlainLabelList(QStringView(text).first(at), false) && IsPlainLabelList(QStringView(text).sliced(at + 1), true);
}

QString MailtoLink(const MailMessage& message) {
    // "@" is exempt from the encoding and stays as it is, while a "+" becomes "%2B".
    QString link = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(message.recipient, "@"));
    // Collecting the fields first puts "?" and "&" only where they are needed: the subject "Hi
    // there" alone gives "?subject=Hi%20there". A "&" typed in a text is "%26" by then and cannot
    // start a new field.
    QStringList fields;
    if (!message.subject.isEmpty())
        fields << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(message.subject));
    if (!message.body.isEmpty())
        fields << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(message.body));
    if (!fields.isEmpty()) link += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    return link;
}

QStringList MailArguments(const MailMessage& message) {
    QStringList arguments{QStringLiteral("--utf8")};
    // Each path is an argument of its own, so blanks in it need no quoting.
    for (const QString& path : message.attachments) arguments << QStringLiteral("--attach") << path;
    arguments << MailtoLink(message);
    return arguments;
}

bool SendMail(const MailMessage& message, QString& error, int waitMs) {
    // Clears a reason left over from an earlier call.
    error.clear();
    // An empty recipient is allowed and skips the check, which would refuse it.
    if (!message.recipient.isEmpty() && !IsPlainMailAddress(message.recipient)) {
        error = QStringLiteral("\"%1\" is not a plain mail address").arg(message.recipient);
        return false;
    }
    return core::HandOff(QStringLiteral("xdg-email"), MailArguments(message), error, waitMs) == core::HandOffResult::Taken;
}

}  // namespace Local
