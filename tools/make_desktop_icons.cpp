// Draws the icons the desktop shows for the editor and its documents, as an icon-theme tree:
//   OUT/hicolor/NxN/apps/blendivore.png
//   OUT/hicolor/NxN/mimetypes/application-x-blendivore-KIND.png
// at every size in kSizes. The application icon is a rounded tile with the two overlapping pictures
// of a morph; a document icon is a page with a folded corner, the same two discs, and a small
// pictogram of its kind. Everything is drawn in a 256-unit square scaled to the size, with no text,
// so a build draws the same bytes every time.
//   make_desktop_icons <output folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Each size is both the pixel side and the folder name, 48 giving 48x48. Adding one yields another
// folder pair with thirteen more icons: the application's and one per document kind.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Rgb {
    double r, g, b;
};

constexpr Rgb kInk{0.16, 0.18, 0.24};
constexpr Rgb kWarm{0.93, 0.35, 0.22};
constexpr Rgb kCool{0.25, 0.55, 0.95};

// The colour stays the source of every later fill and stroke until another is set, which the
// pictograms rely on.
void Set(cairo_t* cr, const Rgb& c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Only lays the path; the caller fills it. Cairo joins each arc to the end of the one before with
// a straight line, which makes the sides. The radius must be at most half the shorter side.
void RoundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills in the current colour. Without the new path, the arc would be joined by a line to whatever
// point an unfinished path had left.
void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The morph: a warm and a cool disc overlapping, centred on (cx, cy), each of radius r.
void Morph(cairo_t* cr, double cx, double cy, double r) {
    Set(cr, kWarm, 0.92);
    Disc(cr, cx - r * 0.55, cy, r);
    // The cool disc goes second and more transparent, so the warm one shows through the overlap.
    // The centres lie 1.1 r apart, so the pair is 3.1 r wide: about 180 units for r = 58.
    Set(cr, kCool, 0.78);
    Disc(cr, cx + r * 0.55, cy, r);
}

void AppIcon(cairo_t* cr) {
    RoundedBox(cr, 12, 12, 232, 232, 48);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 0, 256, 256);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0.22, 0.24, 0.33);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.08, 0.09, 0.14);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so ours can be dropped here.
    cairo_pattern_destroy(tile);
    Morph(cr, 128, 102, 58);
    // The in-between frames, a row of growing steps under the pictures.
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        // Blends from kWarm at t = 0 to kCool at t = 1, with the numbers written out: 0.93 - 0.68
        // = 0.25 in red. A change to either constant has to be repeated here.
        cairo_set_source_rgba(cr, 0.93 - 0.68 * t, 0.35 + 0.20 * t, 0.22 + 0.73 * t, 1);
        // The top rises by as much as the height grows, so every bar stands on y = 216: 196 + 20
        // for the first, 164 + 52 for the last.
        RoundedBox(cr, 44 + i * 36, 196 - 8 * i, 24, 20 + 8 * i, 4);
        cairo_fill(cr);
    }
}

// The pictograms of the document kinds, drawn in ink in the box 96..216 x 150..230.
using Pictogram = std::function<void(cairo_t*)>;

// Strokes the current path and clears it, so the next shape starts afresh. The width is in units
// of the 256 square and shrinks with the icon.
void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void FilmStrip(cairo_t* cr) {
    cairo_rectangle(cr, 70, 166, 116, 52);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 80 + i * 36, 178, 26, 28);
        cairo_fill(cr);
    }
}

void AngleBrackets(cairo_t* cr) {
    cairo_move_to(cr, 102, 164);
    cairo_line_to(cr, 74, 192);
    cairo_line_to(cr, 102, 220);
    // Each move starts a separate piece of the same path, so one stroke draws both brackets and
    // the slash without lines between them.
    cairo_move_to(cr, 154, 164);
    cairo_line_to(cr, 182, 192);
    cairo_line_to(cr, 154, 220);
    cairo_move_to(cr, 138, 160);
    cairo_line_to(cr, 118, 224);
    Stroke(cr, 12);
}

void FramedPicture(cairo_t* cr) {
    cairo_rectangle(cr, 76, 164, 104, 60);
    Stroke(cr, 10);
    cairo_move_to(cr, 84, 218);
    cairo_line_to(cr, 116, 184);
    cairo_line_to(cr, 138, 206);
    cairo_line_to(cr, 152, 194);
    cairo_line_to(cr, 174, 218);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DotGrid(cairo_t* cr) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) Disc(cr, 86 + x * 28, 168 + y * 24, 8);
}

void Face(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.82, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // The squeeze to 0.82 must end before the stroke, or the pen would be squeezed too and the
    // line come out uneven. The path is not part of the saved state, so the ellipse survives the
    // restore.
    cairo_restore(cr);
    Stroke(cr, 9);
    Disc(cr, cx - r * 0.32, cy - r * 0.18, r * 0.13);
    Disc(cr, cx + r * 0.32, cy - r * 0.18, r * 0.13);
    cairo_new_path(cr);
    // Y points down, so angles grow clockwise and 0.2 to 0.8 of pi passes through the bottom of
    // the circle, giving a smile.
    cairo_arc(cr, cx, cy + r * 0.15, r * 0.38, M_PI * 0.2, M_PI * 0.8);
    Stroke(cr, 8);
}

void FaceLibrary(cairo_t* cr) {
    Face(cr, 128, 194, 34);
    cairo_rectangle(cr, 70, 156, 116, 76);
    Stroke(cr, 6);
}

void SkinWindow(cairo_t* cr) {
    cairo_rectangle(cr, 72, 162, 112, 62);
    Stroke(cr, 9);
    cairo_rectangle(cr, 72, 162, 112, 16);
    cairo_fill(cr);
    cairo_rectangle(cr, 86, 190, 34, 24);
    cairo_fill(cr);
    cairo_rectangle(cr, 132, 190, 40, 8);
    cairo_fill(cr);
    cairo_rectangle(cr, 132, 206, 28, 8);
    cairo_fill(cr);
}

void FaceModel(cairo_t* cr) {
    const double pts[][2] = {{92, 170}, {112, 164}, {144, 164}, {164, 170}, {170, 196}, {150, 222},
                             {128, 228}, {106, 222}, {86, 196}};
    cairo_new_path(cr);
    // With no current point, the first line only moves there, so the loop needs no special first
    // step.
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    Stroke(cr, 5);
    for (const auto& p : pts) Disc(cr, p[0], p[1], 8);
    Disc(cr, 112, 188, 7);
    Disc(cr, 144, 188, 7);
}

void FaceMix(cairo_t* cr) {
    // The heads are 49.2 units wide (2 * 30 * 0.82) and 42 apart, so their outlines cross by about
    // 7 units.
    Face(cr, 108, 194, 30);
    Face(cr, 150, 194, 30);
}

void Camera(cairo_t* cr) {
    RoundedBox(cr, 72, 172, 112, 56, 10);
    cairo_fill(cr);
    cairo_rectangle(cr, 100, 160, 40, 16);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    Disc(cr, 128, 200, 19);
    // Back to ink after the white lens; the smaller disc leaves a white ring 9 units wide.
    Set(cr, kInk);
    Disc(cr, 128, 200, 10);
}

void Curve(cairo_t* cr) {
    cairo_move_to(cr, 72, 226);
    // Each control point is level with its own end, so the curve leaves and arrives horizontally,
    // as an S.
    cairo_curve_to(cr, 128, 226, 128, 160, 184, 160);
    Stroke(cr, 11);
    Disc(cr, 72, 226, 10);
    Disc(cr, 184, 160, 10);
}

void TrackCurve(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        // Half a sine wave: the end dots sit at y = 212, the middle two highest at about 168.
        Disc(cr, 74 + 100 * t, 212 - 46 * std::sin(t * M_PI), 7);
    }
    cairo_move_to(cr, 168, 196);
    cairo_line_to(cr, 186, 220);
    cairo_line_to(cr, 158, 220);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PackerList(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 74, 162 + i * 18, 14, 12);
        cairo_fill(cr);
        cairo_rectangle(cr, 98, 164 + i * 18, i % 2 ? 64 : 84, 8);
        cairo_fill(cr);
    }
}

struct DocumentKind {
    const char* name;       // the part after "application-x-blendivore-"
    Rgb band;               // the colour of the page's lower band
    // Called last, in the page's 256-unit coordinates with ink already set; it may leave another
    // colour behind.
    Pictogram pictogram;
};

const std::vector<DocumentKind>& DocumentKinds() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<DocumentKind> kinds = {
        {"project", {1.00, 0.93, 0.86}, FilmStrip},
        {"project-xml", {1.00, 0.93, 0.86}, AngleBrackets},
        {"edit-frame", {0.88, 0.93, 1.00}, FramedPicture},
        {"dot-data", {0.88, 0.93, 1.00}, DotGrid},
        {"face-library", {0.90, 0.97, 0.90}, FaceLibrary},
        {"skin", {0.95, 0.92, 1.00}, SkinWindow},
        {"face-model", {0.90, 0.97, 0.90}, FaceModel},
        {"face-mix", {0.90, 0.97, 0.90}, FaceMix},
        {"camera", {1.00, 0.97, 0.85}, Camera},
        {"curve", {1.00, 0.97, 0.85}, Curve},
        {"track-curve", {1.00, 0.97, 0.85}, TrackCurve},
        {"packer-list", {0.95, 0.92, 1.00}, PackerList},
    };
    return kinds;
}

void DocumentIcon(cairo_t* cr, const DocumentKind& kind) {
    // The page with its upper right corner folded.
    const double left = 40, top = 12, right = 216, bottom = 244, fold = 52;
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right - fold, top);
    cairo_line_to(cr, right, top + fold);
    cairo_line_to(cr, right, bottom);
    cairo_line_to(cr, left, bottom);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.98);
    // Keeps the path, so the same outline can be stroked next.
    cairo_fill_preserve(cr);
    Set(cr, kInk, 0.55);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Inset by 4, half the outline's width, so the band meets the line's inner edge without
    // covering it.
    cairo_rectangle(cr, left + 4, 144, right - left - 8, bottom - 148);
    Set(cr, kind.band);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, right - fold, top);
    cairo_line_to(cr, right - fold, top + fold);
    cairo_line_to(cr, right, top + fold);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.80, 0.81, 0.84);
    cairo_fill_preserve(cr);
    Set(cr, kInk, 0.55);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Morph(cr, 112, 84, 36);
    // Morph leaves the cool colour set, and the pictograms start drawing without choosing their
    // own.
    Set(cr, kInk);
    kind.pictogram(cr);
}

bool Draw(const std::filesystem::path& file, int size, const std::function<void(cairo_t*)>& paint) {
    std::error_code error;
    // A folder that already exists is no error, so the tool can run again over its own output.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "make_desktop_icons: cannot make %s: %s\n", file.parent_path().c_str(),
                     error.message().c_str());
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Maps the 256-unit square onto the image: at size 16 one pixel covers 16 units.
    cairo_scale(cr, size / 256.0, size / 256.0);
    paint(cr);
    cairo_destroy(cr);
    // Cairo turns drawing on a failed surface into no-ops and keeps the error, so a surface that
    // could not be made is reported here.
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) std::fprintf(stderr, "make_desktop_icons: cannot write %s\n", file.c_str());
    return ok;
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first icon that fails, leaving those already written in
// place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_desktop_icons OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
    for (const int size : kSizes) {
        const std::filesystem::path folder = theme / (std::to_string(size) + "x" + std::to_string(size));
        if (!Draw(folder / "apps" / "blendivore.png", size, AppIcon)) return 1;
        for (const DocumentKind& kind : DocumentKinds()) {
            const std::string name = std::string("application-x-blendivore-") + kind.name + ".png";
            // Capturing the kind by reference works because Draw calls the function before it
            // returns.
            if (!Draw(folder / "mimetypes" / name, size, [&kind](cairo_t* cr) { DocumentIcon(cr, kind); })) return 1;
        }
    }
    return 0;
}
