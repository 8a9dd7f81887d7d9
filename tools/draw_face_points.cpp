// Draws the 189 annotated points of a few faces (small grey dots) and the 112 model points mapped from
// them (coloured by region, joined by the lines of the default face model, numbered) into PNG files, to
// check the mapping by eye. The pictures are for looking at only; keep them out of the repository.
//   draw_face_points FACE-DATA-FOLDER OUT-FOLDER LIST-LINE...   (e.g. shape/001_03.jpg)
#include "tools/facedata/FaceData.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The default face model's lines: (kind, from, to) with 1-based points; 0 a closed loop, 1 an open
// chain, 2 one line.
const int kModelLines[23][3] = {{1, 1, 19},  {0, 20, 27}, {2, 22, 28}, {2, 22, 29}, {2, 26, 28}, {2, 26, 29},
                                {0, 31, 38}, {2, 33, 39}, {2, 33, 40}, {2, 37, 39}, {2, 37, 40}, {0, 42, 49},
                                {0, 50, 57}, {0, 58, 69}, {0, 70, 77}, {2, 58, 70}, {2, 64, 74}, {1, 78, 90},
                                {1, 94, 102}, {1, 108, 112}, {1, 103, 107}, {2, 19, 94}, {2, 1, 102}};

const double kRegionColour[6][3] = {{1, 0.6, 0}, {0, 0.9, 1}, {0.2, 1, 0.2}, {1, 0.2, 0.8}, {1, 1, 0.2}, {0.6, 0.6, 1}};

void Line(cairo_t* c, const ZORpointf* m, int a, int b) {
    cairo_move_to(c, m[a].x, m[a].y);
    cairo_line_to(c, m[b].x, m[b].y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: draw_face_points FACE-DATA-FOLDER OUT-FOLDER LIST-LINE...\n");
        return 2;
    }
    const std::string folder = argv[1], out = argv[2];
    for (int a = 3; a < argc; ++a) {
        const std::string line = argv[a], stem = line.substr(0, line.rfind('.'));
        std::vector<ZORpointf> annotated;
        facedata::Picture picture;
        if (!facedata::ReadTem(folder + "/" + stem + ".tem", &annotated) || !facedata::LoadPicture(folder + "/" + line, &picture)) {
            std::fprintf(stderr, "cannot read %s\n", line.c_str());
            return 1;
        }
        ZORpointf m[facedata::kModel];
        facedata::MapToModel(annotated, m);
        const int scale = 2;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width * scale, picture.height * scale);
        const int stride = cairo_image_surface_get_stride(s);
        uint8_t* px = cairo_image_surface_get_data(s);
        for (int y = 0; y < picture.height * scale; ++y)
            for (int x = 0; x < picture.width * scale; ++x) {
                const uint8_t* p = &picture.rgba[(size_t(y / scale) * size_t(picture.width) + size_t(x / scale)) * 4];
                uint8_t* q = px + size_t(y) * size_t(stride) + size_t(x) * 4;
                q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
            }
        cairo_surface_mark_dirty(s);
        cairo_t* c = cairo_create(s);
        cairo_scale(c, scale, scale);
        cairo_set_source_rgb(c, 0.6, 0.6, 0.6);
        for (const ZORpointf& p : annotated) {
            cairo_arc(c, p.x, p.y, 1.0, 0, 6.3);
            cairo_fill(c);
        }
        cairo_set_line_width(c, 0.6);
        cairo_set_source_rgb(c, 1, 1, 1);
        for (const auto& r : kModelLines) {
            if (r[0] == 2) {
                Line(c, m, r[2] - 1, r[1] - 1);
                continue;
            }
            for (int i = r[1] - 1; i < r[2] - 1; ++i) Line(c, m, i, i + 1);
            if (r[0] == 0) Line(c, m, r[2] - 1, r[1] - 1);
        }
        cairo_stroke(c);
        cairo_set_font_size(c, 4);
        for (int g = 0; g < 6; ++g) {
            const facedata::Region& region = facedata::kRegions[g];
            cairo_set_source_rgb(c, kRegionColour[g][0], kRegionColour[g][1], kRegionColour[g][2]);
            for (int i = region.first; i <= region.last; ++i) {
                cairo_arc(c, m[i].x, m[i].y, 1.4, 0, 6.3);
                cairo_fill(c);
                cairo_move_to(c, m[i].x + 1.5, m[i].y - 1.5);
                cairo_show_text(c, std::to_string(i).c_str());
            }
        }
        cairo_destroy(c);
        std::string name = stem.substr(stem.rfind('/') + 1);
        const std::string file = out + "/" + name + "-points.png";
        const bool written = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
