// The off-screen OpenGL host: a surfaceless EGL context on Mesa for the programs and tests that
// render without a display, and framebuffer objects that stand in for the window they do not have.
#include "platform/gl/OffscreenGLHost.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace gl {
namespace {

// Brings up an EGL display with no window system, makes a compatibility-profile context on it, and
// offers framebuffer objects to draw in and read back as pixel words. A host first takes a counted
// share of the display, then creates its context; its destructor gives them up in reverse order. A
// framebuffer borrows its host's context and makes it current before touching its GL objects. The
// per-display host count is shared by the hosts and guarded by a mutex. A failed construction
// leaves a reason in mError and mReady false.
static_assert(std::endian::native == std::endian::little,
              "GL_BGRA bytes read as 0xAARRGGBB words only on a little-endian machine");

// A strstr hit counts only when spaces or the string's ends bound it, as one extension name may
// begin another. Looking for "GL_ARB_a" in "GL_ARB_ab GL_ARB_a", the hit at 0 is followed by 'b'
// and rejected, and the one at 10 is accepted. A null list, as from a failed query, gives false;
// so does an empty word, which would advance the loop by zero.
bool HasWord(const char* list, const char* word) {
    if (!list || !word || !*word) return false;
    const size_t length = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += length) {
        bool startsWord = p == list || p[-1] == ' ';
        bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

// eglGetError reports on the thread's latest EGL call and resets the code, so call this straight
// after the failure, with no other EGL call between.
std::string EglFailure(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", unsigned(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// GL can hold several error flags, and each glGetError clears one. The cap ends the loop if the
// driver keeps reporting an error.
void DrainGLErrors() {
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Keeps Mesa's driver modules (loaded by eglInitialize, unloaded by eglTerminate) in the process for
// good: later hosts start quicker, and leak reports still name the driver's code after the last host.
void PinDriverModules() {
    // The paths are copied out first, so dlopen is not called from inside the loader's own walk
    // over its modules.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
            // Zero continues the walk; any other value would stop it at this module.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE marks that module as
    // permanent. The mark outlasts the dlclose, which drops just the reference taken here.
    for (const std::string& path : drivers)
        if (void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(module);
}

// The hosts using each display, and whether a host initialised it (then the last one out terminates it;
// a display somebody else initialised is left as it was).
struct DisplayUse {
    int hosts = 0;
    bool initialisedByHosts = false;
};
// Held across eglInitialize and eglTerminate as well as the map access, so one thread's last host
// cannot terminate a display while another thread's host is joining it.
std::mutex gDisplaysMutex;
std::map<EGLDisplay, DisplayUse>& Displays() {
    static std::map<EGLDisplay, DisplayUse> displays;
    return displays;
}

// Only the first host on a display probes and initialises it; later ones just raise the count.
// With two hosts it goes 0, 1, 2, and the releases bring it back through 1 to 0, where the display
// may be terminated. A false return leaves no entry, so no release is owed.
bool AcquireDisplay(EGLDisplay display, std::string& error) {
    std::lock_guard lock(gDisplaysMutex);
    DisplayUse& use = Displays()[display];
    if (use.hosts == 0) {
        // eglQueryString fails with EGL_NOT_INITIALIZED on a display nobody has initialised yet.
        bool alreadyUp = eglQueryString(display, EGL_VERSION) != nullptr;
        if (!alreadyUp) {
            eglGetError();
            EGLint major = 0, minor = 0;
            if (!eglInitialize(display, &major, &minor)) {
                error = EglFailure("eglInitialize");
                // This removes the entry that the lookup above created and leaves `use` dangling,
                // hence the immediate return.
                Displays().erase(display);
                return false;
            }
            // Has to follow eglInitialize, since the driver modules are not there to be found
            // before it.
            PinDriverModules();
        }
        use.initialisedByHosts = !alreadyUp;
    }
    ++use.hosts;
    return true;
}

void ReleaseDisplay(EGLDisplay display) {
    std::lock_guard lock(gDisplaysMutex);
    auto it = Displays().find(display);
    // The count drops inside the condition, and only when the display has an entry; an unknown
    // display is ignored.
    if (it == Displays().end() || --it->second.hosts > 0) return;
    if (it->second.initialisedByHosts) eglTerminate(display);
    Displays().erase(it);
}

EGLDisplay SurfacelessDisplay(std::string& error) {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // Client extensions are queried without a display. An EGL that does not support that query
    // returns null, which HasWord treats as not listed.
    if (!HasWord(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        eglGetError();
        error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(eglGetProcAddress("eglGetPlatformDisplay"));
    // A non-null address does not prove that EGL supports the function, so a call that yields no
    // display falls through to the EXT variant.
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    auto getPlatformDisplayExt =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplayExt) {
        EGLDisplay display = getPlatformDisplayExt(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    error = EglFailure("eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA)");
    return EGL_NO_DISPLAY;
}

// Whether the current context keeps the fixed-function calls the engine draws with.
bool IsCompatibilityContext() {
    // The test depends on the version: from 3.2 the profile mask decides, 3.1 has no profiles and
    // needs GL_ARB_compatibility, and anything older is accepted. Zero means that no version could
    // be read, so the context is refused.
    int version = OffscreenGLHost::GLVersion();
    if (version == 0) return false;
    if (version >= 32) {
        GLint mask = 0;
        glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
        return (mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) != 0;
    }
    if (version == 31) return OffscreenGLHost::HasGLExtension("GL_ARB_compatibility");
    return true;
}

// The calling thread's current EGL binding, to put back after working on another context.
class SavedCurrent {
public:
    // Must run before another API is bound, because the eglGetCurrent calls answer for the API
    // bound at that moment.
    SavedCurrent()
        : mApi(eglQueryAPI()),
          mDisplay(eglGetCurrentDisplay()),
          mDraw(eglGetCurrentSurface(EGL_DRAW)),
          mRead(eglGetCurrentSurface(EGL_READ)),
          mContext(eglGetCurrentContext()) {}

    // Called explicitly rather than from a destructor, because a host that was built successfully
    // keeps its new context current.
    void Restore() const {
        if (mContext != EGL_NO_CONTEXT) {
            eglMakeCurrent(mDisplay, mDraw, mRead, mContext);
        } else if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
            eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        // The API goes back last: the query and the release above act on whichever API is bound
        // when they run.
        eglBindAPI(mApi);
    }

private:
    EGLenum mApi;
    EGLDisplay mDisplay;
    EGLSurface mDraw;
    EGLSurface mRead;
    EGLContext mContext;
};

}  // namespace

// mHoldsDisplay is set only once the display is counted, so the destructor releases exactly what
// was acquired. If the context then fails, the share of the display is kept until the host is
// destroyed.
OffscreenGLHost::OffscreenGLHost() {
    SavedCurrent before;
    EGLDisplay display = SurfacelessDisplay(mError);
    if (display == EGL_NO_DISPLAY) return;
    if (!AcquireDisplay(display, mError)) return;
    mDisplay = display;
    mHoldsDisplay = true;
    mReady = CreateContext();
    // A failed attempt may have changed the bound API or unbound the caller's context.
    if (!mReady) before.Restore();
}

bool OffscreenGLHost::CreateContext() {
    EGLDisplay display = mDisplay;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // Without this extension, eglMakeCurrent refuses a context that comes with EGL_NO_SURFACE.
    if (!HasWord(extensions, "EGL_KHR_surfaceless_context")) {
        mError = "the EGL display cannot make a context current without a surface (EGL_KHR_surfaceless_context)";
        return false;
    }
    // eglCreateContext makes a context for the bound API, and a thread starts out with OpenGL ES
    // bound.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        mError = EglFailure("eglBindAPI(EGL_OPENGL_API)");
        return false;
    }

    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (!HasWord(extensions, "EGL_KHR_no_config_context") && !HasWord(extensions, "EGL_MESA_configless_context")) {
        // EGL_SURFACE_TYPE defaults to window support, which would rule out configs that cannot
        // draw to windows, so it is set to don't care.
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE, EGL_NONE};
        EGLint count = 0;
        // eglChooseConfig can succeed with no match, so the count is checked as well.
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count < 1) {
            mError = count < 1 ? "no EGL config renders desktop OpenGL" : EglFailure("eglChooseConfig");
            return false;
        }
    }

    // The compatibility profile first; then no attributes at all, for drivers that refuse the profile
    // attribute (EGL before 1.5 without EGL_KHR_create_context, or a version override below 3.2).
    const EGLint compatibility[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                    EGL_NONE};
    const EGLint plain[] = {EGL_NONE};
    // Each failed round undoes its own work before the next. If the driver refuses the profile
    // attribute, the first round records an error and the second tries without it; when both fail,
    // mError holds the second reason.
    for (const EGLint* attributes : {compatibility, plain}) {
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT) {
            mError = EglFailure("eglCreateContext");
            continue;
        }
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            mError = EglFailure("eglMakeCurrent without a surface");
            eglDestroyContext(display, context);
            continue;
        }
        // The context must be current here, because the check reads its version and profile
        // through GL. Creation without attributes promises no particular profile.
        if (!IsCompatibilityContext()) {
            const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
            mError = std::string("the context lacks the compatibility profile (GL_VERSION ") +
                     (version ? version : "unknown") + ")";
            // Unbound first, since destroying a current context only defers its deletion. The
            // version string has been copied into mError by now.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
            continue;
        }
        mContext = context;
        // Drops the message an earlier round may have left.
        mError.clear();
        return true;
    }
    return false;
}

OffscreenGLHost::~OffscreenGLHost() {
    // The context goes before the display share, because releasing the last share may terminate
    // the display. Both tests also cover a host that failed halfway.
    if (mContext) {
        // Another host's context, current now, stays current.
        if (eglGetCurrentContext() == mContext)
            eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
    }
    if (mHoldsDisplay) ReleaseDisplay(mDisplay);
}

bool OffscreenGLHost::MakeCurrent() {
    if (!mReady) return false;
    if (IsCurrent()) return true;
    // Binding the API also matters for IsCurrent, whose query is answered for the bound API. On
    // failure the EGL error is left for the caller to read.
    return eglBindAPI(EGL_OPENGL_API) && eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
}

void OffscreenGLHost::DoneCurrent() {
    if (IsCurrent()) eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool OffscreenGLHost::IsCurrent() const {
    // The current context of the bound API: ours only while OpenGL is bound, as it is an OpenGL one.
    return mContext && eglGetCurrentContext() == mContext;
}

// Parses the leading digits: "3.1 Mesa" gives 31, while "OpenGL ES 3.2" does not start with a
// number and gives 0.
int OffscreenGLHost::GLVersion() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

// A core-profile context returns null for this string, so every name is reported as absent there.
bool OffscreenGLHost::HasGLExtension(const char* name) {
    return HasWord(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

// The framebuffer object calls, from OpenGL 3.0 / GL_ARB_framebuffer_object or from
// GL_EXT_framebuffer_object: same signatures and same enum values, the names differ by a suffix.
struct OffscreenGLHost::Framebuffer::Api {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;

    // Stops at the first missing function and leaves the rest null, so the table may be used only
    // after true. With the suffix "EXT", "glGenFramebuffers" is looked up as
    // "glGenFramebuffersEXT".
    bool Load(const std::string& suffix) {
        auto load = [&suffix](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(
                eglGetProcAddress((name + suffix).c_str()));
            return entry != nullptr;
        };
        return load(genFramebuffers, "glGenFramebuffers") && load(deleteFramebuffers, "glDeleteFramebuffers") &&
               load(bindFramebuffer, "glBindFramebuffer") &&
               load(framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
               load(checkFramebufferStatus, "glCheckFramebufferStatus") &&
               load(genRenderbuffers, "glGenRenderbuffers") && load(deleteRenderbuffers, "glDeleteRenderbuffers") &&
               load(bindRenderbuffer, "glBindRenderbuffer") && load(renderbufferStorage, "glRenderbufferStorage");
    }
};

// Each failure returns early with mReady false. GL names go into the members as soon as they are
// generated, so the destructor can free a half-built framebuffer. On success the host stays
// current with this framebuffer bound.
OffscreenGLHost::Framebuffer::Framebuffer(OffscreenGLHost& host, int width, int height)
    : mHost(host), mApi(std::make_unique<Api>()), mWidth(width), mHeight(height) {
    if (!host.IsReady()) {
        mError = "the host has no context: " + host.Error();
        return;
    }
    if (width < 1 || height < 1) {
        mError = "a framebuffer needs a positive width and height";
        return;
    }
    if (!host.MakeCurrent()) {
        mError = EglFailure("making the host current");
        return;
    }
    std::string suffix;
    // A 2.1 context that lists only GL_EXT_framebuffer_object ends up with the "EXT" names.
    if (GLVersion() >= 30 || HasGLExtension("GL_ARB_framebuffer_object")) {
        suffix = "";
    } else if (HasGLExtension("GL_EXT_framebuffer_object")) {
        suffix = "EXT";
    } else {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        mError = std::string("the context has no framebuffer objects (OpenGL ") + (version ? version : "unknown") +
                 " without GL_ARB_framebuffer_object or GL_EXT_framebuffer_object)";
        return;
    }
    if (!mApi->Load(suffix)) {
        mError = "eglGetProcAddress has no glGenFramebuffers" + suffix + " and its companions";
        return;
    }
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (width > largest || height > largest) {
        mError = "a framebuffer side is larger than GL_MAX_RENDERBUFFER_SIZE (" + std::to_string(largest) + ")";
        return;
    }

    // An error left by earlier drawing would otherwise be taken for a failure of the storage call
    // below.
    DrainGLErrors();
    GLuint renderbuffer = 0, framebuffer = 0;
    mApi->genRenderbuffers(1, &renderbuffer);
    mRenderbuffer = renderbuffer;
    mApi->bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    mApi->renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        mError = "cannot store a " + std::to_string(width) + "x" + std::to_string(height) +
                 " RGBA8 renderbuffer (GL error " + std::to_string(error) + ")";
        return;
    }
    mApi->genFramebuffers(1, &framebuffer);
    mFramebuffer = framebuffer;
    mApi->bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    mApi->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    // Depth and stencil are optional. If their storage fails they are never attached; if attaching
    // them makes the framebuffer incomplete they are detached again, leaving colour only.
    GLuint depthStencil = 0;
    mApi->genRenderbuffers(1, &depthStencil);
    mDepthStencil = depthStencil;
    mApi->bindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    mApi->renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    if (glGetError() == GL_NO_ERROR) {
        // The same renderbuffer is attached at two points because GL_EXT_framebuffer_object has no
        // combined depth-stencil attachment.
        mApi->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        mApi->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        if (mApi->checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            mApi->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
            mApi->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        }
    }
    // Errors from the optional depth attempt do not count; the status check below decides alone.
    DrainGLErrors();
    if (GLenum status = mApi->checkFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        mError = "the framebuffer is incomplete (status " + std::to_string(status) + ")";
        return;
    }
    glViewport(0, 0, width, height);
    mReady = true;
}

// The names belong to the host's context, so it has to be current for the deletes. If that needed
// a switch, the caller's binding is put back afterwards; if the host was already current, it stays
// so.
OffscreenGLHost::Framebuffer::~Framebuffer() {
    if ((mFramebuffer == 0 && mRenderbuffer == 0) || !mHost.IsReady()) return;
    SavedCurrent before;
    bool switched = !mHost.IsCurrent();
    if (switched && !mHost.MakeCurrent()) return;
    GLuint framebuffer = mFramebuffer, renderbuffer = mRenderbuffer, depthStencil = mDepthStencil;
    if (framebuffer) mApi->deleteFramebuffers(1, &framebuffer);
    if (renderbuffer) mApi->deleteRenderbuffers(1, &renderbuffer);
    if (depthStencil) mApi->deleteRenderbuffers(1, &depthStencil);
    if (switched) before.Restore();
}

bool OffscreenGLHost::Framebuffer::Bind() {
    // The host comes first, since the framebuffer binding and the viewport are state of the
    // current context.
    if (!mReady || !mHost.MakeCurrent()) return false;
    mApi->bindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glViewport(0, 0, mWidth, mHeight);
    return true;
}

// Leaves the host current and this framebuffer bound, but puts the caller's pixel-store settings
// back.
std::vector<uint32_t> OffscreenGLHost::Framebuffer::ReadPixels() {
    if (!mReady || !mHost.MakeCurrent()) return {};
    mApi->bindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    const size_t width = size_t(mWidth), height = size_t(mHeight);
    // The sides were widened to size_t first, so the product is not computed in int.
    std::vector<uint32_t> pixels(width * height);

    DrainGLErrors();
    // Saves the caller's pack settings, then sets them for tightly packed rows. A leftover row
    // length or skip would shift the rows or write past the end of the vector.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
    // An opaque red pixel arrives as the bytes 00 00 FF FF, which reads as the word 0xFFFF0000.
    glReadPixels(0, 0, mWidth, mHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    GLenum error = glGetError();
    // Popped before the error is acted on, so the failure path restores the settings too.
    glPopClientAttrib();
    if (error != GL_NO_ERROR) return {};

    // GL's first row is the bottom one.
    for (size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * width, pixels.begin() + (top + 1) * width,
                         pixels.begin() + bottom * width);
    // With three rows, the loop has swapped rows 0 and 2 and left row 1. The constructor's check
    // for a positive height keeps height - 1 from wrapping.
    return pixels;
}

}  // namespace gl
