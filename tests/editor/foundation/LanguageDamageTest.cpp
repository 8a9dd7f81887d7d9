// The language files checked as the language is settled: "English.lng" missing, garbage or lacking
// texts of the built-in English, and a chosen language file that holds no language, are each told
// once, naming the file and why; whole files are not told.
#include "editor/foundation/BuiltInEnglish.h"
#include "editor/foundation/clsLanguage.h"

#include "tests/editor/foundation/LanguageTestFolder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The built-in English written out as a file.
QByteArray WholeEnglish() {
    QByteArray text;
    QString section;
    for (const auto& [s, key] : Local::BuiltInEnglish().Keys()) {
        if (s != section) text += "[" + (section = s).toUtf8() + "]\n";
        text += key.toUtf8() + "=" + Local::BuiltInText(s, key).toUtf8() + "\n";
    }
    return text;
}

struct DamageCase {
    const char* name;
    const char* english;  // nullptr: no English.lng; "whole": the built-in English; "half": its first half
    const char* language;
    const char* languageFile;  // the chosen language's file, nullptr for none
    const char* toldFile;      // the file the message names, nullptr for no message
    const char* reason;        // words of the reason
};

class LanguageDamage : public LanguageTestFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LanguageDamage, IsToldOnceNamingTheFile) {
    const DamageCase& c = GetParam();
    const QByteArray whole = WholeEnglish();
    if (c.english) {
        const QByteArray english = c.english;
        Write("English.lng", english == "whole" ? whole : english == "half" ? whole.left(whole.size() / 2) : english);
    }
    if (c.languageFile) Write((std::string(c.language) + ".lng").c_str(), c.languageFile);
    Local::Neighbours.SetLanguage(QString::fromLatin1(c.language));
    clsLanguage lan(Folder());
    lan.CheckLanguage();
    const QStringList told = lan.TakeUntoldDamage();
    if (!c.toldFile) {
        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();
    } else {
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].contains(Folder().Child(QString::fromLatin1(c.toldFile)).NativePath())) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromLatin1(c.reason))) << told[0].toStdString();
    }
    // Settling the language again tells nothing more; the texts come from the built-in English.
    lan.CheckLanguage();
    EXPECT_TRUE(lan.TakeUntoldDamage().isEmpty());
    EXPECT_EQ(lan.CommonStr(Resource::LAN_CANCEL), QStringLiteral("Cancel"));
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("InitErr1")),
              Local::BuiltInText(QStringLiteral("MAIN"), QStringLiteral("InitErr1")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageDamage,
    ::testing::Values(
        DamageCase{"WholeEnglish", "whole", "English", nullptr, nullptr, ""},
        DamageCase{"MissingEnglish", nullptr, "English", nullptr, "English.lng", "No such file"},
        DamageCase{"GarbageEnglish", "\x01\x02\xff garbage \x00\x7f", "English", nullptr, "English.lng",
                   "holds no texts of a language"},
        DamageCase{"HalfEnglish", "half", "English", nullptr, "English.lng", "of the English texts are missing"},
        DamageCase{"WholeGerman", "whole", "German", "[DESC]\nName=Deutsch\n[COMMON]\nOK=Gut\n", nullptr, ""},
        DamageCase{"GarbageGerman", "whole", "German", "\x01\x02 nothing here", "German.lng",
                   "holds no texts of a language"}),
    testsupport::CaseName());

}  // namespace
