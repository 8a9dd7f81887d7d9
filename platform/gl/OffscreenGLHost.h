// An OpenGL context for the programs and tests without a display: EGL on Mesa's surfaceless
// platform, desktop OpenGL in the compatibility profile, made current on construction, and
// framebuffers to draw in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gl {

// Several hosts may live in one process, one after another or at once: they share the EGL display,
// each has its own context, and the display is terminated only when the last host that initialised
// it goes away. Mesa's MESA_GL_VERSION_OVERRIDE and MESA_EXTENSION_OVERRIDE apply as usual (Mesa
// reads them once per process, so set them before the first host).
class OffscreenGLHost {
public:
    OffscreenGLHost();
    ~OffscreenGLHost();
    OffscreenGLHost(const OffscreenGLHost&) = delete;
    OffscreenGLHost& operator=(const OffscreenGLHost&) = delete;

    // False when no context could be made; Error() says why.
    bool IsReady() const { return mReady; }
    const std::string& Error() const { return mError; }
    // Makes this host's context current on the calling thread (without a surface).
    bool MakeCurrent();
    // Leaves the calling thread without a current context, if this host's was current.
    void DoneCurrent();
    bool IsCurrent() const;

    // The EGLDisplay and EGLContext, for tests that look at EGL itself.
    void* Display() const { return mDisplay; }
    void* Context() const { return mContext; }

    // The current context's GL_VERSION as major * 10 + minor (45 for "4.5 ..."), 0 without one.
    static int GLVersion();
    // Whether the current context lists `name` as a whole word in GL_EXTENSIONS.
    static bool HasGLExtension(const char* name);

    // An RGBA8 colour renderbuffer on a framebuffer object of the host's context, to draw in where
    // there is no window. Like the editor's preview framebuffer, it has a depth and stencil buffer
    // beside its colours when the driver can make one. Construction makes the host current, binds the framebuffer and sets the
    // viewport to its size. Needs OpenGL 3.0, GL_ARB_framebuffer_object or GL_EXT_framebuffer_object;
    // without them it is not ready and says so. It must not outlive its host.
    class Framebuffer {
    public:
        Framebuffer(OffscreenGLHost& host, int width, int height);
        ~Framebuffer();
        Framebuffer(const Framebuffer&) = delete;
        Framebuffer& operator=(const Framebuffer&) = delete;

        bool IsReady() const { return mReady; }
        const std::string& Error() const { return mError; }
        int Width() const { return mWidth; }
        int Height() const { return mHeight; }

        // Makes the host current, binds the framebuffer and sets the viewport to cover it.
        bool Bind();
        // Binds the framebuffer and reads it back: Width() * Height() words 0xAARRGGBB, the top row
        // first (GL's rows flipped). Empty when not ready or when reading fails.
        std::vector<uint32_t> ReadPixels();

        struct Api;

    private:
        OffscreenGLHost& mHost;
        std::unique_ptr<Api> mApi;
        unsigned mFramebuffer = 0;
        unsigned mRenderbuffer = 0;
        unsigned mDepthStencil = 0;
        int mWidth = 0;
        int mHeight = 0;
        bool mReady = false;
        std::string mError;
    };

private:
    bool CreateContext();

    void* mDisplay = nullptr;
    void* mContext = nullptr;
    bool mHoldsDisplay = false;
    bool mReady = false;
    std::string mError;
};

}  // namespace gl
