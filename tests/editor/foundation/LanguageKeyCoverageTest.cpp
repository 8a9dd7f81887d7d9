// The English language file against the code: every section and key that the editor asks for by a
// fixed name has an English text, so that every other language can fall back on it. The keys are
// collected from the language tables' own lists and from every literal GetLanStr, GetFormatStr and
// SplitStr call in the editor's sources; later code is held to the same rule by this test.
#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/clsLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kSourceEnglish = QStringLiteral(BV_SOURCE_DIR "/resources/Language/English.lng");
const QString kBuiltEnglish = QStringLiteral(BV_RESOURCES_DIR "/Language/English.lng");

// The literal (section, key) pairs of the language lookups in a C++ text. A literal is a plain
// string, or one inside QStringLiteral(...) or QLatin1String(...), or u"..."_s; a key that is only
// the start of a longer expression ("Action" + n) is not a key, and its owner lists its keys.
QList<LanguageKey> LiteralLookups(const QString& source) {
    static const QString literal =
        QStringLiteral(R"re((?:QStringLiteral\(|QLatin1String\(|QLatin1StringView\(|u)?"([^"\\]+)"\)?(?:_s|_L1)?)re");
    static const QRegularExpression call(QStringLiteral(R"(\b(?:GetLanStr|GetFormatStr|SplitStr)\s*\(\s*)") +
                                         literal + QStringLiteral(R"(\s*,\s*)") + literal +
                                         QStringLiteral(R"re((?=\s*[,)]))re"));
    QList<LanguageKey> keys;
    for (auto it = call.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        keys.append({m.captured(1), m.captured(2)});
    }
    return keys;
}

TEST(LanguageKeyScan, FindsTheLiteralLookupsInEveryForm) {
    const QString sample = QStringLiteral(R"re(
        lan->GetLanStr("MAIN", "Open");
        Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SaveError"), path);
        lan.SplitStr(u"EXPORT"_s, QLatin1String("Setting2"), QString());
        lan.GetLanStr(section, key);       // not literal: left to the owner's own list
        lan.GetLanStr("MAIN", "Action" + QString::number(i));
    )re");
    const QList<LanguageKey> keys = LiteralLookups(sample);
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0].section + "/" + keys[0].key, QStringLiteral("MAIN/Open"));
    EXPECT_EQ(keys[1].section + "/" + keys[1].key, QStringLiteral("MAIN/SaveError"));
    EXPECT_EQ(keys[2].section + "/" + keys[2].key, QStringLiteral("EXPORT/Setting2"));
}

// Every key the editor's code asks for by name.
QList<LanguageKey> KeysTheCodeAsksFor() {
    QList<LanguageKey> keys = clsLanguage::KeysItReads();
    QDirIterator files(QStringLiteral(BV_SOURCE_DIR "/editor"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (f.open(QIODevice::ReadOnly)) keys += LiteralLookups(QString::fromUtf8(f.readAll()));
    }
    return keys;
}

TEST(EnglishLanguageFile, HoldsEveryKeyTheCodeAsksFor) {
    ASSERT_TRUE(QFile::exists(kSourceEnglish));
    clsINI english{core::FolderItem(kSourceEnglish)};
    ASSERT_FALSE(english.ReadFailed());
    const QList<LanguageKey> keys = KeysTheCodeAsksFor();
    ASSERT_GE(keys.size(), 100);
    for (const LanguageKey& k : keys)
        EXPECT_FALSE(english.ContentDirect(k.section, k.key).isEmpty()) << "missing: [" << k.section.toStdString()
                                                                         << "] " << k.key.toStdString();
}

// Every language file we ship is complete: each holds every key English holds for the code, so no
// text of a shipped language falls back on English.
TEST(ShippedLanguageFiles, EachHoldsEveryKeyTheCodeAsksFor) {
    const QDir folder(QStringLiteral(BV_SOURCE_DIR "/resources/Language"));
    const QStringList files = folder.entryList({QStringLiteral("*.lng")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("English.lng")));
    const QList<LanguageKey> keys = KeysTheCodeAsksFor();
    for (const QString& name : files) {
        clsINI language{core::FolderItem(folder.filePath(name))};
        ASSERT_FALSE(language.ReadFailed()) << name.toStdString();
        for (const LanguageKey& k : keys)
            EXPECT_FALSE(language.ContentDirect(k.section, k.key).isEmpty())
                << name.toStdString() << " lacks [" << k.section.toStdString() << "] " << k.key.toStdString();
    }
}

TEST(EnglishLanguageFile, IsAUsableLanguageInTheApplicationFolder) {
    QFile source(kSourceEnglish), built(kBuiltEnglish);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << "the build did not copy the language file";
    EXPECT_EQ(built.readAll(), source.readAll());

    clsLanguage lan(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR "/Language")));
    EXPECT_TRUE(lan.Languages().contains(QStringLiteral("English")));
    EXPECT_TRUE(lan.LanExist(QStringLiteral("English")));
}

// Each line of the file is a section, a key line with a text, or empty: a line that the INI
// reader would drop (a key with no text, a stray word) is a mistake in the file.
TEST(EnglishLanguageFile, EveryLineIsReadAndNoKeyTwice) {
    QFile f(kSourceEnglish);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QString section;
    QSet<QString> seen;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        EXPECT_TRUE(eq > 0 && eq < line.size() - 1) << "unread line: " << line.toStdString();
        const QString key = section + "/" + line.left(eq).trimmed().toLower();
        // "Menu" and "MENU" are one section.
        EXPECT_FALSE(seen.contains(key)) << "twice: " << key.toStdString();
        seen.insert(key);
    }
}

}  // namespace
