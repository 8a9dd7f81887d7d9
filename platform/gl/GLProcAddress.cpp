// Looks OpenGL functions up through the window-system layer that is loaded in the process:
// eglGetProcAddress when an EGL context is current, else glXGetProcAddressARB. Both hand out
// dispatch stubs that call into whichever context is current when they run.
#include "platform/gl/GLProcAddress.h"

#include <dlfcn.h>

namespace gl {
namespace {

using GetProc = void* (*)(const char*);
using GetCurrent = void* (*)();

template <typename F>
F Lookup(const char* library, const char* symbol) {
    // Only libraries already in the process: loading one ourselves would not make its context current.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return nullptr;
    F f = reinterpret_cast<F>(dlsym(handle, symbol));
    dlclose(handle);
    return f;
}

}  // namespace

void* ProcAddress(const char* name) {
    if (!name) return nullptr;
    auto eglCurrent = Lookup<GetCurrent>("libEGL.so.1", "eglGetCurrentContext");
    auto eglProc = Lookup<GetProc>("libEGL.so.1", "eglGetProcAddress");
    if (eglCurrent && eglProc && eglCurrent()) return eglProc(name);
    auto glxProc = Lookup<GetProc>("libGLX.so.0", "glXGetProcAddressARB");
    if (!glxProc) glxProc = Lookup<GetProc>("libGL.so.1", "glXGetProcAddressARB");
    if (glxProc) return glxProc(name);
    return eglProc ? eglProc(name) : nullptr;
}

}  // namespace gl
