// The user's skin files in the running program: a skin named in the settings that is damaged
// (empty, cut short, garbage, its pictures cut away) never stops the start: the message names the
// file and why, it comes once the splash has gone, over the main window on screen, and the shipped
// skin is used. An imported skin is kept as a copy in the user's skin folder, listed and ticked in
// Tools > Choose Skin..., and chosen again from there after the file it came from has moved.
#include "editor/app/StartupSteps.h"
#include "editor/app/SplashWindow.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/skin/SkinPackage.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace apptest {
namespace {

QByteArray ShippedSkin(const char* name) {
    QFile file(QStringLiteral(BV_RESOURCES_DIR) + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// ---- A damaged skin named in the settings.

struct Damage {
    const char* name;
    std::function<QByteArray(const QByteArray& standard)> make;
    const char* reason;  // words the message gives for it
};

// The shipped package up to the end of its entry `keep` (0 the first): whole entries only, so it
// still reads, but the pictures after them are missing.
QByteArray WholeEntries(const QByteArray& standard, size_t keep) {
    QString why;
    const std::optional<Skin::Package> package = Skin::Package::Read(standard, &why);
    if (!package || package->Entries().size() <= keep) return {};
    const Skin::PackageEntry& last = package->Entries()[keep];
    return standard.left(last.offset + 4 + last.size);
}

const Damage kDamages[] = {
    {"ZeroBytes", [](const QByteArray&) { return QByteArray(); }, "the file is empty"},
    {"CutInHalf", [](const QByteArray& s) { return s.left(s.size() / 2); }, "past the end of the package"},
    {"Garbage",
     [](const QByteArray&) {
         QByteArray bytes(5000, '\0');
         uint32_t x = 12345;
         for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 24);
         return bytes;
     },
     "entry"},
    {"PicturesCutAway", [](const QByteArray& s) { return WholeEntries(s, 3); }, "is missing or cannot be read"},
};

class DamagedSkinAtStart : public AppSandbox, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSkinAtStart, TheStartEndsOnScreenWithTheMessageOverItAndTheShippedSkin) {
    const Damage& damage = GetParam();
    StartLikeTheProgram();
    const QByteArray standard = ShippedSkin("Standard.bls");
    ASSERT_FALSE(standard.isEmpty());
    const QString skin = QString::fromStdString(data.File("skins/Mine.bls"));
    const QByteArray bytes = damage.make(standard);
    if (std::string(damage.name) != "ZeroBytes") {
        ASSERT_FALSE(bytes.isEmpty());
    }
    Write(skin, bytes);
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nLanguage=English\nDiagnosed=1\nDontShowWizard=1\nSkin="
                                  << skin.toStdString() << "\n";

    // Every box is read as it shows: what it says, whether the splash is still up, where the main
    // window is.
    struct Seen {
        QString text;
        bool splashUp = false;
        bool windowOnScreen = false;
        bool overTheWindow = false;
    };
    std::vector<Seen> seen;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        auto* box = VisibleWindow<QMessageBox>();
        if (!box) return;
        Seen s;
        s.text = box->text();
        s.splashUp = Local::frmSplash && Local::frmSplash->isVisible();
        QWidget* window = Local::Neighbours.frmMAIN;
        const QScreen* screen = QGuiApplication::primaryScreen();
        s.windowOnScreen = window && window->isVisible() && screen && screen->geometry().contains(window->frameGeometry());
        s.overTheWindow = window && box->parentWidget() == window;
        seen.push_back(s);
        box->accept();
    });
    watch.start();
    startup = std::make_unique<App::Startup>(QStringList{});
    ASSERT_EQ(startup->Start(), -1);
    watch.stop();

    ASSERT_EQ(seen.size(), 1u);
    const Seen& message = seen.front();
    EXPECT_TRUE(message.text.contains(QStringLiteral("cannot be used"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(skin)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QLatin1String(damage.reason))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("Standard"))) << message.text.toStdString();
    EXPECT_FALSE(message.splashUp) << "the message came under the splash";
    EXPECT_TRUE(message.windowOnScreen) << "the main window was not on screen under the message";
    EXPECT_TRUE(message.overTheWindow);

    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window->frameGeometry()));
    EXPECT_FALSE(Local::frmSplash && Local::frmSplash->isVisible());
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
    ASSERT_TRUE(Local::SKIN);
    EXPECT_TRUE(Local::SKIN->PackageFile().isEmpty());
    ASSERT_FALSE(Local::SKIN->FaceGraph.empty());
    for (size_t n = 0; n < Local::SKIN->FaceGraph.size(); ++n)
        EXPECT_FALSE(Local::SKIN->FaceGraph[n].isNull()) << "picture " << n << " of the shipped skin is missing";
}

INSTANTIATE_TEST_SUITE_P(Skins, DamagedSkinAtStart, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

// ---- An imported skin.

class ImportedSkin : public ProgramWiring {
protected:
    // Tools > Choose Skin...: `act` on the window, then OK.
    void OnChooseSkin(const std::function<void(frmConfig&)>& act) {
        Answering<frmConfig> answer([&act](frmConfig* w) {
            act(*w);
            w->cmdOK->click();
        });
        Choose("mnuToolsSub", 3);
        RunEventsFor(300);
        ASSERT_TRUE(answer.shown) << "the skin page did not show";
    }
};

TEST_F(ImportedSkin, IsCopiedListedTickedAndChosenAgainAfterItsFileMoved) {
    StartWithTwoPictures();
    const QString original = QString::fromStdString(data.File("downloads/Fancy.bls"));
    const QByteArray blue = ShippedSkin("Blue.bls");
    ASSERT_FALSE(blue.isEmpty());
    Write(original, blue);

    // Tools > Import Skin File...: the dialog starts in the documents folder.
    QString startedIn;
    {
        KeptMessages told;
        Answering<QFileDialog> pick([&](QFileDialog* d) {
            startedIn = d->directory().absolutePath();
            TypeFileName(d, original);
        });
        Choose("mnuToolsSub", 4);
        RunEventsFor(300);
        ASSERT_TRUE(pick.shown);
        EXPECT_TRUE(told.texts.isEmpty()) << told.texts.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_EQ(startedIn, QDir(QString::fromStdString(DocumentsFolder())).absolutePath());
    const QString copy = QString::fromStdString(data.File("Korvenix Blendivore/Skin/Fancy.bls"));
    EXPECT_EQ(Local::PROF->NowSkin(), copy);
    EXPECT_EQ(Local::SKIN->PackageFile(), copy);
    {
        QFile kept(copy);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "no copy in the user's skin folder";
        EXPECT_EQ(kept.readAll(), blue);
    }

    // The file it came from moves away; Choose Skin lists the copy, ticked, and no tile marked.
    ASSERT_TRUE(QFile::rename(original, QString::fromStdString(data.File("downloads/Moved.bls"))));
    OnChooseSkin([&](frmConfig& w) {
        ASSERT_TRUE(w.lstSkins->isVisible());
        ASSERT_EQ(w.lstSkins->count(), 1);
        EXPECT_EQ(w.lstSkins->item(0)->text(), QStringLiteral("Fancy"));
        EXPECT_EQ(w.lstSkins->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(w.NowSkin, 0) << "a built-in tile is marked as current";
        // Standard chosen instead.
        w.CheckSkin(0);
        EXPECT_EQ(w.lstSkins->item(0)->checkState(), Qt::Unchecked);
    });
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
    EXPECT_TRUE(Local::SKIN->PackageFile().isEmpty());

    // And the imported one again, from the list, read from the kept copy.
    OnChooseSkin([&](frmConfig& w) {
        ASSERT_EQ(w.lstSkins->count(), 1);
        EXPECT_EQ(w.NowSkin, 1) << "Standard is not marked as current";
        const QRect row = w.lstSkins->visualItemRect(w.lstSkins->item(0));
        QTest::mouseClick(w.lstSkins->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(w.lstSkins->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(w.NowSkin, 0);
    });
    EXPECT_EQ(Local::PROF->NowSkin(), copy);
    EXPECT_EQ(Local::SKIN->PackageFile(), copy);
    for (size_t n = 0; n < Local::SKIN->FaceGraph.size(); ++n) EXPECT_FALSE(Local::SKIN->FaceGraph[n].isNull()) << n;
}

}  // namespace
}  // namespace apptest
