// Build-time tool: gathers what the player package carries beside its program so that it runs on a
// desktop without Qt: the plug-ins of plugins.txt, and every library the program and those plug-ins
// need (their ELF needs, followed through each copy) that the base list does not name. Copies are
// stripped and given a run path relative to themselves ($ORIGIN), so the package finds its own
// libraries wherever it is; qt.conf points Qt at the package's plug-ins. Each copied file's Debian
// package (dpkg -S) gives its licence text, put in Licences/ with a list of the files and packages.
//
//   collect_player_runtime PLAYER PACKED_PLAYER FOLDER QT_PLUGINS GST_PLUGINS GST_SCANNER
//                          BASE_LIST PLUGIN_LIST GLIBC
//
// PACKED_PLAYER is the program as the package carries it; FOLDER (made anew) receives the rest.
// GLIBC ("2.N") is the oldest glibc the package's read-me promises: a file that needs a newer one
// fails the collection.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Failure {
    std::string what;
};

// Runs the program with its arguments (no shell) and gives its standard output; its exit status in
// `status`. A quiet run sends its errors nowhere.
std::string Run(const std::vector<std::string>& argv, int& status, bool quiet = false) {
    int out[2];
    if (pipe(out) != 0) throw Failure{"cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        close(out[0]);
        throw Failure{"cannot run " + argv[0] + ": " + std::strerror(error)};
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    waitpid(pid, &status, 0);
    return text;
}

std::string RunChecked(const std::vector<std::string>& argv) {
    int status = 0;
    std::string text = Run(argv, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure{argv[0] + " failed on " + argv.back()};
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The data file's lines without comments and blanks at either end.
std::vector<std::string> DataLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure{"cannot read " + path};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return lines;
}

// A glibc version "2.N" as N.
int GlibcMinor(const std::string& version) { return std::atoi(version.c_str() + 2); }

// The sonames the object names (its DT_NEEDED entries), as objdump reads them, and the newest glibc
// version of the symbols it takes from glibc.
struct ObjectNeeds {
    std::vector<std::string> libraries;
    int glibcMinor = 0;
};
ObjectNeeds Needs(const fs::path& object) {
    ObjectNeeds needs;
    for (const std::string& line : Lines(RunChecked({"objdump", "-p", object.string()}))) {
        std::istringstream words(line);
        std::string key, value;
        if (words >> key >> value && key == "NEEDED") needs.libraries.push_back(value);
        for (size_t at = line.find("GLIBC_2."); at != std::string::npos; at = line.find("GLIBC_2.", at + 1))
            needs.glibcMinor = std::max(needs.glibcMinor, GlibcMinor(line.substr(at + 6)));
    }
    return needs;
}

// Where the loader finds each library the object needs, directly or through others, as ldd says.
std::map<std::string, std::string> Resolved(const fs::path& object) {
    std::map<std::string, std::string> found;
    for (const std::string& line : Lines(RunChecked({"ldd", object.string()}))) {
        std::istringstream words(line);
        std::string name, arrow, path;
        if (words >> name >> arrow >> path && arrow == "=>" && path.front() == '/') found[name] = path;
    }
    return found;
}

// A copy of the file (links followed), without symbols, its run path set relative to itself.
void CopyForPackage(const fs::path& from, const fs::path& to, const std::string& runPath) {
    fs::create_directories(to.parent_path());
    RunChecked({"strip", "--strip-unneeded", "-o", to.string(), fs::canonical(from).string()});
    RunChecked({"patchelf", "--set-rpath", runPath, to.string()});
}

// The Debian packages that installed the files, asked of dpkg at once; a file is tried under the
// path's other spelling of the merged /usr (/lib and /usr/lib), then as the file its links lead to.
std::map<std::string, std::string> DebianPackages(const std::map<std::string, fs::path>& files) {
    std::map<std::string, std::string> packages;  // key -> package
    std::vector<std::map<std::string, std::string>> rounds(3);  // path asked -> key
    for (const auto& [key, file] : files) {
        const std::string s = file.string();
        rounds[0][s] = key;
        rounds[1][s.rfind("/usr/", 0) == 0 ? s.substr(4) : "/usr" + s] = key;
        rounds[2][fs::canonical(file).string()] = key;
    }
    for (const auto& round : rounds) {
        std::vector<std::string> argv{"dpkg-query", "-S"};
        for (const auto& [path, key] : round)
            if (!packages.count(key)) argv.push_back(path);
        if (argv.size() == 2) break;
        int status = 0;
        for (const std::string& line : Lines(Run(argv, status, true))) {
            const size_t colon = line.find(": ");
            if (colon == std::string::npos) continue;
            const std::string package = line.substr(0, colon);
            const auto it = round.find(line.substr(colon + 2));
            if (it == round.end() || package.find(',') != std::string::npos) continue;  // a shared folder
            packages.emplace(it->second, package);
        }
    }
    for (const auto& [key, file] : files)
        if (!packages.count(key)) throw Failure{"no Debian package holds " + file.string()};
    return packages;
}

struct Collector {
    fs::path folder;
    std::set<std::string> base;
    std::set<std::string> copied;                        // sonames in lib/
    std::map<std::string, fs::path> originalOf;         // path in the package -> the system's file
    std::deque<std::pair<fs::path, fs::path>> pending;  // (original, its path in the package)
    int glibcMinor = 0;                                 // the newest glibc any of them needs
    std::string glibcUser;                              // ... and one that needs it

    void Note(const fs::path& original, const fs::path& inPackage) {
        originalOf[fs::relative(inPackage, folder).string()] = original;
        pending.emplace_back(original, inPackage);
    }

    void AddLibrary(const std::string& soname, const fs::path& original) {
        if (base.count(soname) || !copied.insert(soname).second) return;
        const fs::path to = folder / "lib" / soname;
        CopyForPackage(original, to, "$ORIGIN");
        Note(original, to);
    }

    // Follows the needs of every copied file until each is in the package or in the base.
    void Close() {
        while (!pending.empty()) {
            const fs::path original = pending.front().first;
            pending.pop_front();
            const std::map<std::string, std::string> where = Resolved(original);
            const ObjectNeeds needs = Needs(original);
            if (needs.glibcMinor > glibcMinor) {
                glibcMinor = needs.glibcMinor;
                glibcUser = original.string();
            }
            for (const std::string& need : needs.libraries) {
                if (base.count(need) || copied.count(need)) continue;
                const auto it = where.find(need);
                if (it == where.end()) throw Failure{original.string() + " needs " + need + ", which is not found"};
                AddLibrary(need, it->second);
            }
        }
    }
};

// The library's path as the loader's cache knows it.
std::string CachedLibrary(const std::string& soname) {
    for (const std::string& line : Lines(RunChecked({"ldconfig", "-p"}))) {
        const size_t arrow = line.find(" => ");
        std::istringstream words(line);
        std::string name;
        if (words >> name && name == soname && arrow != std::string::npos && line.find("x86-64") != std::string::npos)
            return line.substr(arrow + 4);
    }
    throw Failure{"the loader knows no " + soname};
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw Failure{"cannot write " + path.string()};
}

// Licences/: each Debian package's copyright file, and which file of the package came from which
// package and version.
void WriteLicences(const Collector& c) {
    std::set<std::string> packages;
    std::ostringstream list;
    list << "The libraries and plug-ins in this folder are copies of the files of these Debian packages;\n"
            "each package's licence text is in the file of its name here.\n\n";
    for (const auto& [file, package] : DebianPackages(c.originalOf)) {
        const std::string name = package.substr(0, package.find(':'));
        packages.insert(name);
        const std::string version = RunChecked({"dpkg-query", "-W", "-f=${Version}", package});
        list << file << "\t" << name << " " << version << "\n";
    }
    for (const std::string& name : packages) {
        const fs::path copyright = fs::path("/usr/share/doc") / name / "copyright";
        std::ifstream in(copyright, std::ios::binary);
        if (!in) throw Failure{"no licence text at " + copyright.string()};
        std::ostringstream text;
        text << in.rdbuf();
        WriteText(c.folder / "Licences" / (name + ".txt"), text.str());
    }
    WriteText(c.folder / "Licences" / "Packages.txt", list.str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fputs("usage: collect_player_runtime PLAYER PACKED_PLAYER FOLDER QT_PLUGINS GST_PLUGINS GST_SCANNER "
                   "BASE_LIST PLUGIN_LIST GLIBC\n",
                   stderr);
        return 2;
    }
    try {
        const fs::path player = argv[1], packedPlayer = argv[2], qtPlugins = argv[4], gstPlugins = argv[5],
                       scanner = argv[6];
        Collector c;
        c.folder = argv[3];
        fs::remove_all(c.folder);
        fs::create_directories(c.folder);
        for (const std::string& soname : DataLines(argv[7])) c.base.insert(soname);

        CopyForPackage(player, packedPlayer, "$ORIGIN/lib");
        c.pending.emplace_back(player, packedPlayer);
        for (const std::string& line : DataLines(argv[8])) {
            std::istringstream words(line);
            std::string kind, name;
            words >> kind >> name;
            if (kind == "qt") {
                const fs::path to = c.folder / "plugins" / name;
                CopyForPackage(qtPlugins / name, to, "$ORIGIN/../../lib");
                c.Note(qtPlugins / name, to);
            } else if (kind == "gstreamer") {
                const fs::path to = c.folder / "gstreamer-1.0" / name;
                CopyForPackage(gstPlugins / name, to, "$ORIGIN/../lib");
                c.Note(gstPlugins / name, to);
            } else if (kind == "library") {
                c.AddLibrary(name, CachedLibrary(name));
            } else {
                throw Failure{"unknown kind in " + std::string(argv[8]) + ": " + line};
            }
        }
        // GStreamer reads its plug-ins' descriptions in a helper program of its own.
        const fs::path scannerCopy = c.folder / "libexec" / scanner.filename();
        CopyForPackage(scanner, scannerCopy, "$ORIGIN/../lib");
        c.Note(scanner, scannerCopy);
        c.Close();
        if (c.glibcMinor > GlibcMinor(argv[9]))
            throw Failure{c.glibcUser + " needs glibc 2." + std::to_string(c.glibcMinor) + ", newer than the " +
                          argv[9] + " the read-me names"};

        WriteText(c.folder / "qt.conf",
                  "# Qt finds its plug-ins in this package, whatever the machine has installed.\n"
                  "[Paths]\nPrefix=.\nLibraries=lib\nPlugins=plugins\n");
        WriteLicences(c);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "collect_player_runtime: %s\n", failure.what.c_str());
        return 1;
    } catch (const fs::filesystem_error& error) {
        std::fprintf(stderr, "collect_player_runtime: %s\n", error.what());
        return 1;
    }
    return 0;
}
