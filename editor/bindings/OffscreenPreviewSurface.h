// An off-screen OpenGL host's context as the morph view's preview surface, for the programs that
// render without a window (the headless exporter) and for the tests that drive the real engine.
#pragma once

#include "editor/bindings/PreviewSurface.h"
#include "platform/gl/OffscreenGLHost.h"

namespace Declares {

class OffscreenPreviewSurface : public PreviewSurface {
public:
    explicit OffscreenPreviewSurface(gl::OffscreenGLHost& host) : mHost(host) {}
    int64_t ContextHandle() const override { return reinterpret_cast<int64_t>(mHost.Context()); }
    bool IsCurrent() const override { return mHost.IsCurrent(); }
    bool MakeCurrent() override { return mHost.MakeCurrent(); }
    void DoneCurrent() override { mHost.DoneCurrent(); }

private:
    gl::OffscreenGLHost& mHost;
};

}  // namespace Declares
