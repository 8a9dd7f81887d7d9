// The off-screen test host's OpenGL context as the morph view's preview surface.
#pragma once

#include "editor/bindings/PreviewSurface.h"
#include "tests/support/OffscreenGLHost.h"

#include <EGL/egl.h>

namespace bindingtest {

class HostSurface : public Declares::PreviewSurface {
public:
    explicit HostSurface(testsupport::OffscreenGLHost& host) : mHost(host) {}
    int64_t ContextHandle() const override { return reinterpret_cast<int64_t>(mHost.Context()); }
    bool IsCurrent() const override { return mHost.IsCurrent(); }
    bool MakeCurrent() override { return mHost.MakeCurrent(); }
    void DoneCurrent() override { eglMakeCurrent(mHost.Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

private:
    testsupport::OffscreenGLHost& mHost;
};

}  // namespace bindingtest
