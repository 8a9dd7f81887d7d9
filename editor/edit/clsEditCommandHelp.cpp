// The Help menu: the local help page, the question mail through the mail hand-off, the two web
// pages and the about box.
#include "editor/bindings/writers/DeclaresMail.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHelp.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QSysInfo>

namespace Edit {

QString SupportAddress() { return QStringLiteral("support@korvenix.example"); }
QString HomePageAddress() { return QStringLiteral("https://www.korvenix.example/"); }
QString SocialPageAddress() { return QStringLiteral("https://www.facebook.com/blendivore"); }

QuestionMail ComposeQuestion() {
    QuestionMail mail;
    mail.recipient = SupportAddress();
    mail.subject = QStringLiteral("My Questions");
    mail.body = QStringLiteral("OS Version: ") + QSysInfo::prettyProductName() + QLatin1Char('\n') +
                QStringLiteral("Blendivore Version: ") + QStringLiteral(BV_VERSION_NUMBERS) + QLatin1Char('\n');
    return mail;
}

bool SubmitQuestion() {
    Common::MouseWait();
    const QuestionMail mail = ComposeQuestion();
    const bool sent = Declares::libSendMail(mail.recipient, mail.subject, mail.body, 0, nullptr);
    Common::MouseNormal();
    return sent;
}

QUrl WebUrl(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

bool OpenWebAddress(const QString& address) {
    const QUrl url = WebUrl(address);
    if (url.isEmpty()) return false;
    const EditCommandHooks& hooks = CommandHooks();
    return hooks.OpenUrl && hooks.OpenUrl(url);
}

QUrl HelpPageUrl() {
    return QUrl::fromLocalFile(Local::ResourcesFolder().Child(QStringLiteral("Help")).Child(QStringLiteral("index.html")).NativePath());
}

}  // namespace Edit

void clsEdit::MenuHelpFunc(int32_t item) {
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    switch (item) {
    case 0: {
        if (hooks.OpenUrl) hooks.OpenUrl(Edit::HelpPageUrl());
        break;
    }
    case 5:
        Edit::SubmitQuestion();
        break;
    case 13:
        Edit::OpenWebAddress(Edit::HomePageAddress());
        break;
    case 14:
        Edit::OpenWebAddress(Edit::SocialPageAddress());
        break;
    case 15:
        if (hooks.ShowAbout) hooks.ShowAbout();
        break;
    default:  // 1, 2, 4 hidden; 10 no update framework on this system; separators
        break;
    }
}
