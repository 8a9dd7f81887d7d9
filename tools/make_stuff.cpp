// make_stuff: writes the shipped overlay content into an application folder's "Stuff" folder: one
// folder a kind (Background, Mask, Foreground, Transition, Light, Sound) with its pictures (PNG) and
// sounds (WAVE). Usage: make_stuff STUFF_FOLDER
#include "tools/stuff_art.h"
#include "tools/stuff_sounds.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stuff STUFF_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    auto folder = [&root](const char* kind) {
        std::error_code error;
        std::filesystem::create_directories(root / kind, error);
        return root / kind;
    };
    for (const stuff::StuffPicture& p : stuff::StuffPictures()) {
        const std::string path = (folder(p.folder) / p.name).string();
        cairo_surface_t* s = p.draw();
        const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "make_stuff: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    for (const stuff::StuffSound& s : stuff::StuffSounds()) {
        const std::string path = (folder("Sound") / s.name).string();
        if (!stuff::WriteWave(path, s.synthesise())) {
            std::fprintf(stderr, "make_stuff: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
