// Skin packages: the entry index (letter case, repeated and empty names, no count or end marker),
// the settings entry read by the settings store, packages refused for every kind of damage with a
// reason naming the entry, and packing a skin folder.
#include "editor/ui/skin/SkinFolder.h"
#include "editor/ui/skin/SkinPackage.h"

#include "editor/foundation/ini/clsINI.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Packages are built here byte by byte: a 16-byte header, then entries made of a one-byte name
// length, the name, a four-byte size with the lowest byte first, and the data. The hand-made bytes
// go to the reader, which either indexes them or refuses them with a reason, so layout and damage
// are tested without the packing code. The last two tests then pack entries and a folder and pass
// the result to the same reader.
QByteArray Entry(const QByteArray& name, const QByteArray& data, int32_t size) {
    QByteArray out;
    out.append(char(name.size()));
    out.append(name);
    for (int shift = 0; shift < 32; shift += 8) out.append(char((uint32_t(size) >> shift) & 0xFF));
    out.append(data);
    return out;
}
// Takes the size from the data; the longer form lets a test declare a wrong one, such as 4 for the
// three bytes "abc".
QByteArray Entry(const QByteArray& name, const QByteArray& data) { return Entry(name, data, int32_t(data.size())); }

// Filler is enough, as packages with this header are read successfully below.
QByteArray Header() { return QByteArray(16, 'h'); }
QByteArray SkinEntry() { return Entry("skin", Skin::SettingsEntry("[TYPE]\nBK=2\n")); }

TEST(SkinPackage, IndexFindsNamesInAnyCaseAndTheLaterOfTwo) {
    const QByteArray bytes = Header() + SkinEntry() + Entry("BK", "first") + Entry("", "nameless") +
                             Entry("bk", "second") + Entry("Dropdown", "d");
    QString reason;
    const std::optional<Skin::Package> package = Skin::Package::Read(bytes, &reason);
    ASSERT_TRUE(package) << reason.toStdString();
    // Both "BK" and "bk" stay in the list; only the lookup by name prefers the later one.
    EXPECT_EQ(package->Entries().size(), 5u);
    EXPECT_EQ(package->Data("BK"), "second");
    EXPECT_EQ(package->Data("Bk"), "second");
    EXPECT_EQ(package->Data("DROPDOWN"), "d");
    EXPECT_EQ(package->Data(""), "nameless");
    EXPECT_FALSE(package->Contains("spinup"));
    // An unknown name gives empty data rather than an error, so Contains is what tells it from an
    // entry without data.
    EXPECT_EQ(package->Data("spinup"), QByteArray());
    // The entry after the nameless one starts 5 + its size bytes later.
    EXPECT_EQ(package->Entries()[3].name, "bk");
    // Offsets are taken past the name, so these two lie 15 apart: 4 bytes of size, 8 of
    // "nameless", 1 of name length and 2 of "bk".
    EXPECT_EQ(package->Entries()[3].offset, package->Entries()[2].offset + 4 + 8 + 1 + 2);
}

TEST(SkinPackage, TheSettingsEntryIsReadByTheSettingsStore) {
    // Mixed line ends, spaces around the key and a lower-case section name are all put in on
    // purpose, since the lookups below use other spellings.
    const QByteArray settings = Skin::SettingsEntry("[TYPE]\r\n  BK = 2\n\n[dim0]\nMinSize=640,480\n");
    const QByteArray bytes = Header() + Entry("pic", "x") + Entry("SKIN", settings);
    const std::optional<Skin::Package> package = Skin::Package::Read(bytes, nullptr);
    ASSERT_TRUE(package);
    // The offset can be dereferenced because a package without a "skin" entry is refused by Read.
    // The store gets the whole block and the place to start, here behind another entry.
    clsINI ini(package->Block(), *package->Offset("skin"));
    EXPECT_EQ(ini.ValueDirect("type", "BK"), 2);
    ini.Section("DIM0");
    ini.Key("minsize");
    // Parts count from 0, so 1 picks 480 out of "640,480". Section and key are chosen first, as
    // the call names neither.
    EXPECT_EQ(ini.MultiValue(1), 480);
}

struct Damage {
    const char* what;
    QByteArray bytes;
    const char* reason;  // a part of the one-line reason
};

class DamagedPackage : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPackage, IsRefusedWithAReason) {
    const Damage& d = GetParam();
    QString reason;
    EXPECT_FALSE(Skin::Package::Read(d.bytes, &reason)) << d.what;
    EXPECT_TRUE(reason.contains(QString::fromUtf8(d.reason))) << d.what << ": " << reason.toStdString();
    EXPECT_FALSE(reason.contains(u'\n'));
}

// Entries are numbered from 1 in the reasons, so the one after "skin" is entry 2. The truncated
// name promises 9 bytes and has 4; the truncated size has 2 of its 4 bytes. The huge size is the
// largest 32-bit signed value: added to a position in 32 bits it would overflow, yet it must still
// be refused as running past the end.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPackage,
    ::testing::Values(
        Damage{"empty", QByteArray(), "no \"skin\" entry"},
        Damage{"header only", Header(), "no \"skin\" entry"},
        Damage{"no skin entry", Header() + Entry("BK", "x"), "no \"skin\" entry"},
        Damage{"truncated name", Header() + SkinEntry() + QByteArray("\x09" "BK_L", 5), "entry 2 at byte"},
        Damage{"truncated size", Header() + SkinEntry() + QByteArray("\x02" "BK\x01\x00", 5), "its size runs past"},
        Damage{"size past the end", Header() + SkinEntry() + Entry("BK", "abc", 4), "run past the end"},
        Damage{"negative size", Header() + SkinEntry() + Entry("BK", "abc", -3), "negative size -3"},
        Damage{"huge size", Header() + Entry("skin", "x", 0x7FFFFFFF), "run past the end"},
        Damage{"damage after a good entry", Header() + SkinEntry() + Entry("a", "1") + QByteArray(1, '\xff'),
               "entry 3"}));

TEST(SkinPackage, ManyTinyEntriesAreIndexed) {
    QByteArray bytes = Header() + SkinEntry();
    const QByteArray empty = Entry("", "");
    for (int i = 0; i < 200000; ++i) bytes += empty;
    // A name of 5 bytes is announced and 3 follow. After the settings entry and 200000 empty ones
    // this is entry 200002.
    bytes += QByteArray("\x05" "abc", 4);
    QString reason;
    EXPECT_FALSE(Skin::Package::Read(bytes, &reason));
    EXPECT_TRUE(reason.contains("entry 200002")) << reason.toStdString();
}

TEST(SkinPackage, PackingWritesWhatReadingFinds) {
    QString reason;
    const QByteArray bytes = Skin::PackBytes({{"skin", Skin::SettingsEntry("[A]\nb=1")}, {"BK", "pixels"}}, &reason);
    ASSERT_FALSE(bytes.isEmpty()) << reason.toStdString();
    const std::optional<Skin::Package> package = Skin::Package::Read(bytes, &reason);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Data("BK"), "pixels");
    // The name length is stored in one byte, so 255 is the longest and 256 must fail. Failure
    // shows as an empty result plus a reason.
    EXPECT_TRUE(Skin::PackBytes({{QString(256, u'n'), "x"}}, &reason).isEmpty());
    EXPECT_TRUE(reason.contains("255 bytes"));
}

TEST(SkinPackage, AFolderPacksItsSettingsAndPictures) {
    testsupport::TempDir dir;
    const QDir folder(QString::fromStdString(dir.Path()));
    // The file closes when the lambda returns, so its bytes are written out before the folder is
    // packed. A failed ASSERT_TRUE leaves only the lambda, not the test.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QString reason;
    EXPECT_TRUE(Skin::PackFolder(folder.path(), &reason).isEmpty());
    EXPECT_TRUE(reason.contains("skin.ini"));
    write("skin.ini", "[TYPE]\nBK=1\n");
    write("BK.png", "png bytes");
    write("notes.txt", "not a picture");
    // A failed packing gives empty bytes, which Read refuses in turn, so the one check below
    // covers both steps.
    const std::optional<Skin::Package> package = Skin::Package::Read(Skin::PackFolder(folder.path(), &reason), &reason);
    ASSERT_TRUE(package) << reason.toStdString();
    ASSERT_EQ(package->Entries().size(), 2u);
    EXPECT_EQ(package->Data("BK"), "png bytes");
    // Entry names drop the extension and ignore letter case, so "bk.gif" and "BK.png" claim the
    // same entry and the folder is refused.
    write("bk.gif", "another");
    EXPECT_TRUE(Skin::PackFolder(folder.path(), &reason).isEmpty());
    EXPECT_TRUE(reason.contains("two files")) << reason.toStdString();
}

}  // namespace
