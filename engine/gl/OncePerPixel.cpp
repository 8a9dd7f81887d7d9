// Each pixel drawn once: the stencil test passes a pixel whose mark is still clear and sets it.
#include "engine/gl/OncePerPixel.h"

#include <GL/gl.h>

OncePerPixel::OncePerPixel() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    if (bits <= 0) return;
    mOn = true;
    glStencilMask(~0u);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_EQUAL, 0, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_STENCIL_TEST);
}

OncePerPixel::~OncePerPixel() {
    if (mOn) glDisable(GL_STENCIL_TEST);
}
