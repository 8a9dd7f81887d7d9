// A player package stands alone: the template's files need nothing beyond the base desktop that
// the base list names (objdump's view of every file), with their licences; and a package exported
// by export_project, started where the machine's Qt, ICU, GStreamer and the other libraries the
// package carries are hidden (an empty file bound over each in a private mount namespace), shows
// its frames one after another on the X server that xvfb-run starts, on the package's libraries.
#include "tests/editor/export/ExportFixture.h"
#include "tests/support/ColourNear.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
// The sanitized build's programs load the machine's LLVM at start (cmake/Sanitizers.cmake), and
// with it the machine's ICU, which its XML library needs: there ICU is not the package's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMachinesIcuAtStart = true;
#else
constexpr bool kMachinesIcuAtStart = false;
#endif
}  // namespace

namespace exporttest {
namespace {

namespace fs = std::filesystem;
using testsupport::RunCommand;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sonames of the base list.
std::set<std::string> BaseLibraries() {
    std::set<std::string> base;
    for (std::string line : Lines(ReadText(BV_PLAYER_BASE_LIST))) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        if (words >> name) base.insert(name);
    }
    return base;
}

// objdump's entries of the file's dynamic section by key ("NEEDED", "RUNPATH"), and the newest
// glibc version it asks for.
struct Dynamic {
    std::vector<std::string> needed;
    std::string runPath;
    int glibcMinor = 0;
};
Dynamic ReadDynamic(const fs::path& file) {
    Dynamic d;
    const auto run = RunCommand({"objdump", "-p", file.string()});
    EXPECT_EQ(run.exitCode, 0) << file;
    static const std::regex glibc("GLIBC_2\\.([0-9]+)");
    for (const std::string& line : Lines(run.out)) {
        std::istringstream words(line);
        std::string key, value;
        if (words >> key >> value) {
            if (key == "NEEDED") d.needed.push_back(value);
            if (key == "RUNPATH" || key == "RPATH") d.runPath = value;
        }
        for (std::sregex_iterator m(line.begin(), line.end(), glibc), end; m != end; ++m)
            d.glibcMinor = std::max(d.glibcMinor, std::stoi((*m)[1]));
    }
    return d;
}

// The package's program and the libraries, plug-ins and helper it carries.
std::vector<fs::path> CarriedFiles(const fs::path& package) {
    std::vector<fs::path> files;
    for (const char* folder : {"lib", "plugins", "gstreamer-1.0", "libexec"})
        for (const auto& e : fs::recursive_directory_iterator(package / folder))
            if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The Debian packages of the files, as dpkg knows them; each path is asked under both spellings of
// the merged /usr.
std::set<std::string> PackagesOf(const std::set<std::string>& paths) {
    std::vector<std::string> argv{"dpkg-query", "-S"};
    for (const std::string& p : paths) {
        argv.push_back(p);
        argv.push_back(p.rfind("/usr/", 0) == 0 ? p.substr(4) : "/usr" + p);
    }
    std::set<std::string> packages;
    for (const std::string& line : Lines(RunCommand(argv).out)) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos || line.find(',') < colon) continue;
        packages.insert(line.substr(0, line.substr(0, colon).find(':')));
    }
    return packages;
}

// The libraries that the base libraries of this machine stand on, with themselves: the packages a
// desktop without Qt still has, which hold no Qt.
std::set<std::string> BasePackages() {
    std::set<std::string> paths;
    const std::string cache = RunCommand({"ldconfig", "-p"}).out;
    for (const std::string& soname : BaseLibraries()) {
        for (const std::string& line : Lines(cache)) {
            std::istringstream words(line);
            std::string name;
            const size_t arrow = line.find(" => ");
            if (!(words >> name) || name != soname || arrow == std::string::npos || line.find("x86-64") == std::string::npos)
                continue;
            const std::string path = line.substr(arrow + 4);
            paths.insert(path);
            static const std::regex resolved("=> (/[^ ]+)");
            const std::string ldd = RunCommand({"ldd", path}).out;
            for (std::sregex_iterator m(ldd.begin(), ldd.end(), resolved), end; m != end; ++m) paths.insert((*m)[1]);
            break;
        }
    }
    return PackagesOf(paths);
}

// Every library file (and GStreamer's scanner) of the packages the package's licence list names and
// of every installed Qt 6, ICU and GStreamer package, less the base desktop's.
std::vector<std::string> FilesToHide(const fs::path& package) {
    std::set<std::string> packages;
    for (const std::string& line : Lines(ReadText(package / "Licences" / "Packages.txt"))) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) packages.insert(line.substr(tab + 1, line.find(' ', tab) - tab - 1));
    }
    const auto installed = RunCommand({"dpkg-query", "-W", "-f", "${db:Status-Abbrev} ${Package}\\n", "libqt6*", "qt6-*",
                                       "libicu*", "libgstreamer*", "gstreamer1.0-*"});
    for (const std::string& line : Lines(installed.out))
        if (line.rfind("ii ", 0) == 0) packages.insert(line.substr(line.rfind(' ') + 1));
    for (const std::string& kept : BasePackages()) packages.erase(kept);
    EXPECT_TRUE(packages.count("libqt6core6") && packages.count("libgstreamer1.0-0") &&
                (kMachinesIcuAtStart || packages.count("libicu72")));

    std::vector<std::string> argv{"dpkg-query", "-L"};
    argv.insert(argv.end(), packages.begin(), packages.end());
    std::set<std::string> files;
    static const std::regex library("\\.so(\\.[0-9.]+)?$|/gst-plugin-scanner$");
    for (const std::string& file : Lines(RunCommand(argv).out)) {
        std::error_code error;
        if (std::regex_search(file, library) && fs::is_regular_file(fs::symlink_status(file, error)))
            files.insert(fs::canonical(file, error).string());
    }
    return {files.begin(), files.end()};
}

// Whether the screen shows a frame-sized block of the colour.
bool ShowsFrameOf(const QImage& screen, QRgb colour) {
    const QRect box = testsupport::BoxOfColour(screen, colour, 40);
    return std::abs(box.width() - kWidth) <= 1 && std::abs(box.height() - kHeight) <= 1;
}

// Whether the screen shows a frame of the second sequence, whose green turns white: any of its frames
// but the last, nearly white ones, which are not told apart from the window's own white. (Its green
// frame alone stands a fifteenth of a second each round, which screenshots taken a few times a second
// can miss for long.)
bool ShowsTheSecondSequence(const QImage& screen) {
    const QRect box = testsupport::BoxOfPixels(
        screen, [](QRgb p) { return qGreen(p) > 215 && qRed(p) < 200 && std::abs(qRed(p) - qBlue(p)) <= 40; });
    return std::abs(box.width() - kWidth) <= 1 && std::abs(box.height() - kHeight) <= 1;
}

// The files the process has mapped.
std::set<std::string> Mapped(pid_t pid) {
    std::set<std::string> files;
    for (const std::string& line : Lines(ReadText("/proc/" + std::to_string(pid) + "/maps"))) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos) files.insert(line.substr(slash));
    }
    return files;
}

// The player started in a private mount namespace with the files hidden; the child tells through
// the pipe which step failed (and errno) when it cannot start.
struct HiddenRun {
    pid_t pid = -1;
    std::string failedStep;
    int error = 0;
};
HiddenRun StartHidden(const std::string& program, const std::vector<std::string>& hidden, const std::string& empty,
                      const std::vector<std::string>& environment) {
    std::vector<char*> env;
    for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return {-1, "pipe", errno};
    const pid_t pid = fork();
    if (pid == 0) {
        // Only system calls from here: the parent has threads.
        auto fail = [&](char step) {
            const int e = errno;
            char message[1 + sizeof e];
            message[0] = step;
            std::memcpy(message + 1, &e, sizeof e);
            (void)!write(report[1], message, sizeof message);
            _exit(127);
        };
        if (unshare(CLONE_NEWNS) != 0) fail('u');
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail('p');
        for (const std::string& file : hidden)
            if (mount(empty.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) fail('b');
        execve(argv[0], argv, env.data());
        fail('e');
    }
    close(report[1]);
    HiddenRun run{pid, {}, 0};
    char message[1 + sizeof(int)];
    if (read(report[0], message, sizeof message) == ssize_t(sizeof message)) {
        const std::map<char, std::string> steps{{'u', "unshare"}, {'p', "mount --make-rprivate"},
                                                {'b', "mount --bind"}, {'e', "exec"}};
        run.failedStep = steps.at(message[0]);
        std::memcpy(&run.error, message + 1, sizeof run.error);
        waitpid(pid, nullptr, 0);
        run.pid = -1;
    }
    close(report[0]);
    return run;
}

struct SoundKind;

class StandalonePackage : public ExportSandbox {
protected:
    // Exports the project with that kind of sound (made from the WAVE file) as a package and plays
    // it with the machine's own Qt, ICU and GStreamer hidden.
    void PlaysHidden(const core::FolderItem& wave, const SoundKind& kind);
};

TEST_F(StandalonePackage, TheTemplateCarriesEveryLibraryItsFilesNeedNothingOfTheBaseAndTheirLicences) {
    const auto unzip = RunCommand({"unzip", "-q", BV_RESOURCES_DIR "/Player.zip", "-d", mOut.Path()});
    ASSERT_EQ(unzip.exitCode, 0) << unzip.err;
    const fs::path package = fs::path(mOut.Path()) / "BlendivorePlayer.app";
    const std::set<std::string> base = BaseLibraries();
    ASSERT_TRUE(base.count("libc.so.6") && base.count("libGL.so.1") && base.count("libxcb.so.1"));

    // Every file the package's program loads, and what each needs: in the package or in the base.
    std::vector<fs::path> files = CarriedFiles(package);
    for (const char* f : {"lib/libQt6Core.so.6", "lib/libQt6Widgets.so.6", "lib/libQt6Multimedia.so.6",
                          "lib/libicuuc.so.72", "lib/libgstreamer-1.0.so.0", "plugins/platforms/libqxcb.so",
                          "plugins/multimedia/libgstreamermediaplugin.so", "gstreamer-1.0/libgstpulseaudio.so",
                          "gstreamer-1.0/libgstwavparse.so", "gstreamer-1.0/libgstmpg123.so",
                          "libexec/gst-plugin-scanner"})
        EXPECT_TRUE(std::count(files.begin(), files.end(), package / f)) << f;
    std::set<std::string> licensed;
    for (const std::string& line : Lines(ReadText(package / "Licences" / "Packages.txt"))) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        licensed.insert(line.substr(0, tab));
        const std::string debian = line.substr(tab + 1, line.find(' ', tab) - tab - 1);
        EXPECT_GT(fs::file_size(package / "Licences" / (debian + ".txt")), 100u) << debian;
    }
    int newestGlibc = 0;
    files.push_back(package / "BlendivorePlayer");
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, package).string();
        SCOPED_TRACE(name);
        EXPECT_FALSE(base.count(file.filename().string())) << "a base library is copied";
        if (name != "BlendivorePlayer") {
            EXPECT_TRUE(licensed.count(name)) << "no licence";
        }
        const Dynamic d = ReadDynamic(file);
        for (const std::string& need : d.needed)
            EXPECT_TRUE(base.count(need) || fs::is_regular_file(package / "lib" / need)) << "needs " << need;
        // The run path leads from the file's folder to the package's libraries.
        ASSERT_EQ(d.runPath.rfind("$ORIGIN", 0), 0u) << d.runPath;
        const fs::path libraries = file.parent_path().string() + d.runPath.substr(std::strlen("$ORIGIN"));
        EXPECT_EQ(fs::canonical(libraries), fs::canonical(package / "lib"));
        newestGlibc = std::max(newestGlibc, d.glibcMinor);
    }
    // Qt finds its plug-ins in the package; the read-me names the glibc the files need.
    EXPECT_NE(ReadText(package / "qt.conf").find("Plugins=plugins"), std::string::npos);
    const std::string readMe = ReadText(package / "ReadMe.txt");
    EXPECT_NE(readMe.find("glibc 2." + std::to_string(newestGlibc) + " or later"), std::string::npos) << readMe;
    EXPECT_EQ(readMe.find("apt-get"), std::string::npos);
}

// Kinds of sound a movie may have (WAVE and MP3 files), and the package's GStreamer reader of each.
struct SoundKind {
    const char* file;
    const char* reader;
};
constexpr SoundKind kSoundKinds[] = {
    {"tone.wav", "gstreamer-1.0/libgstwavparse.so"},
    {"tone.mp3", "gstreamer-1.0/libgstmpg123.so"},
};

TEST_F(StandalonePackage, AnExportedPackagePlaysWhereTheMachinesQtIcuAndGStreamerAreHidden) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    mSound = true;
    const core::FolderItem wave = ToneWave();
    for (const SoundKind& kind : kSoundKinds) {
        SCOPED_TRACE(kind.file);
        PlaysHidden(wave, kind);
        if (HasFatalFailure() || IsSkipped()) return;
    }
}

void StandalonePackage::PlaysHidden(const core::FolderItem& wave, const SoundKind& kind) {
    mSoundFile = wave.Parent().Child(QString::fromLatin1(kind.file));
    if (mSoundFile.NativePath() != wave.NativePath()) {
        const auto converted = RunCommand({"ffmpeg", "-v", "error", "-y", "-i", wave.NativePath().toStdString(),
                                           mSoundFile.NativePath().toStdString()});
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
    }
    const core::FolderItem out = Out(QStringLiteral("Geburtstag Ölmühle %1.app").arg(QString::fromLatin1(kind.file)));
    const ToolRun run = Run({Project().NativePath(), QStringLiteral("player"), out.NativePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const fs::path package = out.NativePath().toStdString();
    const std::string player = (package / "BlendivorePlayer").string();

    // The loader, through the package's run paths, finds every Qt, ICU and GStreamer library in it.
    for (const std::string& file : {player, (package / "plugins/platforms/libqxcb.so").string(),
                                    (package / "plugins/multimedia/libgstreamermediaplugin.so").string()}) {
        const auto ldd = RunCommand({"ldd", file});
        ASSERT_EQ(ldd.exitCode, 0) << ldd.err;
        EXPECT_EQ(ldd.out.find("not found"), std::string::npos) << ldd.out;
        static const std::regex line(kMachinesIcuAtStart ? "\\s(lib(Qt6|gst)\\S*) => (.+) \\(0x"
                                                         : "\\s(lib(Qt6|icu|gst)\\S*) => (.+) \\(0x");
        int carried = 0;
        for (std::sregex_iterator m(ldd.out.begin(), ldd.out.end(), line), end; m != end; ++m, ++carried)
            EXPECT_EQ(fs::canonical((*m)[3].str()), fs::canonical(package / "lib" / (*m)[1].str())) << file;
        EXPECT_GE(carried, 3) << ldd.out;
    }

    if (geteuid() != 0) GTEST_SKIP() << "hiding the machine's libraries needs root (a private mount namespace)";
    const std::vector<std::string> hidden = FilesToHide(package);
    ASSERT_GT(hidden.size(), 50u);
    const std::string empty = mOut.Path() + "/empty";
    std::ofstream(empty).close();
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "LD_LIBRARY_PATH=", 16) != 0)
            environment.push_back(*e);
    const HiddenRun started = StartHidden(player, hidden, empty, environment);
    if (started.failedStep == "unshare" && (started.error == EPERM || started.error == EINVAL || started.error == ENOSYS))
        GTEST_SKIP() << "a private mount namespace is refused here: " << std::strerror(started.error);
    ASSERT_TRUE(started.failedStep.empty()) << started.failedStep << ": " << std::strerror(started.error);

    // It shows the first sequence's red frame and, playing on, the second's green one.
    bool red = false, green = false, running = true;
    std::set<std::string> mapped;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    const std::string reader = (package / kind.reader).string();
    while (running && !(red && green && mapped.count(reader)) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        running = waitpid(started.pid, nullptr, WNOHANG) == 0;
        if (!running) break;
        mapped = Mapped(started.pid);
        if (red && green) continue;  // waiting for the sound alone
        const std::string shot = mOut.Path() + "/screen.png";
        if (RunCommand({"import", "-window", "root", "png:" + shot}).exitCode != 0) continue;
        const QImage screen = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
        red = red || ShowsFrameOf(screen, qRgb(255, 0, 0));
        green = green || ShowsTheSecondSequence(screen);
    }
    if (running) {
        kill(started.pid, SIGTERM);
        waitpid(started.pid, nullptr, 0);
    }
    EXPECT_TRUE(running) << "the player ended";
    EXPECT_TRUE(red) << "the first frame never showed";
    EXPECT_TRUE(green) << "the player did not play on to the second sequence";
    // Qt, its X platform and the sound's GStreamer back end with the reader of its sound file, all
    // from the package.
    for (const char* f : {"lib/libQt6Core.so.6", "plugins/platforms/libqxcb.so",
                          "plugins/multimedia/libgstreamermediaplugin.so", "lib/libgstreamer-1.0.so.0", kind.reader})
        EXPECT_TRUE(mapped.count((package / f).string())) << f << " is not loaded";
    for (const std::string& file : mapped)
        if (std::regex_search(file, std::regex(kMachinesIcuAtStart ? "libQt6|libgst" : "libQt6|libicu|libgst"))) {
            EXPECT_EQ(file.rfind(package.string(), 0), 0u) << file;
        }
}

}  // namespace
}  // namespace exporttest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    // This program writes the project off screen; the player it starts uses the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
