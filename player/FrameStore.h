// The frame pictures of a package, held within a memory budget: each frame is waiting to be
// loaded, held in memory, released again to make room, or failed (it cannot be shown). The frame on
// the canvas stays held until another takes its place there.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace player {

class FrameStore {
public:
    enum class State : uint8_t { Waiting, Held, Released, Failed };

    // 512 MiB: the player's memory, its frames and all else it holds; room for about sixty frames
    // of 1920 x 1080.
    static constexpr int64_t kDefaultBudget = int64_t(512) << 20;

    // Indexes 0 .. total, all waiting; index 0 is never filled. Keeps the budget.
    void Reset(int64_t total);
    int64_t Total() const { return int64_t(mFrames.size()) - 1; }

    // The picture of frame n; null when it is not in memory (or n is out of range).
    const QImage* At(int64_t n) const;
    State StateOf(int64_t n) const;
    bool IsHeld(int64_t n) const { return StateOf(n) == State::Held; }
    bool IsFailed(int64_t n) const { return StateOf(n) == State::Failed; }
    // True while frame n may still be loaded: waiting or released.
    bool IsLoadable(int64_t n) const;

    void Hold(int64_t n, QImage picture);
    void Fail(int64_t n);
    // Lets frame n go, unless it is the frame on the canvas.
    void Release(int64_t n);

    // The frame on the canvas (0 for none): set when a held frame is painted; the canvas keeps it
    // while the frame at the position is not in memory.
    int64_t Shown() const { return mShown; }
    void SetShown(int64_t n) {
        if (IsHeld(n)) mShown = n;
    }

    // Bytes of the pictures in memory, and how many frames are held.
    int64_t HeldBytes() const { return mHeldBytes; }
    int64_t HeldCount() const { return mHeldCount; }
    // True when no frame is waiting or released: everything that can be shown is in memory.
    bool Complete() const { return mHeldCount + mFailedCount == Total(); }

    int64_t Budget() const { return mBudget; }
    void SetBudget(int64_t bytes) { mBudget = bytes; }

private:
    struct Frame {
        QImage picture;
        State state = State::Waiting;
    };
    std::vector<Frame> mFrames = std::vector<Frame>(1);
    int64_t mHeldBytes = 0;
    int64_t mHeldCount = 0;
    int64_t mFailedCount = 0;
    int64_t mShown = 0;
    int64_t mBudget = kDefaultBudget;
};

}  // namespace player
