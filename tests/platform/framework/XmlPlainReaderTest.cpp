// The quick reader of plain XML: the trees it makes are the stream reader's, and what is not of its
// plain form, or is not XML at all, it leaves to the stream reader.
#include "platform/framework/XmlPlainReader.h"
#include "tests/support/XmlTreeText.h"

#include <gtest/gtest.h>

namespace {

using core::XmlDocument;

TEST(XmlPlainReader, ReadsPlainDocumentsAsTheStreamReaderDoes) {
    const QByteArray cases[] = {
        "<P/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<P>\n  <Q a=\"1\" b='2'/>\n</P>\n",
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?><P/>",
        "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<P>x</P>\r\n",
        // Attributes: references, blanks and line ends made spaces, a character reference kept.
        "<P a=\"x &amp; y&#10;z\" b=\"tab\there\" c=\"line\r\nend\rcr\nlf\" d=\"&lt;&gt;&apos;&quot;\" e=\"&#x41;&#66;\"/>",
        "<P a=\"don't\" b='say \"no\"' c=\"\" d = \"spaced\"/>",
        // Text: references, line ends, text beside children, blanks kept where they are text.
        "<P>5 &lt; 6 &amp;&amp; 7 &gt; 6]</P>",
        "<P>one\r\ntwo\rthree\nfour</P>",
        "<P>head<Q/>middle<R>inner</R>tail</P>",
        "<P>  </P>",
        "<P>\n  <Q>  </Q>\n</P>",
        "<P>&#32;<Q/></P>",
        "<P><Q></Q><R/></P >",
        "<P>]]</P>",
        // Characters beyond ASCII, written and referred to; one beyond the 16-bit plane.
        "<P n=\"caf\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x98\x80 &#xE9;&#x1F600;&#8364;</P>",
        "<Sequence Description=\"Sequence 1\" Visible=\"True\"><StayFrames><Item>0</Item><Item>-1</Item></StayFrames></Sequence>",
        "<a.b-c_d x.y-z=\"1\"><_e/></a.b-c_d>",
    };
    for (const QByteArray& text : cases) {
        const auto plain = core::ReadPlainXml(text, {});
        ASSERT_TRUE(plain) << text.constData();
        QString error;
        const auto full = XmlDocument::ParseFully(text, {}, &error);
        ASSERT_TRUE(full) << text.constData() << ": " << error.toStdString();
        EXPECT_EQ(testsupport::TreeText(*plain), testsupport::TreeText(*full)) << text.constData();
    }
}

// More different names and values than the reader shares, each element's its own.
TEST(XmlPlainReader, ReadsManyDifferentNamesAndValues) {
    QByteArray text = "<P>";
    for (int i = 0; i < 3000; ++i) text += "<E" + QByteArray::number(i) + " n" + QByteArray::number(i) + "=\"v" + QByteArray::number(i) + "\"/>";
    text += "</P>";
    const auto plain = core::ReadPlainXml(text, {});
    ASSERT_TRUE(plain);
    QString error;
    const auto full = XmlDocument::ParseFully(text, {}, &error);
    ASSERT_TRUE(full) << error.toStdString();
    EXPECT_EQ(testsupport::TreeText(*plain), testsupport::TreeText(*full));
}

TEST(XmlPlainReader, LeavesTheRestToTheStreamReader) {
    const QByteArray cases[] = {
        // Well formed, but beyond the plain form.
        "<!-- a comment --><P/>",
        "<P><![CDATA[<7>]]></P>",
        "<?pi here?><P/>",
        "<P><?pi here?></P>",
        "<!DOCTYPE P><P/>",
        "<a:P xmlns:a=\"urn:x\"/>",
        "<P xmlns=\"urn:x\"/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><P>\xE9</P>",
        "\xEF\xBB\xBF<P/>",
        "<P\xC3\xA9/>",
        // Not XML.
        "",
        "   ",
        "<?xml version=\"1.0\"?>",
        "<P>",
        "<P></Q>",
        "<P></PP>",
        "<P/><Q/>",
        "<P/>junk",
        "<P a=\"1\" a=\"2\"/>",
        "<P a=\"1\"b=\"2\"/>",
        "<P a=1/>",
        "<P a=\"<\"/>",
        "<P>&e;</P>",
        "<P>&#0;</P>",
        "<P>&#xD800;</P>",
        "<P>&#x110000;</P>",
        "<P>&#;</P>",
        "<P>&amp</P>",
        "<P>]]></P>",
        "<P>\x01</P>",
        "<P>\xC3</P>",
        "<P>\xC0\xAF</P>",
        "<P>\xED\xA0\x80</P>",
        "<P>\xEF\xBF\xBE</P>",
        "<P a=\"\xFF\"/>",
        " <?xml version=\"1.0\"?><P/>",
        "<?xml version=\"1.1\"?><P/>",
        "<?xml encoding=\"UTF-8\"?><P/>",
    };
    for (const QByteArray& text : cases) EXPECT_FALSE(core::ReadPlainXml(text, {})) << text.constData();
}

// The limits are the stream reader's to report: past them, the plain reader gives up.
TEST(XmlPlainReader, GivesUpPastTheLimits) {
    EXPECT_FALSE(core::ReadPlainXml("<P><a/><a/><a/></P>", {64, 3}));
    EXPECT_TRUE(core::ReadPlainXml("<P><a/><a/></P>", {64, 3}));
    EXPECT_FALSE(core::ReadPlainXml("<a><a><a/></a></a>", {2, 100}));
    EXPECT_TRUE(core::ReadPlainXml("<a><a/></a>", {2, 100}));
}

}  // namespace
