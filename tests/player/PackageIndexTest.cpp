// Reading list.ini: the Resources folder beside the executable, the names it may open, the limits
// that refuse a package, and the play settings with their defaults.
#include "player/PackageIndex.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace player;

core::FolderItem Item(const std::string& path) { return core::FolderItem(QString::fromStdString(path)); }

// A Resources folder with a frame, a folder and links, beside a secret outside it.
class ResourcesFixture : public ::testing::Test {
protected:
    // Runs before each test on a fresh folder. The relative link targets resolve from Resources
    // itself, where the links stand, and gone.jpg is not created, so dangling.jpg leads nowhere.
    void SetUp() override {
        fs::create_directories(Res() + "/sub");
        std::ofstream(Res() + "/frame00001.jpg") << "frame";
        std::ofstream(Res() + "/sub/inner.jpg") << "inner";
        std::ofstream(mDir.File("secret.txt")) << "secret";
        fs::create_symlink(mDir.File("secret.txt"), Res() + "/out.jpg");
        fs::create_symlink("frame00001.jpg", Res() + "/alias.jpg");
        fs::create_symlink("sub/inner.jpg", Res() + "/deeper.jpg");
        fs::create_symlink("sub", Res() + "/folder.jpg");
        fs::create_symlink(mDir.File("gone.jpg"), Res() + "/dangling.jpg");
    }
    std::string Res() const { return mDir.File("pkg/Contents/Resources"); }
    // Writes the text as list.ini and opens it. The temporary stream closes at the end of its
    // statement, so the text is on disk before clsINI gets the path. Truncating lets one test call
    // this for case after case without leftovers.
    clsINI Index(const std::string& text) {
        std::ofstream(Res() + "/list.ini", std::ios::trunc) << text;
        return clsINI(Item(Res() + "/list.ini"));
    }

    testsupport::TempDir mDir;
};

TEST(PackageIndexTest, TheResourcesFolderIsContentsResourcesBesideTheExecutable) {
    // The executable's own name is dropped and Contents/Resources is put in its place; the space
    // in the folder name stays as it is.
    EXPECT_EQ(ResourcesFolderOf("/a/My Morph.app/BlendivorePlayer"),
              core::FolderItem("/a/My Morph.app/Contents/Resources"));
    EXPECT_TRUE(ResourcesFolderOf(QString()).IsNull());
}

TEST(PackageIndexTest, PlainNames) {
    // A backslash is an ordinary character here, and single dots and letters beyond ASCII are
    // accepted too.
    for (const char* name : {"frame00001.jpg", "my picture.png", "x_y.png", "a.b.c", "\u00e9t\u00e9.jpg", "back\\slash"})
        EXPECT_TRUE(IsPlainName(QString::fromUtf8(name))) << name;
    // Two dots in a row are enough to refuse a name, even in a..b.jpg, which holds no separator;
    // so are control characters such as a newline or a tab.
    for (const char* name : {"", "../x", "..", ".", "sub/inner.jpg", "/etc/passwd", "a..b.jpg", "x\ny.jpg", "tab\t.jpg"})
        EXPECT_FALSE(IsPlainName(QString::fromUtf8(name))) << name;
}

TEST_F(ResourcesFixture, NamesResolveToFilesOfTheFolderItself) {
    struct Case {
        const char* name;
        NameCheck check;
    };
    // A link is judged by where it ends: alias.jpg reaches a file directly in Resources, while
    // deeper.jpg ends in a subfolder and is refused although still below Resources. A link to
    // nothing counts as missing, not refused.
    const Case cases[] = {
        {"frame00001.jpg", NameCheck::Inside}, {"alias.jpg", NameCheck::Inside},
        {"missing.jpg", NameCheck::Missing},   {"dangling.jpg", NameCheck::Missing},
        {"out.jpg", NameCheck::Refused},       {"deeper.jpg", NameCheck::Refused},
        {"folder.jpg", NameCheck::Refused},    {"sub", NameCheck::Refused},
        {"../secret.txt", NameCheck::Refused}, {"/etc/hostname", NameCheck::Refused},
    };
    for (const Case& c : cases) {
        QString path;
        EXPECT_EQ(CheckName(Item(Res()), QString::fromUtf8(c.name), &path), c.check) << c.name;
        if (c.check == NameCheck::Inside) {
            // Both names found inside lead to the same file, so alias.jpg must give the path of
            // its target, not of the link. The expected path is canonical because the temporary
            // folder may itself be reached through a link.
            EXPECT_EQ(path.toStdString(), fs::canonical(Res() + "/frame00001.jpg").string());
        }
    }
}

TEST_F(ResourcesFixture, TheHeadIsRefusedBeyondItsLimits) {
    struct Case {
        const char* index;
        const char* refusal;  // a part of the message; "" for none
    };
    // The first case lists just frame 3 of 3 and passes, so gaps before the last frame are no
    // refusal. The case of 100001 lists its last frame, leaving the count as the reason. In the
    // last two, both sides are allowed alone: 32767 x 32767 is refused for its area, 32767 x 16384
    // passes.
    const Case cases[] = {
        {"[MORPH]\nTotal=3\nWidth=80\nHeight=60\nFrame3=c.jpg\n", ""},
        {"[MORPH]\nTotal=0\nWidth=0\n", ""},  // the missing-package case, not a refusal
        {"[MORPH]\nTotal=-5\n", ""},
        {"[MORPH]\nTotal=1000000000000\nWidth=80\nHeight=60\nFrame1000000000000=x.jpg\n", "declares 1000000000000 frames"},
        {"[MORPH]\nTotal=100001\nWidth=80\nHeight=60\nFrame100001=x.jpg\n", "at most 100000"},
        {"[MORPH]\nTotal=5\nWidth=80\nHeight=60\nFrame1=a.jpg\nFrame2=b.jpg\n", "does not list frame 5"},
        {"[MORPH]\nTotal=1\nWidth=0\nHeight=60\nFrame1=a.jpg\n", "0 x 60"},
        {"[MORPH]\nTotal=1\nWidth=80\nFrame1=a.jpg\n", "80 x 0"},
        {"[MORPH]\nTotal=1\nWidth=-80\nHeight=60\nFrame1=a.jpg\n", "-80 x 60"},
        {"[MORPH]\nTotal=1\nWidth=40000\nHeight=60\nFrame1=a.jpg\n", "40000 x 60"},
        {"[MORPH]\nTotal=1\nWidth=32767\nHeight=32767\nFrame1=a.jpg\n", "32767 x 32767"},
        {"[MORPH]\nTotal=1\nWidth=32767\nHeight=16384\nFrame1=a.jpg\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        clsINI index = Index(c.index);
        const auto refusal = RefusalOf(index, ReadHead(index));
        if (*c.refusal) {
            // Stops here when there is no refusal, as the next line reads the message through it.
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.refusal))) << refusal->toStdString();
        } else {
            // The streamed message is evaluated only when the expectation fails, so an empty
            // refusal is not dereferenced.
            EXPECT_FALSE(refusal) << refusal->toStdString();
        }
    }
}

TEST_F(ResourcesFixture, RefusedNamesAreListedOnceWithTheirKeys) {
    clsINI index = Index("[MORPH]\nTotal=4\nFrame1=frame00001.jpg\nFrame2=../secret.txt\nFrame3=out.jpg\n"
                         "Frame4=missing.jpg\nSound=/etc/hostname\n");
    // Frame4 is absent from the list because a missing file is not a refused name. Sound is
    // checked along with the frames and comes after them.
    const QStringList keys = RefusedNames(index, Item(Res()), 4);
    EXPECT_EQ(keys, (QStringList{"Frame2", "Frame3", "Sound"}));
    EXPECT_EQ(RefusedNamesMessage(keys).toStdString(),
              "This player's list.ini names files outside its resources; they were skipped: Frame2, Frame3, Sound.");
    QStringList many;
    for (int i = 1; i <= 8; ++i) many << QStringLiteral("Frame%1").arg(i);
    // Five keys are named and the rest counted: 8 - 5 = 3.
    EXPECT_TRUE(RefusedNamesMessage(many).endsWith(QStringLiteral("Frame5 and 3 more.")));
}

TEST_F(ResourcesFixture, PlaySettingsAndTheirDefaults) {
    struct Case {
        const char* settings;
        bool loop, reverse;
        int64_t speed;
    };
    // A speed outside 1 to 100 falls back to 15 instead of being clamped, so 101 gives 15, not
    // 100. A fraction is cut off, 20.9 giving 20. For the switches any of 1, 2 and -1 means on,
    // while a word such as yes leaves the default, off.
    const Case cases[] = {
        {"", false, false, 15},
        {"AutoLoop=1\nAutoReverse=0\nSpeed=30\n", true, false, 30},
        {"AutoLoop=2\nAutoReverse=-1\nSpeed=100\n", true, true, 100},
        {"Speed=0\n", false, false, 15},
        {"Speed=101\n", false, false, 15},
        {"Speed=1\n", false, false, 1},
        {"Speed=fast\nAutoLoop=yes\n", false, false, 15},
        {"Speed=20.9\n", false, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        clsINI index = Index(std::string("[SETTINGS]\n") + c.settings);
        const PlaySettings s = ReadSettings(index);
        EXPECT_EQ(s.AutoLoop, c.loop);
        EXPECT_EQ(s.AutoReverse, c.reverse);
        EXPECT_EQ(s.DisplaySpeed, c.speed);
    }
}

}  // namespace
