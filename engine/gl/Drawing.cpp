// Drawing on the current OpenGL target: picture quads, the y-down projection over a target, clears.
#include "engine/gl/Drawing.h"

#include <GL/gl.h>

// Fixed-function drawing that acts on whatever framebuffer, texture and matrices are current.
void ClearFrameBuffer() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void TargetProjection(int32_t w, int32_t h) {
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is h and top is 0, so y = 0 is the upper edge.
    glOrtho(0, w, h, 0, -1, 1);
    // Later matrix calls change the modelview matrix, whose content is kept.
    glMatrixMode(GL_MODELVIEW);
}

void PictureQuad(float w, float h) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(0, 1);
    glVertex2f(0, h);
    glTexCoord2f(1, 1);
    glVertex2f(w, h);
    glTexCoord2f(1, 0);
    glVertex2f(w, 0);
    glEnd();
}

void PictureQuadFlipped(float w, float h) {
    glBegin(GL_QUADS);
    // Only t differs from PictureQuad: it is 1 at y = 0.
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(0, 0);
    glVertex2f(0, h);
    glTexCoord2f(1, 0);
    glVertex2f(w, h);
    glTexCoord2f(1, 1);
    glVertex2f(w, 0);
    glEnd();
}
