// The shared workers: a queue of batches of slices. A worker takes the next slice of the oldest batch
// that has one left; the caller takes slices of its own batch until none is left, then waits for the
// slices the workers hold.
#include "platform/threads/Slices.h"

#include "platform/threads/GiveWay.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace threads {

namespace {

thread_local bool tInPool = false;

struct Batch {
    const std::function<void(int, int)>* work = nullptr;
    int count = 0, grain = 1, slices = 0;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};  // once a slice threw, the slices taken later are skipped
    // Guarded by the pool's mutex.
    int done = 0;
    std::exception_ptr failure;
};

// Whether slices are to run on the calling thread alone.
bool RunsHere(int count, int grain) { return count <= grain || tInPool || GivesWay(); }

void RunHere(int count, int grain, const std::function<void(int, int)>& work) {
    for (int first = 0; first < count; first += grain) work(first, std::min(count, first + grain));
}

class Pool {
public:
    static Pool& Shared() {
        static Pool* pool = new Pool;  // never destroyed: workers may still wait on it at exit
        return *pool;
    }

    int Threads() const { return int(mWorkers.size()) + 1; }

    std::shared_ptr<Batch> Start(int count, int grain, const std::function<void(int, int)>& work) {
        auto batch = std::make_shared<Batch>();
        batch->work = &work;
        batch->count = count;
        batch->grain = grain;
        batch->slices = (count + grain - 1) / grain;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mQueue.push_back(batch);
        }
        mWake.notify_all();
        return batch;
    }

    // Takes part in the batch's slices left, waits for those the workers hold and says what failed.
    std::exception_ptr Finish(Batch& batch) {
        while (RunOneSlice(batch)) {
        }
        std::unique_lock<std::mutex> lock(mMutex);
        mDone.wait(lock, [&] { return batch.done == batch.slices; });
        return batch.failure;
    }

private:
    Pool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) {
            try {
                mWorkers.emplace_back([this] { Serve(); });
            } catch (...) {
                break;  // fewer workers: the callers take the rest
            }
        }
        for (std::thread& w : mWorkers) w.detach();
    }

    // Runs the batch's next slice, if it has one left; false when none was left to take.
    bool RunOneSlice(Batch& batch) {
        const int slice = batch.next.fetch_add(1, std::memory_order_relaxed);
        if (slice >= batch.slices) return false;
        std::exception_ptr failure;
        if (!batch.failed.load(std::memory_order_relaxed)) {
            const int first = slice * batch.grain, end = std::min(batch.count, first + batch.grain);
            try {
                (*batch.work)(first, end);
            } catch (...) {
                failure = std::current_exception();
                batch.failed.store(true, std::memory_order_relaxed);
            }
        }
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (failure && !batch.failure) batch.failure = failure;
            last = ++batch.done == batch.slices;
        }
        if (last) mDone.notify_all();
        return true;
    }

    void Serve() {
        tInPool = true;
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mWake.wait(lock, [&] {
                    while (!mQueue.empty() && mQueue.front()->next.load(std::memory_order_relaxed) >= mQueue.front()->slices)
                        mQueue.pop_front();
                    return !mQueue.empty();
                });
                batch = mQueue.front();
            }
            RunOneSlice(*batch);
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake, mDone;
    std::deque<std::shared_ptr<Batch>> mQueue;
    std::vector<std::thread> mWorkers;
};

}  // namespace

void ForEachSlice(int count, int grain, const std::function<void(int, int)>& work) {
    if (count <= 0) return;
    grain = std::max(1, grain);
    if (RunsHere(count, grain)) {
        RunHere(count, grain, work);
        return;
    }
    Pool& pool = Pool::Shared();
    if (std::exception_ptr failure = pool.Finish(*pool.Start(count, grain, work))) std::rethrow_exception(failure);
}

int SliceThreads() { return Pool::Shared().Threads(); }

}  // namespace threads
