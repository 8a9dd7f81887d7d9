// The INI store: the reading rules line by line, numbers at 32 and 64 bits, comma fields, the
// current section and key, the sorted save, round trips through files and memory blocks, refused
// entries, and saves that fail without harming the old file.
#include "editor/foundation/ini/clsINI.h"

#include "tests/support/CaseName.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using core::FolderItem;
using core::MemoryBlock;

using testsupport::CaseName;

QString Path(const testsupport::TempDir& dir, const char* name) { return QString::fromStdString(dir.File(name)); }

// ASSERT_ macros need a function returning void, and a failure here leaves only this helper: the
// calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The marker text keeps a file that can't be opened distinct from an empty one, which some tests
// expect.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The bytes of a literal, NUL bytes included.
template <size_t N> QByteArray Bytes(const char (&s)[N]) { return QByteArray(s, qsizetype(N - 1)); }

// A memory block holding `text` as an INI region at `offset`: N, then the bytes; `garbage`
// before the region and `tail` after it.
MemoryBlock Region(const QByteArray& text, int32_t offset, int32_t n, const QByteArray& tail = {}) {
    // With offset 5 the block is five filler bytes, four bytes for the length, then the text from
    // byte 9.
    MemoryBlock block(QByteArray(offset, 'x') + QByteArray(4, '\0') + text + tail);
    // `n` is passed separately from the text's size, so a test can state a length that is too
    // long, too short or negative.
    block.Int32Value(offset, n);
    return block;
}

// ---------------------------------------------------------------------------------------------
// Reading: each case is a file's text, the entry looked up, its text and the number of entries.

struct LoadCase {
    const char* name;
    QByteArray text;
    const char* section;
    const char* key;
    const char* content;
    // Entries in the whole store, which shows whether a dropped line was stored under some other
    // name.
    qsizetype count;
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name and not the raw
// bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class IniLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(IniLoading, ReadsTheEntry) {
    const LoadCase& c = GetParam();
    testsupport::TempDir dir;
    WriteFile(Path(dir, "t.ini"), c.text);
    clsINI ini(FolderItem(Path(dir, "t.ini")));
    EXPECT_FALSE(ini.ReadFailed());
    EXPECT_EQ(ini.ContentDirect(c.section, c.key), QString::fromUtf8(c.content));
    EXPECT_EQ(ini.Count(), c.count);
}

// The first equals sign splits, so "K==x=y" gives key K and value "=x=y". A bracketed line is a
// section only if the bracket also ends it, so "[T] x" is ignored and "[T] a=b" becomes the key
// "[T] a". In RepeatedSectionMerges, [s] continues [S] and A is overwritten, which leaves A, B and
// X: three entries.
INSTANTIATE_TEST_SUITE_P(
    Lines, IniLoading,
    ::testing::Values(
        LoadCase{"SectionNameTrimmedInsideAndOut", "  [  Edit ]  \nWidth=320\n", "Edit", "Width", "320", 1},
        LoadCase{"BlanksAroundKeyAndValueDropped", "[S]\n  Key  =  some value  \n", "S", "Key", "some value", 1},
        LoadCase{"TabsTrimmedToo", "\t[S]\t\nKey\t=\tv\t\n", "S", "Key", "v", 1},
        LoadCase{"FirstEqualsSplits", "[S]\nK==x=y\n", "S", "K", "=x=y", 1},
        LoadCase{"NothingAfterEqualsStoresNothing", "[S]\nK=\nL =  \n", "S", "K", "", 0},
        LoadCase{"LeadingEqualsStoresNothing", "[S]\n=v\n = w\n", "S", "", "", 0},
        LoadCase{"LineWithoutEqualsIgnored", "[S]\njust words\nK=1\n", "S", "K", "1", 1},
        LoadCase{"TextAfterBracketIsNoSection", "[S]\n[T] x\nK=1\n", "S", "K", "1", 1},
        LoadCase{"BracketLineWithEqualsIsAKey", "[S]\n[T] a=b\n", "S", "[T] a", "b", 1},
        LoadCase{"KeysBeforeFirstSectionIgnored", "K=0\nL=0\n[S]\nK=1\n", "S", "K", "1", 1},
        LoadCase{"KeysAfterEmptySectionIgnored", "[S]\nA=1\n[]\nB=2\n", "", "B", "", 1},
        LoadCase{"LastValueWins", "[S]\nK=1\nK=2\n", "S", "K", "2", 1},
        LoadCase{"RepeatedSectionMerges", "[S]\nA=1\n[T]\nX=0\n[s]\nB=2\nA=3\n", "S", "A", "3", 3},
        LoadCase{"SectionAndKeyIgnoreCase", "[Edit]\nWidth=1\n", "EDIT", "wIDTH", "1", 1},
        LoadCase{"EveryLineEnd", "[S]\r\nA=1\rB=2\nC=3", "S", "B", "2", 3},
        LoadCase{"LastLineNeedsNoEnd", "[S]\r\nA=1\rB=2\nC=3", "S", "C", "3", 3},
        LoadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "1", 1},
        LoadCase{"NoCommentSyntax", "[S]\n; K=1\n# note\n", "S", "; K", "1", 1},
        LoadCase{"Utf8NamesAndValues", "[Größe]\nNäme=Wert ü\n", "GRÖßE", "NÄME", "Wert ü", 1},
        LoadCase{"MissingEntryIsEmpty", "[S]\nK=1\n", "S", "Other", "", 1}),
    CaseName());

TEST(IniFile, MissingFileIsAnEmptyStoreThatSaveCreates) {
    testsupport::TempDir dir;
    clsINI ini(FolderItem(Path(dir, "new.ini")));
    // A file that doesn't exist is no read failure, unlike the folder in
    // OverAFolderFailsAndKeepsIt.
    EXPECT_FALSE(ini.ReadFailed());
    EXPECT_EQ(ini.ContentDirect("S", "K"), QString());
    // Reads S/K, which the lookup above left as the current section and key.
    EXPECT_EQ(ini.Value(), 0);
    EXPECT_TRUE(ini.ValueDirect("S", "K", 7));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(Path(dir, "new.ini")), QByteArray("[S]\nK=7\n"));
}

TEST(IniFile, StoreWithoutFileHoldsNothing) {
    // The braces matter: with round brackets C++ would read the line as the declaration of a
    // function named ini.
    clsINI ini{FolderItem()};
    // With neither a file nor a memory block behind it, the store refuses even a well-formed
    // entry.
    EXPECT_FALSE(ini.ContentDirect("S", "K", "v"));
    EXPECT_EQ(ini.Content(), QString());
    EXPECT_EQ(ini.Value(), 0);
    EXPECT_FALSE(ini.Save());
}

// ---------------------------------------------------------------------------------------------
// Numbers: the text of an entry read at 32 and at 64 bits.

struct NumberCase {
    const char* name;
    const char* text;
    // The number limited to the 32-bit range, not wrapped: 3000000000 reads as 2147483647.
    int32_t value;
    int64_t value64;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class IniNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniNumbers, ReadsTheLeadingNumber) {
    const NumberCase& c = GetParam();
    // Four zero bytes are a region of length 0. That gives an empty store which accepts entries
    // without needing a file.
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    // Assigning also makes S/K the current entry, which the calls without a name below depend on.
    // The "Empty" case needs an empty text to be accepted here.
    ASSERT_TRUE(ini.ContentDirect("S", "K", QString::fromUtf8(c.text)));
    EXPECT_EQ(ini.Value(), c.value);
    EXPECT_EQ(ini.Value64(), c.value64);
    // The same number as the second comma field.
    ASSERT_TRUE(ini.Content(QStringLiteral("x,") + QString::fromUtf8(c.text)));
    // Field numbers start at 0, so the number placed after "x," is field 1.
    EXPECT_EQ(ini.MultiValue(1), c.value);
    EXPECT_EQ(ini.MultiValue64(1), c.value64);
}

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min(), kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min(), kMax64 = std::numeric_limits<int64_t>::max();

// Reading stops at the first character that can't continue the number, so "12abc" is 12 and "7e"
// is 7. Fractions are cut toward zero: -7.8 gives -7. 9007199254740993 is 2^53 + 1, which a double
// can't hold, so whole digits must not pass through floating point, even with a fraction behind
// them.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniNumbers,
    ::testing::Values(
        NumberCase{"Integer", "120", 120, 120}, NumberCase{"Negative", "-45", -45, -45},
        NumberCase{"PlusSign", "+8", 8, 8}, NumberCase{"FractionTruncated", "3.9", 3, 3},
        NumberCase{"NegativeFractionTowardZero", "-7.8", -7, -7}, NumberCase{"FractionOnly", "-.5", 0, 0},
        NumberCase{"DigitsThenLetters", "12abc", 12, 12}, NumberCase{"LetterFirst", "abc12", 0, 0},
        NumberCase{"Empty", "", 0, 0}, NumberCase{"LeadingBlanks", "  42", 42, 42},
        NumberCase{"Exponent", "2.5e3", 2500, 2500}, NumberCase{"NegativeExponent", "125E-2", 1, 1},
        NumberCase{"ExponentWithoutDigits", "7e", 7, 7}, NumberCase{"Hexadecimal", "&hFF", 255, 255},
        NumberCase{"HexadecimalUpperPrefix", "&H7fffffff", kMax32, kMax32},
        NumberCase{"Above32Bits", "3000000000", kMax32, 3000000000},
        NumberCase{"Below32Bits", "-2147483649", kMin32, -2147483649},
        NumberCase{"Largest64", "9223372036854775807", kMax32, kMax64},
        NumberCase{"Smallest64", "-9223372036854775808", kMin32, kMin64},
        NumberCase{"Beyond64", "99999999999999999999", kMax32, kMax64},
        NumberCase{"BelowAll", "-99999999999999999999", kMin32, kMin64},
        NumberCase{"ExactBeyondDoublePrecision", "9007199254740993", kMax32, 9007199254740993},
        NumberCase{"HugeExponent", "1.5e300", kMax32, kMax64},
        NumberCase{"ExactIntegerPartOfLongFraction", "-9007199254740993.9", kMin32, -9007199254740993}),
    CaseName());

TEST(IniValues, NumbersAssignedReadBackAsDecimalText) {
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    ASSERT_TRUE(ini.ValueDirect("S", "K", -5));
    EXPECT_EQ(ini.Content(), QStringLiteral("-5"));
    ASSERT_TRUE(ini.ValueDirect64("S", "Big", kMin64));
    EXPECT_EQ(ini.Content(), QStringLiteral("-9223372036854775808"));
    // Other letter case still finds the entry, and the smallest 64-bit number comes back whole
    // from its decimal text.
    EXPECT_EQ(ini.ValueDirect64("s", "BIG"), kMin64);
    EXPECT_EQ(ini.ValueDirect("S", "Missing"), 0);
}

// Number texts never follow the user's locale: no group separators, no decimal commas.
TEST(IniValues, NumbersIgnoreTheUserLocale) {
    const QLocale before;
    // German writes 1.234.567 and uses a comma for decimals, so a locale-aware conversion would
    // change both results below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    ini.ValueDirect("S", "K", 1234567);
    const QString written = ini.Content();
    ini.Content(QStringLiteral("2.5e3"));
    const int32_t read = ini.Value();
    // The default locale belongs to the whole process. The results are kept in variables so that
    // it can be put back before they are checked.
    QLocale::setDefault(before);
    EXPECT_EQ(written, QStringLiteral("1234567"));
    EXPECT_EQ(read, 2500);
}

// ---------------------------------------------------------------------------------------------
// Comma fields and the current section and key.

TEST(IniFields, MultiContentCutsAtEveryComma) {
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    ini.ContentDirect("S", "K", "10, 20,,40");
    // Blanks around a field are kept in its text but don't stop the number: field 1 is " 20" and
    // reads as 20. An empty field, one past the end and index -1 all give an empty text and 0.
    const struct {
        int32_t index;
        const char* field;
        int32_t value;
    } fields[] = {{0, "10", 10}, {1, " 20", 20}, {2, "", 0}, {3, "40", 40}, {4, "", 0}, {-1, "", 0}};
    for (const auto& f : fields) {
        EXPECT_EQ(ini.MultiContent(f.index), QString::fromUtf8(f.field)) << f.index;
        EXPECT_EQ(ini.MultiValue(f.index), f.value) << f.index;
    }
    // Changes only the key and leaves section S current, so the fields are now those of an entry
    // that doesn't exist.
    ini.Key("Missing");
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ini.MultiContent(i), QString()) << i;
}

// The section and key are state shared by all accessors: a direct call sets them, and a later
// Content or Value without names uses them.
TEST(IniFields, DirectCallsLeaveSectionAndKeyForTheNextAccess) {
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    ini.ContentDirect("A", "B", "first");
    EXPECT_EQ(ini.Section(), QStringLiteral("A"));
    EXPECT_EQ(ini.Key(), QStringLiteral("B"));
    EXPECT_EQ(ini.Content(), QStringLiteral("first"));
    // With an argument Value writes: this replaces "first" in the current entry A/B.
    ini.Value(3);
    EXPECT_EQ(ini.ContentDirect("A", "B"), QStringLiteral("3"));
    // Kept untrimmed, matched trimmed.
    ini.Section(QStringLiteral("  A "));
    ini.Key(QStringLiteral("\tB"));
    EXPECT_EQ(ini.Section(), QStringLiteral("  A "));
    EXPECT_EQ(ini.Content(), QStringLiteral("3"));
    // Trims both names and joins them with a slash, without changing their letter case.
    EXPECT_EQ(clsINI::Real_Key(QStringLiteral(" A\t"), QStringLiteral(" B ")), QStringLiteral("A/B"));
}

// ---------------------------------------------------------------------------------------------
// Saving.

class IniSave : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Has to stay below `dir`: members are initialised in the order of their declaration, and this
    // one uses it.
    QString file = Path(dir, "Blendivore.ini");
};

TEST_F(IniSave, SortsSectionsAndKeysWithBlankLinesBetweenSections) {
    // Braces again, because `clsINI ini(FolderItem(file))` would declare a function with a
    // parameter named file.
    clsINI ini{FolderItem(file)};
    ini.ValueDirect("Movie", "Width", 320);
    ini.ContentDirect("Edit", "SourcePath", "/home/me/pictures");
    ini.ValueDirect("movie", "Height", 240);
    ini.ContentDirect("Export", "b", "2");
    ini.ContentDirect("EXPORT", "A", "1");
    ASSERT_TRUE(ini.Save());
    // Sorting ignores letter case, so EXPORT stands between Edit and movie, and A before b. Two
    // spellings of a section give one header. The spelling expected here, "movie" and "EXPORT", is
    // both the one assigned last and the one of the entry that sorts first.
    EXPECT_EQ(ReadFile(file), QByteArray("[Edit]\nSourcePath=/home/me/pictures\n"
                                         "\n[EXPORT]\nA=1\nb=2\n"
                                         "\n[movie]\nHeight=240\nWidth=320\n"));
}

// Text that the reader didn't take as an entry isn't carried over: saving rewrites the file from
// the store alone.
TEST_F(IniSave, EmptyStoreEmptiesTheFile) {
    WriteFile(file, "garbage without sections\n");
    clsINI ini{FolderItem(file)};
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(file), QByteArray());
}

// Saving doesn't trim or filter, so a round trip can change an accepted entry: a key under an
// empty section name is lost, and " v " comes back as "v".
TEST_F(IniSave, WhatTheReaderDropsIsWrittenAsAssigned) {
    clsINI ini{FolderItem(file)};
    ini.ContentDirect("", "Lost", "1");
    ini.ContentDirect("S", "Padded", " v ");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(file), QByteArray("[]\nLost=1\n\n[S]\nPadded= v \n"));
    clsINI back{FolderItem(file)};
    EXPECT_EQ(back.ContentDirect("", "Lost"), QString());
    EXPECT_EQ(back.ContentDirect("S", "Padded"), QStringLiteral("v"));
}

// Save replaces the file by renaming a new one over it: a second link to the old file keeps the
// old text, and the new file keeps the old one's permissions.
TEST_F(IniSave, ReplacesTheFileWhole) {
    WriteFile(file, "[S]\nK=old\n");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const QString link = Path(dir, "link.ini");
    // A hard link shares the old file's contents. Writing into the file in place would change the
    // text seen through the link as well.
    ASSERT_EQ(::link(file.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    clsINI ini{FolderItem(file)};
    ini.ContentDirect("S", "K", "new");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(file), QByteArray("[S]\nK=new\n"));
    EXPECT_EQ(ReadFile(link), QByteArray("[S]\nK=old\n"));
    // The mask keeps the owner, group and other bits. It leaves out Qt's separate bits for the
    // current user, which would otherwise be set here too.
    EXPECT_EQ(QFile::permissions(file) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(IniSave, StoreFromMemoryWritesNothing) {
    // The region is 8 bytes long: three for [S], a NUL, three for K=1 and a NUL. Bytes drops only
    // the terminator that the compiler adds.
    clsINI ini(Region(Bytes("[S]\0K=1\0"), 0, 8), 0);
    ini.ContentDirect("S", "K", "2");
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(ini.FileInfo().IsNull());
}

// ---------------------------------------------------------------------------------------------
// Round trips.

struct Entry {
    const char* section;
    const char* key;
    const char* value;
};

// Picked for what could break on the way: equals signs in a value, a value that looks like a
// section, commas, the smallest 64-bit number and names beyond ASCII. Sections and keys must stay
// distinct, since the count is compared with the array's size.
constexpr Entry kEntries[] = {
    {"System", "Language", "Deutsch"},
    {"System", "Version", "11"},
    {"Edit", "SourcePath", "/home/me/Bilder/Gesicht ü.jpg"},
    {"Edit", "Formula", "a=b=c"},
    {"Edit", "WindowPos", "10,-20,800,600"},
    {"Movie", "Frames", "-9223372036854775808"},
    {"Movie", "Colour", "C000FF00"},
    {"File", "Recent0", "[not a section]"},
    {"Größe", "Schlüssel", "Wert"},
};

void Fill(clsINI& ini) {
    for (const Entry& e : kEntries) ASSERT_TRUE(ini.ContentDirect(e.section, e.key, QString::fromUtf8(e.value))) << e.key;
}

// Takes a store that isn't const, because a lookup by name also moves the current section and key.
// The count is checked first, as lookups alone wouldn't notice extra entries.
void ExpectEntries(clsINI& ini) {
    EXPECT_EQ(ini.Count(), qsizetype(std::size(kEntries)));
    for (const Entry& e : kEntries) EXPECT_EQ(ini.ContentDirect(e.section, e.key), QString::fromUtf8(e.value)) << e.key;
}

TEST_F(IniSave, RoundTripThroughAFile) {
    clsINI ini{FolderItem(file)};
    Fill(ini);
    ASSERT_TRUE(ini.Save());
    clsINI back{FolderItem(file)};
    ExpectEntries(back);
    EXPECT_EQ(back.ValueDirect64("Movie", "Frames"), kMin64);
}

// The saved text, its line ends turned into NUL bytes, read as a memory region.
TEST_F(IniSave, RoundTripThroughAMemoryBlock) {
    clsINI ini{FolderItem(file)};
    Fill(ini);
    ASSERT_TRUE(ini.Save());
    QByteArray text = ReadFile(file);
    // Memory regions end their lines with NUL. The blank lines between sections turn into two NULs
    // in a row, which must read as an empty line.
    text.replace('\n', '\0');
    const int32_t offset = 13;
    // The tail repeats System/Language with another value. As the last value wins, reading past
    // the stated length would replace "Deutsch".
    clsINI back(Region(text, offset, int32_t(text.size()), Bytes("[System]\0Language=after the region\0")), offset);
    ExpectEntries(back);
}

// ---------------------------------------------------------------------------------------------
// Memory regions.

TEST(IniMemory, RegionRulesAndBounds) {
    // The first line stands before any section and is dropped. There is no NUL after L=2, so the
    // region's end has to end that line.
    const QByteArray text = Bytes("junk=before\0[S]\0\0\0  K = 1 \0[T]\0L=2");
    // The whole region: consecutive NULs are empty lines; the last line ends at the region's end.
    clsINI whole(Region(text, 5, int32_t(text.size()), Bytes("\0[T]\0L=3\0")), 5);
    EXPECT_EQ(whole.Count(), 2);
    EXPECT_EQ(whole.ContentDirect("S", "K"), QStringLiteral("1"));
    EXPECT_EQ(whole.ContentDirect("T", "L"), QStringLiteral("2"));
    // A length past the block's end reads as far as the block goes.
    clsINI past(Region(text, 0, 1000), 0);
    EXPECT_EQ(past.ContentDirect("T", "L"), QStringLiteral("2"));
    // A length that cuts the last line.
    clsINI cut(Region(text, 0, int32_t(text.size()) - 1), 0);
    EXPECT_EQ(cut.ContentDirect("T", "L"), QString());
    EXPECT_EQ(cut.Count(), 1);
}

TEST(IniMemory, EmptyOrBrokenRegionsGiveEmptyStores) {
    const QByteArray text = Bytes("[S]\0K=1\0");
    // In the first four rows the block holds usable text, and only the length or the offset is
    // wrong: the block has 12 bytes, so offset 40 is far outside. The last block has two bytes,
    // too few for the four-byte length.
    const struct {
        const char* name;
        MemoryBlock block;
        int32_t offset;
    } cases[] = {
        {"zero length", Region(text, 0, 0), 0},
        {"negative length", Region(text, 0, -8), 0},
        {"offset past the block", Region(text, 0, 8), 40},
        {"negative offset", Region(text, 0, 8), -2},
        {"length cut by the block", MemoryBlock(QByteArray(2, '\0')), 0},
    };
    for (const auto& c : cases) {
        clsINI ini(c.block, c.offset);
        EXPECT_EQ(ini.Count(), 0) << c.name;
        EXPECT_EQ(ini.ContentDirect("S", "K"), QString()) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Refused entries: nothing assigned can come back from the file as another entry.

struct RefusedCase {
    const char* name;
    // QString and not a char pointer, because some cases contain a NUL, which would end a C
    // string.
    QString section;
    QString key;
    QString text;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class IniRefusal : public ::testing::TestWithParam<RefusedCase> {};

// A refusal must show in the return value, in the store and in the file after a save. The old
// entry S/K makes it visible if part of a refused text got through.
TEST_P(IniRefusal, LeavesStoreAndFileUnchanged) {
    const RefusedCase& c = GetParam();
    testsupport::TempDir dir;
    const QString file = Path(dir, "t.ini");
    WriteFile(file, "[S]\nK=old\n");
    clsINI ini{FolderItem(file)};
    EXPECT_FALSE(ini.ContentDirect(c.section, c.key, c.text));
    EXPECT_EQ(ini.Count(), 1);
    EXPECT_EQ(ini.ContentDirect("S", "K"), QStringLiteral("old"));
    ASSERT_TRUE(ini.Save());
    clsINI back{FolderItem(file)};
    EXPECT_EQ(back.Count(), 1);
    EXPECT_EQ(back.ContentDirect("S", "K"), QStringLiteral("old"));
    EXPECT_EQ(back.ContentDirect("Hack", "Evil"), QString());
}

// Line feed, carriage return and NUL all end a line for one of the readers, so none may occur in a
// section, key or value. "K=injected" with value 1 would be written as K=injected=1 and come back
// as K with "injected=1". "[Hack" with value "x]" would be written as [Hack=x], which reads as a
// section.
INSTANTIATE_TEST_SUITE_P(
    Entries, IniRefusal,
    ::testing::Values(
        RefusedCase{"LineFeedInValue", "S", "K", "new\n[Hack]\nEvil=1"},
        RefusedCase{"CarriageReturnInValue", "S", "K", "new\r[Hack]\rEvil=1"},
        RefusedCase{"NulInValue", "S", "K", QStringLiteral("new") + QChar(0) + "x"},
        RefusedCase{"LineFeedInKey", "S", "X=1\n[Hack]\nEvil", "1"},
        RefusedCase{"CarriageReturnInSection", "Hack]\r[Hack", "Evil", "1"},
        RefusedCase{"NulInSection", QStringLiteral("S") + QChar(0), "K", "1"},
        RefusedCase{"EqualsInKey", "S", "K=injected", "1"},
        RefusedCase{"KeyOpeningWithBracket", "S", "[Hack", "x]"}),
    CaseName());

TEST(IniRefusedNames, RefuseNumbersToo) {
    clsINI ini(MemoryBlock(QByteArray(4, '\0')), 0);
    // Numbers go through the same check of names, although their own text could never contain a
    // line end.
    EXPECT_FALSE(ini.ValueDirect("S", "K\n", 1));
    EXPECT_EQ(ini.Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Failed saves report false and leave the old file as it was.

TEST_F(IniSave, IntoAMissingFolderFails) {
    clsINI ini{FolderItem(Path(dir, "no/such/folder/t.ini"))};
    ini.ContentDirect("S", "K", "1");
    EXPECT_FALSE(ini.Save());
    // Saving must not create the missing folders on its way to failing.
    EXPECT_FALSE(QDir(Path(dir, "no")).exists());
}

TEST_F(IniSave, OverAFolderFailsAndKeepsIt) {
    ASSERT_TRUE(QDir().mkdir(file));
    clsINI ini{FolderItem(file)};
    // Something that exists but can't be read as a file counts as a failed read. The store still
    // takes entries, and it is the save that is refused.
    EXPECT_TRUE(ini.ReadFailed());
    ini.ContentDirect("S", "K", "1");
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(QFileInfo(file).isDir());
}

using testsupport::FileSizeLimit;

TEST_F(IniSave, FailedWriteKeepsTheOldFile) {
    const QByteArray old("[Old]\nKept=1\n");
    for (int entries : {30, 20000}) {  // a save held in Qt's buffer, and one written at once
        // Written anew in each round, so the second round doesn't depend on what the first one
        // left.
        WriteFile(file, old);
        clsINI ini{FolderItem(file)};
        for (int i = 0; i < entries; ++i) ini.ValueDirect("Many", QStringLiteral("Key%1").arg(i), i);
        bool saved;
        {
            // The inner block lets the limit cover only the save, so it has ended before the files
            // are checked. `saved` is declared outside to outlive it. Both stores write more than
            // 64 bytes, so neither save can fit.
            FileSizeLimit limit(64);
            saved = ini.Save();
        }
        EXPECT_FALSE(saved) << entries;
        EXPECT_EQ(ReadFile(file), old) << entries;
        EXPECT_EQ(QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files), QStringList{"Blendivore.ini"})
            << "no temporary file left behind";
    }
}

}  // namespace
