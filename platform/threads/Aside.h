// One task at a time on a thread of its own, beside the thread that started it: for work that shares
// nothing with what the starting thread goes on with, and whose result that thread then waits for.
// The task may spread its own work over the slice pool, as it would on the starting thread. One
// thread at a time starts and waits.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace threads {

class Aside {
public:
    Aside() = default;
    // Waits for a task still running, then ends the thread.
    ~Aside();
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

    // Runs the task on the thread, made at the first start. A task started before is waited for
    // first, and what it threw is thrown here instead; a thread that cannot be made throws
    // std::system_error. Either way the task does not run.
    void Start(std::function<void()> task);
    // Returns once the task started last has ended, throwing again what it threw; at once when there
    // is none, or it has been waited for.
    void Wait();
    // Whether a task started is still running (a Wait would wait for it).
    bool Running() const { return mBusy.load(std::memory_order_acquire); }

private:
    void Serve();

    std::atomic<bool> mBusy{false};  // a task is handed over and not yet ended
    bool mStop = false;              // read by the thread once it sees mBusy
    std::function<void()> mTask;     // the thread's while mBusy, the starter's otherwise
    std::exception_ptr mFailure;     // likewise
    std::thread mThread;
};

}  // namespace threads
