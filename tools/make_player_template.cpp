// Build-time tool: writes the player template Resources/Player.zip, the player application folder
// BlendivorePlayer.app holding the player executable (mode 0755) and a default index
// Contents/Resources/list.ini, which the editor unpacks for every player package it writes. Files
// after --beside go next to the executable, files after --resource into Contents/Resources; the
// contents of a folder after --tree go next to the executable with their folders, an executable
// file keeping its mode 0755.
//
//   make_player_template OUTPUT.zip PLAYER_EXECUTABLE [--beside FILE...] [--resource FILE...]
//                        [--tree FOLDER]
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

const char kBundle[] = "BlendivorePlayer.app/";
const char kDefaultIndex[] =
    "[MORPH]\n"
    "Name=Blendivore Player\n"
    "Total=0\n"
    "\n"
    "[SETTINGS]\n"
    "AutoLoop=1\n"
    "AutoReverse=0\n"
    "Speed=15\n";

int Fail(zip_t* archive, const std::string& what) {
    std::fprintf(stderr, "make_player_template: %s: %s\n", what.c_str(), archive ? zip_strerror(archive) : "");
    if (archive) zip_discard(archive);
    return 1;
}

// Unix kind and permission bits in the entry's external attributes (a folder also gets the MS-DOS
// folder bit).
bool SetMode(zip_t* archive, zip_int64_t index, mode_t mode) {
    zip_uint32_t attributes = zip_uint32_t(mode) << 16;
    if (S_ISDIR(mode)) attributes |= 0x10;
    return zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) == 0;
}

bool AddFolder(zip_t* archive, const std::string& name) {
    const zip_int64_t index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
    return index >= 0 && SetMode(archive, index, S_IFDIR | 0755);
}

bool AddFile(zip_t* archive, const std::string& name, zip_source_t* source, mode_t mode) {
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // The fastest deflate: the libraries make up most of the archive and gain little from more.
    return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) == 0 &&
           SetMode(archive, index, S_IFREG | mode);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every folder and file under `root`, by its path below it, in name order so that the archive is
// the same from build to build.
bool AddTree(zip_t* archive, const std::string& bundle, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> items;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        items.push_back(it->path());
    if (error) return false;
    std::sort(items.begin(), items.end());
    for (const fs::path& item : items) {
        const std::string name = bundle + fs::relative(item, root).generic_string();
        struct stat st {};
        if (lstat(item.c_str(), &st) != 0) return false;
        if (S_ISDIR(st.st_mode)) {
            if (!AddFolder(archive, name + "/")) return false;
        } else if (!S_ISREG(st.st_mode) ||
                   !AddFile(archive, name, zip_source_file(archive, item.c_str(), 0, -1),
                            (st.st_mode & 0111) ? 0755 : 0644)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_player_template OUTPUT.zip PLAYER_EXECUTABLE [--beside FILE...] [--resource FILE...] [--tree FOLDER]\n",
                   stderr);
        return 2;
    }
    struct stat player {};
    if (stat(argv[2], &player) != 0 || !S_ISREG(player.st_mode)) return Fail(nullptr, std::string("no player at ") + argv[2]);
    int code = 0;
    zip_t* archive = zip_open(argv[1], ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return Fail(nullptr, std::string("cannot create ") + argv[1]);
    const std::string bundle = kBundle;
    if (!AddFolder(archive, bundle) || !AddFolder(archive, bundle + "Contents/") ||
        !AddFolder(archive, bundle + "Contents/Resources/"))
        return Fail(archive, "cannot add the folders");
    if (!AddFile(archive, bundle + "BlendivorePlayer", zip_source_file(archive, argv[2], 0, -1), 0755))
        return Fail(archive, std::string("cannot add ") + argv[2]);
    if (!AddFile(archive, bundle + "Contents/Resources/list.ini",
                 zip_source_buffer(archive, kDefaultIndex, std::strlen(kDefaultIndex), 0), 0644))
        return Fail(archive, "cannot add the index");
    std::string folder;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tree") {
            if (++i >= argc) return Fail(archive, "no folder after --tree");
            if (!AddTree(archive, bundle, argv[i])) return Fail(archive, std::string("cannot add the folder ") + argv[i]);
            continue;
        }
        if (arg == "--beside") folder = bundle;
        else if (arg == "--resource") folder = bundle + "Contents/Resources/";
        else if (folder.empty()) return Fail(archive, "a file before --beside or --resource: " + arg);
        else if (!AddFile(archive, folder + BaseName(arg), zip_source_file(archive, arg.c_str(), 0, -1), 0644))
            return Fail(archive, "cannot add " + arg);
    }
    if (zip_close(archive) != 0) return Fail(archive, std::string("cannot write ") + argv[1]);
    return 0;
}
