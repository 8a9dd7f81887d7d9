// The address of an OpenGL function by name, for the current context whichever window-system
// layer made it current (EGL or GLX); null when neither knows the name.
#pragma once

namespace gl {

void* ProcAddress(const char* name);

}  // namespace gl
