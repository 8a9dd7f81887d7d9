// The Help menu: the local help page, the question mail through the mail hand-off, the two web
// pages, the update check this system does not have, and the about box; each says so when nothing
// opens what it asked for.
#include "editor/bindings/writers/DeclaresMail.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHelp.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QSysInfo>

namespace Edit {

QString SupportAddress() { return QStringLiteral("support@korvenix.example"); }
QString HomePageAddress() { return clsProfile::kMakerHomePage; }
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
    return OpenPage(url);
}

bool OpenPage(const QUrl& page) {
    const EditCommandHooks& hooks = CommandHooks();
    return hooks.OpenUrl && hooks.OpenUrl(page);
}

bool OpenPageWithDesktop(const QUrl& page) {
    Common::MouseWait();
    QString reason;
    const core::HandOffResult result = Local::OpenWithDesktop(page.toString(QUrl::FullyEncoded), reason);
    Common::MouseNormal();
    if (result == core::HandOffResult::Taken) return true;
    // Said in a box of its own: a link of the first start's set-up window comes before the main
    // window and its project host.
    Common::ErrInfoMsgBox(Local::CannotOpenText(page.toDisplayString(QUrl::PreferLocalFile), result));
    return false;
}

QUrl HelpPageUrl() {
    return QUrl::fromLocalFile(Local::ResourcesFolder().Child(QStringLiteral("Help")).Child(QStringLiteral("index.html")).NativePath());
}

}  // namespace Edit

void clsEdit::MenuHelpFunc(int32_t item) {
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    switch (item) {
    case 0:
        Edit::OpenPage(Edit::HelpPageUrl());
        break;
    case 5:
        if (!Edit::SubmitQuestion()) Edit::ProjectHost().ShowError(Local::CannotMailText());
        break;
    case 10:  // no update framework on this system: the user hears so
        Edit::ProjectHost().ShowInfo(Edit::MainText(QStringLiteral("NoUpdateCheck")));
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
    default:  // 1, 2, 4 hidden; separators
        break;
    }
}
