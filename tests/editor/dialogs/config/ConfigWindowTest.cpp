// The set-up window as a user meets it, off screen on the editor controller's bench: the page flow
// of every task (first page, Next, Back, Cancel and what is written), the language tiles, the skin
// tiles, the hue page, the diagnosis pages that need no real engine, and every page compared with
// its kept picture.
#include "editor/dialogs/config/frmConfig.h"

#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The language tables over a folder of our choosing, counting the loads that re-caption the editor.
class CountingLanguage : public clsLanguage {
public:
    using clsLanguage::clsLanguage;
    // Counts the call and then does the real load, so the tables behave as usual. The tests read
    // the count to tell a redraw of the set-up window alone from a load that reaches the editor's
    // menus and main window.
    void LoadLanguage() override {
        ++loads;
        clsLanguage::LoadLanguage();
    }
    int loads = 0;
};

const QString kBuiltLanguages = QStringLiteral(BV_RESOURCES_DIR "/Language");

// A short test-only language: a few texts of the set-up window, the rest falls back on English.
const char* kTestFrench =
    "[DESC]\nName=Francais\n[COMMON]\nOK=D'accord\nCancel=Annuler\nNext=Suivant\n"
    "[CONFIG]\nCaption=Configuration\nLanTitle=Langue\nLan0=Choisissez la langue.\n";

// Gives each test the same start: English, the Standard skin, three hues of 0 and no diagnosis
// recorded. Language reads and writes go to the sandboxed profile, and addresses the window wants
// to open are collected in a list instead of reaching a browser.
class ConfigWindowTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        // The base comes first because the lines below use Local::PROF without checking it.
        DialogFixture::SetUp();
        // The language tables read and write the setting as the application lets them.
        Local::Neighbours.GetLanguage = [] { return Local::PROF ? Local::PROF->Language() : QString(); };
        Local::Neighbours.SetLanguage = [](const QString& name) {
            if (Local::PROF) Local::PROF->Language(name);
        };
        Local::PROF->Language(QStringLiteral("English"));
        Local::PROF->NowSkin(QStringLiteral("Standard"));
        for (int j = 0; j < 3; ++j) Local::PROF->SkinHue(j, 0);
        Local::PROF->Diagnosed(false);
        Edit::CommandHooks().OpenUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override {
        // The hook captured this fixture, so it is removed before the fixture goes. The task
        // returns to 0 as well, because it is a global that would otherwise carry over into the
        // next test.
        Edit::CommandHooks().OpenUrl = nullptr;
        Local::Neighbours.GetLanguage = nullptr;
        Local::Neighbours.SetLanguage = nullptr;
        Local::ConfigTask = 0;
        DialogFixture::TearDown();
    }

    // The window for a task, shown (not modally) as the opener would show it.
    std::unique_ptr<frmConfig> Open(int32_t task) {
        // The task must be set before the window is made, because the constructor already chooses
        // its first page by it.
        Local::ConfigTask = task;
        auto window = std::make_unique<frmConfig>();
        window->show();
        QApplication::processEvents();
        return window;
    }

    // Language tables over a folder holding English and the given extra files.
    std::shared_ptr<CountingLanguage> LanguagesWith(const std::vector<std::pair<QString, QByteArray>>& extra) {
        const QString folder = QString::fromStdString(languages.Path());
        // QFile::copy refuses to overwrite, so a second call within one test would fail here: the
        // temporary folder is shared by the whole test.
        EXPECT_TRUE(QFile::copy(kBuiltLanguages + "/English.lng", folder + "/English.lng"));
        for (const auto& [name, text] : extra) {
            QFile f(folder + "/" + name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        // The global and the caller share one object. The caller keeps the derived type and can
        // read the load count, while a window opened later finds the same tables through
        // Local::LAN. Hence this helper has to run before Open.
        auto lan = std::make_shared<CountingLanguage>(core::FolderItem(folder));
        Local::LAN = lan;
        lan->CheckLanguage();
        return lan;
    }

    // Sends press and release to the middle of the widget, then lets the event loop handle what
    // follows. The link lines are tested with a press alone.
    static void Click(QWidget* w) {
        const QPoint middle(w->width() / 2, w->height() / 2);
        Press(w, middle);
        Release(w, middle);
        QApplication::processEvents();
    }

    // The option bar's colour in a tile, at a point its caption leaves free.
    static QRgb BarAt(const CanvasAR* tile, QPoint at) { return tile->Buffer()->pixel(at); }

    testsupport::TempDir languages;
    std::vector<QUrl> opened;
};

// Asks the running application's palette, so the expected colours follow the style in use. The rgb
// value is opaque, which makes it comparable with a pixel read from a tile.
QRgb Palette(QPalette::ColorRole role) { return QGuiApplication::palette().color(role).rgb(); }

// ---- Page flow.

TEST_F(ConfigWindowTest, EachTaskOpensOnItsPageWithItsButtons) {
    // One row per task, with the expected state of the buttons. Visible and enabled are separate
    // columns because the first run shows Cancel and Back but greys them out on its first page.
    // Task 5 measures while it is being built and has its own test below.
    struct Case {
        int32_t task, page;
        bool backVisible, backEnabled, cancelVisible, cancelEnabled;
        int32_t okCaption;
    } cases[] = {
        {0, frmConfig::kLanguage, true, false, true, false, Resource::LAN_NEXT},
        {1, frmConfig::kLanguage, false, false, true, true, Resource::LAN_OK},
        {3, frmConfig::kSkin, false, false, true, true, Resource::LAN_OK},
        {4, frmConfig::kPreview, true, false, true, true, Resource::LAN_NEXT},
        {6, frmConfig::kSkinHue, false, false, true, true, Resource::LAN_OK},
    };
    for (const Case& c : cases) {
        auto w = Open(c.task);
        EXPECT_EQ(w->NowShowNo, c.page) << "task " << c.task;
        EXPECT_TRUE(w->pPage[c.page]->isVisible()) << "task " << c.task;
        EXPECT_EQ(w->cmdBack->isVisible(), c.backVisible) << "task " << c.task;
        EXPECT_EQ(w->cmdBack->isEnabled(), c.backEnabled) << "task " << c.task;
        EXPECT_EQ(w->cmdCancel->isVisible(), c.cancelVisible) << "task " << c.task;
        EXPECT_EQ(w->cmdCancel->isEnabled(), c.cancelEnabled) << "task " << c.task;
        // The ampersand is Qt's mark for a keyboard shortcut: the first letter of the caption
        // becomes the key, and text() returns the mark as well.
        EXPECT_EQ(w->cmdOK->text(), QLatin1Char('&') + Local::LAN->CommonStr(c.okCaption)) << "task " << c.task;
        // A row with Back reads Cancel, Back, Next; without it Cancel, OK.
        EXPECT_EQ(w->cmdOK->x(), 400);
        EXPECT_EQ(w->cmdCancel->x(), c.backVisible ? 182 : 288) << "task " << c.task;
    }
}

// (Escape and the title bar's close end the first run as its Finish does: the LeaveSetUp cases.)
TEST_F(ConfigWindowTest, TheFirstRunGoesFromLanguageToSkinAndBackAndHasNoCancel) {
    auto w = Open(0);
    EXPECT_FALSE(w->cmdCancel->isEnabled());
    w->cmdOK->click();
    EXPECT_EQ(w->NowShowNo, frmConfig::kSkin);
    EXPECT_EQ(w->cmdOK->text(), QLatin1Char('&') + Local::LAN->CommonStr(Resource::LAN_FINISH));
    EXPECT_TRUE(w->cmdBack->isEnabled());
    EXPECT_FALSE(w->cmdCancel->isEnabled());
    w->cmdBack->click();
    EXPECT_EQ(w->NowShowNo, frmConfig::kLanguage);
    w->cmdOK->click();
    // A hue other than 0 is planted after the window opened, so that the final check sees a real
    // reset: choosing Blue in place of Standard and finishing takes it from 20 to 0.
    Local::PROF->SkinHue(0, 20);
    Click(w->pSkin[2]);
    w->cmdOK->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Blue"));
    EXPECT_EQ(Local::PROF->SkinHue(0), 0) << "another skin starts with no hue";
}

TEST_F(ConfigWindowTest, TheSkinPageKeepsTheHuesOfAnUnchangedSkinAndCancelPutsTheSkinBack) {
    // The witness for both halves: -30 has to survive an OK on the same skin and a Cancel after
    // trying another.
    Local::PROF->SkinHue(1, -30);
    {
        auto w = Open(3);
        Click(w->pSkin[0]);  // the current skin chosen again
        w->cmdOK->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Local::PROF->SkinHue(1), -30);
    }
    {
        auto w = Open(3);
        Click(w->pSkin[1]);
        // The click itself writes the new skin to the settings, before OK. Cancel therefore has
        // something to undo and must put Standard back.
        EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("MAC"));
        w->cmdCancel->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
        EXPECT_EQ(Local::PROF->SkinHue(1), -30);
    }
}

TEST_F(ConfigWindowTest, TheHuePageWritesOnlyAChangeAndItsCancelRecordsTheDiagnosis) {
    Local::PROF->SkinHue(0, 10);
    {
        auto w = Open(6);
        // The slider runs from 1 to 201 with hue 0 in the middle, so its position is the hue plus
        // 101: a hue of 10 stands at 111.
        EXPECT_EQ(w->scrColor[0]->value(), 111);
        EXPECT_EQ(w->txtColor[0]->text(), QStringLiteral("10"));
        EXPECT_EQ(w->scrColor[1]->value(), 101) << "slider 101 is hue 0";
        w->cmdOK->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Local::PROF->SkinHue(0), 10);
        EXPECT_FALSE(Local::PROF->Diagnosed());
    }
    {
        auto w = Open(6);
        // Position 1 is 1 - 101 = -100, the lowest hue. The two untouched sliders must write back
        // what they had, 10 and 0.
        w->scrColor[2]->setValue(1);
        w->cmdOK->click();
        EXPECT_EQ(Local::PROF->SkinHue(0), 10);
        EXPECT_EQ(Local::PROF->SkinHue(1), 0);
        EXPECT_EQ(Local::PROF->SkinHue(2), -100);
    }
    {
        auto w = Open(6);
        // Position 201 would mean hue 100. It stays in the window until OK, unlike a skin or
        // language choice, which is written at the click.
        w->scrColor[0]->setValue(201);
        w->cmdCancel->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Local::PROF->SkinHue(0), 10) << "Cancel wrote the slider";
        EXPECT_TRUE(Local::PROF->Diagnosed());
    }
}

TEST_F(ConfigWindowTest, CancelOnTheDiagnosisIntroductionRecordsTheDiagnosis) {
    auto w = Open(4);
    w->cmdCancel->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Local::PROF->Diagnosed());
}

TEST_F(ConfigWindowTest, AMissingSampleWithNoProjectOpenClosesTheDiagnosisUnrecorded) {
    // The test means nothing if the sample is there, so it stops at once in that case.
    ASSERT_FALSE(QFile::exists(Local::PROF->SamplesPath().Child(QStringLiteral("girl.blp")).NativePath()));
    // An empty project takes away the other source of pictures, leaving the diagnosis nothing to
    // show.
    Local::MORPH->Clear();
    auto w = Open(4);
    // The opening reports the missing file in a message box, answered here.
    QStringList messages;
    // The click below does not return while the message box is open, because a modal box runs its
    // own event loop. The timer keeps firing inside that loop, finds the box, notes its text and
    // closes it. Without it the test would hang.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(20);
    w->cmdOK->click();
    answer.stop();
    // Exactly one box: the missing file is reported once, and closing the window adds no second
    // message.
    EXPECT_EQ(messages.size(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Local::PROF->Diagnosed());
}

TEST_F(ConfigWindowTest, TheDiagnosisPagesFollowOneAnotherAndNoLeadsToTheProblemPage) {
    TwoFrames(64, 48, 64, 48);
    auto w = Open(4);
    // Jumps straight to the page, so the test need not go through the ones before it.
    w->ShowDiagPage(frmConfig::kPreviewCheck);
    EXPECT_FALSE(w->cmdBack->isVisible());
    EXPECT_EQ(w->cmdOK->text(), QLatin1Char('&') + Local::LAN->CommonStr(Resource::LAN_YES));
    EXPECT_EQ(w->cmdCancel->text(), QLatin1Char('&') + Local::LAN->CommonStr(Resource::LAN_NO));
    // On the check pages the two buttons change their meaning: OK is Yes and Cancel is No. Here
    // Cancel leads on to another page instead of closing the window.
    w->cmdCancel->click();  // No
    EXPECT_EQ(w->NowShowNo, frmConfig::kProblem);
    EXPECT_FALSE(w->cmdCancel->isEnabled());
    EXPECT_FALSE(w->cmdBack->isEnabled());
    w->cmdOK->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Local::PROF->Diagnosed()) << "the problem page recorded the diagnosis";

    auto again = Open(4);
    again->ShowDiagPage(frmConfig::kExportCheck);
    again->cmdOK->click();  // Yes
    EXPECT_EQ(again->NowShowNo, frmConfig::kFinish);
    EXPECT_TRUE(again->cmdBack->isEnabled());
    again->cmdBack->click();
    EXPECT_EQ(again->NowShowNo, frmConfig::kExportCheck);
    again->cmdOK->click();
    // The first click answers Yes again and returns to the last page; this one finishes. Finishing
    // there records the diagnosis, while leaving by the problem page above did not.
    again->cmdOK->click();  // Finish
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(Local::PROF->Diagnosed());
}

TEST_F(ConfigWindowTest, ThePerformanceTestMeasuresBeforeShowingAndOffersOnlyOK) {
    TwoFrames(64, 48, 64, 48);
    // Open is not used here because it would show the window. The measuring is done by the time
    // the constructor returns, and the window stays hidden for the whole test.
    Local::ConfigTask = 5;
    frmConfig w;
    EXPECT_EQ(w.NowShowNo, frmConfig::kSpeed);
    EXPECT_FALSE(w.Closed());
    // isVisible would be false for all children of a hidden window. isVisibleTo tells whether the
    // button would appear once the window is shown.
    EXPECT_FALSE(w.cmdCancel->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdBack->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdOK->isVisibleTo(&w));
    EXPECT_EQ(w.cmdOK->text(), QLatin1Char('&') + Local::LAN->CommonStr(Resource::LAN_OK));
    // At least one second was measured, and each caption stands beside its own value.
    EXPECT_GE(w.SpeedResults[0].toInt(), 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.lblSpeed[size_t(i)]->y(), w.lblSpeedValue[size_t(i)]->y()) << i;
        EXPECT_TRUE(w.lblSpeedValue[size_t(i)]->text().contains(w.SpeedResults[size_t(i)])) << i;
    }
    // The sixth line is a sentence of its own with no value beside it, so it stays out of the
    // loop.
    EXPECT_FALSE(w.lblSpeed[5]->text().isEmpty());
}

TEST_F(ConfigWindowTest, TheExportTestLeavesTheExportFolderAndTheSettingsAsTheyWere) {
    TwoFrames(64, 48, 64, 48);
    testsupport::TempDir exports;
    Local::PROF->ExportPath(core::FolderItem(QString::fromStdString(exports.Path())));
    // The diagnosis writes a PNG, so jpg is the telling choice: a format left switched after the
    // export would show up here.
    Local::PROF->StillImageFormat(QStringLiteral("jpg"));
    auto w = Open(4);
    w->ShowDiagPage(frmConfig::kExport);
    w->cmdOK->click();
    EXPECT_EQ(w->NowShowNo, frmConfig::kExportCheck);
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("jpg"));
    EXPECT_EQ(Local::PROF->ExportPath().NativePath(), QString::fromStdString(exports.Path()));
    // Without NoDotAndDotDot the list would hold "." and ".." and could not be empty.
    EXPECT_TRUE(QDir(QString::fromStdString(exports.Path())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(QFile::exists(Common::TemporaryFolder().Child(QStringLiteral("ExportDiagnose.png")).NativePath()));
}

// ---- The language page.

TEST_F(ConfigWindowTest, TheFirstDrawingMakesTwentySevenTilesInTwoColumnsAndTheNextMakesNone) {
    auto w = Open(1);
    ASSERT_EQ(w->pLan.size(), 28u);
    // There are 28 tiles but 27 made, since the first one exists before the drawing and the others
    // are added to it.
    EXPECT_EQ(w->TilesMade, 27);
    for (int i = 0; i < 28; ++i) {
        const QPoint at = w->pLan[size_t(i)]->mapTo(w.get(), QPoint(0, 0));
        // Fourteen tiles stand in a column, 20 pixels apart. Tile 13 ends the first at (335, 72 +
        // 260 = 332); tile 14 starts the second at (425, 72).
        EXPECT_EQ(at, QPoint(i > 13 ? 425 : 335, 72 + 20 * (i % 14))) << i;
        EXPECT_EQ(w->pLan[size_t(i)]->size(), QSize(71, 16)) << i;
        EXPECT_EQ(w->pLan[size_t(i)]->toolTip(), frmConfig::LanguageNames()[size_t(i)]);
    }
    // A second drawing must reuse the tiles: the list stays at 28, the count at 27, and the last
    // tile keeps its place.
    w->ShowLanguages();
    EXPECT_EQ(w->pLan.size(), 28u);
    EXPECT_EQ(w->TilesMade, 27);
    EXPECT_EQ(w->pLan[27]->mapTo(w.get(), QPoint(0, 0)), QPoint(425, 332));
}

TEST_F(ConfigWindowTest, WithOnlyEnglishItsTileIsCurrentAndTheOthersAreMissing) {
    LanguagesWith({});
    auto w = Open(1);
    // NowLan counts from 1, so the English tile at index 0 gives 1, and 0 is left to mean that no
    // tile is current.
    EXPECT_EQ(w->NowLan, 1);
    EXPECT_FALSE(w->pLan[0]->isEnabled());
    // Current and missing tiles are both disabled, so the bar's colour tells them apart: Highlight
    // for the current one, Window for a missing one, and Base for one that can be chosen.
    EXPECT_EQ(BarAt(w->pLan[0], {68, 14}), Palette(QPalette::Highlight));
    for (int i = 1; i < 28; ++i) {
        EXPECT_FALSE(w->pLan[size_t(i)]->isEnabled()) << i;
        EXPECT_EQ(w->pLan[size_t(i)]->cursor().shape(), Qt::ArrowCursor) << i;
    }
    EXPECT_EQ(BarAt(w->pLan[13], {60, 15}), Palette(QPalette::Window));
    EXPECT_EQ(w->lblLan[3]->palette().color(QPalette::WindowText).rgb(), Palette(QPalette::Link));
}

TEST_F(ConfigWindowTest, TheSettingFindsItsTileWhateverTheCaseAndAStrangeOrMissingLanguageAsItMust) {
    LanguagesWith({{QStringLiteral("Klingon.lng"), QByteArray("[DESC]\nName=Klingon\n")}});
    struct Case {
        const char* setting;
        int32_t nowLan;
        bool englishEnabled;
        QPalette::ColorRole tileZero;
    } cases[] = {
        {"english", 1, false, QPalette::Highlight},  // small letters still mark the tile
        {"Klingon", 0, true, QPalette::Base},        // a 29th language: no tile is current
        {"German", 3, true, QPalette::Base},         // a missing file: the tile is found but drawn missing
    };
    for (const Case& c : cases) {
        // The setting is written before the window opens, since the window looks for the current
        // tile as it opens.
        Local::PROF->Language(QString::fromLatin1(c.setting));
        auto w = Open(1);
        EXPECT_EQ(w->NowLan, c.nowLan) << c.setting;
        EXPECT_EQ(w->pLan[0]->isEnabled(), c.englishEnabled) << c.setting;
        EXPECT_EQ(BarAt(w->pLan[0], {68, 14}), Palette(c.tileZero)) << c.setting;
        // Tile 2 is German, whose file is absent in all three cases. It stays disabled and drawn
        // as missing even when the setting names it.
        EXPECT_FALSE(w->pLan[2]->isEnabled()) << c.setting;
        EXPECT_EQ(BarAt(w->pLan[2], {60, 15}), Palette(QPalette::Window)) << c.setting;
    }
}

TEST_F(ConfigWindowTest, AClickOnAnotherLanguageRedrawsThePageInItAndOKPutsItOnTheEditor) {
    auto lan = LanguagesWith({{QStringLiteral("French.lng"), QByteArray(kTestFrench)}});
    auto w = Open(1);
    ASSERT_TRUE(w->pLan[1]->isEnabled());
    Click(w->pLan[1]);
    EXPECT_EQ(w->NowLan, 2);
    // The choice is in the settings right after the click, and the page is redrawn from the new
    // tables. The editor's own load waits for OK, as the counter shows.
    EXPECT_EQ(Local::PROF->Language(), QStringLiteral("French"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Configuration"));
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Langue"));
    EXPECT_EQ(w->lblLan[0]->text(), QStringLiteral("Choisissez la langue."));
    EXPECT_EQ(w->cmdOK->text(), QStringLiteral("&D'accord"));
    EXPECT_FALSE(w->pLan[1]->isEnabled()) << "the chosen tile is the current one";
    EXPECT_TRUE(w->pLan[0]->isEnabled());
    // The clicked tile has just been disabled and cannot keep the focus, so the focus belongs on
    // OK, where Enter confirms the choice.
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOK);
    EXPECT_EQ(lan->loads, 0) << "menus and main window wait for OK";
    w->cmdOK->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lan->loads, 1);
    EXPECT_EQ(Local::LAN->GetLanStr(QStringLiteral("CONFIG"), QStringLiteral("LanTitle")), QStringLiteral("Langue"));
}

TEST_F(ConfigWindowTest, OKWithTheLanguageUnchangedReloadsNothingAndCancelPutsTheOldOneBack) {
    auto lan = LanguagesWith({{QStringLiteral("French.lng"), QByteArray(kTestFrench)}});
    {
        auto w = Open(1);
        w->cmdOK->click();
        EXPECT_EQ(lan->loads, 0);
    }
    {
        auto w = Open(1);
        Click(w->pLan[1]);
        w->cmdCancel->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Local::PROF->Language(), QStringLiteral("English"));
        // Restoring the setting alone is not enough: the tables in use must speak English again
        // too. That happens without a full load, so the count stays at 0.
        EXPECT_EQ(Local::LAN->GetLanStr(QStringLiteral("CONFIG"), QStringLiteral("LanTitle")), QStringLiteral("Language"));
        EXPECT_EQ(lan->loads, 0);
    }
}

TEST_F(ConfigWindowTest, TheLinkLinesOpenTheirHelpSectionsAndTheOtherLinesNothing) {
    auto w = Open(1);
    // The first three lines are plain text. Pressing them first, with the list still empty, shows
    // that the one address found later comes from the fourth line.
    for (int i = 0; i < 3; ++i) Press(w->lblLan[size_t(i)], {5, 5});
    EXPECT_TRUE(opened.empty());
    Press(w->lblLan[3], {5, 5});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("languages"));
    EXPECT_TRUE(QFile::exists(opened[0].toLocalFile()));
    w->cmdOK->click();
    auto s = Open(3);
    Press(s->lblSkin[0], {5, 5});
    Press(s->lblSkin[3], {5, 5});
    // One address came from the language page. Just one more shows that the first skin line opened
    // nothing and the fourth opened its section.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].fragment(), QStringLiteral("skins"));
    EXPECT_EQ(s->NowShowNo, frmConfig::kSkin) << "the page stays";
}

// ---- The skin and hue pages.

TEST_F(ConfigWindowTest, WithBlueCurrentItsTileIsSelectedAndATileOrItsNameChooses) {
    Local::PROF->NowSkin(QStringLiteral("Blue"));
    auto w = Open(3);
    // NowSkin counts from 1 like NowLan: Blue is the tile at index 2 and gives 3.
    EXPECT_EQ(w->NowSkin, 3);
    EXPECT_EQ(BarAt(w->pSkin[2], {5, 40}), Palette(QPalette::Highlight));
    EXPECT_EQ(BarAt(w->pSkin[0], {5, 40}), Palette(QPalette::Base));
    EXPECT_EQ(w->lblSkinType[2]->palette().color(QPalette::WindowText).rgb(), Palette(QPalette::HighlightedText));
    // The current skin shows the plain arrow because there is nothing to choose on it; the others
    // show a different cursor.
    EXPECT_EQ(w->pSkin[2]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(w->pSkin[0]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w->lblSkinType[0]->isVisible());
    Click(w->pSkin[0]);
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
    EXPECT_EQ(BarAt(w->pSkin[0], {5, 40}), Palette(QPalette::Highlight));
    EXPECT_EQ(BarAt(w->pSkin[2], {5, 40}), Palette(QPalette::Base));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOK);
    // The name below a tile works like the tile itself: the second name selects MAC and NowSkin
    // becomes 2.
    Click(w->lblSkinType[1]);
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("MAC"));
    EXPECT_EQ(w->NowSkin, 2);
}

TEST_F(ConfigWindowTest, TypedHuesGoToTheirSlidersAndComeBackAsWholeNumbersInRange) {
    auto w = Open(6);
    struct Case {
        const char* typed;
        int slider;
        const char* shown;
    } cases[] = {{"150", 201, "100"}, {"-250", 1, "-100"}, {"12.9", 113, "12"},
                 {"-12.9", 89, "-12"}, {"", 101, "0"},      {"37.9", 138, "37"}, {"37.2", 138, "37"}};
    for (const Case& c : cases) {
        // The text is taken when the field is left, so the helper moves on to the second field.
        // Fractions are cut towards zero before the slider is set: "-12.9" becomes -12 and
        // position 89, and "37.9" becomes 37 and position 138.
        TypeAndLeave(w->txtColor[0], QString::fromLatin1(c.typed), w->txtColor[1]);
        EXPECT_EQ(w->scrColor[0]->value(), c.slider) << c.typed;
        EXPECT_EQ(w->txtColor[0]->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(ConfigWindowTest, RedAtOneHundredTurnsEveryRedFromOneHundredFiftyFiveToFull) {
    auto w = Open(6);
    // A copy, not a reference: the slider below redraws the same buffer, and the picture from
    // before is needed for the comparison.
    const QImage plain = *w->pSkinHue->Buffer();
    w->scrColor[0]->setValue(201);
    const QImage red = *w->pSkinHue->Buffer();
    ASSERT_EQ(plain.size(), QSize(160, 120));
    int bright = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor a = QColor::fromRgba(plain.pixel(x, y)), b = QColor::fromRgba(red.pixel(x, y));
            if (a.alpha() != 255) continue;
            // The hue is added to the channel and capped at 255: red 120 becomes 220, 155 just
            // reaches 255, and 200 stays at 255 instead of wrapping round. Green and blue must not
            // move.
            EXPECT_EQ(b.red(), std::min(255, a.red() + 100)) << x << "," << y;
            EXPECT_EQ(b.green(), a.green());
            EXPECT_EQ(b.blue(), a.blue());
            // Counts the pixels that reach full red. With none of them the loop would pass without
            // ever having tested the cap.
            if (a.red() >= 155) ++bright;
        }
    EXPECT_GT(bright, 0) << "the sample has no red of 155 or more to test with";
    EXPECT_EQ(w->txtColor[0]->text(), QStringLiteral("100"));
}

TEST_F(ConfigWindowTest, AnImportedSkinShowsNoSampleWhileTheSlidersStillWork) {
    Local::PROF->NowSkin(QStringLiteral("My Own"));
    auto w = Open(6);
    // True when all pixels equal the first one, which is how a canvas without a sample looks.
    auto uniform = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0)) return false;
        return true;
    };
    EXPECT_TRUE(uniform(*w->pSkinHue->Buffer()));
    // Position 150 is hue 150 - 101 = 49. The text still follows the slider, though there is no
    // sample to recolour.
    w->scrColor[1]->setValue(150);
    EXPECT_EQ(w->txtColor[1]->text(), QStringLiteral("49"));
    EXPECT_TRUE(uniform(*w->pSkinHue->Buffer()));
}

// ---- Every page as it is shown.

TEST_F(ConfigWindowTest, GoldenEveryPageLooksAsKept) {
    // With English alone in the folder, the language page looks the same whichever language files
    // the application ships.
    LanguagesWith({});
    TwoFrames(64, 48, 64, 48);
    {
        auto w = Open(0);
        CompareWithGolden(w.get(), QStringLiteral("ConfigLanguage"));
        w->cmdOK->click();
        CompareWithGolden(w.get(), QStringLiteral("ConfigSkin"));
    }
    {
        // Set before the window opens, so the kept picture shows a shifted slider and a recoloured
        // sample instead of the neutral state.
        Local::PROF->SkinHue(0, 40);
        auto w = Open(6);
        CompareWithGolden(w.get(), QStringLiteral("ConfigSkinHue"));
    }
    const struct {
        int32_t page;
        const char* name;
    } pages[] = {{frmConfig::kPreview, "ConfigPreview"},   {frmConfig::kPreviewCheck, "ConfigPreviewCheck"},
                 {frmConfig::kSpeed, "ConfigSpeed"},       {frmConfig::kExport, "ConfigExport"},
                 {frmConfig::kExportCheck, "ConfigExportCheck"}, {frmConfig::kFinish, "ConfigFinish"},
                 {frmConfig::kProblem, "ConfigProblem"}};
    auto w = Open(4);
    for (const auto& p : pages) {
        w->ShowDiagPage(p.page);
        if (p.page == frmConfig::kSpeed) {
            // The measured figures vary from run to run: the kept picture shows fixed ones.
            const char* fixed[5] = {"120", "1.02", "8.50", "118", "Excellent"};
            // The fixed figures agree with one another: 120 frames in 1.02 s make 8.50 ms a frame
            // and 117.6 frames a second, rounded to 118. They go through the same language texts
            // as measured ones, so the captions and units in the picture are the real ones.
            for (int i = 0; i < 5; ++i)
                w->lblSpeedValue[size_t(i)]->setText(Local::LAN->SplitStr(
                    QStringLiteral("DIAGNOSE"), QStringLiteral("Speed") + QString::number(i), QString::fromLatin1(fixed[i])));
        }
        QApplication::processEvents();
        CompareWithGolden(w.get(), QString::fromLatin1(p.name));
    }
}

}  // namespace
