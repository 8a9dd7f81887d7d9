// The recent-files list: reordering, the eleventh entry, holes, exact path comparison, the keys
// written at once, the Open Recent submenu it drives, Clear Recent and opening an entry.
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace profiletest;
using core::FolderItem;

class ProfileRecentFiles : public ::testing::Test {
protected:
    void SetUp() override { sandbox.WriteSettings(""); }

    // Makes the profile and the File menu's Open Recent submenu it refreshes.
    void Open() {
        profile = sandbox.Open();
        std::array<QAction*, 12> items{};
        for (size_t i = 0; i < items.size(); ++i) items[i] = submenu.addAction(QString());
        items[10]->setSeparator(true);
        items[11]->setText(QStringLiteral("Clear Recent"));
        profile->RecentMenu(submenu.menuAction(), items);
        profile->FileRecentCheckMenu();
    }

    // A project file that exists, in the sandbox's documents.
    FolderItem Project(const QString& name) const {
        const FolderItem file = sandbox.Documents().Child(name);
        if (!file.Exists()) WriteFile(file, "project");
        return file;
    }

    // The native paths of the list, "-" for an empty position.
    QString List() const {
        QStringList names;
        for (int i = 0; i < clsProfile::kRecentFiles; ++i) {
            const FolderItem& file = profile->FileRecent(i);
            names << (file.IsNull() ? QStringLiteral("-") : file.Name());
        }
        return names.join(QLatin1Char(' '));
    }

    // The texts of the shown file items, "-" for a hidden one.
    QString Shown() const {
        QStringList texts;
        for (int i = 0; i < 10; ++i) {
            const QAction* item = submenu.actions().at(i);
            texts << (item->isVisible() ? item->text() : QStringLiteral("-"));
        }
        return texts.join(QLatin1Char(' '));
    }

    // Whether the settings file comes to hold `text` under File/`key`: the list is written beside
    // the caller, which does not wait for the disk.
    bool OnDiskSoon(const QString& key, const QString& text) const {
        QElapsedTimer clock;
        clock.start();
        while (sandbox.EntryOnDisk(QStringLiteral("File"), key) != text) {
            if (clock.elapsed() > 5000) return false;
            QThread::msleep(2);
        }
        return true;
    }

    ProfileSandbox sandbox;
    QMenu submenu{QStringLiteral("Open Recent")};
    std::unique_ptr<clsProfile> profile;
};

TEST_F(ProfileRecentFiles, ReorderingAndTheEleventhEntry) {
    Open();
    for (const char* name : {"J", "I", "H", "G", "F", "E", "D", "C", "B", "A"}) profile->AddFileRencent(Project(QLatin1String(name) + QStringLiteral(".blp")));
    EXPECT_EQ(List(), QStringLiteral("A.blp B.blp C.blp D.blp E.blp F.blp G.blp H.blp I.blp J.blp"));
    profile->AddFileRencent(Project(QStringLiteral("E.blp")));
    EXPECT_EQ(List(), QStringLiteral("E.blp A.blp B.blp C.blp D.blp F.blp G.blp H.blp I.blp J.blp"));
    profile->AddFileRencent(Project(QStringLiteral("K.blp")));
    EXPECT_EQ(List(), QStringLiteral("K.blp E.blp A.blp B.blp C.blp D.blp F.blp G.blp H.blp I.blp"));
    EXPECT_EQ(Shown(), QStringLiteral("K E A B C D F G H I"));
    EXPECT_TRUE(OnDiskSoon(QStringLiteral("Recent10"), sandbox.Documents().Child(QStringLiteral("I.blp")).NativePath()))
        << sandbox.EntryOnDisk(QStringLiteral("File"), QStringLiteral("Recent10")).toStdString();
}

// Linux file names are case-sensitive: two spellings are two files.
TEST_F(ProfileRecentFiles, PathsCompareExactly) {
    Open();
    profile->AddFileRencent(Project(QStringLiteral("face.blp")));
    profile->AddFileRencent(Project(QStringLiteral("Face.blp")));
    profile->AddFileRencent(Project(QStringLiteral("face.blp")));
    EXPECT_EQ(List(), QStringLiteral("face.blp Face.blp - - - - - - - -"));
}

// A hole read from the file stays where it is, is hidden, and moves down with its neighbours; every
// key reaches the file at once (written beside the caller).
TEST_F(ProfileRecentFiles, HolesFromTheFile) {
    const FolderItem a = Project(QStringLiteral("A.blp")), b = Project(QStringLiteral("B.blp"));
    sandbox.WriteSettings("[File]\nRecent1=" + a.NativePath().toUtf8() + "\nRecent3=" + b.NativePath().toUtf8() + "\n");
    Open();
    EXPECT_EQ(Shown(), QStringLiteral("A - B - - - - - - -"));
    EXPECT_EQ(profile->FileRecentTotal(), 2);
    const FolderItem c = Project(QStringLiteral("C.blp"));
    profile->AddFileRencent(c);
    const QString expected[10] = {c.NativePath(), a.NativePath(), QString(), b.NativePath()};
    // One write carries every key.
    ASSERT_TRUE(OnDiskSoon(QStringLiteral("Recent1"), c.NativePath()));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("File"), QStringLiteral("Recent%1").arg(n)), expected[n - 1]) << n;
    EXPECT_EQ(Shown(), QStringLiteral("C A - B - - - - - -"));
}

TEST_F(ProfileRecentFiles, SubmenuFollowsTheFiles) {
    Open();
    EXPECT_FALSE(submenu.menuAction()->isEnabled());
    EXPECT_FALSE(submenu.actions().at(10)->isVisible());
    EXPECT_FALSE(submenu.actions().at(11)->isEnabled());
    EXPECT_TRUE(submenu.actions().at(11)->isVisible());

    const FolderItem gone = Project(QStringLiteral("Gone.blp"));
    profile->AddFileRencent(gone);
    profile->AddFileRencent(Project(QStringLiteral("Spring.Morph.blp")));
    profile->AddFileRencent(Project(QStringLiteral("Tom & Jerry.blp")));
    EXPECT_TRUE(submenu.menuAction()->isEnabled());
    EXPECT_TRUE(submenu.actions().at(10)->isVisible());
    EXPECT_TRUE(submenu.actions().at(11)->isEnabled());
    EXPECT_EQ(Shown(), QStringLiteral("Tom && Jerry Spring.Morph Gone - - - - - - -"));

    QFile::remove(gone.NativePath());
    profile->FileRecentCheckMenu();
    EXPECT_EQ(Shown(), QStringLiteral("Tom && Jerry Spring.Morph - - - - - - - -"));
    EXPECT_EQ(profile->FileRecent(2), gone);  // stays in the list
    EXPECT_EQ(profile->FileRecentTotal(), 2);
}

// Items of the same name are told apart by their type, and where that is the same too by their
// folder; a name shown once stays plain, and a hidden entry takes no part.
TEST_F(ProfileRecentFiles, ItemsOfTheSameNameShowTheirTypeAndFolder) {
    Open();
    const FolderItem other = sandbox.Documents().Child(QStringLiteral("old & new"));
    MakeFolder(other);
    const FolderItem here = sandbox.Documents();
    auto in = [](const FolderItem& folder, const char* name) {
        const FolderItem file = folder.Child(QLatin1String(name));
        if (!file.Exists()) WriteFile(file, "project");
        return file;
    };
    const struct {
        std::vector<FolderItem> added;  // the oldest first
        const char* shown;              // item texts joined by "|", the newest first
    } cases[] = {
        {{in(here, "cat.blp"), in(here, "dog.xml")}, "dog|cat"},
        {{in(here, "girl.blp"), in(here, "girl.xml")}, "girl (.xml)|girl (.blp)"},
        {{in(here, "girl.blp"), in(other, "girl.blp"), in(here, "girl.xml")},
         "girl (.xml)|girl (.blp, OTHER)|girl (.blp, HERE)"},
        {{in(here, "Girl.blp"), in(here, "girl.blp")}, "girl|Girl"},
    };
    for (const auto& c : cases) {
        profile->FileRecentClick(11);
        for (const FolderItem& file : c.added) profile->AddFileRencent(file);
        QStringList texts;
        for (int i = 0; i < int(c.added.size()); ++i) texts << submenu.actions().at(i)->text();
        QString expected = QString::fromLatin1(c.shown);
        // A "&" of a folder shows as it is.
        expected.replace(QStringLiteral("OTHER"), QString(other.NativePath()).replace(QLatin1Char('&'), QStringLiteral("&&")))
            .replace(QStringLiteral("HERE"), here.NativePath());
        EXPECT_EQ(texts.join(QLatin1Char('|')), expected);
    }
    // Once one of two girls is gone, the other is plain again.
    profile->FileRecentClick(11);
    profile->AddFileRencent(in(here, "girl.blp"));
    profile->AddFileRencent(in(here, "girl.xml"));
    QFile::remove(in(here, "girl.xml").NativePath());
    profile->FileRecentCheckMenu();
    EXPECT_EQ(Shown(), QStringLiteral("- girl - - - - - - - -"));
}

// Clear Recent empties the list and the submenu, not the stored keys: the next start has them back.
TEST_F(ProfileRecentFiles, ClearRecentKeepsTheStoredList) {
    Open();
    profile->AddFileRencent(Project(QStringLiteral("A.blp")));
    profile->FileRecentClick(11);
    EXPECT_EQ(List(), QStringLiteral("- - - - - - - - - -"));
    EXPECT_FALSE(submenu.menuAction()->isEnabled());
    EXPECT_FALSE(submenu.actions().at(10)->isVisible());
    ASSERT_TRUE(profile->WriteBack());
    EXPECT_EQ(sandbox.Open()->FileRecent(0), Project(QStringLiteral("A.blp")));
}

TEST_F(ProfileRecentFiles, ChoosingAnItemOpensItsProject) {
    Open();
    std::vector<std::pair<QString, bool>> opened;
    profile->ProjectOpen = [&](const FolderItem& file, bool append) { opened.emplace_back(file.Name(), append); };
    profile->AddFileRencent(Project(QStringLiteral("B.blp")));
    profile->AddFileRencent(Project(QStringLiteral("A.blp")));
    profile->FileRecentClick(1);
    profile->FileRecentClick(5);   // an empty position
    profile->FileRecentClick(10);  // the separator
    profile->FileRecentClick(-1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(QStringLiteral("B.blp"), false));
}

}  // namespace
