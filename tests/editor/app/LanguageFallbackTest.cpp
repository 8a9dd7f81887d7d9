// The shipped English texts built into the program: with the application folder's English.lng
// missing, garbage or cut in half, the start says so once, naming the file, before the set-up
// window comes; and the set-up (its language and skin pages as the first start shows them, then its
// hue and diagnosis pages from the Tools menu), Options and the main menus show no empty text and the
// very words they show with the whole file.
#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmEditOption.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace apptest {
namespace {

// What a user reads in a window: its title, and each shown control's text, tooltip and whether it
// is greyed, one line a control, named by the control's class and name.
QStringList TextsOf(QWidget* window, const QString& where) {
    QStringList lines{where + QStringLiteral(" title: ") + window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) text += combo->itemText(i) + QLatin1Char('|');
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) text += tabs->tabText(i) + QLatin1Char('|');
        else if (!qobject_cast<CanvasAR*>(w) && w->toolTip().isEmpty())
            continue;
        // The speed page's figures are measured anew each time.
        if (w->objectName().startsWith(QLatin1String("lblSpeedValue"))) text = QStringLiteral("(measured)");
        lines << QStringLiteral("%1 %2 %3: \"%4\" tip \"%5\"%6")
                     .arg(where, QLatin1String(w->metaObject()->className()), w->objectName(), text, w->toolTip(),
                          w->isEnabled() ? QString() : QStringLiteral(" greyed"));
    }
    return lines;
}

// A shown button without a word on it (and no picture in its place).
QStringList EmptyButtons(QWidget* window, const QString& where) {
    QStringList faults;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window) && b->text().trimmed().isEmpty() && b->icon().isNull())
            faults << where + QStringLiteral(": button %1 has no text").arg(b->objectName());
    return faults;
}

void MenuTexts(QMenu* menu, const QString& where, QStringList& lines, QStringList& faults) {
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QString path = where + QStringLiteral(" > ") + item->objectName();
        const QString caption = item->menu() ? item->menu()->title() : item->text();
        // The recent projects are named by the projects; with none, they stay hidden and empty.
        if (item->objectName() != QLatin1String("mnuFileRecent") || item->property("Index").toInt() == 11) {
            if (caption.trimmed().isEmpty()) faults << path + QStringLiteral(" has no caption");
        }
        lines << path + QStringLiteral(": \"") + caption + QLatin1Char('"');
        if (item->menu()) MenuTexts(item->menu(), path, lines, faults);
    }
}

// The English file of the application folder as a case leaves it.
enum class English { Whole, Missing, Garbage, Half };

struct Case {
    const char* name;
    English english;
};

class LanguageFallback : public ProgramWiring, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProgramWiring::SetUp();
        // An application folder of our own: the built resources, linked, but for a Language folder
        // whose English.lng each case may take away or spoil.
        resources = QString::fromStdString(data.File("app/Resources"));
        QDir().mkpath(resources + QStringLiteral("/Language"));
        const QDir built(QStringLiteral(BV_RESOURCES_DIR));
        for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != QLatin1String("Language"))
                QFile::link(built.filePath(entry), resources + QLatin1Char('/') + entry);
        english = resources + QStringLiteral("/Language/English.lng");
        QFile whole(built.filePath(QStringLiteral("Language/English.lng")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        wholeText = whole.readAll();
        Local::ResourcesFolder(core::FolderItem(resources));
    }

    void WriteEnglish(English kind) {
        QFile::remove(english);
        if (kind == English::Missing) return;
        QFile out(english);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        if (kind == English::Whole) out.write(wholeText);
        if (kind == English::Half) out.write(wholeText.left(wholeText.size() / 2));
        if (kind == English::Garbage) {
            QByteArray noise;
            for (int i = 0; i < 4000; ++i) noise.append(char((i * 7919 + 13) % 251));
            out.write(noise);
        }
    }

    // A first start (no language chosen yet, the diagnosis done, the wizard declined): the set-up's
    // pages as they come, OK on each, then the Tools menu's set-up window with its other pages,
    // Options with each tab, and the menus. Whether a language message came before the set-up.
    QStringList FirstStart(QStringList& faults, bool& messageFirst) {
        QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
        std::ofstream(SettingsFile(), std::ios::trunc) << "[System]\nDiagnosed=1\nDontShowWizard=1\n";
        QStringList lines;
        messageFirst = false;
        bool configSeen = false;
        int32_t lastPage = -1;
        QTimer driver;
        driver.setInterval(30);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* config = qobject_cast<frmConfig*>(w);
                if (!config || !config->isVisible() || config->NowShowNo == lastPage) continue;
                // The start's message boxes are read and answered as they come (Start).
                if (!configSeen) messageFirst = !messages.filter(english).isEmpty();
                configSeen = true;
                lastPage = config->NowShowNo;
                const QString where = QStringLiteral("first set-up page %1").arg(lastPage);
                lines << TextsOf(config, where);
                faults << EmptyButtons(config, where);
                config->cmdOK->click();
                return;
            }
        });
        driver.start();
        const int started = Start();
        driver.stop();
        EXPECT_EQ(started, -1);
        if (started != -1 || !startup->MainWindow()) return lines;
        RunEventsFor(200);

        // Tools > Choose Language...: the set-up window, each of its other pages shown in turn.
        Answering<frmConfig> setUp([&](frmConfig* config) {
            RunEventsFor(100);
            for (int32_t page : {frmConfig::kSkinHue}) {
                config->ShowConfigPage(page);
                lines << TextsOf(config, QStringLiteral("set-up page %1").arg(page));
            }
            for (int32_t page : {frmConfig::kPreview, frmConfig::kPreviewCheck, frmConfig::kSpeed, frmConfig::kExport,
                                 frmConfig::kExportCheck, frmConfig::kFinish, frmConfig::kProblem}) {
                config->ShowDiagPage(page);
                const QString where = QStringLiteral("set-up page %1").arg(page);
                lines << TextsOf(config, where);
                faults << EmptyButtons(config, where);
            }
            config->close();
        });
        Choose("mnuToolsSub", 7);
        RunEventsFor(100);
        EXPECT_TRUE(setUp.shown) << "the set-up window did not come";

        // Tools > Options...: every tab.
        Answering<frmEditOption> options([&](frmEditOption* window) {
            RunEventsFor(100);
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    const QString where = QStringLiteral("Options tab %1").arg(i);
                    lines << TextsOf(window, where);
                    faults << EmptyButtons(window, where);
                }
            window->close();
        });
        Choose("mnuToolsSub", 9);
        RunEventsFor(100);
        EXPECT_TRUE(options.shown) << "the options window did not come";

        for (QAction* top : startup->MainWindow()->menuBar()->actions()) {
            if (!top->menu()) continue;
            if (top->menu()->title().trimmed().isEmpty()) faults << top->objectName() + QStringLiteral(" has no title");
            lines << QStringLiteral("menu %1: \"%2\"").arg(top->objectName(), top->menu()->title());
            MenuTexts(top->menu(), top->objectName(), lines, faults);
        }
        for (const auto& control : Local::uiCont)
            if (control) lines << QStringLiteral("skin control %1 tip \"%2\"").arg(control->ID).arg(control->Tooltip);
        return lines;
    }

    void Restart() {
        Close(frmMain::CloseKind::Window);
        delete startup->MainWindow();
        startup.reset();
        messages.clear();
        Local::Neighbours = Local::StandInNeighbours();
        UI::Neighbours = UI::UINeighbours();
        StartLikeTheProgram();
    }

    QString resources, english;
    QByteArray wholeText;
};

TEST_P(LanguageFallback, TheStartTellsTheFileOnceAndNoTextGoesEmptyOrChanges) {
    WriteEnglish(English::Whole);
    QStringList wholeFaults;
    bool told = false;
    const QStringList whole = FirstStart(wholeFaults, told);
    EXPECT_TRUE(wholeFaults.isEmpty()) << wholeFaults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_GT(whole.size(), 100);

    Restart();
    WriteEnglish(GetParam().english);
    QStringList faults;
    const QStringList spoilt = FirstStart(faults, told);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    int naming = 0;
    for (const QString& m : messages) naming += m.contains(english);
    EXPECT_EQ(naming, 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(told) << "the message did not come before the set-up window";
    // Line for line, what the user reads is what the whole file gives.
    QStringList differ;
    for (qsizetype i = 0; i < std::max(whole.size(), spoilt.size()); ++i) {
        const QString a = i < whole.size() ? whole[i] : QString(), b = i < spoilt.size() ? spoilt[i] : QString();
        if (a != b) differ << QStringLiteral("whole: %1\n   now: %2").arg(a, b);
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " differ:\n" << differ.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishFiles, LanguageFallback,
                         ::testing::Values(Case{"Missing", English::Missing}, Case{"Garbage", English::Garbage},
                                           Case{"Half", English::Half}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
