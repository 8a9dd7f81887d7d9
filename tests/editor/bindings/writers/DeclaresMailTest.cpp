// The mail hand-off with a fake "xdg-email" first on PATH that records its arguments one per line:
// the argument vector, the attachments that can be read, paths holding "§" and blanks intact, the
// recipient checked, and the mail program's failure reported.
#include "editor/bindings/writers/DeclaresMail.h"
#include "editor/foundation/MailHandOff.h"

#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::FolderItem;

// QString::fromStdString decodes UTF-8, so the umlauts and "§" in the names below reach FolderItem
// as whole characters.
FolderItem Item(const std::string& path) { return FolderItem(QString::fromStdString(path)); }

class MailTest : public ::testing::Test {
protected:
    // The bin folder has to exist before InstallFake, because an ofstream creates no folders.
    // Putting bin in front of the old PATH makes the fake win over an installed program of the
    // same name.
    void SetUp() override {
        mOldPath = qgetenv("PATH");
        fs::create_directories(mDir.File("bin"));
        InstallFake("exit 0");
        qputenv("PATH", QByteArray::fromStdString(mDir.File("bin")) + ':' + mOldPath);
    }
    // PATH belongs to the whole process, so without this later tests would still search this
    // test's folder.
    void TearDown() override { qputenv("PATH", mOldPath); }

    // The fake mail program: writes each argument on a line of its own to args.txt, then runs `tail`.
    void InstallFake(const std::string& tail) {
        // Opening the file truncates it, so a test can call this again to replace the fake that
        // SetUp installed.
        const std::string program = mDir.File("bin/xdg-email");
        // The stream is a temporary and closes at the end of the statement. The script is
        // therefore complete on disk, and no longer open for writing, before anything runs it.
        std::ofstream(program) << "#!/bin/sh\n"
                               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << Log() << "'\n"
                               << tail << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    // The fake opens this file with ">", so it holds the arguments of the latest run only. A
    // missing file means that the fake has not run since the file was last removed.
    std::string Log() const { return mDir.File("args.txt"); }
    // One argument is one line here, so an argument containing a line break would show up as two
    // entries. A missing file gives an empty vector.
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    FolderItem Attachment(const std::string& name) {
        std::ofstream(mDir.File(name)) << "attached";
        return Item(mDir.File(name));
    }

    testsupport::TempDir mDir;
    QByteArray mOldPath;
};

// The count of 6 covers indexes 0 to 5 of the seven entries, so the last one is left out although
// it is readable. Entries that cannot be attached are dropped silently: the call still succeeds
// and the error stays empty.
TEST_F(MailTest, ReadableAttachmentsGoOneByOneWithTheRecipientLast) {
    const std::vector<FolderItem> files = {
        Item(mDir.File("missing.jpg")),  // skipped: not there
        Attachment("Bild ä 1.jpg"),
        FolderItem(),                    // skipped: no file
        Item(mDir.File("bin")),          // skipped: a folder
        Attachment("Kapitel §2 & mehr.blp"),
        Attachment("locked.jpg"),         // skipped where the permissions hold
        Attachment("not looked at.png"),  // beyond the count
    };
    fs::permissions(mDir.File("locked.jpg"), fs::perms::none);
    // The superuser reads it all the same.
    const bool lockedReadable = access(mDir.File("locked.jpg").c_str(), R_OK) == 0;
    QString error;
    ASSERT_TRUE(Declares::libSendMail(QStringLiteral("someone@example.org"), QStringLiteral("Unser Morph"),
                                      QStringLiteral("Sieh mal: -- ein Morph"), 6, &files, &error))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    std::vector<std::string> expected = {"--utf8", "--attach", mDir.File("Bild ä 1.jpg"), "--attach",
                                         mDir.File("Kapitel §2 & mehr.blp")};
    if (lockedReadable) expected.insert(expected.end(), {"--attach", mDir.File("locked.jpg")});
    // Blanks must come out as %20, because a "+" in a mailto link is a literal plus. The colon
    // becomes %3A and the hyphens stay.
    expected.push_back("mailto:someone@example.org?subject=Unser%20Morph&body=Sieh%20mal%3A%20--%20ein%20Morph");
    EXPECT_EQ(Arguments(), expected);
}

TEST_F(MailTest, NoRecipientAndNoAttachments) {
    ASSERT_TRUE(Declares::libSendMail(QString(), QStringLiteral("Share"), QStringLiteral("Hint"), 0, nullptr));
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"--utf8", "mailto:?subject=Share&body=Hint"}));
    // An attachment that is skipped leaves no "--attach" behind, and with both texts empty the
    // link has no "?" either.
    const std::vector<FolderItem> none = {Item(mDir.File("missing.jpg"))};
    ASSERT_TRUE(Declares::libSendMail(QString(), QString(), QString(), 1, &none));
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"--utf8", "mailto:"}));
}

TEST_F(MailTest, AFailingMailProgramIsReported) {
    InstallFake("exit 3");
    QString error;
    EXPECT_FALSE(Declares::libSendMail(QString(), QStringLiteral("s"), QStringLiteral("b"), 0, nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("status 3"))) << error.toStdString();
    // Recorded arguments prove that the program was started, so the failure comes from its exit
    // status and not from an earlier check.
    EXPECT_FALSE(Arguments().empty());

    // The shell ends itself by a signal, so this is a death without an exit status, a different
    // path from "exit 3".
    InstallFake("kill -TERM $$");
    EXPECT_FALSE(Declares::libSendMail(QString(), QStringLiteral("s"), QStringLiteral("b"), 0, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(MailTest, NoMailProgramIsReported) {
    fs::remove(mDir.File("bin/xdg-email"));
    // Removing the fake is not enough: with the old PATH still appended, an installed xdg-email
    // would be found and run. TearDown puts the full PATH back.
    qputenv("PATH", QByteArray::fromStdString(mDir.File("bin")));
    QString error;
    EXPECT_FALSE(Declares::libSendMail(QString(), QStringLiteral("s"), QStringLiteral("b"), 0, nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("xdg-email"))) << error.toStdString();
}

TEST_F(MailTest, OnlyABareAddressIsARecipient) {
    // Each entry breaks the bare form in its own way: a leading "-" reads like an option, "?",
    // "&", "#" and "%" have a meaning inside a link, and commas or angle brackets belong to
    // address lists.
    const char* refused[] = {"a b@example.org",   "-x@example.org",       "a@example.org?subject=x",
                             "a@example.org&b",   "a@exam\nple.org",      "mailto:a@example.org",
                             "a@b.org, c@d.org",  "<a@example.org>",      "no-at-sign",
                             "@example.org",      "a@",                   "a@exa mple.org",
                             "a@example..org",    "a@example.org#x",      "a%40b@example.org"};
    for (const char* recipient : refused) {
        SCOPED_TRACE(recipient);
        // Cleared in each round, so a log found afterwards can only come from this recipient.
        fs::remove(Log());
        QString error;
        EXPECT_FALSE(Local::IsPlainMailAddress(QString::fromUtf8(recipient)));
        EXPECT_FALSE(Declares::libSendMail(QString::fromUtf8(recipient), QStringLiteral("s"), QStringLiteral("b"), 0,
                                           nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(fs::exists(Log())) << "the mail program ran";
    }
    // Plus signs, apostrophes, non-ASCII letters and a host without a dot are all legitimate, so a
    // stricter check must not lose them.
    for (const char* recipient : {"someone@example.org", "first.last+tag@sub.example.co.uk", "jürgen@exämple.de",
                                  "o'brien@example.ie", "user@localhost"}) {
        SCOPED_TRACE(recipient);
        EXPECT_TRUE(Local::IsPlainMailAddress(QString::fromUtf8(recipient)));
    }
}

TEST_F(MailTest, AMailProgramThatStaysHasTakenTheMessage) {
    // It waits until the test writes to the pipe: the hand-off returns before that.
    const std::string pipe = mDir.File("release");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The fake records its arguments first and then blocks, since opening a pipe for reading waits
    // for a writer.
    InstallFake("read line < '" + pipe + "'");
    QString error;
    EXPECT_TRUE(Local::SendMail({QString(), QStringLiteral("s"), QStringLiteral("b"), {}}, error, 50));
    // Opening for writing waits until the fake's shell has the pipe open; the line then ends its
    // read, so the process does not linger after the test.
    std::ofstream(pipe) << "go\n";
}

TEST_F(MailTest, AttachmentArrayMisuseRaises) {
    const std::vector<FolderItem> one = {Attachment("a.jpg")};
    // A null array is an error only when the count asks for entries; with a count of 0 it is
    // accepted, as in NoRecipientAndNoAttachments.
    EXPECT_THROW(Declares::libSendMail(QString(), QString(), QString(), 1, nullptr), std::invalid_argument);
    EXPECT_THROW(Declares::libSendMail(QString(), QString(), QString(), 2, &one), std::out_of_range);
    // Both exceptions have to come before the mail program is started.
    EXPECT_FALSE(fs::exists(Log()));
}

// The desktop's own "xdg-email", with a hook that takes the message in place of a mail program: the
// texts arrive whole, whatever they hold, empty ones included, and each attachment is named.
TEST_F(MailTest, TheDesktopMailCommandGetsTheTextsUnchanged) {
    const char* system = "/usr/bin/xdg-email";
    if (access(system, X_OK) != 0) GTEST_SKIP() << "xdg-email is not installed";
    // With the fake gone, the PATH search goes on to the desktop's command, which looks for the
    // hook by name on the same PATH and hands it the finished link.
    fs::remove(mDir.File("bin/xdg-email"));
    const std::string hook = mDir.File("bin/xdg-email-hook.sh");
    std::ofstream(hook) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << Log() << "'\n";
    fs::permissions(hook, fs::perms::owner_all);
    const std::vector<FolderItem> files = {Attachment("Kapitel §2 & mehr.blp")};

    struct Case {
        QString subject, body;
    } cases[] = {{QStringLiteral("C:\\new\\clip"), QStringLiteral("-n")},
                 {QString(), QStringLiteral("Zeile 1\nZeile 2 \"mit\" 100%")},
                 {QStringLiteral("Grüße"), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        fs::remove(Log());
        QString error;
        ASSERT_TRUE(Declares::libSendMail(QStringLiteral("someone@example.org"), c.subject, c.body, 1, &files, &error))
            << error.toStdString();
        const std::vector<std::string> lines = Arguments();
        // A single line also shows that the line break in the second body travels encoded.
        ASSERT_EQ(lines.size(), 1u);
        const QUrl link(QString::fromStdString(lines[0]));
        EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(link.path(), QStringLiteral("someone@example.org"));
        const QUrlQuery query(link);
        // An absent key yields an empty string, and QString compares null and empty as equal, so
        // the cases with an empty text pass whether or not the link carries the key.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), c.subject);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), c.body);
        // The path holds "&", which would split the query here if it were not encoded.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded),
                  QString::fromStdString(mDir.File("Kapitel §2 & mehr.blp")));
    }
}

}  // namespace
