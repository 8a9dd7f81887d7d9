// The settings file in trouble, as the started program meets it: a damaged file (cut inside a
// line, bytes that are no settings, a folder in its place) is kept aside beside it as
// "Blendivore.ini.damaged" and the start says so before the set-up comes again; a file or folder
// that cannot be written is told once a run, with the file and the reason, when the user confirms
// a change, and the program goes on; a run without trouble says nothing.
#include "tests/editor/app/AppSandbox.h"

#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmEditOption.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace apptest {
namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
}

// The settings a user has after the set-up (English, diagnosed, no wizard at start): the default
// file of Resources/ with those answers, as the program writes it.
QByteArray AnsweredSettings() {
    QByteArray text = ReadBytes(QStringLiteral(BV_RESOURCES_DIR "/Blendivore.ini"));
    text.replace("\nLanguage=\n", "\nLanguage=English\n");
    text.replace("\nDiagnosed=0\n", "\nDiagnosed=1\n");
    text.replace("\nDontShowWizard=0\n", "\nDontShowWizard=1\n");
    return text;
}

enum class Trouble { None, Damaged, Unwritable };

struct Case {
    const char* name;
    // Puts the trouble in place of the settings file `file` (in its folder `folder`); returns what
    // keeps it there while the editor runs, if anything.
    std::function<std::shared_ptr<void>(const QString& folder, const QString& file)> make;
    Trouble trouble;
    const char* why;  // the reason the message gives for a damaged file
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::shared_ptr<void> Locked(const QString& path) {
    auto lock = std::make_shared<testsupport::UnwritableFolder>(path.toStdString());
    EXPECT_TRUE(lock->Ready()) << "cannot lock " << path.toStdString();
    return lock;
}

const Case kCases[] = {
    {"Answered",
     [](const QString&, const QString& file) {
         WriteBytes(file, AnsweredSettings());
         return std::shared_ptr<void>();
     },
     Trouble::None, ""},
    {"CutInsideALine",
     [](const QString&, const QString& file) {
         QByteArray text = AnsweredSettings();
         text.truncate(text.size() / 2);
         while (text.endsWith('\n')) text.chop(1);
         WriteBytes(file, text);
         return std::shared_ptr<void>();
     },
     Trouble::Damaged, "it ends inside a line, cut short"},
    {"Garbage",
     [](const QString&, const QString& file) {
         WriteBytes(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 17));
         return std::shared_ptr<void>();
     },
     Trouble::Damaged, "it does not hold settings text"},
    {"TextThatIsNoSettings",
     [](const QString&, const QString& file) {
         WriteBytes(file, "Dear diary,\ntoday the settings went away.\n");
         return std::shared_ptr<void>();
     },
     Trouble::Damaged, "it does not hold settings text"},
    {"AFolder",
     [](const QString&, const QString& file) {
         EXPECT_TRUE(QDir().mkpath(file));
         WriteBytes(file + QStringLiteral("/mine.txt"), "kept");
         return std::shared_ptr<void>();
     },
     Trouble::Damaged, "it is a folder, not a file"},
    {"ReadOnlyFile",
     [](const QString&, const QString& file) {
         WriteBytes(file, AnsweredSettings());
         return Locked(file);
     },
     Trouble::Unwritable, ""},
    {"ReadOnlyFolder",
     [](const QString& folder, const QString& file) {
         WriteBytes(file, AnsweredSettings());
         // The private temporary folder (the single-instance lock) was made by an earlier run.
         EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/Temporary")));
         QFile::setPermissions(folder + QStringLiteral("/Temporary"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         return Locked(folder);
     },
     Trouble::Unwritable, ""},
};

class SettingsFileTroubles : public AppSandbox, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
        folder = QString::fromStdString(data.File("Korvenix Blendivore"));
        file = folder + QStringLiteral("/Blendivore.ini");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Starts the program; the set-up's pages are answered with Next (and the diagnosis with
    // Cancel), a wizard is closed; whether the set-up came.
    bool StartAnsweringTheSetUp() {
        bool setUp = false;
        QTimer driver;
        driver.setInterval(30);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (auto* config = VisibleWindow<frmConfig>()) {
                if (config->NowShowNo <= frmConfig::kSkin) {
                    setUp = true;
                    config->cmdOK->click();
                } else {
                    config->cmdCancel->click();
                }
            } else if (auto* wizard = VisibleWindow<frmProjectWizard>()) {
                static_cast<QDialog*>(wizard)->reject();
            }
        });
        driver.start();
        EXPECT_EQ(Start(), -1);
        driver.stop();
        return setUp;
    }

    // Edit > Options, then OK, as the menu opens it; the messages it brought.
    QStringList OptionsOK() {
        const qsizetype before = messages.size();
        QStringList said;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = VisibleWindow<QMessageBox>()) {
                said << box->text();
                box->accept();
            }
        });
        watch.start();
        WhenShown<frmEditOption>([](frmEditOption* window) { window->cmdOK->click(); });
        Local::EDIT->MenuToolFunc(9);
        RunEventsFor(100);
        watch.stop();
        EXPECT_EQ(messages.size(), before);
        return said;
    }

    // Closes the main window as its close box does, the boxes that come read into `messages`.
    void CloseWatchingMessages() {
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* box = VisibleWindow<QMessageBox>()) {
                messages << box->text();
                box->accept();
            }
        });
        watch.start();
        EXPECT_TRUE(Close(frmMain::CloseKind::Window));
        RunEventsFor(100);
    }

    QString folder, file;
};

TEST_P(SettingsFileTroubles, TheStartSaysWhatHappenedAndKeepsWhatThereWas) {
    const Case& c = GetParam();
    std::shared_ptr<void> keep = c.make(folder, file);
    const QFileInfo before(file);
    const QByteArray bytes = before.isFile() ? ReadBytes(file) : QByteArray();
    const QString kept = file + QStringLiteral(".damaged");

    const bool setUp = StartAnsweringTheSetUp();
    ASSERT_TRUE(Local::PROF && Local::EDIT);

    switch (c.trouble) {
        case Trouble::None:
        case Trouble::Unwritable:
            // Nothing was wrong with what there was: no word at the start, no set-up again.
            EXPECT_EQ(messages, QStringList()) << c.name;
            EXPECT_FALSE(setUp);
            EXPECT_FALSE(QFileInfo::exists(kept));
            EXPECT_EQ(Local::PROF->Language(), QStringLiteral("English"));
            break;
        case Trouble::Damaged: {
            // One message, before the set-up, names the kept file and why it was put aside.
            ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
            const QStringList lines = messages[0].split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2) << messages[0].toStdString();
            EXPECT_TRUE(lines[0].contains(QLatin1Char('"') + kept + QLatin1Char('"'))) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(QLatin1String("set-up starts again"))) << lines[0].toStdString();
            EXPECT_EQ(lines[1].toStdString(), (kept + QStringLiteral(": ") + QLatin1String(c.why)).toStdString());
            EXPECT_TRUE(setUp) << "the set-up did not come again";
            // What there was is beside the new file, whole; the set-up's answers are in the new one.
            if (before.isDir()) {
                EXPECT_TRUE(QFileInfo(kept).isDir());
                EXPECT_EQ(ReadBytes(kept + QStringLiteral("/mine.txt")), QByteArray("kept"));
            } else {
                EXPECT_EQ(ReadBytes(kept), bytes);
            }
            EXPECT_TRUE(QFileInfo(file).isFile());
            EXPECT_TRUE(ReadBytes(file).contains("\nLanguage=English\n")) << "the set-up's answers were not kept";
            break;
        }
    }

    // A change confirmed in Edit > Options: written at once, or told once with the reason.
    Local::PROF->GridEvery(37);
    const QStringList first = OptionsOK();
    const QStringList second = OptionsOK();
    if (c.trouble == Trouble::Unwritable) {
        ASSERT_EQ(first.size(), 1) << first.join(QStringLiteral(" | ")).toStdString();
        const QStringList lines = first[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << first[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QLatin1Char('"') + file + QLatin1Char('"'))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(file + QStringLiteral(": ")) && lines[1].size() > file.size() + 2)
            << "no reason: " << lines[1].toStdString();
        EXPECT_EQ(second, QStringList()) << "told more than once";
        EXPECT_EQ(ReadBytes(file), bytes) << "the file was changed";
    } else {
        EXPECT_EQ(first + second, QStringList());
        EXPECT_TRUE(QString::fromUtf8(ReadBytes(file)).contains(QRegularExpression(QStringLiteral("\nGridline=[0-9A-F]+,37,"))))
            << "Options OK was not written at once";
    }

    // The end says nothing more, and the program ends as it does.
    const QStringList atStart = messages;
    CloseWatchingMessages();
    EXPECT_EQ(messages, atStart) << c.name;
    keep.reset();
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileTroubles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace apptest
