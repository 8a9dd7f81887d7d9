// Slices run at once on a pool of threads kept for the program's life, one a core but the caller's.
// The caller posts its slices and takes them itself too, as do the pool's threads that are free: a
// thread the system is slow to wake costs no more than the slice it took, and a caller whose pool
// is busy (or has no threads, as in a forked child) still gets all its slices done.
//
// Waking a sleeping thread takes the system tens of microseconds, about as long as many slices take
// to run; so nothing on the way from posting to running waits for a lock that a thread could sleep
// on. A slice is taken by counting, the jobs' list is held under a lock only spun on, and a thread
// that has just run slices stays awake a little while for the next job, as the bands of one picture
// often follow one another; the caller waits for the last slices awake for a while too.
#include "platform/threads/Slices.h"

#include "platform/threads/Cores.h"
#include "platform/threads/GiveWay.h"
#include "platform/threads/Spin.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace threads {

namespace {

thread_local bool tInPool = false;

// How long a thread that has run slices stays awake for more, and how long a caller waits awake
// for the slices others are running.
constexpr std::chrono::microseconds kStayAwake{60}, kCallerAwake{500};

// Where slice `part` of `parts` over [0, count) begins; it ends where the next begins.
int SliceBegin(int count, int parts, int part) { return int(int64_t(count) * part / parts); }

// A lock held only for a few instructions, which a thread spins on rather than sleeps; a holder the
// system has stopped in between is let run.
class SpinLock {
public:
    void lock() {
        while (mHeld.exchange(true, std::memory_order_acquire))
            SpinUntil([&] { return !mHeld.load(std::memory_order_relaxed); });
    }
    void unlock() { mHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> mHeld{false};
};

struct Job {
    const std::function<void(int, int)>* body = nullptr;
    int count = 0, parts = 0;
    std::atomic<int> next{0}, done{0};
    // The pool's threads that hold the job, each from the slice it took first to its last: the job
    // lives on until none does.
    std::atomic<int> holders{0};
    std::mutex failed;
    std::exception_ptr failure;  // under `failed`

    // Runs slice `part` and takes and runs the next until none is left.
    void RunSlices(int part) {
        for (; part < parts; part = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                (*body)(SliceBegin(count, parts, part), SliceBegin(count, parts, part + 1));
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failed);
                if (!failure) failure = std::current_exception();
            }
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == parts) done.notify_all();
        }
    }
    bool Done() const { return done.load(std::memory_order_acquire) == parts; }
};

class Pool {
public:
    Pool() {
        const unsigned cores = threads::Cores();
        for (unsigned i = 1; i < cores; ++i) {
            try {
                mThreads.emplace_back([this] { Serve(); });
            } catch (...) {
                break;  // fewer threads: the callers take more slices themselves
            }
        }
    }
    ~Pool() {
        mStop.store(true, std::memory_order_release);
        Post();
        for (std::thread& t : mThreads) t.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Run(Job& job) {
        {
            const std::lock_guard<SpinLock> hold(mLock);
            mJobs.push_back(&job);
        }
        Post();
        job.RunSlices(job.next.fetch_add(1, std::memory_order_relaxed));
        if (!SpinFor(kCallerAwake, [&] { return job.Done(); }))
            for (int done = job.done.load(std::memory_order_acquire); done < job.parts;
                 done = job.done.load(std::memory_order_acquire))
                job.done.wait(done, std::memory_order_acquire);
        {
            const std::lock_guard<SpinLock> hold(mLock);
            Forget(job);
        }
        // A thread that has run the job's last slices lets go of it at once.
        SpinUntil([&] { return job.holders.load(std::memory_order_acquire) == 0; });
    }

private:
    void Post() {
        mPosted.fetch_add(1, std::memory_order_release);
        mPosted.notify_all();
    }

    void Forget(Job& job) {
        const auto at = std::find(mJobs.begin(), mJobs.end(), &job);
        if (at != mJobs.end()) mJobs.erase(at);
    }

    // A slice of the first job with slices left, and that job, held; none when every slice is taken.
    Job* Take(int& part) {
        const std::lock_guard<SpinLock> hold(mLock);
        for (Job* job : mJobs) {
            if (job->next.load(std::memory_order_relaxed) >= job->parts) continue;
            part = job->next.fetch_add(1, std::memory_order_relaxed);
            if (part >= job->parts) continue;
            job->holders.fetch_add(1, std::memory_order_relaxed);
            return job;
        }
        return nullptr;
    }

    void Serve() {
        tInPool = true;
        bool awake = false;  // whether the thread has run slices or been woken since it last slept
        for (;;) {
            const uint32_t seen = mPosted.load(std::memory_order_acquire);
            if (mStop.load(std::memory_order_acquire)) return;
            int part = 0;
            if (Job* job = Take(part)) {
                job->RunSlices(part);
                job->holders.fetch_sub(1, std::memory_order_release);
                awake = true;
                continue;
            }
            // Awake a while after work or a wake, for the next job; then asleep until one is posted.
            const auto posted = [&] { return mPosted.load(std::memory_order_acquire) != seen; };
            if (std::exchange(awake, false) && SpinFor(kStayAwake, posted)) continue;
            mPosted.wait(seen, std::memory_order_acquire);
            awake = true;
        }
    }

    SpinLock mLock;
    std::vector<Job*> mJobs;  // under mLock
    std::atomic<uint32_t> mPosted{0};
    std::atomic<bool> mStop{false};
    std::vector<std::thread> mThreads;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}  // namespace

int SliceCount(int64_t items, int64_t itemsPerSlice, int perCore) {
    const int64_t most = int64_t(threads::Cores()) * std::max(perCore, 1);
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
