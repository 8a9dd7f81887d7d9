// Each band's rows are held by one thread at a time. A thread that asks for part of a band waits
// until the holder is between two items; the holder then ends its rows where the asker's begin, and
// the asker lays the same rows from the holder's next item on. Asking is rare (only once the bands
// have all been taken), so it goes under each band's lock; the holder only reads a flag before each
// item.
#include "platform/threads/RowShares.h"

#include "platform/threads/Slices.h"
#include "platform/threads/Spin.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace threads {

namespace {

// Where a thread that asks for rows learns the item it begins at: -1 where the holder ended first.
struct Answer {
    std::atomic<bool> given{false};
    int from = -1;

    int Wait() const {
        SpinUntil([&] { return given.load(std::memory_order_acquire); });
        return from;
    }
};

class alignas(64) Share final : public RowShare {
public:
    bool Asked() const override { return mAsked.load(std::memory_order_acquire); }

    int Give(int next) override {
        const std::lock_guard<std::mutex> hold(mLock);
        if (mAsker && mAskedRow > mTop && mAskedRow < mBottom) {
            mBottom = mAskedRow;
            Reply(next);
        } else {
            Reply(-1);
        }
        return mBottom;
    }

    void Reached(int next) override { mReached.store(next, std::memory_order_relaxed); }

    // A thread begins laying rows [top, bottom) from item `from` on.
    void Begin(int top, int bottom, int from) {
        const std::lock_guard<std::mutex> hold(mLock);
        mTop = top;
        mBottom = bottom;
        mReached.store(from, std::memory_order_relaxed);
        mHeld = true;
    }

    // The holder is done: an ask it has not answered is refused.
    void End() {
        const std::lock_guard<std::mutex> hold(mLock);
        mHeld = false;
        Reply(-1);
    }

    struct Rows {
        int top = 0, bottom = 0, reached = 0;
    };
    // The rows held and how far they are laid, for a band that is held and not already asked of.
    bool Askable(Rows& rows) {
        const std::lock_guard<std::mutex> hold(mLock);
        if (!mHeld || mAsker) return false;
        rows = {mTop, mBottom, mReached.load(std::memory_order_relaxed)};
        return true;
    }

    // Asks for the rows from `row` on, to be answered in `answer`; false where the band has ended or
    // changed meanwhile.
    bool Ask(int row, const Rows& seen, Answer& answer) {
        const std::lock_guard<std::mutex> hold(mLock);
        if (!mHeld || mAsker || mTop != seen.top || mBottom != seen.bottom) return false;
        mAskedRow = row;
        mAsker = &answer;
        mAsked.store(true, std::memory_order_release);
        return true;
    }

private:
    // Answers the pending ask, if any, under the lock.
    void Reply(int from) {
        if (!mAsker) return;
        Answer* asker = mAsker;
        mAsker = nullptr;
        mAsked.store(false, std::memory_order_relaxed);
        asker->from = from;
        asker->given.store(true, std::memory_order_release);
    }

    std::mutex mLock;
    int mTop = 0, mBottom = 0, mAskedRow = 0;  // under mLock
    bool mHeld = false;                        // under mLock
    Answer* mAsker = nullptr;                  // under mLock: the thread waiting for an answer
    std::atomic<bool> mAsked{false};
    std::atomic<int> mReached{0};
};

class Bands {
public:
    Bands(const std::vector<int>& cuts, const std::vector<double>& rowCosts, int items, double leastTaken)
        : mCuts(cuts),
          mItems(items),
          mLeastTaken(leastTaken),
          mFirst(cuts.front()),
          mCapacity(std::max<size_t>(cuts.size(), size_t(cuts.back() - cuts.front()) + 1)),
          mShares(new Share[mCapacity]),
          mCostBefore(rowCosts.size() + 1, 0.0),
          mNextShare(int(cuts.size()) - 1) {
        for (size_t r = 0; r < rowCosts.size(); ++r) mCostBefore[r + 1] = mCostBefore[r] + std::max(rowCosts[r], 0.0);
    }

    // A band that fails does not end the worker: the bands after it are laid all the same (one worker
    // may hold them all, on a single core), and the first failure is thrown once nothing is left.
    void Work(const std::function<void(int, int, int, RowShare&)>& lay) {
        std::exception_ptr failure;
        const auto keep = [&failure] {
            if (!failure) failure = std::current_exception();
        };
        const int bands = int(mCuts.size()) - 1;
        for (int band = mNextBand++; band < bands; band = mNextBand++) {
            try {
                Hold(mShares[size_t(band)], mCuts[size_t(band)], mCuts[size_t(band) + 1], 0, lay);
            } catch (...) {
                keep();
            }
        }
        for (bool took = true; took;) {
            try {
                took = TakePart(lay);
            } catch (...) {
                keep();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

private:
    double Cost(int top, int bottom) const {
        const auto at = [&](int row) { return mCostBefore[size_t(std::clamp(row - mFirst, 0, int(mCostBefore.size()) - 1))]; };
        return at(bottom) - at(top);
    }

    void Hold(Share& share, int top, int bottom, int from, const std::function<void(int, int, int, RowShare&)>& lay) {
        share.Begin(top, bottom, from);
        try {
            lay(top, bottom, from, share);
        } catch (...) {
            share.End();
            throw;
        }
        share.End();
    }

    // Takes the lower rows of the band with the most work left, where they are worth taking, and lays
    // them; false when no band is.
    bool TakePart(const std::function<void(int, int, int, RowShare&)>& lay) {
        for (;;) {
            const int shares = std::min(mNextShare.load(), int(mCapacity));
            Share* best = nullptr;
            Share::Rows bestRows;
            double bestLeft = 0;
            for (int i = 0; i < shares; ++i) {
                Share::Rows rows;
                if (!mShares[size_t(i)].Askable(rows) || rows.bottom - rows.top < 2) continue;
                const double left = Cost(rows.top, rows.bottom) * double(mItems - rows.reached) / std::max(mItems, 1);
                if (left > bestLeft) {
                    bestLeft = left;
                    best = &mShares[size_t(i)];
                    bestRows = rows;
                }
            }
            if (!best || bestLeft < 2 * mLeastTaken) return false;
            // The lower rows that hold about half of what is left of the band.
            const double half = Cost(bestRows.top, bestRows.bottom) / 2;
            int row = bestRows.bottom - 1;
            while (row - 1 > bestRows.top && Cost(row - 1, bestRows.bottom) <= half) --row;
            Answer answer;
            if (!best->Ask(row, bestRows, answer)) continue;
            const int from = answer.Wait();
            if (from < 0) continue;
            // Every share keeps rows of its own to the end, so there are never more than rows; a share
            // past them all the same is laid, out of the others' reach.
            const int slot = mNextShare++;
            Share unlisted;
            Hold(slot < int(mCapacity) ? mShares[size_t(slot)] : unlisted, row, bestRows.bottom, from, lay);
            return true;
        }
    }

    const std::vector<int>& mCuts;
    const int mItems;
    const double mLeastTaken;
    const int mFirst;
    const size_t mCapacity;
    std::unique_ptr<Share[]> mShares;
    std::vector<double> mCostBefore;
    std::atomic<int> mNextBand{0}, mNextShare;
};

}  // namespace

void LayInRowShares(const std::vector<int>& cuts, const std::vector<double>& rowCosts, int items, double leastTaken,
                    const std::function<void(int top, int bottom, int from, RowShare& share)>& lay) {
    if (cuts.size() < 2 || items <= 0) return;
    Bands bands(cuts, rowCosts, items, leastTaken);
    const int workers = SliceCount(int64_t(1) << 30, 1);
    RunInSlices(workers, workers, [&](int, int) { bands.Work(lay); });
}

}  // namespace threads
