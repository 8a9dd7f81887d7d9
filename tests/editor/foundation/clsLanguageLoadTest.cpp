// Loading a language into the editor: top-menu titles and menu items by position, the submenus and
// the recent-files item, the skinned controls' tooltips, the undo action names and the file-type
// names, each with the English text where the language lacks one.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include "tests/editor/foundation/LanguageTestFolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The two spellings [Menu] and [MENU] name one section, since lookups ignore letter case. Item
// keys join a menu's key and a two-digit position: Menu100 is position 0 of Menu1, and Menu60701
// is position 1 of Menu607.
const QByteArray kEnglish =
    "[DESC]\nName=English\n"
    "[Menu]\nMenu1=&File\nMenu2=&Edit\nMenu3=&View\nMenu10500=Clear Recent\n"
    "[MENU]\nMenu100=New Project\nMenu102=Open...\nMenu200=Undo\nMenu10600=Morph\nMenu21001=Rotate\n"
    "Menu60000=Same as Image 1\nMenu60701=Layer Morph\n"
    "[TOOLTIP]\nTool0=Edit dots\nEdit0=Load image 1\nSeqTool7=Move the list\nFrame=Frames\n"
    "[MAIN]\nAllFormats=All Pictures\nProjectType_BLP=Blendivore Project\nDotFileType=Dot Data\n";
// Menu2 comes twice with different spacing, so the winning line can be told from the title.
// ProjectType_XML has nothing after its equals sign, which must count as no text rather than as an
// empty name.
const QByteArray kGerman =
    "[DESC]\nName=Deutsch\n"
    "[MENU]\nMenu1=Datei(&D)\nMenu2=Bearbeiten (&B)\nMenu101=Schließen(&C)\nMenu2=Bearbeiten(&B)\n"
    "Menu10500=Liste leeren\nMenu10603=Verzerren\nMenu60701=Ebenen\n"
    "[TOOLTIP]\nTool0=Punkte bearbeiten\nMovie27=Ebenen-Morph\n"
    "[MAIN]\nAllFormats=Alle Bilder\nProjectType_XML=\n";

// Points the global Local::Neighbours at members of this fixture, so LoadLanguage writes into real
// Qt menus and recording callbacks. Those pointers and lambdas are valid only while the fixture
// object lives.
class LanguageLoad : public LanguageTestFolder {
protected:
    void SetUp() override {
        LanguageTestFolder::SetUp();
        Write("English.lng", kEnglish);
        Write("German.lng", kGerman);
        // Must come before the loop below overwrites the names. TearDown puts this copy back, so
        // later tests in the same process don't see the "built" names.
        mSavedTypes = Local::fileTypes;

        // Ten top menus; File holds three items with a separator, Edit one, the rest none.
        const char* titles[] = {"File", "Edit", "View", "Image", "Sequence", "Movie", "Play", "Tools", "Add-Ins", "Help"};
        // The bar owns the menus and mTops only points to them. mTops[0] belongs to key Menu1, so
        // index and key number differ by one.
        for (const char* t : titles) mTops.push_back(mBar.addMenu(QString::fromLatin1(t)));
        mTops[0]->addAction(QStringLiteral("built 0"));
        mTops[0]->addAction(QStringLiteral("built 1"));
        // The separator takes position 2, so the action after it is position 3 and has the key
        // Menu103.
        mTops[0]->addSeparator();
        mTops[0]->addAction(QStringLiteral("built 3"));
        mTops[1]->addAction(QStringLiteral("built undo"));
        for (int i = 0; i < 5; ++i) mSamples.addAction(QStringLiteral("sample %1").arg(i));
        mProjectType.addAction(QStringLiteral("Sequence Morph"));
        mProjectType.addAction(QStringLiteral("built layer"));
        // Entry 10 is an action with empty text. Entry 11, the last, is the one that takes the
        // text of Menu10500.
        for (int i = 0; i < 12; ++i) mRecent.addAction(i == 10 ? QString() : QStringLiteral("recent %1").arg(i));

        Local::Neighbours.MenuMain = &mBar;
        Local::Neighbours.mnuFileOpenSamples = &mSamples;
        Local::Neighbours.mnuMovieProjectType = &mProjectType;
        Local::Neighbours.mnuFileRecent = &mRecent;
        // A second call for the same control would overwrite the first, so the map's size counts
        // distinct controls and not calls.
        Local::Neighbours.SetTooltip = [this](int32_t control, const QString& text) { mTooltips[control] = text; };
        Local::Neighbours.InitActionString = [this] { ++mActionReloads; };

        // A name of its own for each index lets a test tell an entry that was left alone from one
        // that was loaded.
        for (int i = 0; i < Local::kFileTypes; ++i) Local::fileTypes[i].Name = QStringLiteral("built %1").arg(i);
    }
    void TearDown() override {
        Local::fileTypes = mSavedTypes;
        LanguageTestFolder::TearDown();
    }

    // The clsLanguage object is gone on return, so tests see only what loading left in the menus,
    // the tooltips and Local::fileTypes. May be called again within a test, after the menus have
    // changed.
    void Load(const char* language) {
        Local::Neighbours.SetLanguage(QString::fromLatin1(language));
        clsLanguage lan(Folder());
        lan.LoadLanguage();
    }

    QMenuBar mBar;
    std::vector<QMenu*> mTops;
    QMenu mSamples, mProjectType, mRecent;
    std::map<int32_t, QString> mTooltips;
    int mActionReloads = 0;
    std::array<core::FileType, Local::kFileTypes> mSavedTypes;
};

// "Datei(&D)" loses the whole bracketed mark, while a plain ampersand as in "&View" stays, since
// only the bracketed form is removed.
TEST_F(LanguageLoad, TopMenuTitlesLoseTheirShortcutMarks) {
    Load("German");
    EXPECT_EQ(mTops[0]->title(), QStringLiteral("Datei"));
    // The first line, "Bearbeiten (&B)", would have left a blank at the end of the title.
    EXPECT_EQ(mTops[1]->title(), QStringLiteral("Bearbeiten"));  // the last of two lines wins
    EXPECT_EQ(mTops[2]->title(), QStringLiteral("&View"));       // English, German has none
    EXPECT_EQ(mTops[3]->title(), QStringLiteral("&Image"));      // in neither file: built in
    EXPECT_EQ(mBar.actions().size(), 10);                        // menus stay in place
    EXPECT_EQ(mBar.actions()[0]->menu(), mTops[0]);
}

TEST_F(LanguageLoad, MenuItemsByPositionWithEnglishFallback) {
    Load("German");
    const QList<QAction*> file = mTops[0]->actions();
    EXPECT_EQ(file[0]->text(), QStringLiteral("New Project"));  // English
    EXPECT_EQ(file[1]->text(), QStringLiteral("Schließen"));    // German, mark removed
    EXPECT_TRUE(file[2]->isSeparator());
    EXPECT_EQ(file[3]->text(), QStringLiteral("Visual Open Project..."));  // in neither file: built in
    // These five bring File to nine entries, positions 4 to 8. They were added after the first
    // load, so a second one is needed to look up their keys.
    mTops[0]->addAction(QStringLiteral("built 4"));
    mTops[0]->addAction(QStringLiteral("built 5"));
    mTops[0]->addAction(QStringLiteral("built 6"));
    mTops[0]->addAction(QStringLiteral("built 7"));
    mTops[0]->addAction(QStringLiteral("built 8"));
    Load("German");
    // Asks the menu again, because the list in `file` was copied before the new actions were
    // added.
    EXPECT_EQ(mTops[0]->actions()[8]->text(), QStringLiteral("built 8"));  // no key anywhere: unchanged
    EXPECT_EQ(mTops[1]->actions()[0]->text(), QStringLiteral("Undo"));
}

// Sample item 0 has the key Menu10600, found only in English, and item 3 has Menu10603, found only
// in German. Menu60701 is in both files, so German wins.
TEST_F(LanguageLoad, SubmenusAndTheRecentFilesItem) {
    Load("German");
    EXPECT_EQ(mSamples.actions()[0]->text(), QStringLiteral("Morph"));
    EXPECT_EQ(mSamples.actions()[1]->text(), QStringLiteral("Long Morph"));  // built in
    EXPECT_EQ(mSamples.actions()[2]->text(), QStringLiteral("sample 2"));    // no key anywhere
    EXPECT_EQ(mSamples.actions()[3]->text(), QStringLiteral("Verzerren"));
    EXPECT_EQ(mProjectType.actions()[0]->text(), QStringLiteral("Sequence Morph"));
    EXPECT_EQ(mProjectType.actions()[1]->text(), QStringLiteral("Ebenen"));
    EXPECT_EQ(mRecent.actions()[11]->text(), QStringLiteral("Liste leeren"));
    EXPECT_EQ(mRecent.actions()[0]->text(), QStringLiteral("recent 0"));
}

TEST_F(LanguageLoad, TooltipsOfEveryControlWithAKey) {
    Load("German");
    // Most of these controls have no text in either test file, so the count also shows that the
    // built-in texts reach SetTooltip.
    EXPECT_EQ(mTooltips.size(), 63u);  // 8 Edit, 12 Tool, 4 Combo, 28 Movie, 2 Spin, Frame, 8 SeqTool
    EXPECT_EQ(mTooltips.at(8), QStringLiteral("Punkte bearbeiten"));
    // Movie controls start at 24, so control 51 reads key Movie27. In the same way 87 is SeqTool7,
    // counted from 80.
    EXPECT_EQ(mTooltips.at(51), QStringLiteral("Ebenen-Morph"));
    EXPECT_EQ(mTooltips.at(0), QStringLiteral("Load image 1"));
    EXPECT_EQ(mTooltips.at(87), QStringLiteral("Move the list"));
    EXPECT_EQ(mTooltips.at(66), QStringLiteral("Frames"));
    EXPECT_EQ(mTooltips.at(9), QStringLiteral("Add dots"));  // in neither file: built in
    EXPECT_EQ(mTooltips.count(54), 0u);     // labels have no tooltip
}

TEST_F(LanguageLoad, UndoNamesAreReloadedOnce) {
    Load("German");
    EXPECT_EQ(mActionReloads, 1);
}

TEST_F(LanguageLoad, FileTypeNamesKeepTheBuiltNameWhenNoTextExistsExceptFrameAndDotFiles) {
    Load("German");
    // Three entries share the one key AllFormats.
    for (int i : {0, 1, 2}) EXPECT_EQ(Local::fileTypes[i].Name, QStringLiteral("Alle Bilder")) << i;
    EXPECT_EQ(Local::fileTypes[27].Name, QStringLiteral("Blendivore Project"));
    // In neither file: the built-in English names them.
    EXPECT_EQ(Local::fileTypes[28].Name, QStringLiteral("Blendivore XML Project"));
    // The text "Edit Frame" is in neither test file, yet "built 3" is replaced, unlike "built 5"
    // below.
    EXPECT_EQ(Local::fileTypes[3].Name, QStringLiteral("Edit Frame"));
    EXPECT_EQ(Local::fileTypes[4].Name, QStringLiteral("Dot Data"));
    EXPECT_EQ(Local::fileTypes[5].Name, QStringLiteral("built 5"));
}

TEST_F(LanguageLoad, WithoutMenusOrControlsOnlyTextsAreLoaded) {
    // Drops the menu pointers and callbacks from SetUp. The language has to be set after this,
    // because the setting is reached through the object being replaced.
    Local::Neighbours = Local::StandInNeighbours();
    Local::Neighbours.SetLanguage(QStringLiteral("German"));
    clsLanguage lan(Folder());
    lan.LoadLanguage();
    EXPECT_EQ(Local::Neighbours.GetLanguage(), QStringLiteral("German"));
    EXPECT_EQ(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("AllFormats")), QStringLiteral("Alle Bilder"));
    // The menu still exists but is no longer reachable from Neighbours. Loading would have made
    // the title "Datei".
    EXPECT_EQ(mTops[0]->title(), QStringLiteral("File"));
}

}  // namespace
