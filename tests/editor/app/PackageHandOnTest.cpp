// A player package handed on, as the running editor writes it through File > Export Movie on the
// real engine: copied to a stick under a path with blanks, quotes, "$" and other letters, the
// original gone, its desktop entry started as the desktop entry standard says (the Exec key's
// quoting undone by the small reader below, %k filled with the entry's path, the result run as an
// argument vector) and by gio launch: the copy's own player runs in the copy and shows the copy's
// movie.
// An export and a pack over an existing package, asked about in the save dialog: No keeps every file
// of it, Yes leaves the new package alone; a package is never named like a movie, and the movie's
// save dialog shows both kinds of movie file.
#include "editor/bindings/writers/PlayerDesktopEntry.h"
#include "editor/dialogs/packer/frmPacker.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/clsExport.h"
#include "editor/export/frmExport.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/ReadAll.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {
namespace {

namespace fs = std::filesystem;

// The value of a string key with the standard's escapes undone (\s \n \t \r \\).
std::string StringValue(const std::string& raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char c = raw[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

// The key's raw value in the [Desktop Entry] group; nothing when it is missing.
std::optional<std::string> Key(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    std::string line;
    bool group = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '[') group = line == "[Desktop Entry]";
        else if (group && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

// The Exec value split into arguments as the standard reads it: blanks part arguments, a quoted
// argument keeps its blanks and takes \" \` \$ \\ as the character; field codes are filled: %k with
// the entry's path, %% with "%"; an argument that is %k alone stays one argument whatever it holds.
std::vector<std::string> ExecArguments(const std::string& exec, const std::string& entryPath) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') quoted = false;
            else if (c == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos)
                current += exec[++i];
            else current += c;
            continue;
        }
        if (c == ' ') {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == '"') quoted = true;
        else if (c == '%' && i + 1 < exec.size()) {
            const char code = exec[++i];
            if (code == '%') current += '%';
            else if (code == 'k') current += entryPath;
            // Other field codes are for files and addresses, none of which are given here.
        } else current += c;
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

std::string Link(const std::string& path) {
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    return error ? std::string() : target.string();
}

// The process whose executable is `program`, found among all processes; 0 when none runs it.
pid_t RunningProgram(const std::string& program) {
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (Link(e.path() / "exe") == program) return pid_t(std::stoi(name));
    }
    return 0;
}

// The title of the window the process shows, once it shows one (empty after ten seconds).
std::string WindowTitle(pid_t pid) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const auto found = testsupport::RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)});
        std::istringstream windows(found.out);
        std::string window;
        while (std::getline(windows, window)) {
            const auto name = testsupport::RunCommand({"xdotool", "getwindowname", window});
            if (name.exitCode == 0 && name.out.find("Created by Blendivore") != std::string::npos) return name.out;
        }
        QThread::msleep(100);
    }
    return {};
}

// Waits until the process runs `program` (the entry's shell has handed over to it); its pid or 0.
pid_t AwaitProgram(const std::string& program, pid_t started) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (started && Link("/proc/" + std::to_string(started) + "/exe") == program) return started;
        if (!started)
            if (const pid_t pid = RunningProgram(program)) return pid;
        QThread::msleep(50);
    }
    return 0;
}

class PackageHandOn : public ProgramWiring {};

TEST_F(PackageHandOn, ACopiedPackageStartsItsOwnPlayerFromItsEntryWithTheOriginalGone) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the player needs an X server";
    StartWithTwoPictures();
    Local::PROF->AutoOpen(false);
    const std::string made = data.File("made");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(made)));
    const std::string original = made + "/Geburtstag.app";
    ASSERT_TRUE(ExportAllSequences(clsExport::kPlayer, QString::fromStdString(original), [this] { Choose("mnuFileSub", 14); }));
    ASSERT_TRUE(fs::is_regular_file(original + "/Contents/Resources/list.ini"));

    const std::string stick = data.File("USB Stick/Geburtstag \"5b\" $HOME Ölmühle");
    fs::create_directories(stick);
    const auto copied = testsupport::RunCommand({"cp", "-a", original, stick + "/"});
    ASSERT_EQ(copied.exitCode, 0) << copied.err;
    fs::remove_all(made);
    const std::string package = stick + "/Geburtstag.app";
    const std::string entryPath = package + "/" + Declares::kPlayerDesktopEntryName;
    const std::string entry = testsupport::ReadAll(entryPath);
    EXPECT_EQ(entry.find(made), std::string::npos) << "the entry names the folder it was made in:\n" << entry;
    EXPECT_FALSE(Key(entry, "TryExec")) << entry;
    EXPECT_FALSE(Key(entry, "Path")) << entry;
    const auto icon = Key(entry, "Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->find('/'), std::string::npos) << "a themed icon is found on any desktop: " << *icon;
    const auto exec = Key(entry, "Exec");
    ASSERT_TRUE(exec) << entry;

    const std::string player = package + "/BlendivorePlayer";
    const std::vector<std::string> argv = ExecArguments(StringValue(*exec), entryPath);
    ASSERT_FALSE(argv.empty());
    QProcess started;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    started.setProcessEnvironment(env);
    started.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    for (size_t i = 1; i < argv.size(); ++i) arguments << QString::fromStdString(argv[i]);
    started.start(QString::fromStdString(argv[0]), arguments);
    ASSERT_TRUE(started.waitForStarted(10000));
    const pid_t pid = AwaitProgram(player, pid_t(started.processId()));
    ASSERT_NE(pid, 0) << "the entry's command did not become the copy's player; it runs "
                      << Link("/proc/" + std::to_string(started.processId()) + "/exe");
    EXPECT_EQ(Link("/proc/" + std::to_string(pid) + "/cwd"), package);
    // The copy's index read and its frames loaded: the movie's own title, the player still running.
    EXPECT_NE(WindowTitle(pid).find("Geburtstag - Created by Blendivore"), std::string::npos);
    EXPECT_EQ(started.state(), QProcess::Running) << "the player ended";
    started.kill();
    started.waitForFinished(5000);

    // GLib's launcher takes the entry as well. `gio launch` reads the entry as a key file and gives
    // %k no location (GLib fills it only for entries it finds itself), so the entry falls back on the
    // folder it is started in: from a terminal in the copy, as a user types it, it plays the copy.
    QProcess gio;
    gio.setProcessEnvironment(env);
    gio.setWorkingDirectory(QString::fromStdString(package));
    // The player outlives gio: it writes where the test does, not into gio's closed pipes.
    gio.setProcessChannelMode(QProcess::ForwardedChannels);
    gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), QString::fromStdString(entryPath)});
    ASSERT_TRUE(gio.waitForFinished(10000));
    ASSERT_EQ(gio.exitCode(), 0);
    const pid_t viaGio = AwaitProgram(player, 0);
    ASSERT_NE(viaGio, 0) << "gio launch started no player of the copy";
    EXPECT_EQ(Link("/proc/" + std::to_string(viaGio) + "/cwd"), package);
    EXPECT_NE(WindowTitle(viaGio).find("Geburtstag - Created by Blendivore"), std::string::npos);
    ::kill(viaGio, SIGKILL);
}

// Every item under the folder (relative path) with its bytes; folders with none.
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const std::string& folder) {
    Snapshot items;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(e.path(), folder).string();
        items[relative] = e.is_regular_file() ? testsupport::ReadAll(e.path().string()) : std::string("<folder>");
    }
    return items;
}

// The names in the folder, hidden ones included.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// What the save dialog showed and asked, and what the program said after it.
struct Answered {
    bool saveDialog = false;
    QString filter;          // the dialog's chosen filter
    QStringList questions;   // the message boxes the dialog put
    QString button;          // the dialog's accept button as the question came
    bool stayed = false;     // the dialog still open after the answer (closed then with Cancel)
};

// In the save dialog that comes up: `typed` typed and Return, every question answered `answer`; a
// dialog that stays open is cancelled.
class SaveDialogAnswers {
public:
    SaveDialogAnswers(const QString& typed, QMessageBox::StandardButton answer, Answered& seen)
        : mSave([typed, answer, &seen](QFileDialog* d) {
              seen.saveDialog = true;
              seen.filter = d->selectedNameFilter();
              Answering<QMessageBox> box([answer, &seen, d](QMessageBox* b) {
                  seen.questions << b->text();
                  if (auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                      if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) seen.button = save->text();
                  if (QAbstractButton* button = b->button(answer)) button->click();
              });
              TypeFileName(d, typed);
              QApplication::processEvents();
              if (d->isVisible()) {
                  seen.stayed = true;
                  d->reject();
              }
          }) {}

private:
    Answering<QFileDialog> mSave;
};

// While it lives, every message box that tells (one without a No) is read into `texts` and closed
// with OK; questions are left to SaveDialogAnswers.
class ToldMessages : public KeptMessages {
public:
    ToldMessages() : KeptMessages([](const QMessageBox& box) { return !box.button(QMessageBox::No); }) {}
};

class PackageReplaced : public ProgramWiring {
protected:
    void SetUp() override {
        ProgramWiring::SetUp();
        out = data.File("out");
        fs::create_directories(out);
    }
    // File > Export Movie in format `format` with the save dialog answered; the messages shown after it.
    QStringList Export(int32_t format, const QString& typed, QMessageBox::StandardButton answer, Answered& seen) {
        QStringList said;
        WhenShown<frmExport>([&](frmExport* dialog) {
            dialog->cboFormat->setCurrentIndex(format - 1);
            dialog->optExportZone[0]->click();
            SaveDialogAnswers save(typed, answer, seen);
            ToldMessages kept;
            dialog->cmdOK->click();
            RunEventsFor(100);
            said = kept.texts;
            dialog->cmdCancel->click();
        });
        Choose("mnuFileSub", 14);
        return said;
    }
    std::string out;
};

TEST_F(PackageReplaced, AnExportOverAPackageAsksNoKeepsEveryFileYesLeavesOnlyTheNewPackage) {
    StartWithTwoPictures();
    Local::PROF->AutoOpen(false);
    const std::string package = out + "/Film.app";
    Answered first;
    Export(clsExport::kPlayer, QString::fromStdString(package), QMessageBox::No, first);
    ASSERT_TRUE(first.saveDialog);
    EXPECT_TRUE(first.questions.isEmpty()) << "asked with nothing there: " << first.questions.join(u'|').toStdString();
    ASSERT_TRUE(fs::is_regular_file(package + "/Contents/Resources/list.ini"));
    const Snapshot fresh = Take(package);
    // The user's own things put into the package, and a frame of it changed.
    std::ofstream(package + "/Notizen für Oma.txt") << "nicht löschen";
    std::ofstream(package + "/Contents/Resources/frame00001.jpg", std::ios::trunc) << "edited by hand";
    const Snapshot before = Take(package);

    // Typed as the dialog suggests it and as a bare name: both name the package.
    for (const std::string& typed : {package, out + "/Film"}) {
        SCOPED_TRACE(typed);
        Answered no;
        const QStringList said = Export(clsExport::kPlayer, QString::fromStdString(typed), QMessageBox::No, no);
        ASSERT_EQ(no.questions.size(), 1) << "no question before replacing the package";
        EXPECT_TRUE(no.questions[0].contains(QString::fromStdString(package))) << no.questions[0].toStdString();
        EXPECT_TRUE(no.stayed) << "No closed the save dialog";
        EXPECT_EQ(no.button.remove(QLatin1Char('&')), QStringLiteral("Save")) << "the package reads as a folder to open";
        EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        EXPECT_EQ(Take(package), before) << "No changed the package";
        EXPECT_EQ(Names(out), std::vector<std::string>{"Film.app"});
    }

    Answered yes;
    const QStringList said = Export(clsExport::kPlayer, QString::fromStdString(package), QMessageBox::Yes, yes);
    ASSERT_EQ(yes.questions.size(), 1);
    EXPECT_FALSE(yes.stayed);
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    EXPECT_EQ(Take(package), fresh) << "Yes left more than the new package, or less";
    EXPECT_EQ(Names(out), std::vector<std::string>{"Film.app"});
}

TEST_F(PackageReplaced, APackOverAPackageAsksNoKeepsEveryFileYesLeavesOnlyTheNewPackage) {
    StartWithTwoPictures();
    Local::PROF->AutoOpen(false);
    const std::vector<core::FolderItem> pictures{core::FolderItem(Picture("packed a.png", 64, 48)),
                                                 core::FolderItem(Picture("packed b.png", 64, 48))};
    const frmPacker::Openers keep = frmPacker::Hooks();
    frmPacker::Hooks().ChooseFiles = [&pictures](QWidget*) { return pictures; };
    // The list itself is not kept: the question at closing is answered No.
    frmPacker::Hooks().YesNoCancel = [](const QString&, QWidget*) { return 0; };
    const std::string package = out + "/pack.app";
    Answered first, no, yes;
    Snapshot fresh, before, afterNo, afterYes;
    QStringList saidNo, saidYes;
    bool driven = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmPacker* w = VisibleWindow<frmPacker>();
        if (!w || driven) return;
        driven = true;
        w->cmdFile[0]->click();           // add the pictures
        w->cboFormat->setCurrentIndex(5);  // player package
        auto pack = [&](QMessageBox::StandardButton answer, Answered& seen) {
            SaveDialogAnswers save(QString::fromStdString(package), answer, seen);
            ToldMessages kept;
            w->cmdPack->click();
            RunEventsFor(100);
            return kept.texts;
        };
        pack(QMessageBox::No, first);
        if (fs::exists(package)) {
            fresh = Take(package);
            std::ofstream(package + "/Notizen für Oma.txt") << "nicht löschen";
            before = Take(package);
            saidNo = pack(QMessageBox::No, no);
            afterNo = Take(package);
            saidYes = pack(QMessageBox::Yes, yes);
            afterYes = Take(package);
        }
        w->cmdCancel->click();
    });
    driver.start();
    Local::EDIT->MenuAddinFunc(1);  // Add-Ins > Image Packer
    driver.stop();
    frmPacker::Hooks() = keep;
    ASSERT_TRUE(driven) << "the packer did not come up";
    ASSERT_TRUE(first.saveDialog);
    EXPECT_TRUE(first.questions.isEmpty());
    ASSERT_FALSE(fresh.empty()) << "no package was packed";
    ASSERT_EQ(no.questions.size(), 1) << "no question before replacing the package";
    EXPECT_TRUE(no.stayed);
    EXPECT_TRUE(saidNo.isEmpty()) << saidNo.join(u'|').toStdString();
    EXPECT_EQ(afterNo, before) << "No changed the package";
    ASSERT_EQ(yes.questions.size(), 1);
    EXPECT_TRUE(saidYes.isEmpty()) << saidYes.join(u'|').toStdString();
    // The packed pictures are the same; every other file is the template's and the index.
    EXPECT_EQ(afterYes, fresh) << "Yes left more than the new package, or less";
    EXPECT_EQ(Names(out), std::vector<std::string>{"pack.app"});
}

TEST_F(PackageReplaced, APackageIsNeverNamedLikeAMovieAndTheMovieDialogShowsBothKinds) {
    StartWithTwoPictures();
    Local::PROF->AutoOpen(false);
    const struct {
        int32_t format;
        const char* typed;
        const char* written;  // what stands in the folder afterwards; "" for nothing
        bool refused;         // a message names the typed file
    } cases[] = {
        {clsExport::kPlayer, "Party.mp4", "", true},
        {clsExport::kPlayer, "Party.MOV", "", true},
        {clsExport::kPlayer, "Party.gif", "", true},
        {clsExport::kPlayer, "Party", "Party.app", false},
        {clsExport::kPlayer, "Party 2.0 final", "Party 2.0 final", false},  // a name of its own is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string folder = out + "/" + c.typed + ".d";
        fs::create_directories(folder);
        Answered seen;
        const QStringList said = Export(c.format, QString::fromStdString(folder + "/" + c.typed), QMessageBox::No, seen);
        ASSERT_TRUE(seen.saveDialog);
        if (c.refused) {
            ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
            EXPECT_TRUE(said[0].contains(QString::fromStdString(folder + "/" + c.typed))) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(QStringLiteral("movie"))) << said[0].toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        }
        EXPECT_EQ(Names(folder), *c.written ? std::vector<std::string>{c.written} : std::vector<std::string>{});
    }
    // The movie's save dialog, in either container, lists the MPEG-4 and QuickTime files alike.
    for (const int32_t container : {0, 1}) {
        SCOPED_TRACE(container);
        Local::PROF->MOVFormat(container);
        Answered seen;
        Export(clsExport::kMovie, QStringLiteral(""), QMessageBox::No, seen);
        ASSERT_TRUE(seen.saveDialog);
        EXPECT_TRUE(seen.filter.contains(QStringLiteral("*.mp4")) && seen.filter.contains(QStringLiteral("*.mov")))
            << seen.filter.toStdString();
        EXPECT_TRUE(seen.filter.contains(container == 1 ? QStringLiteral("(*.mp4") : QStringLiteral("(*.mov")))
            << "a bare name takes the chosen container's extension: " << seen.filter.toStdString();
    }
}

}  // namespace
}  // namespace apptest
