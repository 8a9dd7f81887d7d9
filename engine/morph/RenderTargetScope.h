// The render target held for one call while off-screen rendering runs. The editor's toolkit binds
// a framebuffer of its own whenever it makes the preview's context current and draws its preview
// between two frames of an export, so a call that draws into the frame or reads it back cannot
// trust what it finds bound: it binds the render target, its viewport and the frame's projection
// itself, and gives the caller back the framebuffer, viewport, matrices and scissor test it found.
// Without off-screen rendering the scope does nothing.
#pragma once

class MorphView;

class RenderTargetScope {
public:
    explicit RenderTargetScope(MorphView* view);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

private:
    MorphView* mView = nullptr;  // null when nothing was changed
    int mFramebuffer = 0;
    int mViewport[4] = {0, 0, 0, 0};
    float mProjection[16] = {};
    float mModelview[16] = {};
    int mMatrixMode = 0;
    bool mScissor = false;
};
