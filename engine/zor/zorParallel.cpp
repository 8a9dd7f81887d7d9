// zorParallel: the pool is made on first use with one worker less than the machine's cores (at most
// seven workers), and its threads are joined when the library is unloaded.
#include "engine/zor/zorParallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zor {

namespace {

constexpr int32_t kMaxWorkers = 7;

class Pool {
public:
    Pool() {
        const int32_t cores = int32_t(std::thread::hardware_concurrency());
        const int32_t workers = std::clamp(cores - 1, 0, kMaxWorkers);
        for (int32_t i = 0; i < workers; ++i) mThreads.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mQuit = true;
        }
        mWake.notify_all();
        for (std::thread& t : mThreads) t.join();
    }
    int32_t Threads() const { return mOn.load() ? int32_t(mThreads.size()) + 1 : 1; }
    void SetOn(bool on) { mOn.store(on); }

    void Run(int32_t count, const std::function<void(int32_t)>& body) {
        if (mThreads.empty() || count < 2 || !mOn.load() || mBusy.exchange(true)) {
            for (int32_t i = 0; i < count; ++i) body(i);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mBody = &body;
            mCount = count;
            mNext.store(0);
            mActive = int32_t(mThreads.size());
            ++mRound;
        }
        mWake.notify_all();
        Take(body, count);
        std::unique_lock<std::mutex> lock(mMutex);
        mDone.wait(lock, [this] { return mActive == 0; });
        mBody = nullptr;
        mBusy.store(false);
    }

private:
    void Take(const std::function<void(int32_t)>& body, int32_t count) {
        for (int32_t i = mNext.fetch_add(1); i < count; i = mNext.fetch_add(1)) body(i);
    }
    void Work() {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int32_t)>* body = nullptr;
            int32_t count = 0;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mWake.wait(lock, [&] { return mQuit || mRound != seen; });
                if (mQuit) return;
                seen = mRound;
                body = mBody;
                count = mCount;
            }
            Take(*body, count);
            {
                std::lock_guard<std::mutex> lock(mMutex);
                if (--mActive == 0) mDone.notify_one();
            }
        }
    }

    std::vector<std::thread> mThreads;
    std::atomic<bool> mOn{true};
    std::atomic<bool> mBusy{false};  // set for the whole of one Run
    std::mutex mMutex;
    std::condition_variable mWake, mDone;
    const std::function<void(int32_t)>* mBody = nullptr;
    int32_t mCount = 0;
    int32_t mActive = 0;
    uint64_t mRound = 0;
    bool mQuit = false;
    std::atomic<int32_t> mNext{0};
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void ParallelFor(int32_t count, const std::function<void(int32_t)>& body) {
    if (count <= 0) return;
    ThePool().Run(count, body);
}

int32_t ParallelThreads() { return ThePool().Threads(); }

void SetParallel(bool on) { ThePool().SetOn(on); }

}  // namespace zor
