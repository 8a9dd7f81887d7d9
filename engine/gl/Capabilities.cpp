// What the OpenGL context can do: its version and extension texts, whether it is accelerated, and
// the entry points of framebuffer objects.
#include "engine/gl/Capabilities.h"

#include "platform/gl/GLProcAddress.h"

#include <GL/gl.h>
#include <GL/glext.h>

// Queries the current OpenGL context, so each function that calls OpenGL needs one current on its
// thread. Texts come back as owned strings, empty where the context gives none, and IsAccelerated
// judges a renderer text by its name alone. ResolveFramebufferApi fills a table of function
// pointers that Complete then checks. The three variables get only their starting values here.
int32_t MaxTextureSize = 0;
int32_t TEX_CLAMP_MODE = GL_CLAMP;
bool HardwareSupportTextureAnySize = false;

namespace {

template <typename F>
F Proc(const char* name) {
    return reinterpret_cast<F>(gl::ProcAddress(name));
}

}  // namespace

std::string GLText(unsigned name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

std::string ExtensionText() {
    std::string all = GLText(GL_EXTENSIONS);
    if (!all.empty()) return all;
    // A core profile context answers GL_EXTENSIONS with an error; reading it here keeps a later
    // glGetError check from blaming its own call.
    glGetError();
    auto getStringi = reinterpret_cast<PFNGLGETSTRINGIPROC>(gl::ProcAddress("glGetStringi"));
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    // Without glGetStringi the loop never runs and the result is empty.
    for (GLint i = 0; getStringi && i < count; ++i)
        if (const auto* e = reinterpret_cast<const char*>(getStringi(GL_EXTENSIONS, GLuint(i)))) {
            all += e;
            all += ' ';
        }
    return all;
}

bool IsAccelerated(const std::string& renderer) {
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) return false;
    // An empty renderer text counts as unaccelerated.
    return !renderer.empty();
}

FramebufferApi ResolveFramebufferApi(bool ext) {
    FramebufferApi a;
    const char* s = ext ? "EXT" : "";
    // With ext, "glGenFramebuffers" becomes "glGenFramebuffersEXT". The string is a temporary that
    // lives until its statement ends, long enough for the lookup.
    auto name = [s](const char* base) { return std::string(base) + s; };
    a.GenFramebuffers = Proc<decltype(a.GenFramebuffers)>(name("glGenFramebuffers").c_str());
    a.BindFramebuffer = Proc<decltype(a.BindFramebuffer)>(name("glBindFramebuffer").c_str());
    a.DeleteFramebuffers = Proc<decltype(a.DeleteFramebuffers)>(name("glDeleteFramebuffers").c_str());
    a.GenRenderbuffers = Proc<decltype(a.GenRenderbuffers)>(name("glGenRenderbuffers").c_str());
    a.BindRenderbuffer = Proc<decltype(a.BindRenderbuffer)>(name("glBindRenderbuffer").c_str());
    a.DeleteRenderbuffers = Proc<decltype(a.DeleteRenderbuffers)>(name("glDeleteRenderbuffers").c_str());
    a.RenderbufferStorage = Proc<decltype(a.RenderbufferStorage)>(name("glRenderbufferStorage").c_str());
    a.FramebufferRenderbuffer = Proc<decltype(a.FramebufferRenderbuffer)>(name("glFramebufferRenderbuffer").c_str());
    a.CheckFramebufferStatus = Proc<decltype(a.CheckFramebufferStatus)>(name("glCheckFramebufferStatus").c_str());
    return a;
}

bool FramebufferApi::Complete() const {
    // One null pointer is enough to make the whole table unusable.
    return GenFramebuffers && BindFramebuffer && DeleteFramebuffers && GenRenderbuffers && BindRenderbuffer &&
           DeleteRenderbuffers && RenderbufferStorage && FramebufferRenderbuffer && CheckFramebufferStatus;
}
