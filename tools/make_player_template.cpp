// Build-time tool: writes the player template Resources/Player.zip, the player application folder
// BlendivorePlayer.app holding the player executable (mode 0755) and a default index
// Contents/Resources/list.ini, which the editor unpacks for every player package it writes. Files
// after --beside go next to the executable, files after --resource into Contents/Resources.
//
//   make_player_template OUTPUT.zip PLAYER_EXECUTABLE [--beside FILE...] [--resource FILE...]
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <string>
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
    return SetMode(archive, index, S_IFREG | mode);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_player_template OUTPUT.zip PLAYER_EXECUTABLE [--beside FILE...] [--resource FILE...]\n",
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
        if (arg == "--beside") folder = bundle;
        else if (arg == "--resource") folder = bundle + "Contents/Resources/";
        else if (folder.empty()) return Fail(archive, "a file before --beside or --resource: " + arg);
        else if (!AddFile(archive, folder + BaseName(arg), zip_source_file(archive, arg.c_str(), 0, -1), 0644))
            return Fail(archive, "cannot add " + arg);
    }
    if (zip_close(archive) != 0) return Fail(archive, std::string("cannot write ") + argv[1]);
    return 0;
}
