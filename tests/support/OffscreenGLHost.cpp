// The off-screen OpenGL host (to be filled in).
#include "tests/support/OffscreenGLHost.h"

namespace testsupport {

OffscreenGLHost::OffscreenGLHost() { mError = "not built yet"; }
OffscreenGLHost::~OffscreenGLHost() = default;
void OffscreenGLHost::MakeCurrent() {}

}  // namespace testsupport
