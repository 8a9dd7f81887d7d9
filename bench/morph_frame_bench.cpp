// Rendering and reading back morph frames of two pictures, a row for each frame size and dot count
// (by default 640x360, 1280x720 and 1920x1080 with 500 dots, and 1920x1080 with 100 and 2044 dots;
// `morph_frame_bench SIZES DOTS` takes comma lists such as 1280x720,3840x2160 100,500): the engine's
// frame (shape points, the mesh drawn twice, read-back), against a bare EGL program that draws the same
// textured triangles from ready vertex arrays and reads back (the most this machine's OpenGL gives),
// and against a CPU morph that warps each triangle with an affine map and blends, as face-morph
// scripts commonly do.
#include "bench/BenchMorphView.h"
#include "bench/BenchTiming.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Engine and bare GL are timed in each of these rounds. The slower CPU morph runs only in the
// first three, so its median comes from fewer values.
constexpr int kRounds = 5;
// The row being measured.
int gWidth = 1920, gHeight = 1080, gDots = 500;
// Each timing divides by its own frame count, so results stay milliseconds a frame although the
// CPU morph renders a tenth as many.
constexpr int kGLFrames = 30, kCPUFrames = 3;
using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

// Two opaque pictures and gDots dots that move up to 40 pixels between them.
struct Scene {
    fixtures::Pixels source, target;
    std::vector<KEYPOINT> sourceDots, targetDots;
};

// The generator and the noise picture have fixed seeds, so repeated runs of one build at the same
// size and dot count measure the same scene.
Scene MakeScene() {
    Scene s;
    s.source = fixtures::Gradient(gWidth, gHeight);
    s.target = fixtures::Noise(gWidth, gHeight, 3);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(1, gWidth - 1), y(1, gHeight - 1), move(-40, 40);
    for (int i = 0; i < gDots; ++i) {
        const float sx = x(random), sy = y(random);
        // Clamping keeps a moved dot at least one pixel inside the picture: at width 1920, a dot
        // at 1900 moved by 40 lands on 1919, not 1940.
        const float tx = std::clamp(sx + move(random), 1.0f, gWidth - 1.0f);
        const float ty = std::clamp(sy + move(random), 1.0f, gHeight - 1.0f);
        s.sourceDots.push_back(KEYPOINT{sx, sy, 0, 0, 0, 0});
        s.targetDots.push_back(KEYPOINT{tx, ty, 0, 0, 0, 0});
    }
    return s;
}

// Spreads the frames strictly between the two ends. Three frames give 0.25, 0.5 and 0.75, so 0 and
// 1 never occur and both pictures contribute to each frame.
float Position(int frame, int frames) { return float(frame + 1) / float(frames + 1); }

// The engine: one render session, every frame rendered through the export and read back.
double EngineMsPerFrame() {
    // Zero stands for failure here and in BareMsPerFrame. Row checks for it before dividing and in
    // its result.
    if (MorphRenderStart(gWidth, gHeight, 1) != 1) return 0;
    MorphRenderFrame(0.5f, 0.5f, 0.5f);  // first use of the textures
    MV->GetImage();
    // The clock starts after the warm-up frame and stops before the session ends, so neither
    // session set-up nor tear-down is counted.
    auto start = Clock::now();
    for (int i = 0; i < kGLFrames; ++i) {
        const float a = Position(i, kGLFrames);
        MorphRenderFrame(a, a, a);
        MV->GetImage();
    }
    const double ms = MillisecondsSince(start) / kGLFrames;
    MorphRenderEnd();
    return ms;
}

// The floor: the same triangles of both pictures from vertex arrays made once, into a framebuffer
// object of the same size, blended and read back; no shape points, no mesh lookups.
double BareMsPerFrame(gl::OffscreenGLHost& host, const Scene& scene) {
    gl::OffscreenGLHost::Framebuffer fb(host, gWidth, gHeight);
    if (!fb.IsReady()) return 0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is gHeight and top is 0, so y grows downwards and vertices can be given in the same
    // pixel coordinates as the dots.
    glOrtho(0, gWidth, gHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLuint textures[2];
    glGenTextures(2, textures);
    const fixtures::Pixels* pictures[2] = {&scene.source, &scene.target};
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // The default minifying filter needs mipmaps. Only level 0 is uploaded, so without this
        // setting the texture would be incomplete and would not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gWidth, gHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pictures[i]->rgba.data());
    }
    // The engine's mesh at the middle of the morph, as flat arrays.
    auto point = [&](const std::vector<KEYPOINT>& dots, uint16_t v) {
        // Mesh indices 0 to 3 are the picture corners, in the order top left, bottom left, bottom
        // right, top right; index 4 is the first dot. At 1920x1080, v = 2 gives (1920, 1080).
        // CpuMorph builds its point lists in the same order, and both must agree with Tri.
        return v < 4 ? FPOINT{float(v == 2 || v == 3) * gWidth, float(v == 1 || v == 2) * gHeight}
                     : FPOINT{dots[v - 4].x, dots[v - 4].y};
    };
    std::vector<float> vertices, sourceTex, targetTex;
    for (int32_t t = 0; t < TotalTri; ++t)
        for (uint16_t v : Tri[t].p) {
            const FPOINT s = point(scene.sourceDots, v), d = point(scene.targetDots, v);
            // Positions are fixed halfway between the two pictures, so all bare frames draw
            // identical geometry and only the blend factor changes. Texture coordinates are the
            // dots' own places scaled to 0..1.
            vertices.insert(vertices.end(), {(s.x + d.x) / 2, (s.y + d.y) / 2});
            sourceTex.insert(sourceTex.end(), {s.x / gWidth, s.y / gHeight});
            targetTex.insert(targetTex.end(), {d.x / gWidth, d.y / gHeight});
        }
    // Two floats make one vertex. Triangles share no vertices in these arrays, so the count is
    // three times TotalTri.
    const GLsizei count = GLsizei(vertices.size() / 2);
    std::vector<uint8_t> pixels(size_t(gWidth) * gHeight * 4);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // OpenGL keeps only the address of client arrays and reads them at each draw. The three
    // vectors must therefore stay alive and unresized until the last frame is drawn.
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    auto frame = [&](float f) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // The first draw lands on a cleared buffer and leaves the source as it is. The second is
        // scaled by f, alpha included, so opaque pictures give target * f + source * (1 - f): with
        // f = 0.25, source 100 and target 200 make 50 + 75 = 125.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        glTexCoordPointer(2, GL_FLOAT, 0, sourceTex.data());
        glDrawArrays(GL_TRIANGLES, 0, count);
        glColor4f(f, f, f, f);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glTexCoordPointer(2, GL_FLOAT, 0, targetTex.data());
        glDrawArrays(GL_TRIANGLES, 0, count);
        // Reading into client memory waits until the drawing is done, so the measured time covers
        // the rendering and not just the issuing of commands.
        glReadPixels(0, 0, gWidth, gHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    };
    // An untimed frame first, matching the engine's warm-up, so first use of the textures stays
    // out of the result.
    frame(0.5f);
    auto start = Clock::now();
    for (int i = 0; i < kGLFrames; ++i) frame(Position(i, kGLFrames));
    const double ms = MillisecondsSince(start) / kGLFrames;
    // The next round's engine frames run on the same host, so the client arrays, texturing and
    // blending switched on above are switched off again.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDeleteTextures(2, textures);
    return ms;
}

// The CPU morph of face-morph scripts: per frame the in-between dots, then for each triangle the affine
// maps from the frame's triangle to the source's and the target's, every pixel of the triangle's
// bounding box inside it sampled bilinearly in both pictures and blended.
class CpuMorph {
public:
    // Only a reference to the scene is kept, so the scene must outlive this object.
    explicit CpuMorph(const Scene& scene) : mScene(scene), mFrame(size_t(gWidth) * gHeight * 4) {
        auto corners = [](std::vector<FPOINT>& p) {
            p = {{0, 0}, {0, float(gHeight)}, {float(gWidth), float(gHeight)}, {float(gWidth), 0}};
        };
        corners(mSource);
        corners(mTarget);
        // Dots go in after the four corners, which puts dot i at index i + 4, where the mesh
        // indices expect it.
        for (int i = 0; i < gDots; ++i) {
            mSource.push_back({scene.sourceDots[i].x, scene.sourceDots[i].y});
            mTarget.push_back({scene.targetDots[i].x, scene.targetDots[i].y});
        }
    }

    // Moves each point in a straight line from its source place (s = 0) to its target place (s =
    // 1), then fills the triangles of the shared mesh. The same s is the blend weight.
    void Frame(float s) {
        std::vector<FPOINT> mid(mSource.size());
        for (size_t i = 0; i < mid.size(); ++i)
            mid[i] = {mSource[i].x + s * (mTarget[i].x - mSource[i].x), mSource[i].y + s * (mTarget[i].y - mSource[i].y)};
        for (int32_t t = 0; t < TotalTri; ++t) {
            const TRIANGLE& tri = Tri[t];
            Triangle(mid, tri, s);
        }
    }

private:
    struct Affine {
        float a, b, c, d, e, f;  // (x, y) -> (a x + b y + c, d x + e y + f)
        bool valid;
    };

    // Solves the map from the two edges that leave corner 0, then picks the offset that carries
    // from[0] onto to[0]. For (0,0), (2,0), (0,2) to (1,1), (5,1), (1,3), det is 4, giving a = 2,
    // e = 1, b = d = 0 and c = f = 1; (2,0) then goes to (5,1).
    static Affine Between(const FPOINT from[3], const FPOINT to[3]) {
        const float x1 = from[1].x - from[0].x, y1 = from[1].y - from[0].y;
        const float x2 = from[2].x - from[0].x, y2 = from[2].y - from[0].y;
        const float det = x1 * y2 - x2 * y1;
        // A triangle squashed to a line has no such map, and dividing by its determinant would
        // give infinities. The caller skips it.
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0, false};
        const float u1 = to[1].x - to[0].x, v1 = to[1].y - to[0].y, u2 = to[2].x - to[0].x, v2 = to[2].y - to[0].y;
        Affine m;
        m.a = (u1 * y2 - u2 * y1) / det;
        m.b = (u2 * x1 - u1 * x2) / det;
        m.d = (v1 * y2 - v2 * y1) / det;
        m.e = (v2 * x1 - v1 * x2) / det;
        m.c = to[0].x - m.a * from[0].x - m.b * from[0].y;
        m.f = to[0].y - m.d * from[0].x - m.e * from[0].y;
        m.valid = true;
        return m;
    }

    static void Sample(const fixtures::Pixels& p, float x, float y, float out[4]) {
        // Pixel centres lie at half coordinates, so x = 10.5 becomes 10 and reads column 10
        // unmixed. Clamping makes points outside the picture take its edge pixels.
        x = std::clamp(x - 0.5f, 0.0f, float(p.width - 1));
        y = std::clamp(y - 0.5f, 0.0f, float(p.height - 1));
        const int x0 = int(x), y0 = int(y);
        // In the last column or row the neighbour would be outside the picture, so the same pixel
        // is used twice.
        const int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
        const float fx = x - float(x0), fy = y - float(y0);
        const uint8_t *a = p.At(x0, y0), *b = p.At(x1, y0), *c = p.At(x0, y1), *d = p.At(x1, y1);
        for (int k = 0; k < 4; ++k)
            out[k] = (float(a[k]) * (1 - fx) + float(b[k]) * fx) * (1 - fy) + (float(c[k]) * (1 - fx) + float(d[k]) * fx) * fy;
    }

    void Triangle(const std::vector<FPOINT>& mid, const TRIANGLE& tri, float f) {
        const FPOINT dst[3] = {mid[tri.p[0]], mid[tri.p[1]], mid[tri.p[2]]};
        const FPOINT src[3] = {mSource[tri.p[0]], mSource[tri.p[1]], mSource[tri.p[2]]};
        const FPOINT tgt[3] = {mTarget[tri.p[0]], mTarget[tri.p[1]], mTarget[tri.p[2]]};
        // The maps run from the frame back to the pictures, so each covered frame pixel looks up
        // its own colour and stretching leaves no holes.
        const Affine toSource = Between(dst, src), toTarget = Between(dst, tgt);
        if (!toSource.valid || !toTarget.valid) return;
        const int left = std::max(0, int(std::floor(std::min({dst[0].x, dst[1].x, dst[2].x}))));
        const int right = std::min(gWidth - 1, int(std::ceil(std::max({dst[0].x, dst[1].x, dst[2].x}))));
        const int top = std::max(0, int(std::floor(std::min({dst[0].y, dst[1].y, dst[2].y}))));
        const int bottom = std::min(gHeight - 1, int(std::ceil(std::max({dst[0].y, dst[1].y, dst[2].y}))));
        // Twice the signed area of the triangle a, b, (x, y); the sign tells on which side of the
        // line from a to b the point lies.
        auto edge = [](FPOINT a, FPOINT b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
        const float area = edge(dst[0], dst[1], dst[2].x, dst[2].y);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float w0 = edge(dst[1], dst[2], px, py), w1 = edge(dst[2], dst[0], px, py),
                            w2 = edge(dst[0], dst[1], px, py);
                // The mesh may wind either way, so the signs are compared with that of the whole
                // area. For (0,0), (4,0), (0,4) the area is 16, and pixel (0,0), tested at (0.5,
                // 0.5), gives 12, 2 and 2: inside. Zero counts as inside, so a pixel centre on a
                // shared edge is written by both triangles and the later one stays.
                const bool inside = area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0);
                if (!inside) continue;
                float s[4], t[4];
                Sample(mScene.source, toSource.a * px + toSource.b * py + toSource.c,
                       toSource.d * px + toSource.e * py + toSource.f, s);
                Sample(mScene.target, toTarget.a * px + toTarget.b * py + toTarget.c,
                       toTarget.d * px + toTarget.e * py + toTarget.f, t);
                uint8_t* out = &mFrame[(size_t(y) * gWidth + x) * 4];
                // Adding 0.5 before the cut to an integer rounds to nearest. The blend of two
                // bytes is at most about 255, so the result still fits.
                for (int k = 0; k < 4; ++k) out[k] = uint8_t(s[k] * (1 - f) + t[k] * f + 0.5f);
            }
    }

    const Scene& mScene;
    std::vector<FPOINT> mSource, mTarget;
    std::vector<uint8_t> mFrame;
};

// Building the point lists and the frame buffer happens before the clock starts, as the vertex
// arrays do in the bare version.
double CpuMsPerFrame(const Scene& scene) {
    CpuMorph morph(scene);
    auto start = Clock::now();
    for (int i = 0; i < kCPUFrames; ++i) morph.Frame(Position(i, kCPUFrames));
    return MillisecondsSince(start) / kCPUFrames;
}

// One row: the scene at the current size and dot count through the engine, the bare triangles and
// the CPU morph; false when anything could not run.
bool Row(gl::OffscreenGLHost& host) {
    const Scene scene = MakeScene();
    testsupport::TempDir dir;
    fixtures::PngLayout rgb;
    rgb.colour = fixtures::PngColour::Rgb;
    fixtures::WriteFile(dir.File("source.png"), fixtures::MakePng(scene.source, rgb));
    fixtures::WriteFile(dir.File("target.png"), fixtures::MakePng(scene.target, rgb));
    const int64_t source = KeyFrameSetSource(0, dir.FileURL("source.png").c_str());
    const int64_t target = KeyFrameSetSource(1, dir.FileURL("target.png").c_str());
    // The checks run left to right and stop at the first failure, so points are set only once both
    // frames exist.
    if (!source || !target || !KeyFrameCreateFrame(0) || !KeyFrameCreateFrame(1) ||
        !KeyFrameSetPoints(0, gDots, scene.sourceDots.data()) || !KeyFrameSetPoints(1, gDots, scene.targetDots.data())) {
        std::fprintf(stderr, "the key frames cannot be made at %dx%d with %d dots\n", gWidth, gHeight, gDots);
        return false;
    }
    // The bare and CPU versions read Tri and TotalTri directly, so the morph has to be set up
    // before the first round.
    MorphSetType(0);
    MorphSegment(source, target);
    MorphGen();

    // The three ways take turns within a round, so a slow change in machine speed touches all of
    // them rather than one.
    std::vector<double> engine, bare, cpu;
    for (int round = 0; round < kRounds; ++round) {
        engine.push_back(EngineMsPerFrame());
        bare.push_back(BareMsPerFrame(host, scene));
        if (round < 3) cpu.push_back(CpuMsPerFrame(scene));
    }
    const double e = Median(engine), b = Median(bare), c = Median(cpu);
    std::printf("  %4dx%-4d %4d dots %4d triangles | engine %8.2f ms | bare %8.2f ms, engine/bare %5.2f | CPU %9.2f ms, "
                "CPU/engine %5.1f\n",
                gWidth, gHeight, gDots, TotalTri, e, b, b > 0 ? e / b : 0.0, c, e > 0 ? c / e : 0.0);
    std::fflush(stdout);
    KeyFrameClear(target);
    KeyFrameClear(source);
    return e > 0 && b > 0 && c > 0;
}

// Passes each comma-separated item to parse and stops at the first one refused. An empty text
// yields no items and counts as failure.
template <typename Parse>
bool ParseList(const char* text, Parse parse) {
    std::stringstream list(text);
    std::string item;
    bool any = false;
    while (std::getline(list, item, ','))
        if (!(any = parse(item))) return false;
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> dots;
    std::vector<std::tuple<int, int, int>> rows;
    if (argc == 1) {
        rows = {{640, 360, 500}, {1280, 720, 500}, {1920, 1080, 500}, {1920, 1080, 100}, {1920, 1080, 2044}};
    } else {
        const bool parsed =
            argc == 3 &&
            ParseList(argv[1], [&](const std::string& s) {
                int w = 0, h = 0;
                char x = 0;
                std::istringstream in(s);
                // Reading a number, a character and a number splits 1280x720 into 1280, x and 720.
                // Sides outside 16 to 8192 are refused.
                if (!(in >> w >> x >> h) || x != 'x' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
                sizes.emplace_back(w, h);
                return true;
            }) &&
            ParseList(argv[2], [&](const std::string& s) {
                // Text that is no number becomes 0 here, which the lower limit of 3 then refuses.
                const int n = std::atoi(s.c_str());
                if (n < 3 || n > 2044) return false;
                dots.push_back(n);
                return true;
            });
        if (!parsed) {
            std::fprintf(stderr, "usage: morph_frame_bench [WIDTHxHEIGHT,... DOTS,...] (dots 3 to 2044)\n");
            return 2;
        }
        // Pairs every size with every dot count, sizes outermost: two sizes and the dots 100,500
        // make four rows, both counts of the first size coming first.
        for (auto [w, h] : sizes)
            for (int d : dots) rows.emplace_back(w, h, d);
    }
    gl::OffscreenGLHost host;
    if (!benchstart::StartMorphView(host)) return 1;
    std::printf("morph_frame_bench: two pictures, engine frame + read-back against bare EGL triangles + read-back and "
                "a one-thread CPU affine morph, milliseconds a frame, median of the rounds\n");
    bool ok = true;
    for (auto [w, h, d] : rows) {
        // The scene and all three renderers read these globals, so they are set before Row and
        // must not change while it runs.
        gWidth = w;
        gHeight = h;
        gDots = d;
        // Row stands first in the condition so that it still runs after an earlier row has failed;
        // one failure is enough for exit status 1.
        ok = Row(host) && ok;
    }
    MorphEnd();
    return ok ? 0 : 1;
}
