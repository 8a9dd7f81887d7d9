// The XML helpers: children appended last in the parent's document, and integer attributes read
// as decimal numbers rounded half up.
#include "editor/foundation/LocalXml.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LocalXml, CreateChildXmlNodeAppendsLast) {
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Project"));
    doc.appendChild(root);
    QDomNode rootNode = root;
    const QDomElement first = Local::CreateChildXmlNode(QStringLiteral("Movie"), rootNode);
    const QDomElement second = Local::CreateChildXmlNode(QStringLiteral("Sequence"), rootNode);
    EXPECT_EQ(first.tagName(), QStringLiteral("Movie"));
    EXPECT_EQ(root.lastChild().toElement().tagName(), QStringLiteral("Sequence"));
    EXPECT_EQ(root.firstChild().toElement().tagName(), QStringLiteral("Movie"));
    EXPECT_EQ(second.ownerDocument(), doc);
    QDomNode secondNode = second;
    Local::CreateChildXmlNode(QStringLiteral("Frame"), secondNode);
    EXPECT_EQ(doc.toString(-1), QStringLiteral("<Project><Movie/><Sequence><Frame/></Sequence></Project>"));

    QDomNode none;
    EXPECT_TRUE(Local::CreateChildXmlNode(QStringLiteral("X"), none).isNull());
}

TEST(LocalXml, GetAttrIntRoundsHalfUp) {
    const std::pair<const char*, int32_t> cases[] = {
        {"12.5", 13}, {"-2", -2},    {"-2.5", -2}, {"-2.6", -3}, {"0.49", 0},   {"7", 7},
        {"1e2", 100}, {" 42", 42},   {"3abc", 3},  {"abc", 0},   {"", 0},       {"-0.5", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},   {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"1e20", std::numeric_limits<int32_t>::max()},         {"-1e20", std::numeric_limits<int32_t>::min()},
    };
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Frame"));
    for (const auto& [text, value] : cases) {
        e.setAttribute(QStringLiteral("X"), QString::fromLatin1(text));
        EXPECT_EQ(Local::GetAttrInt_XML(QStringLiteral("X"), e), value) << text;
    }
    EXPECT_EQ(Local::GetAttrInt_XML(QStringLiteral("Missing"), e), 0);
    EXPECT_EQ(Local::GetAttrInt_XML(QStringLiteral("X"), QDomNode()), 0);
}

}  // namespace
