// Writes the face model dialog's presets and its picture into the Resources folder:
//   FaceModel1.blo  the default face model;
//   FaceModel2.blo  the head outline alone (jaw and head outline, with their lines);
//   FaceModel3.blo  eyes, brows, lips and nose without the outline;
//   Face-Models.jpg the 514 x 514 face the dialog draws the model's points over, drawn from the
//                   engine's built-in mean shape so the picture and the points always agree.
//   make_face_models <Resources folder>
#include "editor/face/FaceModelFile.h"
#include "engine/face/FaceMeanShape.h"
#include "engine/zor/zorApe.h"
#include "tools/cairo_jpeg.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 514;  // the dialog's drawable face canvas
constexpr double kScale = kSide / 256.0;

// The point ranges of the face's parts.
bool InOutline(int i) { return i <= 18 || i >= 93; }

// The default model with only the points for which `keep` holds: the other points leave the model
// and so do the lines that touch them.
Face::FaceModelData Part(bool (*keep)(int)) {
    Face::FaceModelData model = Face::DefaultFaceModel();
    for (int i = 0; i < Face::kModelPoints; ++i)
        if (!keep(i)) model.Kinds[size_t(i)] = 0;
    std::vector<std::pair<int16_t, int16_t>> lines;
    for (const auto& line : model.Lines)
        if (keep(line.first) && keep(line.second)) lines.push_back(line);
    model.Lines = lines;
    return model;
}

bool WriteModel(const std::string& path, const Face::FaceModelData& model) {
    const std::vector<uint8_t> bytes = Face::FaceModelBytes(model);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

struct Shape {
    std::vector<float> v;
    double X(int i) const { return v[size_t(i)] * kScale; }
    double Y(int i) const { return v[size_t(112 + i)] * kScale; }
};

void Path(cairo_t* cr, const Shape& s, const std::vector<int>& points, bool closed) {
    cairo_new_path(cr);
    for (int i : points) cairo_line_to(cr, s.X(i), s.Y(i));
    if (closed) cairo_close_path(cr);
}

std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

void DrawFace(cairo_t* cr, const Shape& s) {
    cairo_set_source_rgb(cr, 0.26, 0.28, 0.31);
    cairo_paint(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The head: the jaw from one side to the other, then the head outline over the top.
    std::vector<int> head = Range(0, 18);
    for (int i : Range(93, 101)) head.push_back(i);
    Path(cr, s, head, true);
    cairo_set_source_rgb(cr, 0.56, 0.47, 0.41);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.40, 0.33, 0.29);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The other outline chains, faint.
    cairo_set_source_rgb(cr, 0.45, 0.40, 0.37);
    cairo_set_line_width(cr, 2);
    Path(cr, s, Range(102, 106), false);
    cairo_stroke(cr);
    Path(cr, s, Range(107, 111), false);
    cairo_stroke(cr);
    // Brows, eyes and lips filled in soft greys.
    struct Loop {
        int from, to;
        double grey;
    };
    const Loop loops[] = {{41, 48, 0.30}, {49, 56, 0.30}, {19, 26, 0.80}, {30, 37, 0.80}, {57, 68, 0.42}, {69, 76, 0.36}};
    for (const Loop& l : loops) {
        Path(cr, s, Range(l.from, l.to), true);
        cairo_set_source_rgb(cr, l.grey + 0.05, l.grey, l.grey - 0.02);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.32, 0.27, 0.24);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The irises: the middle of each eye's outline.
    for (int from : {19, 30}) {
        double cx = 0, cy = 0;
        for (int i = from; i < from + 8; ++i) {
            cx += s.X(i) / 8;
            cy += s.Y(i) / 8;
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 7, 0, 6.283185307179586);
        cairo_set_source_rgb(cr, 0.22, 0.19, 0.17);
        cairo_fill(cr);
    }
    // The nose.
    Path(cr, s, Range(77, 89), false);
    cairo_set_source_rgb(cr, 0.40, 0.33, 0.29);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

bool DrawPicture(const std::string& path, const Shape& s) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    DrawFace(cr, s);
    cairo_destroy(cr);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && WriteJpeg(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_face_models <Resources folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = WriteModel(dir + "/FaceModel1.blo", Face::DefaultFaceModel());
    ok = WriteModel(dir + "/FaceModel2.blo", Part(InOutline)) && ok;
    ok = WriteModel(dir + "/FaceModel3.blo", Part([](int i) { return !InOutline(i); })) && ok;
    const ZORapemodel* model = zorApeBuiltinModel();
    Shape mean{std::vector<float>(2 * kApePoints, 0.0f)};
    if (model) FaceMeanShapeOf(model->mapx, model->mapy, kApePoints, mean.v.data());
    ok = model && DrawPicture(dir + "/Face-Models.jpg", mean) && ok;
    if (!ok) std::fprintf(stderr, "make_face_models: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
