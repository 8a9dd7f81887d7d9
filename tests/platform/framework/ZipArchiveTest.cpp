// Zip unpacking: files, folders and the executable bit come out as packed; hostile entries (names
// leaving the folder, links, devices) refuse the whole archive with nothing written anywhere, and a
// link already standing in the destination is never followed.
#include "platform/framework/ZipArchive.h"

#include "tests/support/ReadAll.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One entry to pack. A name ending in a slash with no bytes becomes a folder entry; anything else
// is stored as a file, and for a symbolic link the bytes are its target.
struct ZipItem {
    std::string name;
    std::string bytes;
    uint32_t mode;  // Unix kind and permissions, 0 for none recorded
};

// Writes the archive with libzip, names and attributes exactly as given.
void WriteZip(const std::string& path, const std::vector<ZipItem>& items) {
    int code = 0;
    // Truncating lets a test call WriteZip on the same path again and get an archive holding only
    // the new items.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // A failed ASSERT returns from this function only, which is why it must return void; the
    // calling test carries on.
    ASSERT_NE(archive, nullptr);
    for (const ZipItem& item : items) {
        zip_int64_t index;
        // Names must not be empty, since back() on an empty string is undefined.
        if (item.name.back() == '/' && item.bytes.empty()) {
            index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The final 0 leaves the bytes owned by the item. libzip reads them when the archive
            // is closed, so `items` must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
            index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(index, 0) << item.name << ": " << zip_strerror(archive);
        if (item.mode != 0) {
            // Unix modes sit in the upper 16 bits of the external attributes: S_IFREG | 0644 is
            // 0x81A4 and is stored as 0x81A40000. With mode 0 the call is skipped, so the entry
            // carries no Unix mode.
            ASSERT_EQ(zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, item.mode << 16), 0);
        }
    }
    // The archive is written to disk here, so errors in the data or the path can surface this
    // late.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

using testsupport::ReadAll;

// Every item under the folder, as paths relative to it, links included and not followed.
std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> items;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        items.push_back(fs::relative(e.path(), folder).string());
    // Directory iteration has no fixed order; sorting lets the tests compare with a literal list.
    std::sort(items.begin(), items.end());
    return items;
}

// Uses lstat, so a link would report its own mode and not its target's. The mask drops the file
// kind and keeps the permission bits with setuid, setgid and sticky. If lstat fails, the test is
// marked failed and the zeroed struct gives 0.
mode_t Permissions(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

bool Extract(const std::string& archive, const std::string& folder, QString& error) {
    return core::ExtractZip(QString::fromStdString(archive), QString::fromStdString(folder), error);
}

// The destination and a folder it must never touch stand side by side under "room", so
// "../outside" seen from the destination is a real place to escape to. The archive lies above
// "room", which keeps it out of listings of that folder. The destination has to be created first,
// because extraction refuses a missing one.
class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Destination());
        fs::create_directories(Outside());
    }
    std::string Destination() const { return mDir.File("room/dest"); }
    std::string Outside() const { return mDir.File("room/outside"); }
    std::string Archive() const { return mDir.File("a.zip"); }

    testsupport::TempDir mDir;
};

TEST_F(ZipArchiveTest, FilesAndFoldersComeOutWithTheirBytesAndExecutableBit) {
    // "Contents" and "Resources" have no entries of their own, so they must be made on the way to
    // the files below them. The leading "./" has to vanish from the name, and two entries carry no
    // mode.
    WriteZip(Archive(), {{"App.app/", "", S_IFDIR | 0755},
                         {"App.app/run", "#!/bin/sh\nexit 0\n", S_IFREG | 0755},
                         {"App.app/Contents/Resources/list.ini", "[MORPH]\nTotal=0\n", S_IFREG | 0644},
                         {"App.app/Contents/Resources/group-exec", "x", S_IFREG | 0610},
                         {"./plain", "no attributes", 0},
                         {"Empty Folder ä/", "", 0}});
    QString error;
    ASSERT_TRUE(Extract(Archive(), Destination(), error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const fs::path d = Destination();
    // Comparing the whole list also catches anything extra. The order is by byte value, capitals
    // before small letters.
    EXPECT_EQ(Tree(d), (std::vector<std::string>{"App.app", "App.app/Contents", "App.app/Contents/Resources",
                                                 "App.app/Contents/Resources/group-exec",
                                                 "App.app/Contents/Resources/list.ini", "App.app/run",
                                                 "Empty Folder ä", "plain"}));
    EXPECT_EQ(ReadAll(d / "App.app/run"), "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(ReadAll(d / "App.app/Contents/Resources/list.ini"), "[MORPH]\nTotal=0\n");
    EXPECT_EQ(ReadAll(d / "plain"), "no attributes");
    EXPECT_EQ(Permissions(d / "App.app/run"), 0755u);
    // Packed permissions are not copied as they are: 0610 has only the group's execute bit, and
    // that is enough for 0755. Files with no execute bit, or with no mode recorded, get 0644.
    EXPECT_EQ(Permissions(d / "App.app/Contents/Resources/group-exec"), 0755u);
    EXPECT_EQ(Permissions(d / "App.app/Contents/Resources/list.ini"), 0644u);
    EXPECT_EQ(Permissions(d / "plain"), 0644u);
    EXPECT_TRUE(fs::is_directory(d / "Empty Folder ä"));
}

TEST_F(ZipArchiveTest, AnExistingFileIsReplaced) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // extraction. It is 24 characters long; writing "new" over it without truncating would leave
    // 21 old ones behind.
    std::ofstream(Destination() + "/note.txt") << "an older and longer text";
    WriteZip(Archive(), {{"note.txt", "new", S_IFREG | 0644}});
    QString error;
    ASSERT_TRUE(Extract(Archive(), Destination(), error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Destination() + "/note.txt"), "new");
}

// The label is also the last part of the test's name, so it must be unique and made of characters
// GoogleTest accepts there, without blanks or hyphens.
struct HostileCase {
    const char* label;
    ZipItem item;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside HostileCase.
// Without it, a parameter would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

class HostileEntry : public ZipArchiveTest, public ::testing::WithParamInterface<HostileCase> {};

// The harmless entry comes first: a refused archive writes nothing at all.
TEST_P(HostileEntry, RefusesTheArchiveAndWritesNothing) {
    WriteZip(Archive(), {{"good.txt", "fine", S_IFREG | 0644}, GetParam().item});
    QString error;
    EXPECT_FALSE(Extract(Archive(), Destination(), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("a.zip: "))) << error.toStdString();
    // Listing "room" checks two things at once: good.txt did not reach the destination, and
    // nothing landed in the folder next to it.
    EXPECT_EQ(Tree(mDir.File("room")), (std::vector<std::string>{"dest", "outside"}));
    // This is where "sub/../../../x" would end up: sub and the first ".." cancel out, the second
    // leads to "room", the third to the folder above. The listing of "room" cannot see it, nor the
    // absolute path checked next.
    EXPECT_FALSE(fs::exists(mDir.File("x")));
    EXPECT_FALSE(fs::exists("/tmp/bv-zip-escape-test"));
}

// A backslash is an ordinary character in a Unix file name, yet such a name is refused as well.
// "./" is refused because nothing remains once the dot is dropped, while "./plain" in the test
// above leaves a usable name.
INSTANTIATE_TEST_SUITE_P(
    Entries, HostileEntry,
    ::testing::Values(HostileCase{"ParentName", {"../outside/x", "escaped", S_IFREG | 0644}},
                      HostileCase{"DeepParentName", {"sub/../../../x", "escaped", S_IFREG | 0644}},
                      HostileCase{"AbsoluteName", {"/tmp/bv-zip-escape-test", "escaped", S_IFREG | 0644}},
                      HostileCase{"Backslash", {"..\\outside\\x", "escaped", S_IFREG | 0644}},
                      HostileCase{"SymbolicLink", {"link", "../outside", S_IFLNK | 0777}},
                      HostileCase{"Fifo", {"pipe", "", S_IFIFO | 0644}},
                      HostileCase{"OnlyDots", {"./", "", S_IFDIR | 0755}}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.label); });

TEST_F(ZipArchiveTest, ALinkStandingInTheDestinationIsNotFollowed) {
    // A relative target is resolved from the link's own folder, so this one leads to the real
    // "room/outside".
    fs::create_directory_symlink("../outside", Destination() + "/sub");
    WriteZip(Archive(), {{"sub/x", "through the link", S_IFREG | 0644}});
    QString error;
    EXPECT_FALSE(Extract(Archive(), Destination(), error));
    EXPECT_FALSE(error.isEmpty());
    // Must be checked before the next part puts a file of its own into that folder.
    EXPECT_TRUE(fs::is_empty(Outside()));

    // A file entry named like a link there is refused as well, the link's target untouched.
    std::ofstream(Outside() + "/kept") << "kept";
    fs::create_symlink("../outside/kept", Destination() + "/file");
    // Replaces the earlier archive, so "sub/x" is gone and the refusal can only be about "file".
    WriteZip(Archive(), {{"file", "replaced", S_IFREG | 0644}});
    EXPECT_FALSE(Extract(Archive(), Destination(), error));
    EXPECT_EQ(ReadAll(Outside() + "/kept"), "kept");
}

// A hard link to a file elsewhere, or a pipe, standing under an entry's name is never written through.
TEST_F(ZipArchiveTest, AHardLinkOrPipeStandingInTheDestinationIsNotWrittenThrough) {
    std::ofstream(Outside() + "/secret") << "secret";
    // Both names share one file, so truncating or writing it in place would change the text
    // outside too. Unlike a symbolic link this is no reason to refuse: the entry must arrive as a
    // new file under the name, which the two reads below confirm from both sides.
    fs::create_hard_link(Outside() + "/secret", Destination() + "/a.txt");
    WriteZip(Archive(), {{"a.txt", "from the archive", S_IFREG | 0644}});
    QString error;
    ASSERT_TRUE(Extract(Archive(), Destination(), error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Destination() + "/a.txt"), "from the archive");
    EXPECT_EQ(ReadAll(Outside() + "/secret"), "secret");

    // Opening a pipe for writing normally blocks until a reader appears, so code that simply
    // opened the name would hang this test and not just fail it.
    ASSERT_EQ(mkfifo((Destination() + "/pipe").c_str(), 0644), 0);
    WriteZip(Archive(), {{"pipe", "would block", S_IFREG | 0644}});
    EXPECT_FALSE(Extract(Archive(), Destination(), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ZipArchiveTest, WhatIsNoArchiveIsReported) {
    QString error;
    EXPECT_FALSE(Extract(mDir.File("missing.zip"), Destination(), error));
    // The message starts with the archive's file name alone, without its folder.
    EXPECT_TRUE(error.startsWith(QStringLiteral("missing.zip: "))) << error.toStdString();
    std::ofstream(Archive()) << "this is not a zip archive";
    EXPECT_FALSE(Extract(Archive(), Destination(), error));
    EXPECT_FALSE(error.isEmpty());
    WriteZip(Archive(), {{"a", "b", S_IFREG | 0644}});
    // The archive is valid by now, so the missing destination is the only reason left to fail:
    // extraction does not create that folder itself.
    EXPECT_FALSE(Extract(Archive(), mDir.File("no such folder"), error));
    EXPECT_TRUE(fs::is_empty(Destination()));
}

}  // namespace
