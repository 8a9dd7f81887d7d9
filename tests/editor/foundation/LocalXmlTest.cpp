// The XML helpers: children appended last in the parent's document, and integer attributes read
// as decimal numbers rounded half up.
#include "editor/foundation/LocalXml.h"


#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a small document through the child helper and compares both its nodes and its written
// bytes, then reads integers from attribute texts. The returned references have to stay valid
// while siblings are added, since the first is compared by address after the second exists.
// Nesting works by passing a returned node as the next parent.
TEST(LocalXml, CreateChildXmlNodeAppendsLast) {
    core::XmlDocument doc(QStringLiteral("Project"));
    core::XmlNode& first = Local::CreateChildXmlNode(QStringLiteral("Movie"), doc.Root());
    core::XmlNode& second = Local::CreateChildXmlNode(QStringLiteral("Sequence"), doc.Root());
    EXPECT_EQ(first.Name(), QStringLiteral("Movie"));
    ASSERT_EQ(doc.Root().ChildCount(), 2);
    EXPECT_EQ(doc.Root().Child(0), &first);
    EXPECT_EQ(doc.Root().Child(1), &second);
    Local::CreateChildXmlNode(QStringLiteral("Frame"), second);
    EXPECT_EQ(doc.ToBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<Project>\n  <Movie/>\n  <Sequence>\n    <Frame/>\n  </Sequence>\n</Project>\n"));
}

TEST(LocalXml, GetAttrIntRoundsHalfUp) {
    // Halves go towards positive infinity, so -2.5 gives -2 while -2.6 gives -3. Text after the
    // number is ignored, text without a number gives 0, and values beyond 32 bits stop at the
    // nearest limit.
    const std::pair<const char*, int32_t> cases[] = {
        {"12.5", 13}, {"-2", -2},    {"-2.5", -2}, {"-2.6", -3}, {"0.49", 0},   {"7", 7},
        {"1e2", 100}, {" 42", 42},   {"3abc", 3},  {"abc", 0},   {"", 0},       {"-0.5", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},   {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"1e20", std::numeric_limits<int32_t>::max()},         {"-1e20", std::numeric_limits<int32_t>::min()},
    };
    core::XmlNode e(QStringLiteral("Frame"));
    for (const auto& [text, value] : cases) {
        e.SetAttribute(QStringLiteral("X"), QString::fromLatin1(text));
        EXPECT_EQ(Local::GetAttrInt_XML(QStringLiteral("X"), e), value) << text;
    }
    // A missing attribute reads like an empty one.
    EXPECT_EQ(Local::GetAttrInt_XML(QStringLiteral("Missing"), e), 0);
}

}  // namespace
