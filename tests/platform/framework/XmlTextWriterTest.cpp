// The document's text as it has always been written (by Qt's stream writer with automatic
// indentation by two blanks, which stays here as the reference): escapes, layout, agreement over
// many trees (written whole or handed over in pieces) and across the writer's flushes, characters XML
// cannot carry, devices that refuse.
#include "platform/framework/XmlDocument.h"
#include "platform/framework/XmlTextWriter.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

using core::XmlDocument;
using core::XmlNode;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

void StreamElement(QXmlStreamWriter& writer, const XmlNode& node) {
    writer.writeStartElement(node.Name());
    for (const auto& [name, value] : node.Attributes()) writer.writeAttribute(name, value);
    if (node.HasText()) writer.writeCharacters(node.Text());
    for (qsizetype i = 0; i < node.ChildCount(); ++i) StreamElement(writer, *node.Child(i));
    writer.writeEndElement();
}

// The reference: the same tree through Qt's stream writer, set up as the documents were written.
QByteArray StreamWriterText(const XmlDocument& doc) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    StreamElement(writer, doc.Root());
    writer.writeEndDocument();
    return bytes;
}

TEST(XmlText, EscapesTextsAndValuesAsTheyWereWritten) {
    const struct {
        const char* text;
        const char* asValue;
        const char* asText;
    } cases[] = {
        {"a&b", "a&amp;b", "a&amp;b"},
        {"<x>", "&lt;x&gt;", "&lt;x&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;", "say &quot;hi&quot;"},
        {"it's", "it's", "it's"},
        {"]]>", "]]&gt;", "]]&gt;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"tab\there", "tab&#9;here", "tab\there"},
        {"line\nnext", "line&#10;next", "line\nnext"},
        {"cr\rlf\r\n", "cr&#13;lf&#13;&#10;", "cr\rlf\r\n"},
        {"  blanks  ", "  blanks  ", "  blanks  "},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xE2\x82\xAC \xEF\xBF\xBD", "caf\xC3\xA9 \xE4\xB8\xAD \xE2\x82\xAC \xEF\xBF\xBD",
         "caf\xC3\xA9 \xE4\xB8\xAD \xE2\x82\xAC \xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80 face", "\xF0\x9F\x98\x80 face", "\xF0\x9F\x98\x80 face"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        XmlDocument doc(QStringLiteral("R"));
        doc.Root().AppendChild(QStringLiteral("S")).SetAttribute(QStringLiteral("Description"), U(c.text));
        doc.Root().AppendChild(QStringLiteral("T")).AppendText(U(c.text));
        const QByteArray expected = QByteArray(kDeclaration) + "<R>\n  <S Description=\"" + c.asValue + "\"/>\n  <T>" + c.asText +
                                    "</T>\n</R>\n";
        EXPECT_EQ(doc.ToBytes(), expected) << c.text;
        EXPECT_EQ(StreamWriterText(doc), expected) << c.text;
    }
    // Names are written as they are, in UTF-8.
    XmlDocument named(U("Caf\xC3\xA9"));
    named.Root().SetAttribute(U("Gr\xC3\xB6\xC3\x9F" "e"), U("\xE4\xB8\xAD"));
    EXPECT_EQ(named.ToBytes(), QByteArray(kDeclaration) + "<Caf\xC3\xA9 Gr\xC3\xB6\xC3\x9F" "e=\"\xE4\xB8\xAD\"/>\n");
}

TEST(XmlText, LaysElementsOutAsTheyWereWritten) {
    const struct {
        const char* name;
        std::function<void(XmlNode&)> build;
        const char* body;  // after the declaration
    } cases[] = {
        {"an empty root", [](XmlNode&) {}, "<R/>\n"},
        {"an empty text", [](XmlNode& r) { r.AppendText(QString()); }, "<R></R>\n"},
        {"a text", [](XmlNode& r) { r.AppendText(QStringLiteral("t")); }, "<R>t</R>\n"},
        {"children", [](XmlNode& r) {
             r.AppendChild(QStringLiteral("A")).AppendText(QStringLiteral("x"));
             r.AppendChild(QStringLiteral("B")).SetAttribute(QStringLiteral("k"), QStringLiteral("v"));
         }, "<R>\n  <A>x</A>\n  <B k=\"v\"/>\n</R>\n"},
        {"nested", [](XmlNode& r) { r.AppendChild(QStringLiteral("A")).AppendChild(QStringLiteral("B")).AppendChild(QStringLiteral("C")); },
         "<R>\n  <A>\n    <B>\n      <C/>\n    </B>\n  </A>\n</R>\n"},
        {"a text before children", [](XmlNode& r) {
             r.AppendText(QStringLiteral("t"));
             r.AppendChild(QStringLiteral("A")).AppendChild(QStringLiteral("B"));
             r.AppendChild(QStringLiteral("C"));
         }, "<R>t<A>\n    <B/>\n  </A>\n  <C/>\n</R>\n"},
        {"an empty text before a child", [](XmlNode& r) {
             r.AppendText(QString());
             r.AppendChild(QStringLiteral("A"));
         }, "<R><A/>\n</R>\n"},
        {"a line feed in a text", [](XmlNode& r) { r.AppendChild(QStringLiteral("A")).AppendText(QStringLiteral("1\n2")); },
         "<R>\n  <A>1\n2</A>\n</R>\n"},
    };
    for (const auto& c : cases) {
        XmlDocument doc(QStringLiteral("R"));
        c.build(doc.Root());
        EXPECT_EQ(doc.ToBytes(), QByteArray(kDeclaration) + c.body) << c.name;
        EXPECT_EQ(StreamWriterText(doc), QByteArray(kDeclaration) + c.body) << c.name;
    }
}

// A tree of up to a dozen elements below the root, with awkward names, values and texts.
std::unique_ptr<XmlDocument> RandomTree(std::mt19937& random) {
    const char16_t pool[] = {u'a', u'Z', u'7', u'&', u'<', u'>', u'"', u'\'', u'\t', u'\n', u'\r', u' ', u'=', u']',
                             u'\u00e9', u'\u4e2d', u'\u20ac', u'\ufffd', u'/'};
    const auto text = [&](int most) {
        QString s;
        for (int n = int(random() % unsigned(most + 1)); n > 0; --n) {
            if (random() % 12 == 0) s += QString::fromUcs4(U"\U0001F600");
            else s += QChar(pool[random() % std::size(pool)]);
        }
        return s;
    };
    auto doc = std::make_unique<XmlDocument>(QStringLiteral("R"));
    std::vector<XmlNode*> nodes{&doc->Root()};
    for (int i = int(random() % 12); i > 0; --i) {
        XmlNode& parent = *nodes[random() % nodes.size()];
        XmlNode& e = parent.AppendChild(random() % 4 == 0 ? text(3) + QStringLiteral("n") : QStringLiteral("E%1").arg(i));
        for (int a = int(random() % 3); a > 0; --a) e.SetAttribute(QStringLiteral("a%1").arg(a), text(8));
        if (random() % 3 == 0) e.AppendText(text(8));
        nodes.push_back(&e);
    }
    if (random() % 4 == 0) doc->Root().AppendText(text(5));
    return doc;
}

// Random trees of awkward names, values and texts come out as Qt's stream writer writes them.
TEST(XmlText, AgreesWithTheStreamWriterOverManyTrees) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const auto doc = RandomTree(random);
        ASSERT_EQ(doc->ToBytes(), StreamWriterText(*doc)) << round;
    }
}

// The same trees handed to the stream in pieces (each element begun and ended around its children,
// or given whole, and the last ones left to the end of the document) come out as the tree does.
TEST(XmlText, AStreamOfPiecesWritesTheTreeTheyForm) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        const auto doc = RandomTree(random);
        QByteArray bytes;
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        core::XmlTextStream stream(device);
        // Only an element with nothing after it in the document may be left open.
        const std::function<void(const XmlNode&, bool)> hand = [&](const XmlNode& e, bool last) {
            if (random() % 3 == 0) {
                stream.Whole(e);
                return;
            }
            stream.Begin(e);
            for (qsizetype i = 0; i < e.ChildCount(); ++i) hand(*e.Child(i), last && i + 1 == e.ChildCount());
            if (!last || random() % 4 != 0) stream.End();
        };
        hand(doc->Root(), true);
        stream.Finish();
        ASSERT_EQ(bytes, doc->ToBytes()) << round;
    }
    QByteArray bytes;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    core::XmlTextStream stream(device);
    EXPECT_THROW(stream.End(), std::logic_error);
}

// A document many times the writer's buffer, with texts longer than it encodes at a time and a
// character of two UTF-16 units across every such edge, is written whole, to a device as to bytes.
TEST(XmlText, ALargeDocumentIsWrittenWhole) {
    XmlDocument doc(QStringLiteral("Project"));
    XmlNode& list = doc.Root().AppendChild(QStringLiteral("List"));
    for (int i = 0; i < 60000; ++i) {
        XmlNode& e = list.AppendChild(QStringLiteral("Item"));
        e.SetAttribute(QStringLiteral("N"), QString::number(i));
        e.SetAttribute(QStringLiteral("Text"), QStringLiteral("a < b & \"c\"\n"));
    }
    QString edges;
    for (int i = 0; i < 300; ++i) edges += QString(16383 - i % 3, QLatin1Char(i % 2 ? 'x' : '&')) + QString::fromUcs4(U"\U0001F600");
    doc.Root().AppendChild(QStringLiteral("Long")).AppendText(edges);
    const QByteArray reference = StreamWriterText(doc);
    ASSERT_GT(reference.size(), 3 * (4 << 20));
    EXPECT_TRUE(doc.ToBytes() == reference);
    QByteArray streamed;
    QBuffer device(&streamed);
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    doc.Write(device);
    EXPECT_TRUE(streamed == reference);
}

TEST(XmlText, CharactersXmlCannotCarryFailTheWrite) {
    const QString bad[] = {
        QStringLiteral("a\x01"), QStringLiteral("\x0B"), QStringLiteral("\x0C"), QStringLiteral("x\x1F"), QString(QChar(0)),
        QString(QChar(0xD800)), QString(QChar(0xD800)) + QStringLiteral("a"), QString(QChar(0xDC00)) + QStringLiteral("a"),
        QString(QChar(0xFFFE)), QString(QChar(0xFFFF)),
    };
    const std::function<void(XmlNode&, const QString&)> places[] = {
        [](XmlNode& r, const QString& t) { r.AppendChild(QStringLiteral("N") + t); },
        [](XmlNode& r, const QString& t) { r.SetAttribute(QStringLiteral("n") + t, QStringLiteral("v")); },
        [](XmlNode& r, const QString& t) { r.SetAttribute(QStringLiteral("n"), t); },
        [](XmlNode& r, const QString& t) { r.AppendChild(QStringLiteral("T")).AppendText(t); },
    };
    for (size_t place = 0; place < std::size(places); ++place) {
        for (const QString& text : bad) {
            XmlDocument doc(QStringLiteral("R"));
            places[place](doc.Root(), text);
            EXPECT_THROW(doc.ToBytes(), std::invalid_argument) << place << " " << text.toStdString();
        }
    }
}

// A device that takes `room` bytes, as much of each write as fits, and refuses the rest.
class ShortDevice : public QIODevice {
public:
    explicit ShortDevice(qint64 room) : mRoom(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (mRoom == 0) return -1;
        const qint64 taken = std::min(size, mRoom);
        mRoom -= taken;
        return taken;
    }

private:
    qint64 mRoom;
};

TEST(XmlText, ADeviceThatRefusesFailsTheWrite) {
    XmlDocument small(QStringLiteral("R"));
    small.Root().AppendText(QStringLiteral("text"));
    XmlDocument large(QStringLiteral("R"));
    large.Root().AppendText(QString(10 << 20, QLatin1Char('a')));
    const struct {
        const XmlDocument& doc;
        qint64 room;
    } cases[] = {{small, 0}, {small, 30}, {large, 0}, {large, 5 << 20}, {large, (10 << 20) + 40}};
    for (const auto& c : cases) {
        ShortDevice device(c.room);
        EXPECT_THROW(c.doc.Write(device), std::invalid_argument) << c.room;
    }
    ShortDevice enough((10 << 20) + 100);
    EXPECT_NO_THROW(large.Write(enough));
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_THROW(small.Write(readOnly), std::invalid_argument);
}

}  // namespace
