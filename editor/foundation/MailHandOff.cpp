// Running "xdg-email" for a message: the recipient checked, the argument vector built, the program's
// end awaited for a while and its status reported.
#include "editor/foundation/MailHandOff.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <set>

namespace Local {

namespace {

// The characters of an address that the mailto link "xdg-email" makes would read as something else.
bool EndsOrExtendsAddress(QChar c) {
    static const QString kReserved = QStringLiteral("?&#%,;:<>\"()[]\\`");
    return kReserved.contains(c);
}

bool IsPlainLabelList(QStringView text, bool domain) {
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.'))) return false;
    if (text.contains(QLatin1String(".."))) return false;
    for (QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return false;
        if (EndsOrExtendsAddress(c) || c == QLatin1Char('@')) return false;
        if (domain && !c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.')) return false;
    }
    return true;
}

}  // namespace

bool IsPlainMailAddress(const QString& text) {
    if (text.isEmpty() || text.size() > 254 || text.startsWith(QLatin1Char('-'))) return false;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at <= 0) return false;
    return IsPlainLabelList(QStringView(text).first(at), false) && IsPlainLabelList(QStringView(text).sliced(at + 1), true);
}

QString MailtoLink(const MailMessage& message) {
    QString link = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(message.recipient, "@"));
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
    for (const QString& path : message.attachments) arguments << QStringLiteral("--attach") << path;
    arguments << MailtoLink(message);
    return arguments;
}

namespace {

// Mail programs still running after the hand-off, each with its process object; never destroyed, as
// a mail program may outlive the editor.
std::set<QProcess*>& RunningHandOffs() {
    static auto* running = new std::set<QProcess*>;
    return *running;
}

}  // namespace

bool SendMail(const MailMessage& message, QString& error, int waitMs) {
    error.clear();
    if (!message.recipient.isEmpty() && !IsPlainMailAddress(message.recipient)) {
        error = QStringLiteral("\"%1\" is not a plain mail address").arg(message.recipient);
        return false;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        error = QStringLiteral("the mail program \"xdg-email\" is not installed");
        return false;
    }
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, MailArguments(message), QIODevice::ReadOnly);
    if (!process->waitForStarted()) {
        error = QStringLiteral("\"%1\" cannot be started: %2").arg(program, process->errorString());
        delete process;
        return false;
    }
    if (!process->waitForFinished(waitMs) && process->state() != QProcess::NotRunning) {
        // The mail program runs in the foreground and has the message: it is left to run (also
        // past the editor's end), held in the list of running hand-offs until it ends.
        RunningHandOffs().insert(process);
        QObject::connect(process, &QProcess::finished, process, [process] {
            RunningHandOffs().erase(process);
            process->deleteLater();
        });
        return true;
    }
    bool ok = true;
    if (process->exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("\"%1\" ended abnormally").arg(program);
        ok = false;
    } else if (process->exitCode() != 0) {
        error = QStringLiteral("\"%1\" ended with status %2").arg(program).arg(process->exitCode());
        ok = false;
    }
    delete process;
    return ok;
}

}  // namespace Local
