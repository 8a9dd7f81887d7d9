/*
 * Turns annotated photos into pixels and model shapes, makes mirrored and turned copies of them,
 * and runs the engine's detector and shape search on a photo. ReadAnnotatedFace chains the
 * readers: points first, then the photo with its grey copy, then the mapping to model order.
 * DetectBox gives the square that FitInBox needs, and FitInBox hands its points back in photo
 * pixels, so they compare directly with the mapped annotation. Mirrored goes with MirrorShape and
 * Turned with TurnShape; each pair must use the same size and angle, or picture and points drift
 * apart.
 */
#include "tools/facedata/FaceData.h"

#include <algorithm>

#include "engine/zor/zorApeModel.h"
#include "engine/zor/zorDol.h"
#include "engine/zor/zorImage.h"

#include <fcntl.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace facedata {

QuietStdout::QuietStdout() {
    // Text already buffered has to leave before descriptor 1 is replaced, or it would end up in
    // /dev/null too.
    std::fflush(stdout);
    mSaved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
}

QuietStdout::~QuietStdout() {
    // Flushed while descriptor 1 still points at /dev/null, so buffered trace lines are dropped;
    // after the dup2 they would appear in the tool's output.
    std::fflush(stdout);
    dup2(mSaved, 1);
    close(mSaved);
}

// The ranges join without gap or overlap from 0 to 111, so the sum over the regions counts each
// model point once; face_fit_points divides that sum by kModel for its overall mean.
const Region kRegions[6] = {{"jaw", 0, 18},   {"eyes", 19, 40}, {"brows", 41, 56},
                            {"lips", 57, 76}, {"nose", 77, 92}, {"head outline", 93, 111}};

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> ReadList(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

bool ReadTem(const std::string& path, std::vector<ZORpointf>* points) {
    std::ifstream in(path);
    int count = 0;
    // The file opens with its point count, and only 189 is accepted. On a later failure the vector
    // is already resized and partly filled, so callers must go by the return value.
    if (!(in >> count) || count != kAnnotated) return false;
    points->assign(kAnnotated, ZORpointf{});
    for (ZORpointf& p : *points)
        if (!(in >> p.x >> p.y)) return false;
    return true;
}

namespace {

// The weights are not normalised, so they must add up to 1, as 0.5 + 0.25 + 0.25 does; otherwise
// the point is pulled towards or away from the picture's origin.
ZORpointf Mix(const std::vector<ZORpointf>& a, std::initializer_list<std::pair<int, float>> parts) {
    ZORpointf p{0, 0};
    for (auto [index, weight] : parts) {
        p.x += weight * a[size_t(index)].x;
        p.y += weight * a[size_t(index)].y;
    }
    return p;
}

// count points spread evenly by arc length along the polyline through the given points, both ends
// included.
void Resample(const std::vector<ZORpointf>& a, std::initializer_list<int> line, int count, ZORpointf* out) {
    std::vector<ZORpointf> p;
    for (int i : line) p.push_back(a[size_t(i)]);
    // length[i] is the distance along the line from its first point to point i. The line needs at
    // least two points, since the search below starts at segment 1.
    std::vector<double> length(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i)
        length[i] = length[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    for (int k = 0; k < count; ++k) {
        const double at = length.back() * k / (count - 1);
        size_t i = 1;
        while (i + 1 < p.size() && length[i] < at) ++i;
        const double span = length[i] - length[i - 1];
        // Two annotated points in the same place make a segment of length zero; its start is taken
        // instead of dividing by zero.
        const double t = span > 0 ? (at - length[i - 1]) / span : 0;
        out[k] = ZORpointf{float(p[i - 1].x + t * (p[i].x - p[i - 1].x)), float(p[i - 1].y + t * (p[i].y - p[i - 1].y))};
    }
}

// The iris outline point furthest to the image's left (or right).
ZORpointf IrisEdge(const std::vector<ZORpointf>& a, int first, bool right) {
    // Looks at the eight points from first on; on a tie the earlier one stays.
    int best = first;
    for (int i = first; i < first + 8; ++i)
        if (right ? a[size_t(i)].x > a[size_t(best)].x : a[size_t(i)].x < a[size_t(best)].x) best = i;
    return a[size_t(best)];
}

}  // namespace

void MapToModel(const std::vector<ZORpointf>& a, ZORpointf* m) {
    // Jaw: ear lobe to chin and chin to ear lobe, ten points each, the chin shared.
    Resample(a, {111, 125, 126, 127, 128, 129}, 10, m + 0);
    // Starts at m + 9, writing the chin (annotated 129) a second time, so twice ten points fill
    // the 19 places 0 to 18.
    Resample(a, {129, 130, 131, 132, 133, 114}, 10, m + 9);
    // Eyes: outer corner, upper lid, inner corner, lower lid; the iris edges; the pupil.
    const int eyeLeft[8] = {18, 19, 20, 21, 22, 30, 29, 28}, eyeRight[8] = {27, 26, 25, 24, 23, 31, 32, 33};
    // Both lists go round their eye from the outer corner, so step i names matching points on the
    // two eyes. The brow lists below are paired the same way.
    for (int i = 0; i < 8; ++i) m[19 + i] = a[size_t(eyeLeft[i])], m[30 + i] = a[size_t(eyeRight[i])];
    // Left and right are swapped between the two eyes, so 27 and 38 are both the iris edge nearer
    // the outer corner.
    m[27] = IrisEdge(a, 2, false), m[28] = IrisEdge(a, 2, true), m[29] = a[0];
    m[38] = IrisEdge(a, 10, true), m[39] = IrisEdge(a, 10, false), m[40] = a[1];
    // Brows: outer end, upper edge, inner end, lower edge.
    const int browLeft[8] = {71, 72, 73, 74, 75, 76, 84, 83}, browRight[8] = {82, 81, 80, 79, 78, 77, 85, 86};
    for (int i = 0; i < 8; ++i) m[41 + i] = a[size_t(browLeft[i])], m[49 + i] = a[size_t(browRight[i])];
    // Outer lips: corner, upper edge, corner, lower edge.
    const int lips[12] = {87, 88, 89, 90, 91, 92, 93, 108, 107, 106, 105, 104};
    for (int i = 0; i < 12; ++i) m[57 + i] = a[size_t(lips[i])];
    // Inner lips: the corners a little inside the mouth corners, the inner edges' middle points.
    m[69] = Mix(a, {{87, 0.5f}, {94, 0.25f}, {99, 0.25f}});
    m[70] = a[95], m[71] = a[96], m[72] = a[97];
    m[73] = Mix(a, {{93, 0.5f}, {98, 0.25f}, {103, 0.25f}});
    m[74] = a[102], m[75] = a[101], m[76] = a[100];
    // Nose: bridge side, wing and base round to the other side; nostrils; the tip.
    const int nose[13] = {50, 52, 61, 63, 64, 180, 55, 181, 69, 68, 66, 58, 56};
    for (int i = 0; i < 13; ++i) m[77 + i] = a[size_t(nose[i])];
    m[90] = Mix(a, {{65, 0.5f}, {179, 0.5f}});
    m[91] = Mix(a, {{70, 0.5f}, {182, 0.5f}});
    m[92] = Mix(a, {{55, 0.5f}, {54, 0.25f}, {60, 0.25f}});
    // Forehead line from the image-right ear's top over the hairline to the image-left ear's top.
    Resample(a, {112, 144, 143, 142, 141, 140, 139}, 5, m + 93);
    // Shares place 97 with the call above, so the two halves fill 93 to 101.
    Resample(a, {139, 138, 137, 136, 135, 134, 109}, 5, m + 97);
    // Ear rims, top to lobe.
    for (int i = 0; i < 5; ++i) m[102 + i] = a[size_t(115 + i)], m[107 + i] = a[size_t(120 + i)];
}

namespace {

// base has to stay the first member: libjpeg only knows a pointer to it, and OnJpegError casts
// that pointer back to reach jump.
struct JpegError {
    jpeg_error_mgr base;
    jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default handler ends the process; the
// jump brings control back into LoadPicture instead.
void OnJpegError(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

void MakeGrey(Picture* p) {
    p->grey.assign(size_t(p->width) * size_t(p->height), 0);
    ZORarr in, out;
    zorSetArr(&in, ZOR_RGBA32, p->width, p->height, p->rgba.data());
    zorSetArr(&out, ZOR_C1B8, p->width, p->height, p->grey.data());
    out.stride = p->width;
    zorConvertImage(&in, &out);
}

}  // namespace

bool LoadPicture(const std::string& path, Picture* picture) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnJpegError;
    // Returns 0 when first reached and 1 when OnJpegError jumps here. It must come before the
    // libjpeg calls below, which may raise an error. After a failure the picture may be partly
    // filled.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which chooses a default colour space, and starting the
    // decompression, which fixes it. The constant is a libjpeg-turbo extension.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    picture->width = int(info.output_width);
    picture->height = int(info.output_height);
    picture->rgba.assign(size_t(picture->width) * size_t(picture->height) * 4, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->rgba.data() + size_t(info.output_scanline) * size_t(picture->width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    MakeGrey(picture);
    return true;
}

FaceRead ReadAnnotatedFace(const std::string& folder, const std::string& line, Picture* picture, ZORpointf* model) {
    // "a/b.jpg" becomes "a/b", so its points are looked for in "a/b.tem". They are read first,
    // which spares decoding a photo without usable points.
    const std::string stem = line.substr(0, line.rfind('.'));
    std::vector<ZORpointf> annotated;
    if (!ReadTem(folder + "/" + stem + ".tem", &annotated)) return FaceRead::NoPoints;
    if (!LoadPicture(folder + "/" + line, picture)) return FaceRead::NoPicture;
    MapToModel(annotated, model);
    return FaceRead::Read;
}

uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Picture Mirrored(const Picture& p) {
    Picture m = p;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const size_t from = size_t(y) * size_t(p.width) + size_t(x), to = size_t(y) * size_t(p.width) + size_t(p.width - 1 - x);
            for (int c = 0; c < 4; ++c) m.rgba[4 * to + size_t(c)] = p.rgba[4 * from + size_t(c)];
            m.grey[to] = p.grey[from];
        }
    return m;
}

// out must not be the same array as shape, because a partner's point would be overwritten before
// it is read. With width 100, x = 10 becomes 89, matching the pixel move in Mirrored.
void MirrorShape(const ZORpointf* shape, int width, ZORpointf* out) {
    for (int i = 0; i < kModel; ++i) {
        const ZORpointf p = shape[kApeMirrorPartner[i]];
        out[i] = ZORpointf{float(width - 1) - p.x, p.y};
    }
}

namespace {

struct Turn {
    double c, s, cx, cy;
};

Turn TurnAbout(int width, int height, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return {std::cos(a), std::sin(a), (width - 1) / 2.0, (height - 1) / 2.0};
}

}  // namespace

Picture Turned(const Picture& p, double degrees) {
    Picture t = p;
    std::fill(t.rgba.begin(), t.rgba.end(), uint8_t(0));
    std::fill(t.grey.begin(), t.grey.end(), uint8_t(0));
    const Turn r = TurnAbout(p.width, p.height, degrees);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // The source of each pixel: its place turned back.
            const double dx = x - r.cx, dy = y - r.cy;
            // The inverse of the rotation in TurnShape. Going from target to source gives each
            // target pixel one value, with no holes.
            const double sx = r.cx + r.c * dx + r.s * dy, sy = r.cy - r.s * dx + r.c * dy;
            const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            const size_t to = size_t(y) * size_t(p.width) + size_t(x);
            // Set before the bounds test, so pixels with no source stay opaque black.
            t.rgba[4 * to + 3] = 255;
            if (x0 < 0 || y0 < 0 || x0 + 1 >= p.width || y0 + 1 >= p.height) continue;
            const double fx = sx - x0, fy = sy - y0;
            const size_t a = size_t(y0) * size_t(p.width) + size_t(x0), b = a + size_t(p.width);
            auto mix = [&](double v00, double v01, double v10, double v11) {
                // Adding 0.5 makes the cast round: 10 and 20 at fx 0.25, fy 0 give 12.5, stored as
                // 13.
                return uint8_t(std::clamp((v00 * (1 - fx) + v01 * fx) * (1 - fy) + (v10 * (1 - fx) + v11 * fx) * fy + 0.5, 0.0, 255.0));
            };
            for (int c = 0; c < 3; ++c)
                t.rgba[4 * to + size_t(c)] = mix(p.rgba[4 * a + size_t(c)], p.rgba[4 * (a + 1) + size_t(c)],
                                                  p.rgba[4 * b + size_t(c)], p.rgba[4 * (b + 1) + size_t(c)]);
            t.grey[to] = mix(p.grey[a], p.grey[a + 1], p.grey[b], p.grey[b + 1]);
        }
    return t;
}

void TurnShape(const ZORpointf* shape, int width, int height, double degrees, ZORpointf* out) {
    const Turn r = TurnAbout(width, height, degrees);
    for (int i = 0; i < kModel; ++i) {
        const double dx = shape[i].x - r.cx, dy = shape[i].y - r.cy;
        out[i] = ZORpointf{float(r.cx + r.c * dx - r.s * dy), float(r.cy + r.s * dx + r.c * dy)};
    }
}

bool DetectBox(ZORdol* detector, const Picture& picture, FitBox* box) {
    ZORdolresult* result = zorDolResultCreate();
    ZORimginfo info = zorImginfo(const_cast<uint8_t*>(picture.rgba.data()), ZOR_RGBA32, picture.width, picture.height,
                                 picture.width * 4);
    zorDolSearch(detector, &info, 64, result);
    int best = -1;
    // The widest face wins, with at most 32 results looked at.
    for (int i = 0; i < result->count && i < 32; ++i)
        if (best < 0 || result->faces[i].width > result->faces[best].width) best = i;
    if (best >= 0) {
        const ZORrect& r = result->faces[best];
        // The square depends on the face's width alone: a face 110 wide at (50, 60) gives corner
        // (30, 29) and side 149 after truncation. It is not clipped, so it may reach past the
        // picture's edges.
        box->x = int(r.x - 0.18 * r.width);
        box->y = int(r.y - 0.28 * r.width);
        box->side = int(1.36 * r.width);
    }
    zorDolResultRelease(&result);
    return best >= 0;
}

void FitInBox(ZORape* ape, const float* mapx, const float* mapy, const Picture& picture, const FitBox& box,
              ZORpointf* out, ZORpointf* start) {
    std::vector<uint8_t> search(256 * 256, 0);
    ZORarr source, target;
    zorSetArr(&source, ZOR_C1B8, picture.width, picture.height, const_cast<uint8_t*>(picture.grey.data()));
    source.stride = picture.width;
    zorSetArr(&target, ZOR_C1B8, 256, 256, search.data());
    // Photo pixels per search pixel. The same k and box corner carry the fitted points back: with
    // k = 2 and box.x = 30, search x 100 is photo x 230.
    const float k = float(box.side) / 256.0f;
    const float similarity[4] = {k, 0, float(box.x), float(box.y)};
    zorImageSRT(&source, &target, similarity, 1);
    ZORimginfo info = zorImginfo(search.data(), ZOR_C1B8, 256, 256, 256);
    zorApeSetImage(ape, &info);
    // The map values are scaled to 188 search pixels and shifted by (34, 53), so a mapx of 0.5
    // lands at 128, the middle. Point 40 goes first, then 29.
    const float pupils[2][2] = {{34 + 188 * mapx[40], 53 + 188 * mapy[40]}, {34 + 188 * mapx[29], 53 + 188 * mapy[29]}};
    zorApeResetModel(ape, 0, pupils);
    ZORpointf fitted[kModel];
    // Read between the reset and the search, so start holds the initial placement and not the
    // fitted result; null skips it.
    if (start) {
        zorApeReconModel(ape, 0, fitted);
        for (int i = 0; i < kModel; ++i) start[i] = ZORpointf{box.x + fitted[i].x * k, box.y + fitted[i].y * k};
    }
    zorApeSearch(ape, 0, nullptr, nullptr, fitted);
    for (int i = 0; i < kModel; ++i) out[i] = ZORpointf{box.x + fitted[i].x * k, box.y + fitted[i].y * k};
}

double PupilDistance(const ZORpointf* s) { return std::hypot(s[40].x - s[29].x, s[40].y - s[29].y); }

}  // namespace facedata
