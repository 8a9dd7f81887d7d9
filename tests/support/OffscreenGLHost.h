// An OpenGL context for tests without a display: EGL on Mesa's surfaceless platform, desktop
// OpenGL in the compatibility profile, made current on construction.
#pragma once

#include <string>

namespace testsupport {

class OffscreenGLHost {
public:
    OffscreenGLHost();
    ~OffscreenGLHost();
    OffscreenGLHost(const OffscreenGLHost&) = delete;
    OffscreenGLHost& operator=(const OffscreenGLHost&) = delete;

    // False when no context could be made; Error() says why.
    bool IsReady() const { return mReady; }
    const std::string& Error() const { return mError; }
    void MakeCurrent();

private:
    void* mDisplay = nullptr;
    void* mContext = nullptr;
    bool mReady = false;
    std::string mError;
};

}  // namespace testsupport
