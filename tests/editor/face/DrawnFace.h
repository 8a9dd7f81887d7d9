// A face-like picture for the face tests, generated in memory: no photo is kept in the tree. The
// face's parts stand at fixed fractions of its half height, so a test knows where each one is.
#pragma once

#include <QImage>

namespace facetest {

// fixtures::DrawnFace as a w x h picture: the face's centre at (cx, cy), its half height r, the eyes'
// centres at (cx -+ 0.34 r, cy - 0.18 r), the darkest parts of the picture, the mouth's at
// (cx, cy + 0.5 r).
QImage DrawnFace(int w, int h, int cx, int cy, int r);

}  // namespace facetest
