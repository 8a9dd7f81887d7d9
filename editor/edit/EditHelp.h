// The Help menu's helpers: the addresses it uses, the question mail, and opening web pages and the
// local help page with the desktop's URL opener.
#pragma once

#include <QString>
#include <QUrl>

namespace Edit {

// The support mail address, the product's home page (the maker's home page of the settings) and
// its social-media page.
QString SupportAddress();
QString HomePageAddress();
QString SocialPageAddress();

struct QuestionMail {
    QString recipient;
    QString subject;
    QString body;
};
// Subject "My Questions"; the body's two lines, each ended by a line break: the system's version
// and the editor's version numbers.
QuestionMail ComposeQuestion();

// clsEdit.SubmitQuestion: the question mail handed to the mail program with the busy cursor; a
// failure drops it without a message. True when the mail program took it.
bool SubmitQuestion();

// The address as a web URL when it is an absolute http or https address; an empty URL otherwise.
QUrl WebUrl(const QString& address);
// Opens the address in the user's web browser; False (nothing opened) for any other scheme.
bool OpenWebAddress(const QString& address);
// Opens the page through the command hooks' opener (OpenUrl). True when it opened.
bool OpenPage(const QUrl& page);
// The program's opener: the page handed to the desktop's opener; when nothing opens it, tells the
// user so and why. True when it opened.
bool OpenPageWithDesktop(const QUrl& page);

// The help page of Resources/Help, as a file URL.
QUrl HelpPageUrl();

}  // namespace Edit
