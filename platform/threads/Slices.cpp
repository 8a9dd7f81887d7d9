// Slices run at once on a pool of threads kept for the program's life, one a core but the caller's.
// The caller posts its slices and takes them itself too, as do the pool's threads that are free: a
// thread the system is slow to wake costs no more than the slice it took, and a caller whose pool
// is busy (or has no threads, as in a forked child) still gets all its slices done.
#include "platform/threads/Slices.h"

#include "platform/threads/GiveWay.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace threads {

namespace {

thread_local bool tInPool = false;

// Where slice `part` of `parts` over [0, count) begins; it ends where the next begins.
int SliceBegin(int count, int parts, int part) { return int(int64_t(count) * part / parts); }

struct Job {
    const std::function<void(int, int)>* body = nullptr;
    int count = 0, parts = 0;
    int next = 0, done = 0;  // under the pool's lock
    std::exception_ptr failure;
};

class Pool {
public:
    Pool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) {
            try {
                mThreads.emplace_back([this] { Serve(); });
            } catch (...) {
                break;  // fewer threads: the callers take more slices themselves
            }
        }
    }
    ~Pool() {
        {
            const std::lock_guard<std::mutex> hold(mLock);
            mStop = true;
        }
        mWork.notify_all();
        for (std::thread& t : mThreads) t.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Run(Job& job) {
        std::unique_lock<std::mutex> hold(mLock);
        mJobs.push_back(&job);
        hold.unlock();
        mWork.notify_all();
        hold.lock();
        while (RunOne(job, hold)) {
        }
        mDone.wait(hold, [&] { return job.done == job.parts; });
        Forget(job);
    }

private:
    // Takes the job's next slice and runs it, the lock let go meanwhile; false when none is left.
    bool RunOne(Job& job, std::unique_lock<std::mutex>& hold) {
        if (job.next >= job.parts) {
            Forget(job);
            return false;
        }
        const int part = job.next++;
        hold.unlock();
        std::exception_ptr failure;
        try {
            (*job.body)(SliceBegin(job.count, job.parts, part), SliceBegin(job.count, job.parts, part + 1));
        } catch (...) {
            failure = std::current_exception();
        }
        hold.lock();
        if (failure && !job.failure) job.failure = failure;
        if (++job.done == job.parts) mDone.notify_all();
        return true;
    }

    void Forget(Job& job) {
        const auto at = std::find(mJobs.begin(), mJobs.end(), &job);
        if (at != mJobs.end()) mJobs.erase(at);
    }

    void Serve() {
        tInPool = true;
        std::unique_lock<std::mutex> hold(mLock);
        for (;;) {
            mWork.wait(hold, [&] { return mStop || !mJobs.empty(); });
            if (mStop) return;
            RunOne(*mJobs.front(), hold);
        }
    }

    std::mutex mLock;
    std::condition_variable mWork, mDone;
    std::deque<Job*> mJobs;
    bool mStop = false;
    std::vector<std::thread> mThreads;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}  // namespace

int SliceCount(int64_t items, int64_t itemsPerSlice, int perCore) {
    const int64_t most = int64_t(std::max(1u, std::thread::hardware_concurrency())) * std::max(perCore, 1);
    if (items <= 0) return 1;
    return int(std::clamp<int64_t>(items / std::max<int64_t>(itemsPerSlice, 1), 1, most));
}

// Slices asked for from inside a slice, or from a thread that gives way to the renderer (its work
// must not take the renderer's cores through the pool), run where they are asked for.
bool SlicesSpread() { return !tInPool && !GivesWay(); }

void RunInSlices(int count, int slices, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    const int parts = std::clamp(slices, 1, count);
    // One slice, or slices that do not spread: all here, in order, every one of them run even after
    // one has failed, as they are on the pool.
    if (parts == 1 || !SlicesSpread()) {
        std::exception_ptr failure;
        for (int part = 0; part < parts; ++part) {
            try {
                body(SliceBegin(count, parts, part), SliceBegin(count, parts, part + 1));
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return;
    }
    Job job;
    job.body = &body;
    job.count = count;
    job.parts = parts;
    SharedPool().Run(job);
    if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace threads
