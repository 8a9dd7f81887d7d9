// The off-screen OpenGL host: a compatibility context without a display, framebuffers read back
// the right way up, several hosts in one process, and Mesa's override variables passed through.
#include "tests/support/CaseName.h"
#include "platform/gl/OffscreenGLHost.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using gl::OffscreenGLHost;

namespace {

// Renders into off-screen framebuffers through a real EGL and Mesa stack and compares whole
// readbacks word for word. A typical test builds a host, then a framebuffer on it, paints through
// ClearTo or DrawQuad, and checks the top-first ARGB words that ReadPixels returns. Painting goes
// to whichever context and framebuffer are bound at that moment, so the order of construction
// decides where a colour lands. Framebuffers are destroyed before the host they were made on.
// Cases that depend on environment variables run in a child process, which reports back through
// its exit code.
struct Colour {
    uint8_t r, g, b, a;
    // The casts come before the shifts because a uint8_t promotes to signed int, where 0xCC << 24
    // would not fit. kSlate packs to 0xCC336699, the same layout as a readback word.
    uint32_t Argb() const { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
};
// Distinct components, each exact in 8 bits, so a swapped channel shows.
constexpr Colour kSlate{0x33, 0x66, 0x99, 0xCC};
constexpr Colour kAmber{0xFF, 0xBF, 0x00, 0xFF};
// Alpha 0x40 is below the green and blue of 0x80, which premultiplied colour could not hold.
// Expecting 0x40008080 back therefore also shows that no step multiplies or blends by alpha.
constexpr Colour kTeal{0x00, 0x80, 0x80, 0x40};

// glGetString returns null when no context is current, and building a std::string from null is
// undefined, so null becomes an empty string that the callers' searches can handle.
std::string GLString(GLenum name) {
    const char* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

void ClearTo(Colour c) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Fills GL's rectangle [x0, x1) x [y0, y1) (y upward, pixel units) with the fixed-function pipeline.
void DrawQuad(const gl::OffscreenGLHost::Framebuffer& fb, int x0, int y0, int x1, int y1, Colour c) {
    glDisable(GL_SCISSOR_TEST);
    // Blending would mix a colour such as kTeal, with its alpha of 0x40, into what is already
    // there; switched off, the four components land unchanged.
    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit becomes one pixel with y upward, as long as the viewport covers the framebuffer.
    // Integer corners then fall on pixel edges and no pixel is half covered: y from 4 to 8 fills
    // exactly GL rows 4 to 7.
    glOrtho(0, fb.Width(), 0, fb.Height(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4ub(c.r, c.g, c.b, c.a);
    glBegin(GL_QUADS);
    glVertex2i(x0, y0);
    glVertex2i(x1, y0);
    glVertex2i(x1, y1);
    glVertex2i(x0, y1);
    glEnd();
}

// How many pixels of a top-first readback differ from `expected(x, yFromTop)`; the first few are
// described in `where`.
template <typename Expected>
int CountMismatches(const std::vector<uint32_t>& px, int w, int h, Expected expected, std::string& where) {
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The caller must have checked that px holds w * h words, since nothing here does.
            // Widening y to size_t keeps the index product out of int.
            uint32_t want = expected(x, y), got = px[size_t(y) * w + x];
            if (want == got) continue;
            // Counting goes on past the fourth mismatch, so the result is the full number while
            // the message stays short.
            if (++bad <= 4) {
                char line[80];
                std::snprintf(line, sizeof line, " (%d,%d from the top) is %08X, not %08X;", x, y, got, want);
                where += line;
            }
        }
    return bad;
}

TEST(OffscreenGLHost, MakesACompatibilityContextCurrent) {
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    EXPECT_TRUE(host.Error().empty());
    EXPECT_TRUE(host.IsCurrent());
    EXPECT_EQ(eglGetCurrentContext(), host.Context());
    // The context is current without a surface, so there is no default framebuffer to draw into
    // and each drawing test needs a Framebuffer object.
    EXPECT_EQ(eglGetCurrentSurface(EGL_DRAW), EGL_NO_SURFACE);

    std::string version = GLString(GL_VERSION);
    ASSERT_GE(gl::OffscreenGLHost::GLVersion(), 11) << version;
    // GLVersion counts 3.2 as 32. The profile mask query arrived with that version, so asking an
    // older context for it would raise a GL error instead of giving an answer.
    if (gl::OffscreenGLHost::GLVersion() >= 32) {
        EXPECT_NE(version.find("Compatibility Profile"), std::string::npos) << version;
        GLint mask = 0;
        glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
        EXPECT_TRUE(mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) << version;
    }
    EXPECT_TRUE(gl::OffscreenGLHost::HasGLExtension("GL_EXT_framebuffer_object") ||
                gl::OffscreenGLHost::HasGLExtension("GL_ARB_framebuffer_object"));
    // Whole words only: a prefix of a listed extension is not one.
    EXPECT_FALSE(gl::OffscreenGLHost::HasGLExtension("GL_ARB_framebuffer"));
    EXPECT_FALSE(gl::OffscreenGLHost::HasGLExtension(""));
}

// A scissored clear of the top-left quarter (as seen top-first) over a cleared framebuffer: the
// readback has the framebuffer's size, its rows from the top and its channels in place.
class FramebufferReadback : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FramebufferReadback, ComesBackTopRowFirst) {
    const auto [w, h] = GetParam();
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    gl::OffscreenGLHost::Framebuffer fb(host, w, h);
    ASSERT_TRUE(fb.IsReady()) << fb.Error();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], w);
    EXPECT_EQ(viewport[3], h);

    // Rounding up keeps the quarter from being empty at odd sizes: 13 x 7 gives 7 x 4, and 1 x 1
    // gives 1 x 1, where the whole picture is amber.
    const int quarterW = (w + 1) / 2, quarterH = (h + 1) / 2;
    ClearTo(kSlate);
    // The scissor has to be enabled after ClearTo, which disables it.
    glEnable(GL_SCISSOR_TEST);
    // glScissor counts y from the bottom, so the top quarter starts at h - quarterH. For 13 x 7
    // that is 7 - 4 = 3, covering GL rows 3 to 6, which are rows 0 to 3 of the readback.
    glScissor(0, h - quarterH, quarterW, quarterH);
    glClearColor(kAmber.r / 255.0f, kAmber.g / 255.0f, kAmber.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    std::vector<uint32_t> px = fb.ReadPixels();
    ASSERT_EQ(px.size(), size_t(w) * h);
    std::string where;
    EXPECT_EQ(CountMismatches(
                  px, w, h,
                  [&](int x, int y) { return x < quarterW && y < quarterH ? kAmber.Argb() : kSlate.Argb(); }, where),
              0)
        << where;
}

// 13 x 7 and 7 x 13 are there to expose a swapped width and height, and 300 x 2 a picture far
// wider than tall.
INSTANTIATE_TEST_SUITE_P(Sizes, FramebufferReadback,
                         testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{13, 7}, std::pair{7, 13},
                                         std::pair{300, 2}, std::pair{256, 256}));

TEST(OffscreenGLHost, FixedFunctionDrawingLandsInTheTopRowsOfTheReadback) {
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    gl::OffscreenGLHost::Framebuffer fb(host, 16, 8);
    ASSERT_TRUE(fb.IsReady()) << fb.Error();
    ClearTo(kSlate);
    DrawQuad(fb, 0, 4, 16, 8, kTeal);  // the upper half in GL's upward y
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    std::vector<uint32_t> px = fb.ReadPixels();
    ASSERT_EQ(px.size(), 16u * 8u);
    std::string where;
    EXPECT_EQ(CountMismatches(px, 16, 8, [](int, int y) { return y < 4 ? kTeal.Argb() : kSlate.Argb(); }, where), 0)
        << where;
}

TEST(OffscreenGLHost, ReadingBackLeavesPixelStoreStateAlone) {
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    gl::OffscreenGLHost::Framebuffer fb(host, 5, 3);
    ASSERT_TRUE(fb.IsReady()) << fb.Error();
    ClearTo(kAmber);
    // Under these settings a row takes 7 * 4 = 28 bytes rounded up to 32, with one row skipped, so
    // 5 x 3 pixels would reach byte 116 of a buffer that needs 60. A correct result means
    // ReadPixels does not read under the caller's settings, and the queries below show that they
    // are still in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ROW_LENGTH, 7);
    glPixelStorei(GL_PACK_SKIP_ROWS, 1);

    std::vector<uint32_t> px = fb.ReadPixels();
    EXPECT_EQ(px, std::vector<uint32_t>(15, kAmber.Argb()));
    GLint alignment = 0, rowLength = 0, skipRows = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, 7);
    EXPECT_EQ(skipRows, 1);
}

TEST(OffscreenGLHost, RefusesFramebuffersOfImpossibleSizes) {
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    ASSERT_GT(largest, 0);
    // Zero and negative sides, then one past the driver's own limit on each side in turn, so both
    // the width and the height check are exercised.
    const std::pair<int, int> sizes[] = {{0, 4}, {4, 0}, {-1, 4}, {4, -3}, {largest + 1, 1}, {1, largest + 1}};
    for (auto [w, h] : sizes) {
        gl::OffscreenGLHost::Framebuffer fb(host, w, h);
        EXPECT_FALSE(fb.IsReady()) << w << "x" << h;
        EXPECT_FALSE(fb.Error().empty()) << w << "x" << h;
        EXPECT_FALSE(fb.Bind()) << w << "x" << h;
        EXPECT_TRUE(fb.ReadPixels().empty()) << w << "x" << h;
    }
}

TEST(OffscreenGLHost, HostsComeOneAfterAnother) {
    const Colour colours[] = {kSlate, kAmber, kTeal};
    for (Colour c : colours) {
        {
            // The framebuffer is declared after the host and so is destroyed first, while its
            // context still exists. A different colour each round would show a picture left over
            // from the round before.
            gl::OffscreenGLHost host;
            ASSERT_TRUE(host.IsReady()) << host.Error();
            gl::OffscreenGLHost::Framebuffer fb(host, 4, 4);
            ASSERT_TRUE(fb.IsReady()) << fb.Error();
            ClearTo(c);
            EXPECT_EQ(fb.ReadPixels(), std::vector<uint32_t>(16, c.Argb()));
        }
        EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    }
}

// Two hosts at once: each keeps its own context and framebuffer, and either may go first without
// taking the other down.
class TwoHostsAtOnce : public testing::TestWithParam<bool> {};

TEST_P(TwoHostsAtOnce, KeepTheirOwnContexts) {
    // Hosts and framebuffers sit in unique_ptrs so the test can choose the order in which they go,
    // instead of the reverse order of declaration.
    const bool firstGoesFirst = GetParam();
    auto first = std::make_unique<OffscreenGLHost>();
    ASSERT_TRUE(first->IsReady()) << first->Error();
    auto firstFb = std::make_unique<gl::OffscreenGLHost::Framebuffer>(*first, 6, 2);
    ASSERT_TRUE(firstFb->IsReady()) << firstFb->Error();
    ClearTo(kAmber);

    auto second = std::make_unique<OffscreenGLHost>();
    ASSERT_TRUE(second->IsReady()) << second->Error();
    EXPECT_NE(second->Context(), first->Context());
    // Both hosts share one EGL display, so a host that shut it down on its own way out would take
    // the other's context with it.
    EXPECT_EQ(second->Display(), first->Display());
    EXPECT_TRUE(second->IsCurrent());
    EXPECT_FALSE(first->IsCurrent());
    auto secondFb = std::make_unique<gl::OffscreenGLHost::Framebuffer>(*second, 3, 5);
    ASSERT_TRUE(secondFb->IsReady()) << secondFb->Error();
    ClearTo(kTeal);

    // Reading makes the framebuffer's own host current.
    EXPECT_EQ(firstFb->ReadPixels(), std::vector<uint32_t>(12, kAmber.Argb()));
    EXPECT_TRUE(first->IsCurrent());
    EXPECT_EQ(secondFb->ReadPixels(), std::vector<uint32_t>(15, kTeal.Argb()));
    EXPECT_TRUE(second->IsCurrent());

    // Dropping a framebuffer of the host that is not current leaves the current one as it was.
    ASSERT_TRUE(first->MakeCurrent());
    // Framebuffer names belong to a single context, so deleting this one with the first host
    // current could hit firstFb's object of the same number. The first host's being current again
    // afterwards is checked next.
    secondFb.reset();
    EXPECT_TRUE(first->IsCurrent());

    // These are references to the pointers, not new owners: gone.reset() empties first or second
    // itself.
    auto& gone = firstGoesFirst ? first : second;
    auto& kept = firstGoesFirst ? second : first;
    const Colour keptColour = firstGoesFirst ? kTeal : kAmber;
    const int keptW = firstGoesFirst ? 3 : 6, keptH = firstGoesFirst ? 5 : 2;
    ASSERT_TRUE(kept->MakeCurrent());
    // firstFb has to go before the host it was made on. In the other order its host survives, and
    // it is read once more at the end.
    if (firstGoesFirst) firstFb.reset();
    EGLDisplay display = kept->Display();
    gone.reset();
    // The survivor is still current, can be released and made current again, and still renders.
    EXPECT_TRUE(kept->IsCurrent());
    EXPECT_EQ(eglGetCurrentContext(), kept->Context());
    // A context that is current keeps working even after eglTerminate, so still being current
    // proves little. Releasing it and binding it again shows that the display is really still up.
    ASSERT_TRUE(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT));
    ASSERT_TRUE(kept->MakeCurrent()) << std::hex << eglGetError();
    gl::OffscreenGLHost::Framebuffer fb(*kept, keptW, keptH);
    ASSERT_TRUE(fb.IsReady()) << fb.Error();
    ClearTo(keptColour);
    EXPECT_EQ(fb.ReadPixels(), std::vector<uint32_t>(size_t(keptW) * keptH, keptColour.Argb()));
    // A newer framebuffer was bound and painted in the same context just before, so this also
    // shows that reading firstFb binds it again: its 6 x 2 = 12 words are still amber.
    if (!firstGoesFirst) {
        EXPECT_EQ(firstFb->ReadPixels(), std::vector<uint32_t>(12, kAmber.Argb()));
    }
}

INSTANTIATE_TEST_SUITE_P(Order, TwoHostsAtOnce, testing::Bool(), [](const testing::TestParamInfo<bool>& param) {
    return param.param ? std::string("FirstMadeGoesFirst") : std::string("LastMadeGoesFirst");
});

// The entry point belongs to an extension and has to be looked up at run time; if it is missing
// the result is EGL_NO_DISPLAY. EGL gives the same handle for the same platform and native
// display, which lets the test watch the display the host uses.
EGLDisplay SurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    return getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : EGL_NO_DISPLAY;
}

bool IsInitialised(EGLDisplay display) {
    bool up = eglQueryString(display, EGL_VERSION) != nullptr;
    // A failed query leaves an error pending; reading it clears it, so later eglGetError calls do
    // not report this probe.
    eglGetError();
    return up;
}

TEST(OffscreenGLHost, TerminatesTheDisplayOnlyWhenItInitialisedIt) {
    EGLDisplay display = SurfacelessDisplay();
    ASSERT_NE(display, EGL_NO_DISPLAY);
    // Display state is shared by the whole process, so if it is already up the first half of the
    // test could not tell who should take it down.
    if (IsInitialised(display)) GTEST_SKIP() << "something in this process already holds the display up";
    {
        gl::OffscreenGLHost host;
        ASSERT_TRUE(host.IsReady()) << host.Error();
        EXPECT_EQ(host.Display(), display);
    }
    EXPECT_FALSE(IsInitialised(display));

    // A display its owner initialised before the host came stays up for the owner.
    ASSERT_TRUE(eglInitialize(display, nullptr, nullptr));
    {
        gl::OffscreenGLHost host;
        ASSERT_TRUE(host.IsReady()) << host.Error();
    }
    EXPECT_TRUE(IsInitialised(display));
    // The test initialised the display itself here, so it also ends it and leaves later tests a
    // display that is down.
    eglTerminate(display);
}

// Runs in a fresh process: Mesa reads its override variables once per process, when the first
// context is made.
struct EnvironmentCase {
    const char* name;
    const char* versionOverride;    // MESA_GL_VERSION_OVERRIDE, unset when null
    const char* extensionOverride;  // MESA_EXTENSION_OVERRIDE, unset when null
    const char* versionPrefix;      // what GL_VERSION must start with, anything when null
    std::vector<const char*> hidden;
    // Whether framebuffers should work. When false, the child expects a clean refusal with the
    // host's context still current.
    bool framebuffers;
};

// Sets up the environment, makes a host and checks it; what goes wrong is printed on standard
// error (which the parent shows) and the exit code is 0 only when all is well.
int CheckHostInFreshProcess(const EnvironmentCase& c) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // A null value removes the variable instead of leaving it alone, so a setting inherited from
    // the shell cannot leak into a case that wants none.
    auto setOrUnset = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    setOrUnset("MESA_GL_VERSION_OVERRIDE", c.versionOverride);
    setOrUnset("MESA_EXTENSION_OVERRIDE", c.extensionOverride);

    bool ok = true;
    // Assertions made in the child would not reach the parent's results, so failures are printed
    // and remembered instead. Checking continues after one, and ok never turns true again.
    auto expect = [&ok](bool good, const std::string& what) {
        if (!good) std::fprintf(stderr, "%s\n", what.c_str());
        ok = ok && good;
    };
    {
        gl::OffscreenGLHost host;
        expect(host.IsReady(), "no host: " + host.Error());
        if (!host.IsReady()) return 1;
        const std::string version = GLString(GL_VERSION);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (c.versionPrefix) expect(version.rfind(c.versionPrefix, 0) == 0, "GL_VERSION is " + version);
        if (gl::OffscreenGLHost::GLVersion() >= 32)
            expect(version.find("Compatibility Profile") != std::string::npos, "GL_VERSION is " + version);
        for (const char* name : c.hidden)
            expect(!gl::OffscreenGLHost::HasGLExtension(name), std::string("GL_EXTENSIONS still lists ") + name);

        gl::OffscreenGLHost::Framebuffer fb(host, 6, 4);
        if (c.framebuffers) {
            expect(fb.IsReady(), "no framebuffer: " + fb.Error());
            ClearTo(kSlate);
            DrawQuad(fb, 0, 2, 6, 4, kAmber);
            expect(glGetError() == GL_NO_ERROR, "drawing raised a GL error");
            std::vector<uint32_t> want(24, kSlate.Argb());
            // The quad covers GL rows 2 and 3 of four, the top two in the readback: 2 * 6 = 12 of
            // the 24 words.
            std::fill(want.begin(), want.begin() + 12, kAmber.Argb());
            expect(fb.ReadPixels() == want, "the readback is not amber over slate");
        } else {
            expect(!fb.IsReady(), "a framebuffer without the extension");
            expect(fb.Error().find("framebuffer") != std::string::npos, "unclear error: " + fb.Error());
            expect(!fb.Bind() && fb.ReadPixels().empty(), "an unready framebuffer binds or reads");
            expect(host.IsCurrent(), "the host lost its context");
        }
    }
    // Has to stand outside the block above, because the host's destructor is what must leave no
    // context current.
    expect(eglGetCurrentContext() == EGL_NO_CONTEXT, "a context is left current");
    return ok ? 0 : 1;
}

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class HostEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(HostEnvironment, InAFreshProcess) {
    // The threadsafe style starts the test program again for the child instead of just forking, so
    // Mesa has not yet read its variables there. A plain fork would inherit what hosts of earlier
    // tests had already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CheckHostInFreshProcess(GetParam())), testing::ExitedWithCode(0), "");
}

constexpr const char* kHideFramebuffers =
    "-GL_ARB_framebuffer_object -GL_EXT_framebuffer_object -GL_ARB_texture_non_power_of_two";

// The 1.1 cases stay below version 32 and so skip the profile check in the child, leaving the
// version prefix as their test. A leading minus in an override removes that extension, and the
// hidden list then confirms that it is gone.
INSTANTIATE_TEST_SUITE_P(
    Mesa, HostEnvironment,
    testing::Values(
        EnvironmentCase{"NoDisplay", nullptr, nullptr, nullptr, {}, true},
        EnvironmentCase{"Version11", "1.1", nullptr, "1.1", {}, true},
        // Only GL_EXT_framebuffer_object left: framebuffers through the suffixed entry points.
        EnvironmentCase{"Version11ExtFramebuffersOnly",
                        "1.1",
                        "-GL_ARB_framebuffer_object",
                        "1.1",
                        {"GL_ARB_framebuffer_object"},
                        true},
        EnvironmentCase{"FramebuffersHidden",
                        nullptr,
                        kHideFramebuffers,
                        nullptr,
                        {"GL_ARB_framebuffer_object", "GL_EXT_framebuffer_object", "GL_ARB_texture_non_power_of_two"},
                        false},
        EnvironmentCase{"Version11FramebuffersHidden",
                        "1.1",
                        kHideFramebuffers,
                        "1.1",
                        {"GL_ARB_framebuffer_object", "GL_EXT_framebuffer_object", "GL_ARB_texture_non_power_of_two"},
                        false}),
    testsupport::CaseName());

}  // namespace
