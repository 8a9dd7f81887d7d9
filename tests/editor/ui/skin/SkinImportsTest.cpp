// The copies of imported skins: a file is copied into the skin folder once, a file already there is
// its own copy, another file of the same name is never replaced, and the folder lists its skins.
#include "editor/ui/skin/SkinImports.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Write(const std::string& path, const QByteArray& bytes) {
    const QString file = QString::fromStdString(path);
    QDir().mkpath(file.section(QLatin1Char('/'), 0, -2));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(bytes);
    return file;
}

QByteArray Read(const core::FolderItem& file) {
    QFile in(file.NativePath());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TEST(SkinImports, CopiesOnceAndNeverReplacesAnotherSkinOfTheSameName) {
    testsupport::TempDir dir;
    const core::FolderItem folder(QString::fromStdString(dir.File("Skin")));
    const core::FolderItem first(Write(dir.File("a/Mine.bls"), "first"));
    const core::FolderItem second(Write(dir.File("b/Mine.bls"), "second"));
    QString reason;

    const core::FolderItem copy = Skin::KeepImportedSkin(first, folder, &reason);
    ASSERT_FALSE(copy.IsNull()) << reason.toStdString();
    EXPECT_EQ(copy.NativePath(), folder.Child(QStringLiteral("Mine.bls")).NativePath());
    EXPECT_EQ(Read(copy), "first");
    // The same bytes again: the copy there already; a copy chosen from the folder: itself.
    EXPECT_EQ(Skin::KeepImportedSkin(first, folder, &reason).NativePath(), copy.NativePath());
    EXPECT_EQ(Skin::KeepImportedSkin(copy, folder, &reason).NativePath(), copy.NativePath());
    // Other bytes under the same name: a name of its own, the first copy untouched.
    const core::FolderItem other = Skin::KeepImportedSkin(second, folder, &reason);
    EXPECT_EQ(other.NativePath(), folder.Child(QStringLiteral("Mine 2.bls")).NativePath());
    EXPECT_EQ(Read(other), "second");
    EXPECT_EQ(Read(copy), "first");

    const QList<core::FolderItem> listed = Skin::ImportedSkins(folder);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].Name(), QStringLiteral("Mine 2.bls"));
    EXPECT_EQ(listed[1].Name(), QStringLiteral("Mine.bls"));
}

TEST(SkinImports, AFileThatCannotBeCopiedIsRefusedWithTheReason) {
    testsupport::TempDir dir;
    const core::FolderItem folder(QString::fromStdString(dir.File("Skin")));
    const struct {
        const char* what;
        core::FolderItem file;
    } cases[] = {
        {"gone", core::FolderItem(QString::fromStdString(dir.File("gone.bls")))},
        {"empty", core::FolderItem(Write(dir.File("empty.bls"), ""))},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_TRUE(Skin::KeepImportedSkin(c.file, folder, &reason).IsNull()) << c.what;
        EXPECT_FALSE(reason.isEmpty()) << c.what;
    }
    EXPECT_TRUE(Skin::ImportedSkins(folder).isEmpty());
}

}  // namespace
