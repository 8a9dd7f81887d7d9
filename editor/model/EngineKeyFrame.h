// An engine key frame owned by the editor: its handle, freed with the last key frame that holds it.
// A key frame and the undo history's copies of it share one, so that a copy never holds a handle
// the engine has already freed.
#pragma once

#include <cstdint>
#include <memory>

class EngineKeyFrame {
public:
    explicit EngineKeyFrame(int64_t handle) : mHandle(handle) {}
    ~EngineKeyFrame();
    EngineKeyFrame(const EngineKeyFrame&) = delete;
    EngineKeyFrame& operator=(const EngineKeyFrame&) = delete;

    int64_t Handle() const { return mHandle; }

    // A shared owner of the handle; none for 0.
    static std::shared_ptr<EngineKeyFrame> Own(int64_t handle);

private:
    int64_t mHandle;
};
