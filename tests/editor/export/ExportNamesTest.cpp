// The exporter's texts: the names of an image sequence's frames, the result line of its names, the
// lines of a dot-data file, and the HTML page around an SWF movie with any file name.
#include "editor/export/clsExport.h"
#include "editor/foundation/ProgramVersion.h"
#include "editor/model/PointFile.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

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
    for (const Case& c : cases)
        EXPECT_EQ(clsExport::FrameName(QString::fromLatin1(c.chosen), c.n, c.total), QString::fromLatin1(c.name))
            << c.chosen << " " << c.n << "/" << c.total;
}

TEST(ExportNames, TheResultLineNamesFirstSecondAndLast) {
    const QStringList names{QStringLiteral("a1.png"), QStringLiteral("a2.png"), QStringLiteral("a3.png"), QStringLiteral("a4.png")};
    EXPECT_EQ(clsExport::ImageInfo(names, 2), QStringLiteral("a1.png, a2.png"));
    EXPECT_EQ(clsExport::ImageInfo(names, 3), QStringLiteral("a1.png, a2.png, ... a3.png"));
    EXPECT_EQ(clsExport::ImageInfo(names, 4), QStringLiteral("a1.png, a2.png, ... a4.png"));
    EXPECT_EQ(clsExport::ImageInfo(names, 1), QStringLiteral("a1.png"));
    EXPECT_EQ(clsExport::ImageInfo({}, 0), QString());
}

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
    EXPECT_EQ(QString::fromLatin1(PointFile::DotLine(12.5f, 3.25f)).indexOf(QLatin1Char('.')), 5);
    EXPECT_EQ(QString::fromLatin1(PointFile::DotLine(12.5f, 3.25f)).lastIndexOf(QLatin1Char('.')), 17);
}

TEST(ExportHtmlPage, TheClipPageAt320By240) {
    const QByteArray expected =
        "<head>\n"
        "<meta name=\"GENERATOR\" content=\"Korvenix Blendivore " + QByteArray(Program::kShortVersion) + "\" > \n"
        "<title>Korvenix Blendivore Flash Movie</title>\n"
        "</head>\n"
        "<body>\n"
        "<p align=\"center\">\n"
        "<OBJECT CLASSID=\"CLSID:D27CDB6E-AE6D-11CF-96B8-444553540000\" "
        "CODEBASE=\"https://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#5,0,0,0\" WIDTH=\"320\" "
        "HEIGHT=\"240\">\n"
        "<PARAM NAME=movie VALUE=\"clip.swf\">\n"
        "<PARAM NAME=quality VALUE=high>\n"
        "<EMBED SRC=\"clip.swf\" WIDTH=\"320\" HEIGHT=\"240\" TYPE=\"application/x-shockwave-flash\" "
        "PLUGINSPAGE=\"https://www.macromedia.com/go/getflashplayer\"></EMBED>\n"
        "</OBJECT>\n"
        "</p>\n"
        "</body>\n";
    EXPECT_EQ(clsExport::HtmlPage(QStringLiteral("clip.swf"), 320, 240), expected);
}

// Whatever the movie's name, the page names it by a value that stays inside its quotes, adds no
// markup, is no script address, and decodes back to the name.
TEST(ExportHtmlPage, HostileNamesStayInsideTheirAttributes) {
    const char* names[] = {
        "x\" onload=\"alert(1).swf",
        "<script>alert(1)</script>.swf",
        "javascript:alert(1).swf",
        "data:text/html,<b>.swf",
        "a b&amp;c.swf",
        "it's 'quoted'.swf",
        "back\\slash %41.swf",
        "line\nbreak.swf",
        "Zoë ünïcode 日本.swf",
        "../up.swf",
    };
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const QString value = clsExport::AttributeName(name);
        for (QChar c : value) {
            EXPECT_TRUE((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-._~%").contains(c))
                << "character " << int(c.unicode());
        }
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1())), name);
        EXPECT_TRUE(QUrl(value).scheme().isEmpty());
        const QByteArray page = clsExport::HtmlPage(name, 64, 48);
        EXPECT_EQ(page.count('\n'), 13);
        EXPECT_EQ(page.count('<'), 15);  // the tags of the page, no more
        EXPECT_TRUE(page.contains("VALUE=\"" + value.toLatin1() + "\">"));
        EXPECT_TRUE(page.contains("SRC=\"" + value.toLatin1() + "\" WIDTH"));
    }
}

}  // namespace
