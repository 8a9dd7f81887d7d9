// The set-up window in the running editor, on a real X server and the real engine, as a new user
// meets it: the first start leads through the language page and the skin page to the main window,
// then through the diagnosis on the sample project, which closes again, to the wizard; the next
// start offers only the wizard. A "No" on the preview check ends on the problem page without recording the diagnosis.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/ConfigAttach.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/ProgramAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class ConfigStartupTest : public apptest::AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        // An editor closed by an earlier test asked the application to quit, which ends every
        // modal loop at once until the application's own loop has run: it runs here, briefly.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        UseRealEngine();
        Attach();
    }

    static void Attach() {
        App::AttachEditorParts();
    }

    // Runs the start-up while `act` answers every page of the set-up window that shows (once a
    // page), and the wizard is recorded; returns what was seen, in order.
    std::vector<std::string> StartAnswering(const std::function<void(frmConfig&)>& act) {
        std::vector<std::string> seen;
        QTimer driver;
        driver.setInterval(30);
        bool busy = false;
        frmConfig* last = nullptr;
        int32_t lastPage = -1;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (busy) return;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* config = qobject_cast<frmConfig*>(w);
                if (!config || !config->isVisible()) continue;
                if (config == last && config->NowShowNo == lastPage) return;
                last = config;
                lastPage = config->NowShowNo;
                seen.push_back(std::to_string(lastPage) + (Local::Neighbours.frmMAIN ? " main" : ""));
                busy = true;
                act(*config);
                busy = false;
                return;
            }
        });
        driver.start();
        App::Hooks().ProjectWizard = [&] { seen.push_back("wizard"); };
        EXPECT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
        driver.stop();
        return seen;
    }

    static void ClickTile(CanvasAR* tile) {
        const QPointF at(tile->width() / 2.0, tile->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, tile->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tile->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &release);
    }

    void Restart() {
        auto hooks = App::Hooks();
        Close(frmMain::CloseKind::Window);
        delete startup->MainWindow();
        startup.reset();
        App::Hooks() = hooks;
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(ConfigStartupTest, AFirstStartChoosesLanguageAndSkinThenDiagnosesAndTheNextStartOffersOnlyTheWizard) {
    const std::vector<std::string> seen = StartAnswering([](frmConfig& w) {
        if (w.NowShowNo == frmConfig::kSkin) ClickTile(w.pSkin[2]);
        w.cmdOK->click();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "2", "3 main", "4 main", "5 main", "6 main", "7 main", "8 main", "wizard"}));
    ASSERT_TRUE(Local::PROF);
    EXPECT_EQ(Local::PROF->Language(), QStringLiteral("English"));
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Blue"));
    EXPECT_TRUE(Local::PROF->Diagnosed());
    // The sample went with the window: the editor is empty again, as the start left it; the export
    // test left no file and no changed setting behind.
    EXPECT_EQ(Local::MORPH->Width(), 0);
    EXPECT_FALSE(Local::EDIT->HasFrame(0) || Local::EDIT->HasFrame(1));
    EXPECT_TRUE(Local::EDIT->EditProjectName.IsNull());
    EXPECT_EQ(Local::PROF->StillImageFormat(), QStringLiteral("jpg"));
    EXPECT_FALSE(QFile::exists(Common::TemporaryFolder().Child(QStringLiteral("ExportDiagnose.png")).NativePath()));
    EXPECT_FALSE(QFile::exists(Local::PROF->ExportPath().Child(QStringLiteral("ExportDiagnose.png")).NativePath()));

    Restart();
    const std::vector<std::string> again = StartAnswering([](frmConfig& w) { w.cmdOK->click(); });
    EXPECT_EQ(again, (std::vector<std::string>{"wizard"}));
}

// A private temporary folder that cannot be had (a file in its place): the export test says where its
// frame could not be written before the pages compare an empty picture.
TEST_F(ConfigStartupTest, AnExportTestWithoutItsFolderSaysWhereItsFrameCouldNotBeWritten) {
    const QString settings = QString::fromStdString(data.File("Korvenix Blendivore"));
    QDir().mkpath(settings);
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\n";
    std::ofstream(data.File("Korvenix Blendivore/Temporary")) << "not a folder";
    const std::vector<std::string> seen = StartAnswering([](frmConfig& w) { w.cmdOK->click(); });
    EXPECT_EQ(seen, (std::vector<std::string>{"3 main", "4 main", "5 main", "6 main", "7 main", "8 main", "wizard"}));
    const QString frame = settings + QStringLiteral("/Temporary/ExportDiagnose.png");
    const QStringList said = messages.filter(QStringLiteral("The export to \"%1\" failed.").arg(frame));
    ASSERT_EQ(said.size(), 1) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("%1/Temporary: %2").arg(settings, Common::SystemReason(ENOTDIR))))
        << said[0].toStdString();
}

TEST_F(ConfigStartupTest, NoOnThePreviewCheckEndsOnTheProblemPageWithoutRecordingTheDiagnosis) {
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\n";
    const std::vector<std::string> seen = StartAnswering([](frmConfig& w) {
        if (w.NowShowNo == frmConfig::kPreviewCheck)
            w.cmdCancel->click();
        else
            w.cmdOK->click();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"3 main", "4 main", "9 main", "wizard"}));
    EXPECT_FALSE(Local::PROF->Diagnosed());
}

TEST_F(ConfigStartupTest, TheToolsMenuOpensEachTaskOnItsPageAndThePerformanceTestOnTheSample) {
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\nDiagnosed=1\n";
    StartAnswering([](frmConfig& w) { w.cmdOK->click(); });
    ASSERT_TRUE(Local::EDIT);
    EXPECT_FALSE(Local::EDIT->PreviewCreated);
    struct Case {
        int32_t item, page;
    } cases[] = {{7, frmConfig::kLanguage}, {3, frmConfig::kSkin}, {5, frmConfig::kSkinHue}, {1, frmConfig::kSpeed}};
    for (const Case& c : cases) {
        std::vector<int32_t> pages;
        std::vector<bool> cancelShown;
        QTimer driver;
        driver.setInterval(30);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* config = qobject_cast<frmConfig*>(w); config && config->isVisible()) {
                    pages.push_back(config->NowShowNo);
                    cancelShown.push_back(config->cmdCancel->isVisible());
                    config->cmdOK->click();
                    return;
                }
        });
        driver.start();
        Local::EDIT->MenuToolFunc(c.item);
        driver.stop();
        EXPECT_EQ(pages, std::vector<int32_t>{c.page}) << "item " << c.item;
        if (c.item == 1) {
            EXPECT_EQ(cancelShown, std::vector<bool>{false}) << "the performance test offers only OK";
            EXPECT_TRUE(Local::EDIT->PreviewCreated) << "the sample was not opened first";
            EXPECT_GT(Local::MORPH->Width(), 0);
        }
    }
}

}  // namespace
