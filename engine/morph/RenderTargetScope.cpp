// The render target bound for one call, and what the caller had given back afterwards.
#include "engine/morph/RenderTargetScope.h"

#include "engine/morph/MorphView.h"

#include <GL/gl.h>
#include <GL/glext.h>

// The constructor reads the caller's GL state into the members before it changes any of it, and
// the destructor puts it back from them. mView is set only once the view is known to have a render
// image and a framebuffer, so a null mView tells the destructor to touch nothing. Both have to run
// with the same GL context current.
RenderTargetScope::RenderTargetScope(MorphView* view) {
    if (!view || !view->mRenderImage || !view->mFramebuffer) return;
    mView = view;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &mFramebuffer);
    glGetIntegerv(GL_VIEWPORT, mViewport);
    glGetIntegerv(GL_MATRIX_MODE, &mMatrixMode);
    glGetFloatv(GL_PROJECTION_MATRIX, mProjection);
    glGetFloatv(GL_MODELVIEW_MATRIX, mModelview);
    mScissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (GLuint(mFramebuffer) != view->mFramebuffer)
        view->mFramebufferApi.BindFramebuffer(GL_FRAMEBUFFER_EXT, view->mFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    view->RestoreProjection();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

RenderTargetScope::~RenderTargetScope() {
    if (!mView) return;
    if (GLuint(mFramebuffer) != mView->mFramebuffer)
        mView->mFramebufferApi.BindFramebuffer(GL_FRAMEBUFFER_EXT, GLuint(mFramebuffer));
    glViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(mProjection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(mModelview);
    // The mode goes back last, since loading the two matrices above has to switch it.
    glMatrixMode(GLenum(mMatrixMode));
    if (mScissor) glEnable(GL_SCISSOR_TEST);
}
