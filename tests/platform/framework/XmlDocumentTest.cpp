// The in-memory XML document: the text it writes, and what it refuses to read.
#include "platform/framework/XmlDocument.h"

#include "platform/framework/Base64Lines.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using core::XmlDocument;

// Hands XmlDocument::Parse a non-null error pointer even when the caller gave none; the reason
// then lands in `ignored` and is dropped. The text is taken as a C string, so it ends at its first
// zero byte. Default limits apply unless a test passes its own.
std::unique_ptr<XmlDocument> Parse(const char* text, QString* error = nullptr, core::XmlLimits limits = {}) {
    QString ignored;
    return XmlDocument::Parse(QByteArray(text), limits, error ? error : &ignored);
}

TEST(XmlDocument, WritesAttributesInTheOrderSet) {
    XmlDocument doc(QStringLiteral("Root"));
    core::XmlNode& e = doc.Root().AppendChild(QStringLiteral("E"));
    for (const char* name : {"z", "a", "m", "b"}) e.SetAttribute(QString::fromLatin1(name), QStringLiteral("1"));
    // Setting a name that is already there replaces its value and keeps its position, so `a` stays
    // second, between z and m, with the value 2 in place of 1.
    e.SetAttribute(QStringLiteral("a"), QStringLiteral("2"));  // in its place
    doc.Root().AppendChild(QStringLiteral("Item")).AppendText(QStringLiteral("5 < 6"));
    EXPECT_EQ(doc.ToBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n"
                                        "  <E z=\"1\" a=\"2\" m=\"1\" b=\"1\"/>\n  <Item>5 &lt; 6</Item>\n</Root>\n"));
}

TEST(XmlDocument, ReadsTheRootWithItsTextAndChildrenByPosition) {
    // The line feed in the attribute is written as a character reference because XML turns a
    // literal one inside a value into a space. The CDATA section must come out as ordinary text,
    // its angle brackets not taken for markup.
    const auto doc = Parse("<?xml version=\"1.0\"?>\n<!-- a comment -->\n<P a=\"x &amp; y&#10;z\">\n"
                           "  <Item>12</Item>\n  <Item><![CDATA[<7>]]></Item>\n  <Empty></Empty>\n</P>\n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().Name(), QStringLiteral("P"));
    EXPECT_EQ(doc->Root().Attribute(QStringLiteral("a")), QStringLiteral("x & y\nz"));
    // The view is asked for through both kinds of name, a Latin-1 view and a QString, and both
    // have to find the same value.
    EXPECT_EQ(doc->Root().AttributeView(QLatin1StringView("a")), u"x & y\nz");
    EXPECT_EQ(doc->Root().AttributeView(QStringLiteral("a")), u"x & y\nz");
    // An absent attribute gives an empty view.
    EXPECT_TRUE(doc->Root().AttributeView(QLatin1StringView("b")).isEmpty());
    EXPECT_FALSE(doc->Root().HasText());  // only the blanks between the children
    ASSERT_EQ(doc->Root().ChildCount(), 3);
    EXPECT_EQ(doc->Root().Child(0)->Text(), QStringLiteral("12"));
    EXPECT_EQ(doc->Root().Child(1)->Text(), QStringLiteral("<7>"));
    // A start and end tag with nothing between them read as no text, the same as blanks between
    // children.
    EXPECT_FALSE(doc->Root().Child(2)->HasText());
    // Positions outside 0 to ChildCount() - 1 give null on either side.
    EXPECT_EQ(doc->Root().Child(3), nullptr);
    EXPECT_EQ(doc->Root().Child(-1), nullptr);
}

TEST(XmlDocument, RefusesWhatItShouldNotRead) {
    // `name` only labels a failure; `text` is what gets parsed.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"a document type", "<!DOCTYPE P [<!ENTITY e \"x\">]><P>&e;</P>"},
        {"an external document type", "<!DOCTYPE P SYSTEM \"file:///etc/passwd\"><P/>"},
        {"an unknown entity", "<P>&e;</P>"},
        {"no root", "<?xml version=\"1.0\"?>"},
        {"nothing", ""},
        {"two roots", "<P/><Q/>"},
        {"an unclosed element", "<P><Q></P>"},
        {"text outside the root", "<P/>junk"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(Parse(c.text, &error)) << c.name;
        // A refusal has to come with a reason: a null document and an empty error would leave the
        // caller with nothing to report.
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    std::string deep;
    // 65 nested elements are one more than the default depth allows.
    for (int i = 0; i < 65; ++i) deep += "<a>";
    for (int i = 0; i < 65; ++i) deep += "</a>";
    EXPECT_FALSE(Parse(deep.c_str()));
    // The string is 65 * 3 + 65 * 4 = 455 characters. Starting at 3 drops the first "<a>", and
    // taking 455 - 7 = 448 characters drops the last "</a>" too, which leaves 64 * 7, a balanced
    // nest exactly at the limit.
    deep = deep.substr(3, deep.size() - 7);  // 64 levels
    EXPECT_TRUE(Parse(deep.c_str()));
    // The second limit counts elements over the whole document, root included: P and three
    // children make 4 and are refused, P and two make 3 and pass.
    EXPECT_FALSE(Parse("<P><a/><a/><a/></P>", nullptr, {64, 3}));
    EXPECT_TRUE(Parse("<P><a/><a/></P>", nullptr, {64, 3}));
}

// Read from a device as it is parsed, a document comes out as it does from its bytes, texts longer
// than the reader's chunks and characters split across them included, and so do the refusals.
TEST(XmlDocument, ADeviceReadsAsItsBytesDo) {
    QByteArray longText = "<P><T>";
    // Either piece is two bytes long, so the text is 80,000 bytes, but the first is one character
    // and the second two.
    for (int i = 0; i < 40000; ++i) longText += i % 3 == 0 ? "\xC3\xA9" : "ab";  // U+00E9 in UTF-8
    longText += "</T><U a=\"1\"/></P>";
    // The last case cuts "/P>" off, so the input ends just after the "<" of the root's closing
    // tag.
    const QByteArray cases[] = {
        longText,
        "<?xml version=\"1.0\"?>\n<P a=\"x &amp; y\">\n  <Item>12</Item>\n  <Item><![CDATA[<7>]]></Item>\n</P>\n",
        "<!DOCTYPE P [<!ENTITY e \"x\">]><P>&e;</P>",
        "<P><Q></P>",
        "",
        longText.left(longText.size() - 3),
    };
    for (const QByteArray& text : cases) {
        QString fromBytes, fromDevice;
        const auto a = XmlDocument::Parse(text, {}, &fromBytes);
        // QBuffer takes a pointer to a non-const array, hence the copy of the const case.
        QByteArray copy = text;
        QBuffer device(&copy);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const auto b = XmlDocument::Parse(device, {}, &fromDevice);
        // Has to be an ASSERT: below, `b` is dereferenced on the strength of `a` alone.
        ASSERT_EQ(bool(a), bool(b)) << text.left(40).constData();
        EXPECT_EQ(fromBytes, fromDevice) << text.left(40).constData();
        if (a) {
            EXPECT_EQ(a->ToBytes(), b->ToBytes()) << text.left(40).constData();
        }
    }
    const auto doc = Parse(longText.constData());
    ASSERT_TRUE(doc);
    // The size is in UTF-16 units. Of the indexes 0 to 39999, 13334 are divisible by 3 and add one
    // unit each; the other 26666 add two, 66666 in all.
    EXPECT_EQ(doc->Root().Child(0)->Text().size(), 13334 + 2 * 26666);
}

// An embedded file's text made only as the document is written comes out as its base64 lines
// appended whole would, after what was appended, at sizes across the lines and the pieces the
// writer encodes at a time; what fetching the bytes throws passes through.
TEST(XmlDocument, LaterBase64IsWrittenAsItsLinesAppended) {
    // 57 bytes make 76 base64 characters, so 57 and 58 lie on either side of a line's end, and 57
    // * 8192 = 466,944 is tried with one byte less and one more.
    for (const qsizetype size : {0, 1, 57, 58, 57 * 8192 - 1, 57 * 8192, 57 * 8192 + 1, 5'000'000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        // A fixed pattern keeps runs repeatable. The product reaches about 39.6 billion at the
        // largest size, past 32 bits, so `i` has to stay a wide type.
        for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 7919 + 13) >> 3);
        // The array starts uninitialized, so the size computed here must be exactly what
        // WriteBase64Lines fills; the whole of it goes into the expected text.
        QByteArray lines(core::Base64LinesSize(size), Qt::Uninitialized);
        core::WriteBase64Lines(reinterpret_cast<const unsigned char*>(bytes.constData()), size, lines.data());

        XmlDocument whole(QStringLiteral("Root"));
        whole.Root().AppendChild(QStringLiteral("File")).AppendText(QStringLiteral("head ") + QString::fromLatin1(lines));
        whole.Root().AppendChild(QStringLiteral("After"));
        XmlDocument later(QStringLiteral("Root"));
        core::XmlNode& file = later.Root().AppendChild(QStringLiteral("File"));
        file.AppendText(QStringLiteral("head "));
        int fetched = 0;
        // The comma expression counts the call and then returns the bytes. Both are captured by
        // reference, so they must outlive every write of `later`.
        file.SetLaterBase64([&] { return ++fetched, bytes; });
        // A sibling after the file shows that the layout carries on correctly once the late text
        // has ended.
        later.Root().AppendChild(QStringLiteral("After"));
        EXPECT_TRUE(file.HasText());
        EXPECT_EQ(fetched, 0);
        EXPECT_TRUE(later.ToBytes() == whole.ToBytes()) << size;
        QByteArray streamed;
        QBuffer device(&streamed);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        later.Write(device);
        EXPECT_TRUE(streamed == whole.ToBytes()) << size;
        // One fetch for ToBytes and one for Write: the bytes are fetched anew for each write and
        // not kept in the tree, and within one write they are asked for once.
        EXPECT_EQ(fetched, 2);
    }
    XmlDocument empty(QStringLiteral("Root"));
    // Late text that turns out empty still counts as text, so the element gets a start and an end
    // tag and not the short form.
    empty.Root().AppendChild(QStringLiteral("Empty")).SetLaterBase64([] { return QByteArray(); });
    EXPECT_EQ(empty.ToBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Empty></Empty>\n</Root>\n"));

    XmlDocument failing(QStringLiteral("Root"));
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    failing.Root().SetLaterBase64([]() -> QByteArray { throw std::runtime_error("the file is gone"); });
    EXPECT_THROW(failing.ToBytes(), std::runtime_error);
}

TEST(XmlDocument, TextsXmlCannotCarryFailTheWrite) {
    // The first literal is split because "\x01b" would be read as the single escape 0x1B. The
    // others are half a surrogate pair and a code point XML excludes.
    for (const QString& bad : {QStringLiteral("a\x01" "b"), QString(QChar(0xD800)), QString(QChar(0xFFFE))}) {
        XmlDocument doc(QStringLiteral("Root"));
        // Setting the value must succeed, as it stands outside the EXPECT_THROW; the check belongs
        // to the write.
        doc.Root().SetAttribute(QStringLiteral("t"), bad);
        EXPECT_THROW(doc.ToBytes(), std::invalid_argument);
    }
    XmlDocument fine(QStringLiteral("Root"));
    // These controls are allowed, but survive in an attribute only if written as character
    // references, since a parser turns literal ones into spaces. The emoji is a valid surrogate
    // pair, unlike the lone half above.
    fine.Root().SetAttribute(QStringLiteral("t"), QStringLiteral("tab\tline\nreturn\r emoji \U0001F600"));
    const auto back = XmlDocument::Parse(fine.ToBytes(), {}, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Root().Attribute(QStringLiteral("t")), fine.Root().Attribute(QStringLiteral("t")));
}

}  // namespace
