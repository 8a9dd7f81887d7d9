// The web page of an exported SWF movie, beside it and named after it: an HTML5 page whose video
// plays the MP4 written with the SWF in every current browser, the SWF kept inside the video for a
// browser that plays no video. Every file name the page gives is percent-encoded, so no name can end
// an attribute, add markup or turn into a script address; the movie's link address, which the SWF
// writer took as one a movie may open, is written as attribute text.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LanguageFiles.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ProgramVersion.h"
#include "editor/foundation/WholeFileSave.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QLocale>
#include <QUrl>

#include <stdexcept>

QString clsExport::AttributeName(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString clsExport::PageLanguage(const QString& languageName) {
    const QString name = languageName.trimmed();
    // The program's language files by their names, as the language page lists them.
    for (const Local::LanguageFile& file : Local::kLanguageFiles)
        if (name.compare(QLatin1String(file.name), Qt::CaseInsensitive) == 0) return QLatin1String(file.tag);
    if (!name.isEmpty()) {
        // A language file is named for its language in English or in its own words ("German", "Deutsch").
        for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            if (locale.language() == QLocale::C) continue;
            if (QLocale::languageToString(locale.language()).compare(name, Qt::CaseInsensitive) == 0 ||
                locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0)
                return QLocale(locale.language()).bcp47Name();
        }
    }
    // The program's own texts are English when no other language is chosen or known.
    return QStringLiteral("en");
}

QByteArray clsExport::HtmlPage(const QString& swfName, int32_t width, int32_t height, const QString& videoName, bool loop,
                               const QString& language, const QString& link) {
    const QByteArray s = AttributeName(swfName).toLatin1();
    const QByteArray w = QByteArray::number(width), h = QByteArray::number(height);
    const QByteArray size = " width=\"" + w + "\" height=\"" + h + "\"";
    // A language tag holds letters, digits and hyphens only.
    QByteArray lang;
    for (const QChar c : language)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            lang += char(c.unicode());
    if (lang.isEmpty()) lang = "en";
    const QByteArrayList object{
        "<object type=\"application/x-shockwave-flash\" data=\"" + s + "\"" + size + ">",
        "<param name=\"movie\" value=\"" + s + "\">",
        "<param name=\"quality\" value=\"high\">",
        "</object>",
    };
    QByteArrayList lines{
        "<!DOCTYPE html>",
        "<html lang=\"" + lang + "\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"generator\" content=\"Korvenix Blendivore " + QByteArray(Program::kShortVersion) + "\">",
        "<title>Korvenix Blendivore Flash Movie</title>",
        "</head>",
        "<body>",
        "<p style=\"text-align:center\">",
    };
    if (videoName.isEmpty()) {
        lines += object;
    } else {
        // The SWF plays at once: browsers start a video by themselves only while it is muted, and the
        // controls give the sound. A movie bound to a web address is, as the SWF is, one button that
        // opens it: a link around the video, which then has no controls (none may stand in a link).
        const bool linked = !link.isEmpty();
        if (linked) lines += "<a href=\"" + link.toHtmlEscaped().toUtf8() + "\">";
        lines += "<video" + size + (linked ? "" : " controls") + " autoplay muted playsinline" + (loop ? " loop" : "") + ">";
        lines += "<source src=\"" + AttributeName(videoName).toLatin1() + "\" type=\"video/mp4\">";
        lines += object;
        lines += "</video>";
        if (linked) lines += "</a>";
    }
    lines += QByteArrayList{"</p>", "</body>", "</html>"};
    QByteArray page;
    for (const QByteArray& line : lines) page += line + '\n';
    return page;
}

void clsExport::ExportHTML(const core::FolderItem& swf, int32_t width, int32_t height, const core::FolderItem& video) {
    const core::FolderItem page = swf.Parent().Child(Common::FileHead(swf.Name()) + QStringLiteral(".html"));
    const bool loop = Local::PROF && Local::PROF->FlashLooping();
    const QString language = PageLanguage(Local::PROF ? Local::PROF->Language() : QString());
    // The address the SWF carries, as its writer took it ("www.example.org" a web page, not a file beside
    // the page).
    const QString link = Local::PROF && Local::PROF->FlashBindURL() ? Declares::libSWFLinkAddress(Local::PROF->FlashURL())
                                                                    : QString();
    const QByteArray text = HtmlPage(swf.Name(), width, height, video.IsNull() ? QString() : video.Name(), loop, language, link);
    if (!Common::SaveWholeFile(page.NativePath(), text))
        throw std::runtime_error("the page cannot be written: " + page.NativePath().toStdString());
}
