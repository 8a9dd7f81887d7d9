// Frame states and the bytes held.
#include "player/FrameStore.h"

#include <utility>

namespace player {

void FrameStore::Reset(int64_t total) {
    // Slot 0 is spare so that frame n sits at index n; a negative total counts as 0 and leaves
    // that slot alone.
    mFrames.assign(size_t(total < 0 ? 0 : total) + 1, Frame{});
    mHeldBytes = mHeldCount = mFailedCount = mShown = 0;
}

const QImage* FrameStore::At(int64_t n) const { return IsHeld(n) ? &mFrames[size_t(n)].picture : nullptr; }

FrameStore::State FrameStore::StateOf(int64_t n) const {
    // Index 0 and numbers past the end read as Failed, so they are neither held nor loadable.
    if (n < 1 || n > Total()) return State::Failed;
    return mFrames[size_t(n)].state;
}

bool FrameStore::IsLoadable(int64_t n) const {
    const State s = StateOf(n);
    return s == State::Waiting || s == State::Released;
}

void FrameStore::Hold(int64_t n, QImage picture) {
    // A frame already held is left as it is, so its bytes are not counted twice.
    if (!IsLoadable(n)) return;
    Frame& f = mFrames[size_t(n)];
    f.picture = std::move(picture);
    f.state = State::Held;
    mHeldBytes += f.picture.sizeInBytes();
    ++mHeldCount;
}

void FrameStore::Fail(int64_t n) {
    if (n < 1 || n > Total() || mFrames[size_t(n)].state == State::Failed) return;
    // Release refuses the shown frame, so the mark goes first; otherwise a failed frame's bytes
    // would stay counted.
    if (n == mShown) mShown = 0;
    Release(n);
    mFrames[size_t(n)].state = State::Failed;
    ++mFailedCount;
}

void FrameStore::Release(int64_t n) {
    if (!IsHeld(n) || n == mShown) return;
    Frame& f = mFrames[size_t(n)];
    mHeldBytes -= f.picture.sizeInBytes();
    --mHeldCount;
    f.picture = QImage();
    f.state = State::Released;
}

}  // namespace player
