// The exporter's texts: the names of an image sequence's frames, the result line of its names, the
// lines of a dot-data file, and the HTML page around an SWF movie with any file name.
#include "editor/export/clsExport.h"
#include "editor/foundation/ProgramVersion.h"
#include "editor/model/PointFile.h"
#include "tests/editor/export/PageCheck.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using exporttest::Html5Fault;

// The number is padded with zeros to as many digits as the total has: of 120 frames the first is
// 001, of 9 the ninth is plain 9. It goes before the last dot of the chosen name, so
// "my.morph.jpg" keeps its first one. A name without an extension still gets the dot, and "shot"
// becomes "shot01.".
TEST(ExportNames, FramesAreNumberedToTheWidthOfTheTotal) {
    struct Case {
        const char* chosen;
        int n, total;
        const char* name;
    } cases[] = {
        {"morph.jpg", 1, 120, "morph001.jpg"},     {"morph.jpg", 120, 120, "morph120.jpg"},
        {"a.png", 9, 9, "a9.png"},                 {"a.png", 1, 10, "a01.png"},
        {"a.png", 1, 1000, "a0001.png"},           {"my.morph.jpg", 12, 12, "my.morph12.jpg"},
        {"shot", 1, 12, "shot01."},                {"f.ble", 3, 15, "f03.ble"},
        {"big.png", 7, 123456789, "big00000007.png"},  // at most eight digits are filled with zeros
    };
    // The chosen name and n/total go into the failure message, since the cases share one assertion
    // and its line alone would not tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(clsExport::FrameName(QString::fromLatin1(c.chosen), c.n, c.total), QString::fromLatin1(c.name))
            << c.chosen << " " << c.n << "/" << c.total;
}

// The second argument is the number of files to tell of and may be smaller than the list: with
// four names and a count of 2, the last two are left out.
TEST(ExportNames, TheResultLineNamesFirstSecondAndLast) {
    const QStringList names{QStringLiteral("a1.png"), QStringLiteral("a2.png"), QStringLiteral("a3.png"), QStringLiteral("a4.png")};
    EXPECT_EQ(clsExport::ImageInfo(names, 2), QStringLiteral("a1.png, a2.png"));
    // From three files on the line takes its long form, so the dots stand before the third name
    // even though nothing was skipped between it and the second.
    EXPECT_EQ(clsExport::ImageInfo(names, 3), QStringLiteral("a1.png, a2.png, ... a3.png"));
    EXPECT_EQ(clsExport::ImageInfo(names, 4), QStringLiteral("a1.png, a2.png, ... a4.png"));
    EXPECT_EQ(clsExport::ImageInfo(names, 1), QStringLiteral("a1.png"));
    // No names and a count of zero must give an empty line. Qt compares a null and an empty string
    // as equal, so either one passes.
    EXPECT_EQ(clsExport::ImageInfo({}, 0), QString());
}

// Each number has five decimals; the first is padded on the left to 11 characters and the second
// to 12. 12.5 takes eight characters and gets three blanks, which puts its point sixth. The
// padding is a minimum: 123456.5 takes 12 characters and moves the rest of the line right by one.
// A second number of 12 characters leaves no blank before it, so a reader has to split such a line
// by column. The values are floats: 99999.999999f is already 100000, and -12345.6f prints as
// -12345.59961.
TEST(ExportNames, DotLinesPutTheDecimalPointsInColumnsSixAndEighteen) {
    struct Case {
        float x, y;
        const char* line;
    } cases[] = {
        {12.5f, 3.25f, "   12.50000     3.25000"},
        {-3.5f, 0.0f, "   -3.50000     0.00000"},
        {123456.5f, 1.0f, "123456.50000     1.00000"},  // a longer integer part pushes the line out
        {0.000004f, 99999.999999f, "    0.00000100000.00000"},
        {1.234567f, -12345.6f, "    1.23457-12345.59961"},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromLatin1(PointFile::DotLine(c.x, c.y));
        EXPECT_EQ(line, QString::fromLatin1(c.line)) << c.x << " " << c.y;
    }
    // Indexes count from zero, so 5 and 17 are the sixth and the eighteenth column.
    EXPECT_EQ(QString::fromLatin1(PointFile::DotLine(12.5f, 3.25f)).indexOf(QLatin1Char('.')), 5);
    EXPECT_EQ(QString::fromLatin1(PointFile::DotLine(12.5f, 3.25f)).lastIndexOf(QLatin1Char('.')), 17);
}

// The pages are compared byte for byte, so a change to the page's markup, line ends included, has
// to be made here too.
TEST(ExportHtmlPage, TheClipPageAt320By240PlaysTheMp4WithTheSwfInside) {
    const QByteArray head =
        "<!DOCTYPE html>\n"
        "<html lang=\"de\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<meta name=\"generator\" content=\"Korvenix Blendivore " + QByteArray(Program::kShortVersion) + "\">\n"
        "<title>Korvenix Blendivore Flash Movie</title>\n"
        "</head>\n"
        "<body>\n"
        "<p style=\"text-align:center\">\n";
    // Inside the video element this is the fallback for a browser that does not know the element;
    // without an MP4 the same markup stands directly in the paragraph.
    const QByteArray object =
        "<object type=\"application/x-shockwave-flash\" data=\"clip.swf\" width=\"320\" height=\"240\">\n"
        "<param name=\"movie\" value=\"clip.swf\">\n"
        "<param name=\"quality\" value=\"high\">\n"
        "</object>\n";
    const QByteArray tail = "</p>\n</body>\n</html>\n";
    const QByteArray video = "<source src=\"clip.mp4\" type=\"video/mp4\">\n" + object + "</video>\n";
    struct Case {
        QString video;
        bool loop;
        QByteArray page;
    };
    // The loop flag shows only in the video tag: the third case sets it too, yet its page has no
    // word of it, because there is no video.
    const Case cases[] = {
        {QStringLiteral("clip.mp4"), false, head + "<video width=\"320\" height=\"240\" controls autoplay muted playsinline>\n" + video + tail},
        {QStringLiteral("clip.mp4"), true, head + "<video width=\"320\" height=\"240\" controls autoplay muted playsinline loop>\n" + video + tail},
        // The packer's page, which has no MP4 beside it: the SWF alone.
        {QString(), true, head + object + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video.toStdString() + (c.loop ? " loop" : ""));
        const QByteArray page = clsExport::HtmlPage(QStringLiteral("clip.swf"), 320, 240, c.video, c.loop, QStringLiteral("de"));
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(Html5Fault(page), QString());
    }
}

// A movie bound to a web address: a link around the video, which has no controls then; the address
// is attribute text, whatever it holds.
TEST(ExportHtmlPage, AMovieBoundToAWebAddressIsALinkAroundTheVideo) {
    // The address has each character that could end the attribute or start markup: & becomes
    // &amp;, the quotes &quot;, and the angle brackets &lt; and &gt;. The video must lose its
    // controls here, as HTML allows no interactive content inside a link and a video with controls
    // counts as such.
    const QByteArray page = clsExport::HtmlPage(QStringLiteral("clip.swf"), 320, 240, QStringLiteral("clip.mp4"), true,
                                                QStringLiteral("en"), QStringLiteral("https://example.com/a?x=1&y=\"2\"<b>"));
    EXPECT_TRUE(page.contains("<a href=\"https://example.com/a?x=1&amp;y=&quot;2&quot;&lt;b&gt;\">\n"
                              "<video width=\"320\" height=\"240\" autoplay muted playsinline loop>\n"))
        << page.toStdString();
    // The closing tags show the nesting: the object ends inside the video, and the video inside
    // the link.
    EXPECT_TRUE(page.contains("</object>\n</video>\n</a>\n</p>\n")) << page.toStdString();
    EXPECT_EQ(Html5Fault(page), QString());
    // The packer's page without its movie is the SWF alone, which carries the link itself.
    EXPECT_FALSE(clsExport::HtmlPage(QStringLiteral("clip.swf"), 320, 240, {}, true, QStringLiteral("en"),
                                     QStringLiteral("https://example.com/"))
                     .contains("<a "));
}

// A language is found by its English or its own name, with letter case and blanks around it
// ignored ("german" and "  Deutsch " both give de). An empty or unknown name falls back to en.
TEST(ExportHtmlPage, TheLanguageIsTheUsersByItsFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "en"},        {"", "en"},           {"Deutsch", "de"},        {"german", "de"},
        {"Français", "fr"},       {"日本語", "ja"},      {"Elvish", "en"},         {"  Deutsch ", "de"},
        {"Portuguese", "pt-BR"},  {"PortugueseStd", "pt-PT"}, {"ChineseT", "zh-Hant"}, {"Norwegian", "no"},
        {"Hebrew", "he"},
    };
    for (const auto& [name, tag] : cases) EXPECT_EQ(clsExport::PageLanguage(QString::fromUtf8(name)), QLatin1String(tag)) << name;
    // A tag that is not one is not written into the page as it stands.
    const QByteArray page = clsExport::HtmlPage(QStringLiteral("a.swf"), 8, 8, QStringLiteral("a.mp4"), false,
                                                QStringLiteral("x\" onload=\"y"));
    // Quotes, blanks and the equals sign are dropped and the letters stay, so the text cannot
    // leave the lang attribute and start another one.
    EXPECT_TRUE(page.contains("<html lang=\"xonloady\">")) << page.toStdString();
}

// The files a web page export writes beside the one chosen, which exist already.
TEST(ExportHtmlPage, TheFilesBesideTheChosenOneThatExistAreNamed) {
    const testsupport::TempDir dir;
    const core::FolderItem folder(QString::fromStdString(dir.Path()));
    // Only the existence of these files counts, so they are created empty.
    for (const char* name : {"a.swf", "b.html", "b.mp4", "c.gif", "c.html", "d.html"}) {
        QFile f(folder.Child(QString::fromLatin1(name)).NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        int32_t format;
        const char* chosen;
        QStringList beside;
    } cases[] = {
        {clsExport::kHTML, "a.html", {QStringLiteral("a.swf")}},
        {clsExport::kHTML, "b.htm", {QStringLiteral("b.html"), QStringLiteral("b.mp4")}},
        {clsExport::kHTML, "d.html", {}},
        {clsExport::kHTML, "e.html", {}},
        {clsExport::kGIF, "c.gif", {}},
    };
    // The chosen file itself is not listed: d.html exists and gives an empty list. For "b.htm" the
    // page b.html is a different file from the chosen one, so it is named. A GIF has no
    // companions, so c.html beside it does not matter.
    for (const auto& c : cases)
        EXPECT_EQ(clsExport::ExistingBeside(c.format, folder.Child(QString::fromLatin1(c.chosen))), c.beside) << c.chosen;
}

// The page check finds what a browser or validator would: each broken page is told.
TEST(ExportHtmlPage, TheHtml5CheckTellsEachFault) {
    const QByteArray good = clsExport::HtmlPage(QStringLiteral("a.swf"), 8, 8, QStringLiteral("a.mp4"));
    // The unbroken page has to pass first; otherwise the faults found below could be its own and
    // would prove nothing about the breaks.
    ASSERT_EQ(Html5Fault(good), QString());
    const std::pair<QByteArray, QByteArray> breaks[] = {
        {"<!DOCTYPE html>\n", ""},
        {" lang=\"en\"", ""},
        {"<meta charset=\"utf-8\">\n", ""},
        {"</video>\n", ""},
        {"</object>\n</video>", "</video>\n</object>"},
        {"<title>Korvenix Blendivore Flash Movie</title>\n", ""},
        {"controls", "controls controls"},
        {"<param name", "<PARAM name"},
    };
    for (const auto& [from, to] : breaks) {
        QByteArray page = good;
        page.replace(from, to);
        // Makes sure the replacement hit something. If the page's wording changes and a pattern no
        // longer occurs, the case stops here instead of checking an unbroken page.
        ASSERT_NE(page, good) << from.toStdString();
        EXPECT_NE(Html5Fault(page), QString()) << from.toStdString();
    }
}

// Whatever the movies' names, the page names them by values that stay inside their quotes, add no
// markup, are no script addresses, and decode back to the names.
TEST(ExportHtmlPage, HostileNamesStayInsideTheirAttributes) {
    // The names cover a quote that would end the attribute, tags, two schemes, an entity already
    // escaped, a percent sign that looks like an escape, a line break, letters beyond ASCII and a
    // path upwards.
    const char* names[] = {
        "x\" onload=\"alert(1)",
        "<script>alert(1)</script>",
        "javascript:alert(1)",
        "data:text/html,<b>",
        "a b&amp;c",
        "it's 'quoted'",
        "back\\slash %41",
        "line\nbreak",
        "Zoë ünïcode 日本",
        "../up",
    };
    for (const char* raw : names) {
        const QString head = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const QString swf = head + QStringLiteral(".swf"), mp4 = head + QStringLiteral(".mp4");
        for (const QString& name : {swf, mp4}) {
            const QString value = clsExport::AttributeName(name);
            // These are the characters a URL may hold unescaped, plus the percent sign of the
            // escapes. None of them means anything to HTML inside quotes, so the value needs no
            // second escaping.
            for (QChar c : value) {
                EXPECT_TRUE((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-._~%").contains(c))
                    << "character " << int(c.unicode());
            }
            // The percent sign must itself be escaped for this to hold: "%41" left as it is would
            // decode to "A".
            EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1())), name);
            // With its colon written as %3A, "javascript:" is part of a relative file name and no
            // longer a scheme.
            EXPECT_TRUE(QUrl(value).scheme().isEmpty());
        }
        const QByteArray page = clsExport::HtmlPage(swf, 64, 48, mp4, true);
        // A line break in a name would add to the 19 lines. The opening brackets are one more than
        // the lines, as the title's two tags share one.
        EXPECT_EQ(page.count('\n'), 19);
        EXPECT_EQ(page.count('<'), 20);  // the tags of the page, no more
        EXPECT_EQ(Html5Fault(page), QString());
        const QByteArray s = clsExport::AttributeName(swf).toLatin1(), v = clsExport::AttributeName(mp4).toLatin1();
        // The text after the closing quote is matched too, which shows that the value ends where
        // the page means it to.
        EXPECT_TRUE(page.contains("data=\"" + s + "\" width")) << page.toStdString();
        EXPECT_TRUE(page.contains("value=\"" + s + "\">"));
        EXPECT_TRUE(page.contains("<source src=\"" + v + "\" type"));
    }
}

}  // namespace
