// Freeing an engine key frame when its last holder lets it go.
#include "editor/model/EngineKeyFrame.h"

#include "editor/bindings/DeclaresKeyFrame.h"

EngineKeyFrame::~EngineKeyFrame() {
    try {
        Declares::libKeyFrameClear(mHandle);
    } catch (...) {
        // A missing engine has nothing left to free.
    }
}

std::shared_ptr<EngineKeyFrame> EngineKeyFrame::Own(int64_t handle) {
    return handle != 0 ? std::make_shared<EngineKeyFrame>(handle) : nullptr;
}
