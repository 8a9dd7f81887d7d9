// The menu bar as built: its whole tree against the stored table, the shortcuts reaching Qt, and
// the places other code finds items by.
#include "editor/app/MenuMain.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks the menu bar as its constructor leaves it, without running the enabling pass. The helper
// flattens the tree breadth first: it takes nodes from the front of the pending list and appends
// their children at the end, so parents come before their children and submenu entries are
// included. The shortcut test relies on that to look for duplicates across the whole bar. The
// other tests compare the dumped tree with a stored file, or look items up by name and index as
// well as by position.
QList<QAction*> AllNodes(const QMenuBar& bar) {
    QList<QAction*> all, pending = bar.actions();
    while (!pending.isEmpty()) {
        QAction* item = pending.takeFirst();
        all << item;
        if (item->menu()) pending += item->menu()->actions();
    }
    return all;
}

TEST(MenuMain, TreeMatchesTheStoredTable) {
    App::MenuMain bar;
    // The path of the stored table comes from a macro defined by the build.
    QFile golden(QStringLiteral(BV_MENU_GOLDEN));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString expected = QString::fromUtf8(golden.readAll());
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList have = bar.Dump().split(QLatin1Char('\n'));
    // Stops at the first differing line, since one inserted item would shift all the lines after
    // it. The shorter list sets the bound, so neither is read past its end.
    for (qsizetype i = 0; i < std::min(want.size(), have.size()); ++i)
        ASSERT_EQ(have[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
    // Catches lines missing or added at the end, which the loop does not reach. A final newline
    // counts too, because split then yields one more, empty entry.
    EXPECT_EQ(have.size(), want.size());
}

TEST(MenuMain, NoShortcutIsUsedTwice) {
    App::MenuMain bar;
    // Duplicates are looked for twice: here among the texts stored on the items, and below among
    // the key sequences Qt holds, since two different texts could still come out as the same keys.
    QSet<QString> own;
    QSet<QKeySequence> keys;
    int32_t withShortcut = 0;
    for (const QAction* item : AllNodes(bar)) {
        const QString shortcut = item->property("Shortcut").toString();
        if (shortcut.isEmpty()) {
            // An item without a stored text must not have got a shortcut some other way.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
            continue;
        }
        ++withShortcut;
        EXPECT_FALSE(own.contains(shortcut)) << shortcut.toStdString();
        own.insert(shortcut);
        // A stored text that gave no key sequence would leave an empty shortcut here.
        ASSERT_FALSE(item->shortcut().isEmpty()) << shortcut.toStdString();
        // An action can hold several sequences, and a clash with any of them counts.
        for (const QKeySequence& key : item->shortcuts()) {
            EXPECT_FALSE(keys.contains(key)) << key.toString().toStdString();
            keys.insert(key);
        }
    }
    // Counts items, not key sequences. It has to change whenever a menu item gains or loses a
    // shortcut.
    EXPECT_EQ(withShortcut, 58);
}

TEST(MenuMain, ShortcutsReachQtAsTheUserPressesThem) {
    struct Case {
        const char* name;
        // The index that Item() takes along with the name, which in Help need not be the position
        // in the menu.
        int32_t index;
        QKeySequence key;
    };
    const Case cases[] = {
        {"mnuFileSub", 0, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuEditSub", 1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"mnuEditSub", 6, QKeySequence(Qt::Key_Delete)},
        {"mnuViewSub", 5, QKeySequence(Qt::Key_Return)},
        {"mnuSeqSub", 8, QKeySequence(Qt::ALT | Qt::Key_Up)},
        {"mnuPlaySub", 10, QKeySequence(Qt::ALT | Qt::Key_Right)},
        {"mnuSeqSub", 11, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight)},
        {"mnuSeqSub", 14, QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {"mnuToolsSub", 9, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        // Ctrl+F1 to F6 are the desktops' workspace keys: the add-ins take Shift as well.
        {"mnuAddInsSub", 0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)},
        {"mnuAddInsSub", 6, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)},
        {"mnuHelpSub", 0, QKeySequence(Qt::Key_F1)},
        {"mnuImageSub", 14, QKeySequence(Qt::Key_F3)},
    };
    App::MenuMain bar;
    for (const Case& c : cases) {
        const QAction* item = bar.Item(QString::fromLatin1(c.name), c.index);
        // Must stop the test here, because the next line dereferences the item.
        ASSERT_NE(item, nullptr) << c.name << " " << c.index;
        EXPECT_EQ(item->shortcut(), c.key) << c.name << " " << c.index;
    }
}

TEST(MenuMain, ItemsLieWhereOtherCodeLooksForThem) {
    App::MenuMain bar;
    const QList<QAction*> tops = bar.actions();
    const char* names[] = {"mnuFile", "mnuEdit",  "mnuView", "mnuImage",  "mnuSequence",
                           "mnuMovie", "mnuPlay", "mnuTool", "mnuAddIns", "mnuHelp"};
    // The loop below indexes ten entries, so a shorter bar has to end the test first.
    ASSERT_EQ(tops.size(), 10);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(tops[i]->objectName(), QString::fromLatin1(names[i]));

    // Position equals index in every menu but Help; submenu parents take a position, no index.
    for (int32_t menu = 0; menu < 9; ++menu) {
        const QList<QAction*> items = tops[menu]->menu()->actions();
        for (int32_t pos = 0; pos < items.size(); ++pos) {
            const QVariant index = items[pos]->property("Index");
            if (index.isValid()) EXPECT_EQ(index.toInt(), pos) << names[menu];
            else EXPECT_NE(items[pos]->menu(), nullptr) << names[menu] << " " << pos;
        }
    }
    // Positions 5 and 6 of File are taken by submenu parents, which have no index, so a lookup by
    // index finds nothing there.
    EXPECT_EQ(bar.Item(QStringLiteral("mnuFileSub"), 5), nullptr);
    EXPECT_EQ(bar.Item(QStringLiteral("mnuFileSub"), 6), nullptr);
    EXPECT_EQ(tops[0]->menu()->actions()[5]->objectName(), QStringLiteral("mnuFileOpenRecent"));
    // Menus are found by their exact object name; the spelling in the next line finds none.
    EXPECT_EQ(tops[1]->menu()->actions()[10]->menu(), bar.Menu(QStringLiteral("mnuEditTrasform")));
    EXPECT_EQ(bar.Menu(QStringLiteral("mnuEditTransform")), nullptr);
    EXPECT_EQ(bar.Item(QStringLiteral("mnuMovieSub"), 0), nullptr);
    EXPECT_EQ(bar.Item(QStringLiteral("mnuMovieSub"), 7), nullptr);
    EXPECT_EQ(bar.Menu(QStringLiteral("mnuMovieMovieSize"))->actions().size(), 20);
    // Help is looked up by index because its positions do not follow the indexes.
    EXPECT_EQ(bar.Item(QStringLiteral("mnuHelpSub"), 15)->text(), QStringLiteral("About Blendivore..."));
    EXPECT_FALSE(bar.Item(QStringLiteral("mnuHelpSub"), 14)->isVisible());
    // On macOS, Qt uses this role to move the item into the application menu.
    EXPECT_EQ(bar.Item(QStringLiteral("mnuFileSub"), 21)->menuRole(), QAction::QuitRole);
    // Items that start disabled until the enabling pass, and the ones that do not.
    EXPECT_FALSE(bar.Item(QStringLiteral("mnuEditSub"), 3)->isEnabled());
    EXPECT_TRUE(bar.Item(QStringLiteral("mnuImageSub"), 0)->isEnabled());
    EXPECT_TRUE(bar.Item(QStringLiteral("mnuToolsSub"), 3)->isEnabled());
}

}  // namespace
