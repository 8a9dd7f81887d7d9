// Common's name and path splitting, as text: the last "." splits names, the last separator splits
// paths, and "/" becomes "\" on the way.
#include "editor/foundation/CommonNames.h"

#include <gtest/gtest.h>

namespace {

// Each row checks three functions against each other: GetNameFromString fills both halves, and
// FileHead and FileEXT must return the same halves one at a time. The dot itself lands in neither
// half. Separators carry no weight here, so "/x.y/file" splits inside its folder into "/x" and
// "y/file", and blanks around the dot stay.
TEST(CommonNames, LastDotSplitsHeadAndExtension) {
    const struct {
        const char* text;
        const char* head;
        const char* extension;
    } cases[] = {{"a.b.c", "a.b", "c"},    {".profile", "", "profile"}, {"name.", "name", ""},
                 {"/x.y/file", "/x", "y/file"}, {"plain", "plain", ""}, {" a .b ", " a ", "b "},
                 {"Gesicht ü.JPG", "Gesicht ü", "JPG"}};
    for (const auto& c : cases) {
        QString head, extension;
        Common::GetNameFromString(QString::fromUtf8(c.text), head, extension);
        EXPECT_EQ(head, QString::fromUtf8(c.head)) << c.text;
        EXPECT_EQ(extension, QString::fromUtf8(c.extension)) << c.text;
        EXPECT_EQ(Common::FileHead(QString::fromUtf8(c.text)), head) << c.text;
        EXPECT_EQ(Common::FileEXT(QString::fromUtf8(c.text)), extension) << c.text;
    }
}

TEST(CommonNames, ExtensionTestIgnoresCase) {
    EXPECT_TRUE(Common::IsFileEXT(QStringLiteral("A.JPG"), QStringLiteral("jpg")));
    EXPECT_FALSE(Common::IsFileEXT(QStringLiteral("a.jpeg"), QStringLiteral("jpg")));
    // A text without a dot has an empty extension, so "jpg" does not match although it equals the
    // extension asked for.
    EXPECT_FALSE(Common::IsFileEXT(QStringLiteral("jpg"), QStringLiteral("jpg")));
}

TEST(CommonNames, LastSeparatorSplitsFolderAndName) {
    const struct {
        const char* text;
        const char* folder;
        const char* name;
    } cases[] = {{"/Users/me/My File.jpg  ", "\\Users\\me\\", "My File.jpg"},
                 {"  file.jpg ", "", "file.jpg"},
                 {"C:\\dir/sub\\f.txt", "C:\\dir\\sub\\", "f.txt"},
                 {"/home/me/", "\\home\\me\\", ""},
                 {"dir/  spaced", "dir\\", "  spaced"}};
    for (const auto& c : cases) {
        QString folder, name;
        // Blanks are trimmed from the ends of the whole text before the split, not from the parts:
        // "  file.jpg " gives "file.jpg", while "dir/  spaced" keeps the blanks that open its
        // name. The folder keeps its closing separator, and is empty when the text has none.
        Common::GetPathFromString(QString::fromUtf8(c.text), folder, name);
        EXPECT_EQ(folder, QString::fromUtf8(c.folder)) << c.text;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(Common::FileName(QString::fromUtf8(c.text)), name) << c.text;
    }
}

TEST(CommonNames, PureNameIsTheLastComponentWithoutItsLastExtension) {
    EXPECT_EQ(Common::FilePureName(QStringLiteral("/a/b.c/d.tar.gz")), QStringLiteral("d.tar"));
    EXPECT_EQ(Common::FilePureName(QStringLiteral("/a/b.c/noext")), QStringLiteral("noext"));
    EXPECT_EQ(Common::FilePureName(QStringLiteral("face.blb")), QStringLiteral("face"));
}

TEST(CommonNames, FullPathEndsWithOneSlash) {
    EXPECT_EQ(Common::FullPath(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
    EXPECT_EQ(Common::FullPath(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    // An empty path also gets its slash, and so becomes the root.
    EXPECT_EQ(Common::FullPath(QString()), QStringLiteral("/"));
}

}  // namespace
