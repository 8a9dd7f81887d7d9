// The Help menu: the question mail handed to a fake "xdg-email" first on PATH, and which web
// addresses are opened.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHelp.h"
#include "editor/edit/clsEdit.h"
#include "tests/support/TempDir.h"

#include <QUrl>
#include <QUrlQuery>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class HelpMail : public ::testing::Test {
protected:
    void SetUp() override {
        // PATH belongs to the whole process, so TearDown puts the saved value back; a later test
        // would otherwise still search this test's directory.
        mOldPath = qgetenv("PATH");
        fs::create_directories(mDir.File("bin"));
        const std::string program = mDir.File("bin/xdg-email");
        // The script writes one argument per line, which is the form Arguments() reads back. The
        // stream is a temporary, so it is closed, and the script complete, when the statement
        // ends.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << mDir.File("args.txt")
                               << "'\nexit 0\n";
        // A file made by ofstream has no execute permission, and a search of PATH would pass over
        // it.
        fs::permissions(program, fs::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(mDir.File("bin")) + ':' + mOldPath);
    }
    void TearDown() override {
        qputenv("PATH", mOldPath);
        Edit::CommandHooks() = Edit::EditCommandHooks();
    }
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        std::ifstream in(mDir.File("args.txt"));
        // If the script never ran there is no args.txt and the list comes back empty, which fails
        // the count in the test.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    testsupport::TempDir mDir;
    QByteArray mOldPath;
};

TEST_F(HelpMail, TheQuestionGoesToSupportWithoutAttachments) {
    const Edit::QuestionMail mail = Edit::ComposeQuestion();
    EXPECT_EQ(mail.subject, QStringLiteral("My Questions"));
    const QStringList lines = mail.body.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);  // two lines, each ended by a line break
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("OS Version: ")));
    // The label itself is 12 characters long, so a longer line shows that a version follows it.
    EXPECT_GT(lines[0].size(), 12);
    EXPECT_EQ(lines[1], QStringLiteral("Blendivore Version: 1.0.0"));

    ASSERT_TRUE(Edit::SubmitQuestion());
    const std::vector<std::string> args = Arguments();
    ASSERT_EQ(args.size(), 2u);  // no --attach at all
    EXPECT_EQ(args[0], "--utf8");
    const QUrl link(QString::fromStdString(args[1]));
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("support@korvenix.example"));
    const QUrlQuery query(link);
    // The body holds line breaks, so they must travel as percent escapes: raw ones would make the
    // script write more lines and break the count of two above. FullyDecoded turns them back
    // before the comparison.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), mail.subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), mail.body);
}

TEST_F(HelpMail, AMissingMailProgramDropsTheQuestion) {
    fs::remove(mDir.File("bin/xdg-email"));
    // With only the test's own directory on PATH, an xdg-email installed on the machine cannot be
    // found in place of the removed one.
    qputenv("PATH", QByteArray::fromStdString(mDir.File("bin")));
    EXPECT_FALSE(Edit::SubmitQuestion());
}

TEST(HelpPages, OnlyWebAddressesOpen) {
    std::vector<QUrl> opened;
    // The hook records the address in place of opening it, and returns true so that a false result
    // comes from the check of the address.
    Edit::CommandHooks().OpenUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://www.korvenix.example/", true},
        {"HTTP://www.korvenix.example/page?a=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"www.korvenix.example", false},
        {"https://", false},
        {"", false},
        {"--help", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(Edit::OpenWebAddress(QString::fromLatin1(c.address)), c.opens) << c.address;
        // A refused address must not reach the hook at all; the return value alone would not show
        // that.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
    }
    EXPECT_TRUE(Edit::WebUrl(Edit::HomePageAddress()).isValid());
    EXPECT_TRUE(Edit::WebUrl(Edit::SocialPageAddress()).isValid());
    // This test has no fixture to reset the hooks, and the lambda refers to the local vector,
    // which is gone once the test returns.
    Edit::CommandHooks() = Edit::EditCommandHooks();
}

}  // namespace
