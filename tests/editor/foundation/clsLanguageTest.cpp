// The language tables: which files count as languages, how the language setting is settled, the
// English fallback of every lookup, the escapes and argument of formatted texts, two-part texts,
// menu shortcut marks and the common texts.
#include "editor/foundation/clsLanguage.h"

#include "tests/editor/foundation/LanguageTestFolder.h"
#include "tests/support/CaseName.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>
#include <memory>
#include <utility>

namespace {

using Files = std::vector<std::pair<const char*, QByteArray>>;

using testsupport::CaseName;

// A doubled backslash puts the two characters \n or \t into the file, so Lines stays a single INI
// line. Turning them into a real line end or tab is left to the lookup functions under test.
const QByteArray kEnglish =
    "[DESC]\nName=English\n"
    "[COMMON]\nOK=OK\nCancel=Cancel\nFormat1=AVI Movie\nCap3=Preview\n"
    "[MAIN]\nOnlyEnglish=From English\nBoth=English both\nEmptyElsewhere=English text\n"
    "Lines=one\\ntwo\nTwice=%s and %s\nTab=a\\tb\n"
    "[EXPORT]\nSetting2=Frames:\\t%s\nEnglishPair=Caption\\tValue %s\n";
// The two empty entries differ in what lies behind them: EmptyElsewhere has an English text to
// fall back on, while Empty has none in either file.
const QByteArray kGerman =
    "[DESC]\nName=Deutsch\n"
    "[COMMON]\nOK=Gut\nFormat1=AVI-Film\n"
    "[MAIN]\nOnlyGerman=Nur deutsch\nBoth=Deutsch beide\nEmptyElsewhere=\n"
    "[EXPORT]\nSetting2=Bilder:\\t%s Stück\nPlain=Anzahl %s\nEmpty=\n";

// Gives its tests a folder holding English.lng and German.lng. Fixtures derived from it may add
// more files, but must do so before they call Settled.
class LanguageTables : public LanguageTestFolder {
protected:
    void SetUp() override {
        LanguageTestFolder::SetUp();
        Write("English.lng", kEnglish);
        Write("German.lng", kGerman);
    }
    // A language object on the folder with the language setting `name`, settled.
    std::unique_ptr<clsLanguage> Settled(const QString& name) {
        // The setting is global and not part of the clsLanguage object, so it has to be in place
        // before CheckLanguage reads it.
        Local::Neighbours.SetLanguage(name);
        auto lan = std::make_unique<clsLanguage>(Folder());
        // This is the step that takes up the setting. Without it lookups answer in English, as
        // GetLanStrBeforeAnyLanguageReadsEnglish shows.
        lan->CheckLanguage();
        return lan;
    }
};

// ---- Which files are languages.

struct ListCase {
    const char* name;
    Files files;
    QStringList folders;
    // When true, the object gets the path of a subfolder that is never created, instead of the
    // test folder itself.
    bool folderMissing;
    QStringList languages;
    // Can be 1 with no file present: a missing or empty folder still reports English as its one
    // language.
    int32_t total;
};

// Derives from LanguageTestFolder directly, so the English and German files of LanguageTables are
// not written and can't disturb the counts.
class LanguageList : public LanguageTestFolder, public ::testing::WithParamInterface<ListCase> {};

TEST_P(LanguageList, ListsFilesWithADescName) {
    const ListCase& c = GetParam();
    for (const auto& [name, text] : c.files) Write(name, text);
    for (const QString& f : c.folders) MakeFolder(f.toUtf8().constData());
    const core::FolderItem folder = c.folderMissing ? Folder().Child(QStringLiteral("Language")) : Folder();
    clsLanguage lan(folder);
    EXPECT_EQ(lan.Languages(), c.languages);
    EXPECT_EQ(lan.LanguageFileTotal(), c.total);
}

// An empty folder reports English, but a folder whose entries all fail to qualify reports nothing
// and a total of 0. The names listed are file names without their ending, "French" and not
// "Français". German.lng is written first and still comes second, and the ending .LNG and the
// section [desc] match in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Folders, LanguageList,
    ::testing::Values(
        ListCase{"MissingFolder", {}, {}, true, {QStringLiteral("English")}, 1},
        ListCase{"EmptyFolder", {}, {}, false, {QStringLiteral("English")}, 1},
        ListCase{"OnlyOtherFiles", {{"readme.txt", "[DESC]\nName=X\n"}, {"flag.png", "png"}}, {}, false, {}, 0},
        ListCase{"LngWithoutName", {{"Bare.lng", "[MAIN]\nA=b\n"}, {"Blank.lng", "[DESC]\nName=\n"}}, {}, false, {}, 0},
        ListCase{"FolderNamedLng", {}, {QStringLiteral("Odd.lng")}, false, {}, 0},
        ListCase{"NamedFilesInNameOrder",
                 {{"German.lng", kGerman}, {"French.LNG", "[desc]\nname=Français\n"}, {"Bare.lng", "[MAIN]\nA=b\n"},
                  {"notes.txt", ""}},
                 {},
                 false,
                 {QStringLiteral("French"), QStringLiteral("German")},
                 2}),
    CaseName());

// ---- Settling the language setting.

struct SettleCase {
    const char* name;
    const char* setting;
    // The setting expected in Neighbours after CheckLanguage, which writes "English" back when it
    // refuses the name.
    const char* settled;
};

class LanguageSetting : public LanguageTables, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(LanguageSetting, FallsBackToEnglishOnlyWhenTheFileIsMissing) {
    // Has no Name under [DESC], so LanguageList would leave it out. As a setting it is accepted
    // all the same, because only the file's existence counts here.
    Write("Bare.lng", "[MAIN]\nOnlyBare=bare\n");
    MakeFolder("Folder.lng");
    // The returned object is dropped at once, since the check below reads the global setting and
    // not the tables.
    Settled(QString::fromUtf8(GetParam().setting));
    EXPECT_EQ(Local::Neighbours.GetLanguage(), QString::fromUtf8(GetParam().settled));
}

// "./German" leads to a file that exists and is still refused: a setting is a plain name, not a
// path. "Folder" is refused because Folder.lng is a directory.
INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageSetting,
    ::testing::Values(SettleCase{"Empty", "", "English"}, SettleCase{"Missing", "Klingon", "English"},
                      SettleCase{"Existing", "German", "German"},
                      SettleCase{"ExistingWithoutName", "Bare", "Bare"},
                      SettleCase{"FolderNotFile", "Folder", "English"},
                      SettleCase{"PathOutsideFolder", "../Language/German", "English"},
                      SettleCase{"PathInsideFolder", "./German", "English"}),
    CaseName());

TEST_F(LanguageTables, LanExistTakesPlainNamesOnly) {
    clsLanguage lan(Folder());
    EXPECT_TRUE(lan.LanExist(QStringLiteral("German")));
    EXPECT_FALSE(lan.LanExist(QStringLiteral("Klingon")));
    EXPECT_FALSE(lan.LanExist(QString()));
    // This path leaves the folder and comes back to the existing German.lng, so the answer is
    // false because of the name's form and not because a file is missing.
    EXPECT_FALSE(lan.LanExist(QStringLiteral("../") + Folder().Name() + QStringLiteral("/German")));
}

TEST_F(LanguageTables, SettingNamingAFileOutsideTheFolderLoadsNothingFromIt) {
    // A language file beside the folder, reachable only through "..".
    testsupport::TempDir outside;
    // section('/', -1) takes the last part of the path: for /tmp/abc the setting becomes
    // "../abc/Evil".
    const QString sneaky = QStringLiteral("../") + QString::fromStdString(outside.Path()).section('/', -1) + "/Evil";
    {
        // The inner block closes the file, which flushes Qt's buffer, before the language object
        // could look at it.
        QFile f(QString::fromStdString(outside.File("Evil.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DESC]\nName=Evil\n[MAIN]\nBoth=evil\n");
    }
    auto lan = Settled(sneaky);
    EXPECT_EQ(Local::Neighbours.GetLanguage(), QStringLiteral("English"));
    // Evil.lng has the same key, so loading it would show here as "evil".
    EXPECT_EQ(lan->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Both")), QStringLiteral("English both"));
}

// ---- Lookups with the English fallback.

TEST_F(LanguageTables, GetLanStrFallsBackToEnglish) {
    // German is the active table, and English answers when German has no entry or an empty one.
    auto lan = Settled(QStringLiteral("German"));
    auto get = [&](const char* key) { return lan->GetLanStr(QStringLiteral("MAIN"), QString::fromLatin1(key)); };
    EXPECT_EQ(get("OnlyGerman"), QStringLiteral("Nur deutsch"));
    EXPECT_EQ(get("Both"), QStringLiteral("Deutsch beide"));
    EXPECT_EQ(get("OnlyEnglish"), QStringLiteral("From English"));
    EXPECT_EQ(get("EmptyElsewhere"), QStringLiteral("English text"));  // "Key=" holds nothing
    // QString() compares equal to any empty string, so this check doesn't tell a null result from
    // an empty one.
    EXPECT_EQ(get("Nowhere"), QString());
    // Sections and keys match without regard to letter case.
    EXPECT_EQ(lan->GetLanStr(QStringLiteral("main"), QStringLiteral("BOTH")), QStringLiteral("Deutsch beide"));
}

// The setting alone changes nothing: CheckLanguage is not called, so the German table is never
// taken up.
TEST_F(LanguageTables, GetLanStrBeforeAnyLanguageReadsEnglish) {
    Local::Neighbours.SetLanguage(QStringLiteral("German"));
    clsLanguage lan(Folder());
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Both")), QStringLiteral("English both"));
}

TEST_F(LanguageTables, MissingEnglishFileLeavesTheBuiltInEnglishBehindTheLanguage) {
    // Needs a folder of its own, because the fixture's folder already holds an English.lng.
    testsupport::TempDir other;
    {
        QFile f(QString::fromStdString(other.File("German.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kGerman);
    }
    Local::Neighbours.SetLanguage(QStringLiteral("German"));
    clsLanguage lan(core::FolderItem(QString::fromStdString(other.Path())));
    lan.CheckLanguage();
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Both")), QStringLiteral("Deutsch beide"));
    // The key is known only to the test's English.lng, which isn't in this folder, and the
    // built-in English doesn't have it either.
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("OnlyEnglish")), QString());  // not shipped
    // The shipped English, built into the program, stands in for the missing file.
    EXPECT_EQ(lan.CommonStr(Resource::LAN_CANCEL), QStringLiteral("Cancel"));
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("InitErr1")),
              QStringLiteral("Blendivore needs a screen at least 800 pixels wide."));
}

struct FormatCase {
    const char* name;
    const char* key;
    // Empty means that no replacement takes place, so a %s in the text stays visible.
    const char* argument;
    const char* text;
};

class LanguageFormat : public LanguageTables, public ::testing::WithParamInterface<FormatCase> {};

// The key is looked up in [MAIN]. Argument and result are read as UTF-8, so cases may use letters
// beyond ASCII.
TEST_P(LanguageFormat, TurnsEscapesAndPutsTheArgumentInTheFirstPlace) {
    auto lan = Settled(QStringLiteral("German"));
    const FormatCase& c = GetParam();
    EXPECT_EQ(lan->GetFormatStr(QStringLiteral("MAIN"), QString::fromLatin1(c.key), QString::fromUtf8(c.argument)),
              QString::fromUtf8(c.text));
}

// Only one replacement is made, and the inserted text isn't scanned again: "%s!" put into "%s and
// %s" gives "%s! and %s". A text without a place, such as Both, simply ignores its argument.
INSTANTIATE_TEST_SUITE_P(
    Texts, LanguageFormat,
    ::testing::Values(FormatCase{"LineEscape", "Lines", "", "one\ntwo"},
                      FormatCase{"TabEscape", "Tab", "", "a\tb"},
                      FormatCase{"FirstPlaceOnly", "Twice", "X", "X and %s"},
                      FormatCase{"EmptyArgumentLeavesPlaces", "Twice", "", "%s and %s"},
                      FormatCase{"ArgumentWithPlaceMark", "Twice", "%s!", "%s! and %s"},
                      FormatCase{"FromTheLanguage", "Both", "x", "Deutsch beide"},
                      FormatCase{"MissingEverywhere", "Nowhere", "x", ""}),
    CaseName());

struct SplitCase {
    const char* name;
    const char* key;
    const char* argument;
    const char* text;
};

class LanguageSplit : public LanguageTables, public ::testing::WithParamInterface<SplitCase> {};

// The tab escape splits a text in two. An empty argument picks the part before it, any other picks
// the part after it and fills in its %s.
TEST_P(LanguageSplit, ChoosesAVariantByTheArgument) {
    auto lan = Settled(QStringLiteral("German"));
    const SplitCase& c = GetParam();
    EXPECT_EQ(lan->SplitStr(QStringLiteral("EXPORT"), QString::fromLatin1(c.key), QString::fromUtf8(c.argument)),
              QString::fromUtf8(c.text));
}

// "Bilder:\t%s Stück" gives "Bilder:" without an argument and "12 Stück" with 12. With no tab the
// whole text is used either way, so Plain keeps its %s when the argument is empty. EnglishPair
// shows that the split also works on a text from the fallback.
INSTANTIATE_TEST_SUITE_P(
    Texts, LanguageSplit,
    ::testing::Values(SplitCase{"CaptionPart", "Setting2", "", "Bilder:"},
                      SplitCase{"ValuePart", "Setting2", "12", "12 Stück"},
                      SplitCase{"NoSeparatorWholeText", "Plain", "3", "Anzahl 3"},
                      SplitCase{"NoSeparatorNoArgument", "Plain", "", "Anzahl %s"},
                      SplitCase{"EmptyText", "Empty", "", ""},
                      SplitCase{"EnglishFallback", "EnglishPair", "7", "Value 7"}),
    CaseName());

// ---- Menu shortcut marks.

TEST(LanguageMenuShortcut, RemovesTheMarkOnly) {
    // The closing bracket is searched for after the mark's start: in "A)(&B)C" the earlier bracket
    // is left alone. Only the first mark goes, a mark that is never closed stays, and so does a
    // blank in front of a mark.
    const std::pair<const char*, const char*> cases[] = {
        {"File(&F)", "File"},           {"Save As(&A)...", "Save As..."}, {"Open (&O)", "Open "},
        {"Broken(&x", "Broken(&x"},     {"Plain", "Plain"},               {"", ""},
        {"A)(&B)C", "A)C"},             {"(&X)(&Y)", "(&Y)"},             {"Fish && Chips", "Fish && Chips"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(clsLanguage::RemoveMenuShortcut(QString::fromUtf8(text)), QString::fromUtf8(result)) << text;
}

// The padding keeps keys apart. Unpadded, item 12 of Menu1 and item 2 of Menu11 would both be
// Menu112; padded, they are Menu112 and Menu1102.
TEST(LanguageMenuShortcut, ItemKeysUseTwoDigits) {
    EXPECT_EQ(clsLanguage::MenuItemKey(QStringLiteral("Menu1"), 7), QStringLiteral("Menu107"));
    EXPECT_EQ(clsLanguage::MenuItemKey(QStringLiteral("Menu10"), 0), QStringLiteral("Menu1000"));
    EXPECT_EQ(clsLanguage::MenuItemKey(QStringLiteral("Menu600"), 12), QStringLiteral("Menu60012"));
}

// ---- Common texts.

TEST_F(LanguageTables, CommonTextsComeFromTheLanguageThenEnglish) {
    auto lan = Settled(QStringLiteral("German"));
    EXPECT_EQ(lan->CommonStr(Resource::LAN_OK), QStringLiteral("Gut"));
    EXPECT_EQ(lan->CommonStr(Resource::LAN_CANCEL), QStringLiteral("Cancel"));  // German lacks it
    EXPECT_EQ(lan->CommonStr(Resource::LAN_FORMAT0 + 1), QStringLiteral("AVI-Film"));  // key Format1
    EXPECT_EQ(lan->CommonStr(Resource::LAN_CAP3), QStringLiteral("Preview"));
    EXPECT_EQ(lan->CommonStr(Resource::LAN_APPLY), QStringLiteral("Apply"));  // in neither file: built in
    // Numbers with no common text, negative and large ones included, must give an empty string.
    for (int32_t i : {16, 20, 24, -1, 54, 1000}) EXPECT_EQ(lan->CommonStr(i), QString()) << i;
}

// Common texts are held by the object until CheckLanguage runs again. Changing the setting alone
// leaves the German "Gut" in place.
TEST_F(LanguageTables, CommonTextsChangeOnlyWithTheLanguage) {
    auto lan = Settled(QStringLiteral("German"));
    EXPECT_EQ(lan->CommonStr(Resource::LAN_OK), QStringLiteral("Gut"));
    Local::Neighbours.SetLanguage(QStringLiteral("English"));
    EXPECT_EQ(lan->CommonStr(Resource::LAN_OK), QStringLiteral("Gut"));
    lan->CheckLanguage();
    EXPECT_EQ(lan->CommonStr(Resource::LAN_OK), QStringLiteral("OK"));
}

TEST(LanguageKeys, CommonAndTooltipKeysFollowTheTables) {
    EXPECT_EQ(clsLanguage::CommonKey(Resource::LAN_INFOTITLE), QStringLiteral("InfoTitle"));
    EXPECT_EQ(clsLanguage::CommonKey(Resource::LAN_SIZE3), QStringLiteral("Size3"));
    EXPECT_EQ(clsLanguage::CommonKey(Resource::LAN_EFFECT0 + 8), QStringLiteral("Effect8"));
    EXPECT_EQ(clsLanguage::CommonKey(20), QString());
    // Takes both ends of the number ranges and their neighbours, where an offset wrong by one
    // would show: 7 is still Edit7, while 8 starts the next group as Tool0. Numbers in the gaps,
    // such as 54 and 79, have no key.
    const std::pair<int32_t, const char*> tooltips[] = {
        {0, "Edit0"},   {7, "Edit7"},   {8, "Tool0"},   {19, "Tool11"},  {20, "Combo0"}, {23, "Combo3"},
        {24, "Movie0"}, {51, "Movie27"}, {52, "Spin0"}, {53, "Spin1"},   {66, "Frame"},  {80, "SeqTool0"},
        {87, "SeqTool7"}, {54, ""},     {65, ""},       {67, ""},        {79, ""},       {88, ""},
        {90, ""},       {91, ""},       {-1, ""},
    };
    for (const auto& [control, key] : tooltips)
        EXPECT_EQ(clsLanguage::TooltipKey(control), QString::fromLatin1(key)) << control;
}

}  // namespace
