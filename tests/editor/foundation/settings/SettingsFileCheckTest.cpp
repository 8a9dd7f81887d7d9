// Which settings files are put aside as damaged, and which are read as they are: whatever the
// program or a careful hand wrote is read, only a file that cannot be settings is put aside, whole,
// under a free name beside it.
#include "editor/foundation/settings/SettingsFileCheck.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace profiletest {
namespace {

struct Case {
    const char* name;
    QByteArray bytes;
    const char* damage;  // the reason's key, "" for a file read as it is
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SettingsFileDamage : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsFileDamage, IsJudgedByWhatItHolds) {
    const Case& c = GetParam();
    ProfileSandbox sandbox;
    sandbox.WriteSettings(c.bytes);
    const std::optional<QString> damage = SettingsFile::Damage(sandbox.SettingsFile().NativePath());
    // Without language tables the reason is its key.
    EXPECT_EQ(damage.value_or(QString()).toStdString(), std::string(c.damage));
}

const Case kCases[] = {
    {"Empty", "", ""},
    {"OnlyAnotherSection", "[Movie]\nPreviewRate=20\n", ""},
    {"CrLfAndComments", "; mine\r\n# also mine\r\n[System]\r\nLanguage=English\r\n\r\n", ""},
    {"ByteOrderMark", "\xEF\xBB\xBF[System]\nLanguage=English\n", ""},
    {"EmptyValues", "[System]\nLanguage=\nSkin=Standard\n", ""},
    {"OtherScripts", "[Edit]\nSourcePath=/home/ユーザー/Документы\n", ""},
    {"CutInsideALine", "[System]\nLanguage=English\nSkin=Bl", "SettingsCut"},
    {"CutInsideASectionHead", "[System]\nLanguage=English\n[Ed", "SettingsCut"},
    {"NulBytes", QByteArray("[System]\nLanguage=English\n\0\0\0\0\n", 31), "SettingsNotText"},
    {"NotUtf8", "[System]\nLanguage=Fran\xE7\x61is\n", "SettingsNotText"},
    {"ALineThatIsNoSetting", "[System]\nLanguage=English\nhello there\n", "SettingsNotText"},
};

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileDamage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Every file the program writes as its default settings is read as it is.
TEST(SettingsFileDamage, TheDefaultFileIsSound) {
    ProfileSandbox sandbox;
    sandbox.InstallDefaultFile();
    EXPECT_FALSE(SettingsFile::Damage(sandbox.App().Child(ProfileNames::Resources).Child(ProfileNames::SettingsFile).NativePath()));
}

// The name a damaged file is kept under is free: an earlier damaged file is never written over.
TEST(SettingsFileDamage, TheKeptNameIsAFreeOne) {
    ProfileSandbox sandbox;
    sandbox.WriteSettings("x");
    const QString path = sandbox.SettingsFile().NativePath();
    EXPECT_EQ(SettingsFile::SetAsideName(path), path + QStringLiteral(".damaged"));
    QFile(path).copy(path + QStringLiteral(".damaged"));
    QDir().mkdir(path + QStringLiteral(".damaged-2"));
    EXPECT_EQ(SettingsFile::SetAsideName(path), path + QStringLiteral(".damaged-3"));
}

// The settings object puts a damaged file aside whole and starts from the default file; a sound one
// stays where it is.
TEST(SettingsFileDamage, TheSettingsObjectPutsADamagedFileAsideAndStartsAfresh) {
    ProfileSandbox sandbox;
    sandbox.InstallDefaultFile();
    const QByteArray cut = "[System]\nLanguage=English\nSkin=Bl";
    sandbox.WriteSettings(cut);
    const auto profile = sandbox.Open();
    ASSERT_TRUE(profile->SetAside());
    const QString kept = sandbox.SettingsFile().NativePath() + QStringLiteral(".damaged");
    EXPECT_EQ(profile->SetAside()->KeptAs, kept);
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), cut);
    EXPECT_EQ(profile->Language(), QString());
    EXPECT_EQ(profile->NowSkin(), QStringLiteral("Standard"));
    EXPECT_FALSE(profile->HasTrouble());

    sandbox.WriteSettings("[System]\nLanguage=English\n");
    const auto again = sandbox.Open();
    EXPECT_FALSE(again->SetAside());
    EXPECT_EQ(again->Language(), QStringLiteral("English"));
}

}  // namespace
}  // namespace profiletest
