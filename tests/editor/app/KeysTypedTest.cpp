// The program from the keyboard alone, on a desktop (openbox) with the keys typed as X input
// (xdotool): the first start's set-up with its skin chosen by the arrows, Visual Open with a project
// picked and opened by keys and where it opens again after being moved, the Add-Ins keys that leave
// Ctrl+F1 to the desktop's workspaces, the Options tabs turned by Ctrl+Tab and by their Alt letters,
// a message box and a tool window answered by their Alt letters, and the start wizard's welcome page with and without
// recent projects, whose tiles are picked by keys.
#include "editor/app/frmMain.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmEditOption.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/dialogs/frmVisualOpen.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/frmExport.h"
#include "editor/export/frmExportFormat.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/RealDesktop.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QFileInfo>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace apptest {
namespace {

const QString kSamples = QStringLiteral(BV_RESOURCES_DIR "/Samples");

class KeysTyped : public RealDesktop {
protected:
    // The editor started as a user who has answered the set-up and declined the wizard, with no
    // project; its main window holds the keyboard.
    void StartEmpty() {
        AnswerTheSetUp(Wizard::Declined);
        ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
        RunEventsFor(300);
        ASSERT_TRUE(QTest::qWaitForWindowActive(startup->MainWindow())) << "the main window never has the keyboard";
    }
};

// The set-up of a first start, from the keyboard: the language page holds the keyboard, Alt+N goes
// on, Down moves the frame to the next skin, Space picks it and Alt+F finishes.
TEST_F(KeysTyped, TheFirstStartsSetUpIsDoneByKeys) {
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nDiagnosed=1\nDontShowWizard=1\n";
    bool languageFocus = false, skinFocus = false;
    QString nextText;
    int32_t skinBefore = -1, skinAfter = -1;
    bool finished = false;
    WhenShown<frmConfig>([&](frmConfig* window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        RunEventsFor(200);
        languageFocus = QApplication::focusWidget() == window->pPage[frmConfig::kLanguage];
        nextText = window->cmdOK->text();
        XKeys("alt+n");
        RunEventsFor(200);
        ASSERT_EQ(window->NowShowNo, int32_t(frmConfig::kSkin)) << "Alt+N did not go on to the skins";
        skinFocus = QApplication::focusWidget() == window->pPage[frmConfig::kSkin];
        skinBefore = window->NowSkin;
        XKeys("Down space");
        skinAfter = window->NowSkin;
        XKeys("alt+f");
        RunEventsFor(300);
        finished = !window->isVisible();
    });
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(languageFocus) << "the language list does not hold the keyboard";
    EXPECT_EQ(nextText, QStringLiteral("&Next >"));
    EXPECT_TRUE(skinFocus) << "the skin list does not hold the keyboard";
    EXPECT_EQ(skinBefore, 1);
    EXPECT_EQ(skinAfter, 2) << "Down and Space did not pick the second skin";
    EXPECT_TRUE(finished) << "Alt+F did not finish the set-up";
    EXPECT_EQ(Local::PROF->NowSkin(), frmConfig::SkinNames()[1]);
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

// Visual Open from Ctrl+O: centred on the main window, its title naming the folder; Down twice and
// Return open the second project listed.
TEST_F(KeysTyped, VisualOpenPicksAndOpensAProjectByKeys) {
    StartEmpty();
    Local::PROF->ProjectPath(core::FolderItem(kSamples));
    Local::PROF->OpenWindowPos(Local::RECTWH{});
    QString title, chosen;
    QPoint centre;
    int32_t selected = -1;
    WhenShown<frmVisualOpen>([&](frmVisualOpen* window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        RunEventsFor(200);
        title = window->windowTitle();
        centre = window->frameGeometry().center();
        ASSERT_GE(window->TotalProject, 2);
        chosen = window->ProjectList.at(1);
        XKeys("Down Down");
        selected = window->SelectProject;
        XKeys("Return");
        RunEventsFor(500);
    });
    XKeys("ctrl+o");
    RunEventsFor(500);
    EXPECT_TRUE(title.endsWith(QStringLiteral(" \u2014 ") + QFileInfo(kSamples).fileName())) << title.toStdString();
    const QPoint mainCentre = startup->MainWindow()->frameGeometry().center();
    EXPECT_LE((centre - mainCentre).manhattanLength(), 40) << "not centred on the main window";
    EXPECT_EQ(selected, 2);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(Local::EDIT->EditProjectName, core::FolderItem(kSamples).Child(chosen));
    EXPECT_EQ(VisibleWindow<frmVisualOpen>(), nullptr);
}

// Visual Open moved and made larger, then closed: the next time it opens centred on the main window
// again, at the size it had.
TEST_F(KeysTyped, VisualOpenOpensCentredOnTheMainWindowAfterBeingMoved) {
    StartEmpty();
    Local::PROF->ProjectPath(core::FolderItem(kSamples));
    Local::PROF->OpenWindowPos(Local::RECTWH{});
    std::vector<QRect> shown;
    const auto open = [&](bool move) {
        WhenShown<frmVisualOpen>([&](frmVisualOpen* window) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            RunEventsFor(200);
            shown.push_back(window->frameGeometry());
            if (move) {
                window->resize(window->width() + 60, window->height() + 40);
                window->move(30, 40);
                RunEventsFor(300);
            }
            XKeys("Escape");
        });
        XKeys("ctrl+o");
        RunEventsFor(400);
    };
    open(true);
    open(false);
    ASSERT_EQ(shown.size(), 2u);
    const QPoint mainCentre = startup->MainWindow()->frameGeometry().center();
    EXPECT_LE((shown[1].center() - mainCentre).manhattanLength(), 40) << "not centred on the main window again";
    EXPECT_EQ(shown[1].size(), shown[0].size() + QSize(60, 40));
}

// Ctrl+F1 is the desktop's (Xfce's first workspace): it opens nothing; Ctrl+Shift+F1 opens the
// first add-in, the image viewer.
TEST_F(KeysTyped, TheAddInsAnswerCtrlShiftF1AndLeaveCtrlF1) {
    StartEmpty();
    XKeys("ctrl+F1");
    RunEventsFor(300);
    EXPECT_EQ(VisibleWindow<frmImageViewer>(), nullptr) << "Ctrl+F1 opened the image viewer";
    XKeys("ctrl+shift+F1");
    RunEventsFor(500);
    frmImageViewer* viewer = VisibleWindow<frmImageViewer>();
    ASSERT_NE(viewer, nullptr) << "Ctrl+Shift+F1 did not open the image viewer";
    viewer->close();
    RunEventsFor(100);
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the Options tabs, whichever control holds the keyboard.
TEST_F(KeysTyped, CtrlTabTurnsTheOptionsTabs) {
    StartEmpty();
    std::vector<int> seen;
    WhenShown<frmEditOption>([&](frmEditOption* window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        RunEventsFor(200);
        seen.push_back(window->tabPage->currentIndex());
        for (const char* keys : {"ctrl+Tab", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+shift+Tab", "ctrl+shift+Tab"}) {
            XKeys(keys);
            seen.push_back(window->tabPage->currentIndex());
        }
        XKeys("Escape");
    });
    XKeys("ctrl+comma");
    RunEventsFor(300);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0, 3}));
}

// Every Options tab has an Alt letter of its own, which none of the window's buttons holds, and
// Alt with it switches to that tab.
TEST_F(KeysTyped, TheOptionsTabsSwitchByTheirAltLetters) {
    StartEmpty();
    QString letters, buttonLetters;
    std::vector<int> reached;
    WhenShown<frmEditOption>([&](frmEditOption* window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        RunEventsFor(200);
        for (int i = 0; i < window->tabPage->count(); ++i) letters += Common::AltLetter(window->tabPage->tabText(i));
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            buttonLetters += Common::AltLetter(b->text());
        // From the last tab back to the first, so that every key moves.
        for (int i = window->tabPage->count() - 1; i >= 0; --i) {
            if (letters.at(i).isNull()) continue;
            XKeys(("alt+" + QString(letters.at(i)).toStdString()).c_str());
            reached.push_back(window->tabPage->currentIndex());
        }
        XKeys("Escape");
    });
    XKeys("ctrl+comma");
    RunEventsFor(300);
    ASSERT_EQ(letters.size(), 4);
    for (const QChar letter : letters) {
        EXPECT_FALSE(letter.isNull()) << "a tab without an Alt letter: " << letters.toStdString();
        EXPECT_EQ(letters.count(letter), 1) << "a letter given twice: " << letters.toStdString();
        EXPECT_FALSE(buttonLetters.contains(letter)) << "a tab's letter is a button's: " << buttonLetters.toStdString();
    }
    EXPECT_EQ(reached, (std::vector<int>{3, 2, 1, 0}));
}

// The question of File > Close Project on a changed project, answered No by Alt+N: the project
// closes unsaved.
TEST_F(KeysTyped, AMessageBoxIsAnsweredByItsAltLetter) {
    StartWithTwoPictures();
    ASSERT_TRUE(QTest::qWaitForWindowActive(startup->MainWindow()));
    QStringList buttons;
    bool answered = false;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QPointer<QMessageBox> watched(box);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        XKeys("alt+n");
        RunEventsFor(400);
        answered = watched && watched->clickedButton() == watched->button(QMessageBox::No);
    });
    XKeys("ctrl+w");
    RunEventsFor(500);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("&Cancel"), QStringLiteral("&No"), QStringLiteral("&Yes")}));
    EXPECT_TRUE(answered) << "Alt+N did not answer No";
    EXPECT_FALSE(Local::EDIT->HasFrame(0)) << "the project is still open";
}

// A tool window's buttons answer to Alt letters as the set-up's do: in File > Export Movie, Alt with
// the letter Format... holds opens the format's settings, and Alt with Show's letter opens and closes
// the settings panel.
TEST_F(KeysTyped, AToolWindowsButtonsAnswerTheirAltLetters) {
    StartWithTwoPictures();
    ASSERT_TRUE(QTest::qWaitForWindowActive(startup->MainWindow()));
    QChar format, show;
    std::vector<bool> panel;
    bool formatOpened = false;
    WhenShown<frmExport>([&](frmExport* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        RunEventsFor(200);
        format = Common::AltLetter(dialog->cmdFormat->text());
        show = Common::AltLetter(dialog->cmdSet->text());
        if (format.isNull() || show.isNull()) return dialog->cmdCancel->click();
        panel.push_back(dialog->cmdSet->isChecked());
        for (int i = 0; i < 2; ++i) {
            XKeys(("alt+" + QString(show).toStdString()).c_str());
            RunEventsFor(200);
            panel.push_back(dialog->cmdSet->isChecked());
        }
        WhenShown<frmExportFormat>([&](frmExportFormat* chooser) {
            formatOpened = true;
            chooser->reject();
        });
        XKeys(("alt+" + QString(format).toStdString()).c_str());
        RunEventsFor(400);
        dialog->cmdCancel->click();
    });
    Choose("mnuFileSub", 14);  // File > Export Movie...
    RunEventsFor(300);
    ASSERT_FALSE(format.isNull()) << "Format... has no Alt letter";
    ASSERT_FALSE(show.isNull()) << "Show has no Alt letter";
    EXPECT_NE(format, show);
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_NE(panel[1], panel[0]) << "Alt+" << QString(show).toStdString() << " did not press Show";
    EXPECT_EQ(panel[2], panel[0]) << "Alt+" << QString(show).toStdString() << " did not press Show again";
    EXPECT_TRUE(formatOpened) << "Alt+" << QString(format).toStdString() << " did not open the format's settings";
}

// The start wizard's welcome page: no line about recent projects without any; with two projects of
// one name, one of each type, their tiles name the type.
TEST_F(KeysTyped, TheWizardSpeaksOfRecentProjectsOnlyBesideThemAndTellsThemApart) {
    StartEmpty();
    const auto welcome = [this] {
        bool line = true;
        QStringList tiles;
        WhenShown<frmProjectWizard>([&](frmProjectWizard* wizard) {
            RunEventsFor(200);
            line = wizard->lblWelcome[3]->isVisible();
            for (CanvasAR* tile : wizard->pRecentPrj)
                if (tile->isVisible()) tiles << tile->accessibleName();
            XKeys("Escape");
        });
        XKeys("ctrl+n");
        RunEventsFor(400);
        return std::make_pair(line, tiles);
    };
    const auto [noneLine, noneTiles] = welcome();
    EXPECT_FALSE(noneLine) << "the welcome page points to recent projects where there are none";
    EXPECT_TRUE(noneTiles.isEmpty());

    const QString folder = QString::fromStdString(data.File("faces"));
    QDir().mkpath(folder);
    for (const char* name : {"faces_years.blp", "faces_years.xml"}) {
        ASSERT_TRUE(QFile::copy(kSamples + QStringLiteral("/Cat.blp"), folder + QLatin1Char('/') + QLatin1String(name)));
        Local::PROF->AddFileRencent(core::FolderItem(folder + QLatin1Char('/') + QLatin1String(name)));
    }
    const auto [someLine, someTiles] = welcome();
    EXPECT_TRUE(someLine);
    EXPECT_EQ(someTiles, QStringList({QStringLiteral("faces_years (.xml)"), QStringLiteral("faces_years (.blp)")}));
}

// The start wizard's recent-project tiles from the keyboard: Tab reaches them, the focused tile is
// framed, Down moves to the next one, and Return opens its project.
TEST_F(KeysTyped, TheWizardsRecentProjectsArePickedByKeys) {
    StartEmpty();
    for (const char* name : {"Baby Face.blp", "Butterfly.blp", "Cat.blp"})
        Local::PROF->AddFileRencent(core::FolderItem(kSamples + QLatin1Char('/') + QLatin1String(name)));
    // The last added stands first.
    const core::FolderItem second = Local::PROF->FileRecent(1);
    int reachedBy = -1, afterDown = -1;
    bool framed = false, unframed = false;
    WhenShown<frmProjectWizard>([&](frmProjectWizard* wizard) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
        RunEventsFor(200);
        const auto focusedTile = [&] {
            for (size_t i = 0; i < wizard->pRecentPrj.size(); ++i)
                if (QApplication::focusWidget() == wizard->pRecentPrj[i]) return int(i);
            return -1;
        };
        for (int tabs = 1; tabs <= 12 && focusedTile() < 0; ++tabs) {
            XKeys("Tab");
            if (focusedTile() >= 0) reachedBy = tabs;
        }
        ASSERT_EQ(focusedTile(), 0) << "Tab never reached the first tile";
        const QColor highlight = wizard->palette().color(QPalette::Highlight);
        const auto frameOf = [&](int i) { return wizard->pRecentPrj[size_t(i)]->Buffer()->pixelColor(0, 24).rgb(); };
        framed = frameOf(0) == highlight.rgb();
        XKeys("Down");
        afterDown = focusedTile();
        unframed = frameOf(0) != highlight.rgb() && frameOf(1) == highlight.rgb();
        XKeys("Return");
        RunEventsFor(600);
    });
    XKeys("ctrl+n");
    RunEventsFor(800);
    EXPECT_GT(reachedBy, 0);
    EXPECT_TRUE(framed) << "the tile holding the keyboard is not framed";
    EXPECT_EQ(afterDown, 1) << "Down did not move to the next tile";
    EXPECT_TRUE(unframed) << "the frame did not move with the focus";
    EXPECT_EQ(VisibleWindow<frmProjectWizard>(), nullptr) << "Return did not close the wizard";
    EXPECT_EQ(Local::EDIT->EditProjectName, second) << "Return did not open the focused tile's project";
}

}  // namespace
}  // namespace apptest
