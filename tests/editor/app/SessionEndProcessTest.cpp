// The session ending while the editor program writes a 1920x1080 MPEG-4 movie, seen from outside the
// process as a session manager sees it: the program started on its own (on the X server of
// xvfb-run, under openbox), File > Export Movie... chosen and the save dialog answered with the keys
// a user presses, the signal sent from here, and the process reaped by this test, its parent. It is
// gone within the two seconds a logout gives, with status 0 and its settings written, and no movie,
// whole or partial, is left. (Only the parent sees the end as it happens: a program whose parent has
// gone stays in the process table until init reaps it, which on some machines looks only every
// couple of seconds.)
#include "bench/BenchProject.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/ProjectContent.h"
#include "tests/editor/app/WindowManager.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace apptest {
namespace {

using Clock = std::chrono::steady_clock;

bool Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testsupport::RunCommand(argv).exitCode == 0;
}

// Keys pressed and released on the X server's keyboard, reaching whichever window has it.
bool Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"key", "--delay", "60"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Xdotool(arguments);
}

// The visible windows of process `pid` whose title matches `title` (a regular expression), each in
// sight: its corner on the screen.
std::vector<std::string> WindowsOf(pid_t pid, const std::string& title) {
    std::vector<std::string> shown;
    const testsupport::CommandResult found =
        testsupport::RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name", title});
    const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
    for (const QString& id : QString::fromStdString(found.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch at =
            position.match(QString::fromStdString(testsupport::RunCommand({"xdotool", "getwindowgeometry", id.toStdString()}).out));
        if (at.hasMatch() && at.captured(1).toInt() >= 0 && at.captured(2).toInt() >= 0) shown.push_back(id.toStdString());
    }
    return shown;
}

// The id of such a window once there is one, or empty after `seconds`.
std::string WaitForWindow(pid_t pid, const std::string& title, int seconds = 60) {
    const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
        const std::vector<std::string> ids = WindowsOf(pid, title);
        if (!ids.empty()) return ids.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window of `pid` titled `title` made active, and its id once the X server's keyboard focus is
// on it; empty when that did not come about within `seconds`. Keys pressed before would reach the
// window that had the focus (on a busy machine the window manager may still be moving it), and the
// window is looked up by its title each time, since the toolkit may make a window anew.
std::string FocusOn(pid_t pid, const std::string& title, int seconds = 20) {
    const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
        const std::vector<std::string> ids = WindowsOf(pid, title);
        if (!ids.empty()) {
            Xdotool({"windowactivate", "--sync", ids.back()});
            const std::string focused =
                QString::fromStdString(testsupport::RunCommand({"xdotool", "getwindowfocus"}).out).trimmed().toStdString();
            if (std::find(ids.begin(), ids.end(), focused) != ids.end()) return focused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// Return pressed on the window titled `title` until `done` holds: a key the busy machine lost is
// pressed again, as a user would. Whether that came about.
bool ReturnUntil(pid_t pid, const std::string& title, const std::function<bool()>& done) {
    for (int press = 0; press < 3; ++press) {
        // A window that no longer takes the keyboard may have taken the key after all: it is then
        // waited for.
        if (!FocusOn(pid, title, press == 0 ? 20 : 5).empty()) {
            if (press > 0) std::cout << "[ NOTE     ] Return again on " << title << std::endl;
            if (!Keys({"Return"})) return false;
        }
        for (int i = 0; i < 200; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return false;
}


struct Case {
    const char* name;
    int signal;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SessionEndProcess : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        manager = new WindowManager;
        ASSERT_TRUE(manager->Start()) << "openbox does not manage the screen";
    }
    static void TearDownTestSuite() {
        delete manager;
        manager = nullptr;
    }

    void SetUp() override {
        home = data.File("home");
        ASSERT_TRUE(QDir().mkpath(Q(home)));
        // A user who has answered the set-up window (English, diagnosed), turned the start-up wizard
        // off, and last exported MPEG-4 movies: the default settings with those answers.
        const QString folder = Q(data.File("share/Korvenix Blendivore"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile defaults(QStringLiteral(BV_RESOURCES_DIR "/Blendivore.ini"));
        ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(defaults.readAll());
        for (const auto& [key, value] : {std::pair{"Language", "English"}, {"Diagnosed", "1"}, {"DontShowWizard", "1"},
                                         {"ExportFormat", "8"}, {"MOVFormat", "1,0"}}) {
            const QRegularExpression line(QStringLiteral("\n%1=[^\n]*\n").arg(QLatin1String(key)));
            ASSERT_TRUE(text.contains(line)) << key;
            text.replace(line, QStringLiteral("\n%1=%2\n").arg(QLatin1String(key), QLatin1String(value)));
        }
        // The folder of the last export, where the save dialog starts.
        output = Q(data.File("out"));
        ASSERT_TRUE(QDir().mkpath(output));
        const QRegularExpression exportHead(QStringLiteral("\n\\[Export\\]\n"));
        ASSERT_TRUE(text.contains(exportHead));
        text.replace(exportHead, QStringLiteral("\n[Export]\nExportPath=%1\n").arg(output));
        settings = folder + QStringLiteral("/Blendivore.ini");
        QFile answered(settings);
        ASSERT_TRUE(answered.open(QIODevice::WriteOnly) && answered.write(text.toUtf8()) > 0);
        answered.close();
        ASSERT_FALSE(WindowPosWritten()) << "the default settings hold a window position";

        // One sequence of 900 frames between two 1920x1080 pictures, far longer than the test lets
        // it run; written with settings of its own, beside the editor's.
        std::unique_ptr<FramePack> keys[2];
        for (int i = 0; i < 2; ++i) {
            const QString file = Q(data.File("pic" + std::to_string(i) + ".png"));
            ASSERT_TRUE(benchproject::Picture(1920, 1080, i).save(file, "PNG"));
            keys[i] = benchproject::WholeFrame(core::FolderItem(file), 1920, 1080, i);
        }
        project = data.File("movie.blp");
        Local::PROF = std::make_shared<clsProfile>(ProfilePlaces{core::FolderItem(QStringLiteral(BV_APP_DIR)),
                                                                 core::FolderItem(Q(data.File("writer/data"))),
                                                                 core::FolderItem(Q(data.File("writer/docs")))});
        std::string why;
        const ProjectError saved = SaveProjectContent(
            core::FolderItem(Q(project)),
            benchproject::OneSequence(1920, 1080, 900, std::move(keys[0]), std::move(keys[1])), &why);
        Local::PROF.reset();
        ASSERT_EQ(saved, ProjectError::None) << why;
    }

    void TearDown() override {
        if (editor <= 0) return;
        kill(editor, SIGKILL);
        waitpid(editor, nullptr, 0);
    }

    // The editor program started as the desktop starts it, with the project to open, in the test's
    // home; this test is its parent.
    void StartEditor() {
        const auto replaced = [](const std::string& entry) {
            for (const char* name : {"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "QT_QPA_PLATFORM="})
                if (entry.rfind(name, 0) == 0) return true;
            return false;
        };
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!replaced(*e)) env.emplace_back(*e);
        env.push_back("HOME=" + home);
        env.push_back("XDG_DATA_HOME=" + data.File("share"));
        env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
        env.push_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = BV_EDITOR;
        char* argv[] = {program.data(), project.data(), nullptr};
        ASSERT_EQ(posix_spawn(&editor, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    }

    // The settings file holds the main window's place and size, which only the end writes (the
    // defaults hold none: 0,0,0,0).
    bool WindowPosWritten() const {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) &&
               QString::fromUtf8(file.readAll())
                   .contains(QRegularExpression(QStringLiteral("\nWindowPos=-?\\d+,-?\\d+,[1-9]\\d*,[1-9]\\d*\n")));
    }

    // The titles of the editor's windows in sight, for a failure's message.
    std::string ShownTitles() const {
        std::string titles;
        const testsupport::CommandResult found =
            testsupport::RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(editor), "--name", "."});
        for (const QString& id : QString::fromStdString(found.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            titles += "[" + QString::fromStdString(testsupport::RunCommand({"xdotool", "getwindowname", id.toStdString()}).out)
                                .trimmed()
                                .toStdString() + "] ";
        return titles;
    }

    QStringList LeftInOutput() const { return QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // The bytes the run has written so far, under whatever name.
    qint64 Written() const {
        qint64 bytes = 0;
        for (const QFileInfo& f : QDir(output).entryInfoList(QDir::Files | QDir::Hidden)) bytes += f.size();
        return bytes;
    }

    testsupport::TempDir data;
    std::string home, project;
    QString settings, output;
    pid_t editor = 0;
    static WindowManager* manager;
};

WindowManager* SessionEndProcess::manager = nullptr;

TEST_P(SessionEndProcess, EndsTheProgramWithinTwoSecondsAndLeavesNoMovie) {
    const Case c = GetParam();
    StartEditor();
    ASSERT_GT(editor, 0);
    // The main window in sight with the project once the splash has gone (the toolkit may have made
    // the window anew meanwhile), given the keyboard.
    const std::string title = "^movie - Korvenix Blendivore$";
    ASSERT_FALSE(WaitForWindow(editor, title).empty()) << "the main window with the project did not come into sight";
    for (int i = 0; i < 100 && !WindowsOf(editor, "splash").empty(); ++i) QTest::qWait(100);
    const std::string main = WaitForWindow(editor, title);
    ASSERT_FALSE(main.empty()) << "the main window went out of sight";
    ASSERT_FALSE(FocusOn(editor, title).empty()) << "the main window did not take the keyboard";

    // File > Export Movie... from the keyboard (the menu opens on its first item; up from there come
    // Quit, then Export Movie...), and Export in its dialog.
    ASSERT_TRUE(Keys({"alt+f"}));
    ASSERT_TRUE(Keys({"Up", "Up", "Return"}));
    ASSERT_FALSE(WaitForWindow(editor, "^Export Movie( |$)", 30).empty()) << "File > Export Movie... showed no export dialog";
    ASSERT_TRUE(ReturnUntil(editor, "^Export Movie( |$)", [this] { return !WindowsOf(editor, "^Export as ").empty(); }))
        << "the export dialog's Export asked for no file";
    // The save dialog starts in the folder of the last export with the project's name, and takes it:
    // the movie's file is begun.
    ASSERT_TRUE(ReturnUntil(editor, "^Export as ", [this] { return Written() > 0; }))
        << "the save dialog did not take the name: " << ShownTitles();

    // The signal comes while the encoder is in full flow: frames are in the file already.
    for (int i = 0; i < 600 && Written() < 256 * 1024; ++i) QTest::qWait(100);
    ASSERT_GE(Written(), 256 * 1024) << "the export did not get under way; the editor shows: " << ShownTitles();
    ASSERT_EQ(waitpid(editor, nullptr, WNOHANG), 0) << "the editor ended before the signal";

    const Clock::time_point sent = Clock::now();
    ASSERT_EQ(kill(editor, c.signal), 0);
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(editor, &status, WNOHANG)) == 0 && Clock::now() - sent < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
    ASSERT_EQ(reaped, editor) << "the editor still runs " << took << " ms after the signal";
    editor = 0;
    std::cout << "[ ENDED    ] " << took << " ms after the signal" << std::endl;

    EXPECT_LT(took, 2000) << "the editor ended " << took << " ms after the signal";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the editor ended with status " << status << (WIFSIGNALED(status) ? ", by a signal" : "");
    EXPECT_TRUE(WindowPosWritten()) << "the settings were not written back";
    EXPECT_TRUE(LeftInOutput().isEmpty()) << LeftInOutput().join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndProcess,
                         ::testing::Values(Case{"Term", SIGTERM}, Case{"HangUp", SIGHUP}, Case{"Interrupt", SIGINT}),
                         [](const ::testing::TestParamInfo<Case>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace apptest
